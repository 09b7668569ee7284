#pragma once
// The diagram tools at work: a diagram page shown at zoom 1 from the canvas's top left, the standard tools
// and the diagram's own made and registered by the start-up's steps, and a driver that works the canvas as
// a pupil does. The registry is given back after each test, the tools by the harness.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "canvas/theTools.h"
#include "canvas/undoStack.h"
#include "diagram/globToolTopo.h"
#include "diagram/shapes/trovBoxStyle.h"
#include "diagram/toolBoxItem.h"
#include "diagram/toolLink.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoViewSupport.h"
#include "foundation/theCursorUTILS.h"
#include "framework/undo/undos.h"
#include "platform/MouseCursor.h"
#include "platform/Picture.h"
#include "support/testSupport.h"
#include "support/toolRegistryKept.h"
#include "support/uiDriver.h"
#include "tools/delegateToolChanger.h"
#include "tools/qelToolUtils.h"
#include "tools/toolCenter.h"
#include "tools/toolClick.h"

namespace toolTest {

// A pointer event of the canvas at the point (canvas pixels) over the sprite.
inline Ref<uiEvent> pointerAt(const Ref<uiCanvas>& canvas, double x, double y,
                              const Ref<uiSprite>& over = nullptr, bool still = false) {
  auto e = make<uiEvent>(canvas);
  e->mousex = x;
  e->mousey = y;
  e->sp = over;
  e->still = still;
  return e;
}

// A link of the page joining the boxes in the hook mode, placed as the link tool leaves it.
inline Ref<trovLink> joinedLink(const Ref<trovTopoView>& page, const Ref<trovBox>& a, const Ref<trovBox>& b,
                                Integer mode = 1) {
  Ref<trovLink> l = trovLink::create(page, a->getCenter());
  page->newIDforObject(l);
  l->automaticShortDistMode = mode;
  l->footAttach(0, a);
  l->footAttach(1, b);
  l->recalcIntern(true);
  page->contentObjectInsert(l, -1);
  return l;
}

// The cursors the diagram tools show, each a picture of its own, told apart by identity.
struct ToolCursors {
  static Ref<MouseCursor> own() { return MouseCursor::create(Picture::create(8, 8), 0, 0); }
  testSupport::Restore<Ref<MouseCursor>> grid{theCursorUTILS::cursGrid, own()};
  testSupport::Restore<Ref<MouseCursor>> here{theCursorUTILS::cursJusteIci, own()};
  testSupport::Restore<Ref<MouseCursor>> pick{theCursorUTILS::cursPick, own()};
  testSupport::Restore<Ref<MouseCursor>> pickDrag{theCursorUTILS::cursPickDrag, own()};
};

class DiagramTools : public topoTest::Diagrams {
 protected:
  testSupport::ToolRegistryKept registry;
  std::unique_ptr<uiDriver::Driver> driver;
  static constexpr Integer W = 900, H = 600;

  void SetUp() override {
    Diagrams::SetUp();
    window->setSize(W, H);
    canvas->setBounds(0, 0, W, H);
    qelToolUtils::initTheTools();
    globToolTopo::init();
    topo->autoCentered = false;
    topo->ctx->sx = 0;
    topo->ctx->sy = 0;
    topo->ctx->z = 1;
    driver = std::make_unique<uiDriver::Driver>(canvas);
  }
  void TearDown() override {
    driver.reset();
    Diagrams::TearDown();
  }
  void use(const Ref<uiSprite>& tool) {
    theTools::setTool(tool);
    driver->redraw();
  }
  Integer undoCount() {
    Ref<undoStack> stack = undos::getUndoStack(ev);
    return stack ? Integer(stack->undoHistory.size()) : -1;
  }
  std::vector<Ref<trovBox>> boxes() const {
    std::vector<Ref<trovBox>> out;
    for (const Ref<uiSprite>& s : topo->content().objects()->spList)
      if (Ref<trovBox> b = cast<trovBox>(s)) out.push_back(b);
    return out;
  }
  std::vector<Ref<trovLink>> links() const {
    std::vector<Ref<trovLink>> out;
    for (const Ref<uiSprite>& s : topo->content().objects()->spList)
      if (Ref<trovLink> l = cast<trovLink>(s)) out.push_back(l);
    return out;
  }
  std::vector<qelObject*> selected() const {
    std::vector<qelObject*> out;
    for (const Ref<uiSprite>& s : topo->content().selection->spList)
      out.push_back(dynamic_cast<qelObject*>(s.get()));
    return out;
  }
  // A point of canvas pixels of a box (the page is shown at zoom 1 from the top left).
  static std::pair<Integer, Integer> centreOf(const Ref<trovBox>& b) {
    return {Integer(b->loc->x), Integer(b->loc->y)};
  }
};

}  // namespace toolTest
