// The planner's subjects: their menu, names and colours, and the study documents the subjects and the
// works opened, followed when their files move.
#include "planner/trovAgendaView.h"

#include "canvas/theTools.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocument.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "planner/btnAddKBmenu.h"
#include "planner/kbCatalog.h"
#include "planner/trovSchoolwork.h"
#include "platform/Strings.h"

using generalUtils::MU;

bool trovAgendaView::popupShow(const Ref<uiEvent>& ev, double x, double y) {
  if (!menuKB) return false;
  menuKB->myResp = Ref<menuPopupTriggable>(selfRef(this));
  return menuKB->popupShow(ev, x, y);
}

void trovAgendaView::popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>&,
                                 const Ref<menuPopupable>& item) {
  theTools::temporaryBack();
  if (btnKB) btnKB->state = 0;
  auto text = cast<menuPopupText>(item);
  if (!text) {
    trace::put("KB menu didn't work?");
    trace::beepError();
    return;
  }
  insertNewSchoolwork(ev, text->myText, MU("defKBdesc"), nullptr, Integer(Val(text->myKey)), true);
}

Color trovAgendaView::kbColor(Integer i) {
  if (!knowledgeBases || i < 0 || i > knowledgeBases->uBound()) return Color(0x000000);
  return knowledgeBases->kbCOLOR[size_t(i)];
}

String trovAgendaView::kbName(Integer i) {
  if (!knowledgeBases || i < 0 || i > knowledgeBases->uBound()) return "??";
  return knowledgeBases->nameAT(i);
}

void trovAgendaView::trackKBfile(const Ref<qelDocWindow>& window, const Ref<FolderItem>& file) {
  if (!knowledgeBases) return;
  for (Integer i = 0; i <= knowledgeBases->uBound(); ++i)
    if (window && knowledgeBases->windowAT(i) == window) {
      knowledgeBases->setFileAT(i, file);
      markPlannerChanged();
      return;
    }
  trace::put("didn't find the associated window of that KB file...");
}

void trovAgendaView::trackSWfile(const Ref<Object>& schoolwork, const Ref<FolderItem>& file) {
  auto work = cast<trovSchoolwork>(schoolwork);
  if (!work) return;
  work->projectFile = file;
  markPlannerChanged();
}

void trovAgendaView::markPlannerChanged() {
  // This page's own planner, when its window is open: with two planners open, the front one is not
  // necessarily the one that holds the work.
  Ref<qelDocument> doc = agendaDocument.lock();
  if (doc && doc->theWindow()) doc->markChangedWithoutStep();
}
