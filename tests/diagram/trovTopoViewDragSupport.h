#pragma once
// Diagram pages of the drag and key tests: links built free or joining two boxes, and drags run as the
// select tool runs them, led by the object picked at the press.

#include <vector>

#include "canvas/uiEvent.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoViewSupport.h"
#include "foundation/bPoint.h"
#include "tools/toolSelect.h"

namespace topoTest {

class Drags : public Diagrams {
 protected:
  Ref<toolSelect> selectTool = make<toolSelect>();

  // A straight link from (x0, y0) to (x1, y1) with both ends free.
  Ref<trovLink> loose(double x0, double y0, double x1, double y1) {
    Ref<trovLink> l = trovLink::create(topo, make<bPoint>(x0, y0));
    topo->newIDforObject(l);
    l->foot[0]->moveTo(x0, y0);
    l->foot[1]->moveTo(x1, y1);
    l->recalcAllOtherPositions();
    topo->contentObjectInsert(l, -1);
    return l;
  }
  // A link from box a to box b, each end on its nearest hook.
  Ref<trovLink> joined(const Ref<trovBox>& a, const Ref<trovBox>& b) {
    Ref<trovLink> l = loose(a->loc->x, a->loc->y, b->loc->x, b->loc->y);
    l->automaticShortDistMode = 0;
    l->footAttach(0, a);
    l->footAttach(1, b);
    l->recalcIntern(true);
    return l;
  }
  void selectOnly(const std::vector<Ref<qelObject>>& objs) {
    topo->selectClear(ev);
    for (const Ref<qelObject>& o : objs) topo->selectAdd(o);
  }
  // The select tool's drag of the selection led by the picked object: its begin, a step to each offset,
  // then the release.
  void dragBy(const Ref<qelObject>& picked, const std::vector<std::pair<double, double>>& steps,
              bool release = true) {
    selectTool->pickObj = picked;
    ev->target = selectTool;
    topo->toolSelectDragBegin(ev, picked);
    for (auto [dx, dy] : steps) dragStep(picked, dx, dy);
    if (release) drop();
  }
  void dragStep(const Ref<qelObject>& picked, double dx, double dy) {
    topo->toolSelectDragDuring(ev, make<bPoint>(0, 0), make<bPoint>(dx, dy), dx, dy, picked);
  }
  void drop() {
    topo->toolSelectDragEnd(ev);
    selectTool->pickObj = nullptr;
  }
  // The pointer at a page point, over the sprite.
  Ref<uiEvent> pointer(double x, double y, const Ref<uiSprite>& over) {
    auto e = make<uiEvent>(canvas);
    e->mousex = x;
    e->mousey = y;
    e->sp = over;
    return e;
  }
  // The end sits on a hook of the box.
  static void expectOnHook(const Ref<trovLink>& l, size_t end, const Ref<trovBox>& b) {
    ASSERT_EQ(l->linkedObjectRef[end].get(), b.get()) << "end " << end;
    const Integer hook = l->foot[end]->hookIndex;
    ASSERT_GE(hook, 1);
    EXPECT_DOUBLE_EQ(l->foot[end]->loc->x, b->hooks(hook)->x);
    EXPECT_DOUBLE_EQ(l->foot[end]->loc->y, b->hooks(hook)->y);
  }
};

}  // namespace topoTest
