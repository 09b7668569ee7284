#pragma once
// A small diagram page (boxes written "Box i", straight and curved links between them) and the bytes of its
// store at three moments: as made, after the page was opened again from those bytes, and after everything
// was copied and pasted on the opened page. The files under tests/store/data hold these bytes as an
// earlier build of the store wrote them.
#include <string>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "diagram/trovBox.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoView.h"
#include "editing/bClipboard.h"
#include "framework/objects/qelTextObjectPart.h"
#include "store/ddDepot.h"
#include "storedValueSupport.h"
#include "text/textPresenter.h"

namespace pageStoreBytes {

// n boxes on a grid and n links, every other one curved, from box i to box (3i + 1) mod n.
inline void fill(const Ref<trovTopoView>& page, int n) {
  std::vector<Ref<trovBox>> boxes;
  for (int i = 0; i < n; ++i) {
    Ref<trovBox> box = trovBox::create(page, "rect");
    page->newIDforObject(box);
    Ref<textPresenter> text = box->myEditor->src;
    text->paste(1, text->length(), "Box " + std::to_string(i), nullptr);
    box->myEditor->recalcIntern();
    box->moveTo(160.0 * (i % 4), 110.0 * (i / 4));
    page->contentObjectInsert(box, -1);
    boxes.push_back(box);
  }
  for (int i = 0; i < n; ++i) {
    const Ref<trovBox>& a = boxes[size_t(i)];
    const Ref<trovBox>& b = boxes[size_t((3 * i + 1) % n)];
    Ref<trovLink> link = trovLink::create(page, a->loc);
    if (i % 2) {
      link->linkStyleName->text = "curve";
      link->updateLineStyle();
    }
    link->foot[1]->moveTo(b->loc->x, b->loc->y);
    page->newIDforObject(link);
    link->footAttach(0, a);
    link->footAttach(1, b);
    link->recalcIntern(true);
    page->contentObjectInsert(link, -1);
  }
}

struct Written {
  String made, reopened, pasted;
};

// The page is made in the store given (a document's, with a new page identifier).
inline Written write(const Ref<ddDepot>& store, int n) {
  Written w;
  Ref<trovTopoView> page = trovTopoView::create(store->asIDsystem());
  fill(page, n);
  w.made = fileOf(store);
  Ref<ddDepot> again = storeOf(w.made);
  Ref<trovTopoView> opened = trovTopoView::create(again->toID(Variant(page->privID->no)));
  w.reopened = fileOf(again);
  auto clip = make<bClipboard>();
  auto canvas = make<uiCanvas>();
  canvas->theWorld = opened;
  auto ev = make<uiEvent>(canvas);
  opened->selectAll(ev);
  opened->clipCopy(ev, clip);
  opened->clipPaste(ev, clip);
  w.pasted = fileOf(again);
  canvas->theWorld = nullptr;
  return w;
}

}  // namespace pageStoreBytes
