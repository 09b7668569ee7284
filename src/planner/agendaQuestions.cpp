/*
 * Stands between a planner page and the rest of the program: a page takes its answers object from
 * one shared pointer and calls it through the abstract interface. The date and dialog questions go
 * straight on to globTROV with no settings bag.
 */
#include "planner/agendaQuestions.h"

#include "foundation/someParams.h"
#include "planner/globAgenda.h"
#include "planner/globTROV_planner.h"
#include "planner/trovSchoolwork.h"
#include "study/document/globTROV.h"

std::shared_ptr<agendaQuestions>& agendaQuestions::given() {
  // Built on the first call. The caller gets a reference to the pointer itself, so assigning
  // through it changes what later callers receive.
  static std::shared_ptr<agendaQuestions> answers = std::make_shared<agendaAnswers>();
  return answers;
}

Ref<bDate> agendaAnswers::today() {
  return globTROV::giveMeToday();
}

Ref<someParams> agendaAnswers::askSettings(const Ref<bDate>& begin, const Ref<bDate>& end,
                                           const Ref<kbCatalog>& catalog, const String& title) {
  return globTROV::askUserDialogAgendaSettings(begin, end, catalog, title, nullptr);
}

Variant agendaAnswers::askNewProject(const Ref<someParams>& bag) {
  return globTROV::TPLIBdialogNewProjectShow(bag);
}

Ref<someParams> agendaAnswers::askDateRange(const Ref<bDate>& begin, const Ref<bDate>& end,
                                            const String& title) {
  return globTROV::askUserDialogDateInterval(begin, end, title, nullptr);
}

// Asking also changes the work: stateTotal becomes the code plus 4, so an unfinished work past its
// due day has code 0 and stores 4. For an object that is no work, dueDay is left untouched.
Integer agendaAnswers::workStatus(const Ref<qelObject>& obj, Integer today, Integer& dueDay) {
  auto w = cast<trovSchoolwork>(obj);
  if (!w) return -1;
  dueDay = w->dateEndIndex;
  const Integer code = globAgenda::getSchwkColorCode(w, today, dueDay);
  w->stateTotal = code + 4;
  return code;
}
