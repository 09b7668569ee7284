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
#include "support/pixelSupport.h"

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
    return differingPixels(fresh, shown);
  }
  // The page drawn on the window picture and its finder, both cleared, as the canvas draws them.
  void drawBothOn(const Ref<Picture>& pic, const Ref<Picture>& find, bool direct) {
    Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), topo->ctx);
    Ref<bGraphics> f = make<bGraphics>(find->Graphics(), topo->ctx);
    f->initIDALL();
    g->clearAll();
    f->clearAll();
    if (direct) {
      pic->Graphics()->Pixel(0, 0);
      find->Graphics()->Pixel(0, 0);
    }
    topo->drawVisible(ev, g, f);
  }
  Ref<Picture> shownFinder = Picture::create(kW, kH, 32);
  // Pixels of the window and of the finder that differ from both drawn afresh.
  Integer drawBothAndCompare() {
    Ref<Picture> fresh = Picture::create(kW, kH, 32), freshFinder = Picture::create(kW, kH, 32);
    drawBothOn(fresh, freshFinder, true);
    drawBothOn(shown, shownFinder, false);
    return differingPixels(fresh, shown) + differingPixels(freshFinder, shownFinder);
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
      EXPECT_GT(differingPixels(before, shown), 0) << "the change shows";
    }
  }
}

TEST_F(KeptRedraw, ADraggedLinkEndShowsOnWindowAndFinderAsDrawingAfreshShowsIt) {
  EXPECT_EQ(drawBothAndCompare(), 0);
  EXPECT_EQ(drawBothAndCompare(), 0);
  const Ref<trovFoot>& end = links[0]->foot[1];
  Ref<uiEvent> press = pointer(end->loc->x, end->loc->y, end);
  ASSERT_TRUE(end->mouseDown(press));
  EXPECT_EQ(drawBothAndCompare(), 0) << "the link selected";
  struct Step {
    const char* what;
    double x, y;
    Ref<uiSprite> over;
  };
  const std::vector<Step> steps = {
      {"over a box", boxes[5]->loc->x, boxes[5]->loc->y, boxes[5]},
      {"on empty page", 420, 470, nullptr},
      {"over another box", boxes[9]->loc->x, boxes[9]->loc->y, boxes[9]},
      {"back where it was", end->loc->x, end->loc->y, nullptr},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    end->mouseDrag(press, pointer(st.x, st.y, st.over));
    EXPECT_EQ(drawBothAndCompare(), 0);
    EXPECT_FALSE(topo->keptDrawing().lastWhole());
    EXPECT_FALSE(topo->keptFinderDrawing().lastWhole());
  }
  end->mouseUp(press, pointer(steps.back().x, steps.back().y, nullptr));
  EXPECT_EQ(drawBothAndCompare(), 0) << "the drop";
}

// A page of n boxes in rows of eight, each joined to the next of its row, all on the window.
class KeptRedrawGrowth : public topoTest::Drags {
 protected:
  // What the frames of a drag of the first link's end along the first row repaint, on the window and
  // its finder together.
  Integer paintedByLinkEndDrag(int n) {
    topo->ctx->sx = 0;
    topo->ctx->sy = 0;
    topo->ctx->z = 1;
    std::vector<Ref<trovBox>> placed;
    for (int i = 0; i < n; ++i) placed.push_back(box(60.0 + 110 * (i % 8), 40.0 + 70 * (i / 8), "B"));
    Ref<trovLink> first;
    for (int i = 0; i + 1 < n; ++i)
      if (i % 8 != 7) {
        Ref<trovLink> l = joined(placed[size_t(i)], placed[size_t(i + 1)]);
        if (!first) first = l;
      }
    Ref<Picture> pic = Picture::create(900, 500, 32), find = Picture::create(900, 500, 32);
    auto frame = [&] {
      Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), topo->ctx);
      Ref<bGraphics> f = make<bGraphics>(find->Graphics(), topo->ctx);
      f->initIDALL();
      g->clearAll();
      f->clearAll();
      topo->drawVisible(ev, g, f);
    };
    const Ref<trovFoot>& end = first->foot[1];
    auto at = [&](double x, double y, const Ref<uiSprite>& over) {
      auto e = make<uiEvent>(canvas);
      e->mousex = x;
      e->mousey = y;
      e->sp = over;
      return e;
    };
    Ref<uiEvent> press = at(end->loc->x, end->loc->y, end);
    end->mouseDown(press);
    frame();
    Integer painted = 0;
    for (int s = 2; s <= 6; ++s) {
      end->mouseDrag(press, at(placed[size_t(s)]->loc->x + (s % 2 ? 55 : 0), placed[size_t(s)]->loc->y,
                               s % 2 ? nullptr : Ref<uiSprite>(placed[size_t(s)])));
      frame();
      EXPECT_FALSE(topo->keptDrawing().lastWhole());
      EXPECT_FALSE(topo->keptFinderDrawing().lastWhole());
      painted += topo->keptDrawing().lastPainted() + topo->keptFinderDrawing().lastPainted();
    }
    end->mouseUp(press, press);
    return painted;
  }
};

TEST_F(KeptRedrawGrowth, ALinkEndDragStepRepaintsWhatItChangesWhateverThePageHolds) {
  const Integer few = paintedByLinkEndDrag(16);
  topo = newPage();
  canvas->theWorld = topo;
  view = topo;
  const Integer many = paintedByLinkEndDrag(64);
  ASSERT_GT(few, 0);
  EXPECT_LE(many, few + few / 2) << few << " operations painted for 16 boxes, " << many << " for 64";
}

}  // namespace
