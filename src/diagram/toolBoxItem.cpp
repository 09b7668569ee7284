/*
 * Adds a box where the user clicks and, in the linked form, a link from the one selected box to
 * it. A press goes first to the select tool, then must fall on a diagram page at a reachable
 * position; only then is anything created. The two insertions of the linked form are merged into
 * one undo step before the link's ends are attached.
 */
#include "diagram/toolBoxItem.h"

#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "diagram/trovBox.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoView.h"
#include "foundation/bPoint.h"
#include "foundation/theCursorUTILS.h"
#include "framework/objects/qelList.h"
#include "framework/undo/undos.h"
#include "tools/creationToolPress.h"

bool toolBoxItem::mouseDown(const Ref<uiEvent>& ev) {
  bool taken = false;
  if (!ev || creationToolPress::handedToSelecting(ev, taken)) return taken;
  Ref<uiCanvas> canvas = ev->stage.lock();
  Ref<trovTopoView> page = canvas ? cast<trovTopoView>(canvas->theWorld) : nullptr;
  if (!page) return false;
  // A press that lands beyond every page position (a page scrolled or zoomed out of reach) adds nothing.
  if (!creationToolPress::pagePoint(ev, page->ctx)) return false;
  Ref<trovBox> selected;
  // An upper bound of 0 means exactly one selected object. It is read before anything is placed,
  // because placing the new box changes the selection.
  if (withAutomaticLink && page->content().selection && page->content().selection->uBound() == 0)
    selected = cast<trovBox>(page->content().selection->getObj(0));
  if (!selected) {
    placeNewBox(ev, page);
    return true;
  }
  Ref<trovLink> link = trovLink::create(page, selected->getCenter());
  page->placeNewObject(ev, link);
  Ref<trovBox> added = placeNewBox(ev, page);
  undos::doMerge(ev);
  // Both ends are attached before the link is laid out, so its line is computed once, from its
  // final ends.
  link->footAttach(0, selected);
  link->footAttach(1, added);
  link->recalcIntern(true);
  return true;
}

void toolBoxItem::mouseEnter(const Ref<uiEvent>& ev) {
  if (!ev) return;
  if (!ev->sp) {
    if (Ref<uiCanvas> canvas = ev->stage.lock()) canvas->cursor(theCursorUTILS::cursGrid);
    return;
  }
  if (Ref<uiSprite> selecting = theTools::theToolSelecting) selecting->mouseEnter(ev);
}

Ref<trovBox> toolBoxItem::placeNewBox(const Ref<uiEvent>& ev, const Ref<trovTopoView>& page) {
  if (!page) return nullptr;
  Ref<trovBox> box = trovBox::create(page, "rect");
  page->placeNewObject(ev, box);
  // Tested after the insertion, so an upper bound of 0 means the new box is the page's only
  // object.
  if (page->content().objects() && page->content().objects()->uBound() == 0 &&
      page->content().objects()->getObj(0) == Ref<qelObject>(box))
    page->boxTitleDefine(box);
  return box;
}
