#pragma once
// What the planner sessions read off the started program: the planner in front and its school works.

#include <vector>

#include <gtest/gtest.h>

#include "e2e/e2eSupport.h"
#include "framework/documents/qelDocWindow.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "planner/trovSchoolwork.h"
#include "support/appSession.h"

namespace e2e {

// The planner of the front window; nil when another document is in front.
inline Ref<trovAgendaDocument> frontPlanner(appSession::Session& s) {
  Ref<qelDocWindow> w = s.frontWindow();
  return w ? cast<trovAgendaDocument>(w->theDocument.lock()) : nullptr;
}

// A new planner with the settings it proposes, in front.
inline Ref<trovAgendaDocument> newPlanner(appSession::Session& s) {
  s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byCommand("OK")); });
  s.choose({s.say("File", "Fichier"), s.say("New Planner", "Nouvel agenda")});
  return frontPlanner(s);
}

// The title of the study document the program starts with.
inline String startUpTitle(const appSession::Session& s) {
  return s.say("Untitled-1", "Sans titre 1");
}

// The planner's school works, in the order of its page's content.
inline std::vector<Ref<trovSchoolwork>> worksOf(const Ref<trovAgendaDocument>& p) {
  std::vector<Ref<trovSchoolwork>> out;
  for (Integer i = 0; p && i <= p->agendaView->content().objects()->uBound(); ++i)
    if (auto w = cast<trovSchoolwork>(p->agendaView->content().objects()->getObj(i))) out.push_back(w);
  return out;
}

// An edition on one of the days on which the planner's texts are longest or its months meet in view: a
// year's end and start, the last and first days of September and February, and the Wednesdays whose labels
// are the longest; for a test that runs on each.
struct DatedEdition {
  appSession::Edition edition;
  Day day;
};
inline std::vector<DatedEdition> datedEditions() {
  const std::vector<Day> days{{2026, 12, 31}, {2026, 12, 30}, {2027, 1, 1},  {2027, 1, 2},
                              {2026, 9, 30},  {2026, 10, 1},  {2026, 9, 2},  {2027, 2, 28},
                              {2027, 3, 1},   {2028, 2, 29},  {2027, 12, 29}};
  std::vector<DatedEdition> out;
  for (appSession::Edition e : {appSession::Edition::English, appSession::Edition::French})
    for (const Day& d : days) out.push_back({e, d});
  return out;
}
inline std::string datedEditionName(const ::testing::TestParamInfo<DatedEdition>& info) {
  const Day& d = info.param.day;
  return editionName(info.param.edition) + "_" + Str(d.year) + "_" + Str(d.month) + "_" + Str(d.day);
}

}  // namespace e2e
