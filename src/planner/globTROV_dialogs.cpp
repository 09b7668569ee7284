// The planner's date questions: the date-range and planner-settings dialogs, one of each for the run.
#include "dialogs/dialogAgendaSettings.h"
#include "dialogs/dialogDateRange.h"
#include "foundation/bDate.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/winFactory.h"
#include "planner/globTROV_planner.h"
#include "planner/kbCatalog.h"
#include "study/document/globTROV.h"

namespace globTROV {

namespace {
// The front document window's drawing event; nil when no document window is open.
Ref<uiEvent> frontEvent() {
  // With no document window open the event is nil, and the question is still put to the dialog.
  Ref<qelDocWindow> w = winFactory::frontDocWindow();
  return w ? w->evDraw() : nullptr;
}

// The common end of both questions. A missing dialog, an unset askDialog, no answer and an answer
// that is not OK all come back as nil, so a caller has a single test to make.
Ref<someParams> askKept(const Ref<Object>& kept, const Ref<uiEvent>& ev, const String& title,
                        const Ref<someParams>& bag) {
  if (!kept || !askDialog) {
    trace::put("<globTROV> no dialog to ask the dates with");
    return nullptr;
  }
  Ref<someParams> answer = askDialog(kept, ev, title, bag);
  return answer && answer->OK() ? answer : nullptr;
}

template <class Dialog>
void makeOnce(Ref<Object>& kept) {
  // The kept reference is the caller's own variable, so creation happens only while it is nil and
  // later questions reuse the same dialog object.
  if (!kept) kept = Dialog::create();
}
}  // namespace

Ref<someParams> askUserDialogDateInterval(const Ref<bDate>& begin, const Ref<bDate>& end, const String& title,
                                          const Ref<someParams>& bag) {
  Ref<uiEvent> ev = frontEvent();
  makeOnce<dialogDateRange>(dateRangeDialog);
  // A bag that is passed in is filled and handed to the dialog itself, so its earlier values under
  // these two keys are replaced while its other keys reach the dialog too.
  Ref<someParams> params = bag ? bag : make<someParams>();
  params->setValue("DATEBEGIN", begin);
  params->setValue("DATEEND", end);
  return askKept(dateRangeDialog, ev, title, params);
}

Ref<someParams> askUserDialogAgendaSettings(const Ref<bDate>& begin, const Ref<bDate>& end,
                                            const Ref<kbCatalog>& catalog, const String& title,
                                            const Ref<someParams>& bag) {
  Ref<uiEvent> ev = frontEvent();
  makeOnce<dialogAgendaSettings>(agendaSettingsDialog);
  Ref<someParams> params = bag ? bag : make<someParams>();
  // This flag and the catalog are what this question adds to the two dates; they must be in the
  // bag before askKept runs, as the bag is all the dialog is given besides the event and the
  // title.
  params->setValue("forTheAgenda", true);
  params->setValue("DATEBEGIN", begin);
  params->setValue("DATEEND", end);
  params->setValue("kbCatalog", catalog);
  return askKept(agendaSettingsDialog, ev, title, params);
}

}  // namespace globTROV
