// The study document's two menus of pages: the move-pages menu, which lists the pages of the top content
// index as places to move pages into, and the folder menu, which shows one of them.

#include "canvas/theTools.h"
#include "canvas/uiEvent.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "framework/objects/qelList.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopup.h"
#include "menus/menuPopupText.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"

namespace {
// The page objects held directly by the index, with their page views, in content order.
template <class F>
void forEachPage(const Ref<trovGroupView>& index, F&& f) {
  if (!index) return;
  for (const auto& sprite : index->content().objects()->spList) {
    auto o = cast<trovViewObject>(sprite);
    if (o && o->cocoonedView) f(o);
    Wait::backgroundYield();
  }
}
}  // namespace

Ref<menuAnchor> trovDocument::initMenuTransfert(const Ref<trovGroupView>& askingIndex) {
  menuTransfert->addStart(menuItemStyle, true);
  const String prefix = generalUtils::MU("intoFolder ");
  forEachPage(AllGroupView, [&](const Ref<trovViewObject>& o) {
    Ref<menuPopupText> item =
        menuTransfert->addSimple(prefix + o->cocoonedView->myKindTitle(), o->insideID());
    // Items are reused from one filling to the next: both flags are set every time.
    item->inactif = askingIndex && o->cocoonedView == Ref<trovView>(askingIndex);
    item->wasSelected = false;
  });
  menuTransfert->recalcBounds();
  return menuTransfert;
}

Ref<trovGroupView> trovDocument::getTransfertGroup(Integer id) {
  Ref<trovGroupView> found;
  forEachPage(AllGroupView, [&](const Ref<trovViewObject>& o) {
    auto index = cast<trovGroupView>(o->cocoonedView);
    if (!found && index && index->pID() == id) found = index;
  });
  return found;
}

void trovDocument::initMenuFolder() {
  menuFolder->addStart(menuItemStyle, true);
  if (!AllGroupView) {
    menuFolder->recalcBounds();
    return;
  }
  Ref<menuPopupText> top = menuFolder->addSimple(AllGroupView->myKindTitle(), AllGroupView->pID());
  top->inactif = false;
  top->wasSelected = getCurrentlyDeep() == AllGroupView;
  menuFolder->addSeparator();
  forEachPage(AllGroupView, [&](const Ref<trovViewObject>& o) {
    Ref<menuPopupText> item = menuFolder->addSimple(o->cocoonedView->myKindTitle(), o->insideID());
    item->inactif = false;
    item->wasSelected = AllGroupView->currentlyViewed == o;
  });
  menuFolder->recalcBounds();
}

bool trovDocument::popupShow(const Ref<uiEvent>& ev, double x, double y) {
  initMenuFolder();
  menuFolder->myResp = Ref<menuPopupTriggable>(selfRef(this));
  const Ref<bRect>& outer = menuFolder->menu ? menuFolder->menu->outBounds : nullptr;
  const double h = outer ? outer->h() : 0;
  return menuFolder->popupShow(ev, x, y - h);
}

void trovDocument::popupSelect(const Ref<uiEvent>&, const Ref<menuPopup>&, const Ref<menuPopupable>& item) {
  if (auto text = cast<menuPopupText>(item))
    qelDocument::viewActivate(Integer(Val(text->myKey)), nullptr, nullptr, nullptr);
  theTools::temporaryBack();
}
