// A diagram page drawn again after a change shows exactly what drawing it afresh shows, though it paints
// again only where something changed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "diagram/trovTopoViewDragSupport.h"
#include "foundation/bGContext.h"
#include "graphics/bGraphics.h"
#include "platform/KeptDrawing.h"
#include "platform/Picture.h"

namespace {

constexpr Integer kW = 900, kH = 500;

class KeptRedraw : public topoTest::Drags {
 protected:
  Ref<Picture> shown = Picture::create(kW, kH, 32);
  std::vector<Ref<trovBox>> boxes;
  std::vector<Ref<trovLink>> links;

  void SetUp() override {
    Drags::SetUp();
    topo->ctx->sx = 0;
    topo->ctx->sy = 0;
    topo->ctx->z = 1;
    for (int i = 0; i < 24; ++i)
      boxes.push_back(box(60.0 + 130 * (i % 6), 50.0 + 110 * (i / 6), "Box " + std::to_string(i)));
    for (int i = 0; i < 24; ++i) {
      links.push_back(joined(boxes[size_t(i)], boxes[size_t((i * 7 + 1) % 24)]));
      if (i % 2) {
        links.back()->linkStyleName->text = "curve";
        links.back()->updateLineStyle();
        links.back()->recalcIntern(true);
      }
    }
  }

  // The page drawn as the canvas draws it each time, on its cleared window picture.
  void drawOn(const Ref<Picture>& pic, bool direct) {
    Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), topo->ctx);
    g->clearAll();
    // Pixels handed out are not only fills: nothing is kept over them, and the page draws directly.
    if (direct) pic->Graphics()->Pixel(0, 0);
    topo->drawVisible(ev, g, nullptr);
  }
  // Pixels where the page drawn again differs from the page drawn afresh.
  Integer drawAndCompare() {
    Ref<Picture> fresh = Picture::create(kW, kH, 32);
    drawOn(fresh, true);
    drawOn(shown, false);
    return differing(fresh, shown);
  }
  static Integer differing(const Ref<Picture>& a, const Ref<Picture>& b) {
    Integer n = 0;
    for (Integer y = 0; y < kH; ++y)
      for (Integer x = 0; x < kW; ++x)
        if (a->Graphics()->Pixel(x, y) != b->Graphics()->Pixel(x, y)) ++n;
    return n;
  }
};

TEST_F(KeptRedraw, EachChangeShowsAsDrawingAfreshShowsIt) {
  EXPECT_EQ(drawAndCompare(), 0);
  EXPECT_TRUE(topo->keptDrawing().lastWhole());
  const Integer all = topo->keptDrawing().lastPainted();
  ASSERT_GT(all, 48);

  struct Change {
    const char* what;
    std::function<void()> make;
    bool whole;
    // Whether the page looks otherwise after it.
    bool shows = true;
  };
  const std::vector<Change> changes = {
      {"nothing", [] {}, false, false},
      {"a drag begins",
       [&] {
         selectOnly({boxes[0]});
         selectTool->pickObj = boxes[0];
         ev->target = selectTool;
         topo->toolSelectDragBegin(ev, boxes[0]);
       },
       false},
      {"a drag step", [&] { dragStep(boxes[0], 14, 6); }, false},
      {"another drag step", [&] { dragStep(boxes[0], 31, 9); }, false},
      {"the drop", [&] { drop(); }, false, false},
      {"a link is selected", [&] { selectOnly({links[3]}); }, false},
      {"nothing selected", [&] { topo->selectClear(ev); }, false},
      {"a box is written", [&] { write(boxes[8], "Written again"); }, false},
      {"a link turns to a curve",
       [&] {
         links[4]->linkStyleName->text = "curve";
         links[4]->updateLineStyle();
         links[4]->recalcIntern(true);
       },
       false},
      {"a box goes", [&] { topo->contentObjectRemove(boxes[13]); }, false},
      {"the page scrolls", [&] { topo->ctx->sx -= 40; }, true},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    Ref<Picture> before = Picture::create(kW, kH, 32);
    before->Graphics()->DrawPicture(shown, 0, 0);
    c.make();
    EXPECT_EQ(drawAndCompare(), 0);
    EXPECT_EQ(topo->keptDrawing().lastWhole(), c.whole);
    if (!c.whole) {
      EXPECT_LT(topo->keptDrawing().lastPainted(), all);
    }
    if (std::string(c.what) == "nothing") {
      EXPECT_EQ(topo->keptDrawing().lastPainted(), 0);
    }
    if (c.shows) {
      EXPECT_GT(differing(before, shown), 0) << "the change shows";
    }
  }
}

}  // namespace
