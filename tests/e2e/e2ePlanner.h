#pragma once
// What the planner sessions read off the started program: the planner in front and its school works.

#include <vector>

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

}  // namespace e2e
