#pragma once
// The diagram pages of the benchmarks: boxes written "Box i" on a grid of 100 columns, 160 units apart
// and 110 units between rows, and links joining two of them.
#include <string>
#include <vector>

#include "diagram/trovBox.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoView.h"
#include "framework/objects/qelTextObjectPart.h"
#include "text/textPresenter.h"

namespace bench {
inline std::vector<Ref<trovBox>> diagramBoxes(const Ref<trovTopoView>& page, int n) {
  std::vector<Ref<trovBox>> boxes;
  for (int i = 0; i < n; ++i) {
    Ref<trovBox> box = trovBox::create(page, "rect");
    page->newIDforObject(box);
    Ref<textPresenter> text = box->myEditor->src;
    text->paste(1, text->length(), "Box " + std::to_string(i), nullptr);
    box->myEditor->recalcIntern();
    box->moveTo(160.0 * (i % 100), 110.0 * (i / 100));
    page->contentObjectInsert(box, -1);
    boxes.push_back(box);
  }
  return boxes;
}

// A link of the line style (the link's own when empty) from a to b, each end on its nearest hook.
inline Ref<trovLink> diagramJoin(const Ref<trovTopoView>& page, const Ref<trovBox>& a, const Ref<trovBox>& b,
                                 const String& style = String()) {
  Ref<trovLink> link = trovLink::create(page, a->loc);
  if (!style.empty()) {
    link->linkStyleName->text = style;
    link->updateLineStyle();
  }
  link->foot[1]->moveTo(b->loc->x, b->loc->y);
  page->newIDforObject(link);
  link->footAttach(0, a);
  link->footAttach(1, b);
  link->recalcIntern(true);
  page->contentObjectInsert(link, -1);
  return link;
}
}  // namespace bench
