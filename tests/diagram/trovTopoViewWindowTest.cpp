// A diagram page larger than its window: the frame passes over the boxes and links far from the window,
// and after every kind of change the window and its finder show exactly what a drawing of the whole page
// shows there.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "diagram/trovTopoViewDragSupport.h"
#include "editing/bClipboard.h"
#include "foundation/bGContext.h"
#include "foundation/someParams.h"
#include "framework/objects/qelListLayered.h"
#include "graphics/bGraphics.h"
#include "platform/KeptDrawing.h"
#include "platform/Picture.h"
#include "support/pixelSupport.h"

namespace {

constexpr Integer kWindowW = 500, kWindowH = 320;

class WindowFrames : public topoTest::Drags {
 protected:
  Ref<Picture> shown = Picture::create(kWindowW, kWindowH, 32),
               shownFinder = Picture::create(kWindowW, kWindowH, 32);
  std::vector<Ref<trovBox>> boxes;
  std::vector<Ref<trovLink>> links;
  Ref<bClipboard> clip = make<bClipboard>();

  // Ten columns of six rows, joined far across the page; the window shows a part of its middle.
  void SetUp() override {
    Drags::SetUp();
    topo->ctx->z = 1;
    topo->ctx->sx = -430;
    topo->ctx->sy = -240;
    for (int i = 0; i < 60; ++i)
      boxes.push_back(box(80.0 + 170 * (i % 10), 60.0 + 130 * (i / 10), "Box " + std::to_string(i)));
    for (int i = 0; i < 60; ++i) {
      links.push_back(joined(boxes[size_t(i)], boxes[size_t((i * 7 + 1) % 60)]));
      if (i % 4 == 1) {
        Ref<textPresenter> t = links.back()->myEditor->src;
        t->paste(1, t->length(), "a label of the link " + std::to_string(i), nullptr);
        links.back()->myEditor->recalcIntern();
        links.back()->recalcAllOtherPositions();
      }
      if (i % 3 == 0) {
        links.back()->linkStyleName->text = "curve";
        links.back()->updateLineStyle();
        links.back()->recalcIntern(true);
      }
    }
  }

  // The page drawn on the window and its finder as the canvas draws them, both cleared; kept from the
  // frame before unless direct.
  void drawOn(const Ref<Picture>& pic, const Ref<Picture>& find, const Ref<bGContext>& at, bool direct) {
    Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), at);
    Ref<bGraphics> f = make<bGraphics>(find->Graphics(), at);
    f->initIDALL();
    g->clearAll();
    f->clearAll();
    if (direct) {
      pic->Graphics()->Pixel(0, 0);
      find->Graphics()->Pixel(0, 0);
    }
    topo->drawVisible(ev, g, f);
  }
  // Pixels of the window and its finder, kept from the frame before, that differ from a frame drawn
  // afresh in which every object of the page is called: its layers swapped for ones of another kind, which
  // the page never passes over in.
  Integer drawAndCompare() {
    drawOn(shown, shownFinder, topo->ctx, false);
    passed = drawnLastFrame();
    auto layered = cast<qelListLayered>(topo->content().objects());
    if (!layered) return -1;
    const std::vector<Ref<uiList>> layers = layered->privLayer;
    for (Ref<uiList>& l : layered->privLayer)
      if (l) {
        auto every = make<everyObjectLayer>();
        every->spList = l->spList;
        l = every;
      }
    Ref<Picture> all = Picture::create(kWindowW, kWindowH, 32),
                 allFinder = Picture::create(kWindowW, kWindowH, 32);
    drawOn(all, allFinder, topo->ctx, true);
    layered->privLayer = layers;
    return differingPixels(shown, all) + differingPixels(shownFinder, allFinder);
  }
  class everyObjectLayer : public uiList {};
  // The objects the last kept frame called.
  Integer passed = 0;
  // The objects whose draw the last frame called.
  Integer drawnLastFrame() const {
    Integer n = 0;
    if (auto layered = cast<qelListLayered>(topo->content().objects()))
      for (const Ref<uiList>& l : layered->privLayer)
        if (l) n += l->childrenDrawn;
    return n;
  }
  // The page point at the window's pixel.
  double pageX(double x) const { return (x - topo->ctx->sx) / topo->ctx->z; }
  double pageY(double y) const { return (y - topo->ctx->sy) / topo->ctx->z; }
};

TEST_F(WindowFrames, EachChangeShowsOnWindowAndFinderAsTheWholePageShowsThere) {
  ASSERT_EQ(drawAndCompare(), 0);
  ASSERT_GT(passed, 0);
  // Boxes 54 and 26 lie off the window, below it and right of it; box 24 on it.
  const Ref<trovBox>& below = boxes[54];
  const Ref<trovBox>& right = boxes[26];
  const Ref<trovBox>& inside = boxes[24];
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const std::vector<Change> changes = {
      {"nothing", [] {}},
      {
          "a box dragged in from below",
          [&] {
            selectOnly({below});
            dragBy(below, {{40, -120}, {40, -260}});
          },
      },
      {"the drag undone", [&] { undo(); }},
      {"the drag redone", [&] { redo(); }},
      {"the drag undone again", [&] { undo(); }},
      {"a box nudged in by keys",
       [&] {
         selectOnly({right});
         for (int i = 0; i < 25; ++i) topo->nudgeSelection(ev, -10, 0);
       }},
      {"the nudges undone",
       [&] {
         for (int i = 0; i < 25; ++i) undo();
       }},
      {"a box dragged out of the window",
       [&] {
         selectOnly({inside});
         dragBy(inside, {{-200, 0}, {-700, -400}});
       }},
      {"a box grown by its text",
       [&] { write(boxes[36], "A much longer text than a box of the page holds on one short line at all"); }},
      {"boxes restyled, bigger and of another shape",
       [&] {
         selectOnly({boxes[35], boxes[44], boxes[57]});
         topo->styleApply(ev, make<someParams>(std::vector<Variant>{"boxStyleName", "flower", "size", 30}));
       }},
      {"the restyle undone", [&] { undo(); }},
      {"the selection pasted",
       [&] {
         selectOnly({boxes[3], boxes[14], links[3]});
         topo->clipCopy(ev, clip);
         topo->clipPaste(ev, clip);
       }},
      {"the selection duplicated",
       [&] {
         selectOnly({boxes[48], boxes[27]});
         topo->clipDuplicate(ev);
       }},
      {"boxes deleted",
       [&] {
         topo->contentObjectRemove(boxes[25]);
         topo->contentObjectRemove(boxes[1]);
       }},
      {"the page scrolled",
       [&] {
         topo->ctx->sx -= 260;
         topo->ctx->sy += 90;
       }},
      {"the page zoomed in", [&] { topo->ctx->z = 4.0 / 3.0; }},
      {"the page zoomed out",
       [&] {
         topo->ctx->z = 0.75;
         topo->ctx->sx = -120;
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    Ref<Picture> before = Picture::create(kWindowW, kWindowH, 32);
    before->Graphics()->DrawPicture(shown, 0, 0);
    c.make();
    EXPECT_EQ(drawAndCompare(), 0);
    if (std::string(c.what) != "nothing") {
      EXPECT_GT(differingPixels(before, shown), 0) << "the change shows on the window";
    }
    // Far objects were passed over, so that the comparison shows something.
    EXPECT_LT(passed, Integer(topo->content().objects()->spList.size()));
  }
}

TEST_F(WindowFrames, ALinkEndDraggedOffTheWindowAndBackShowsAsTheWholePageShowsIt) {
  ASSERT_EQ(drawAndCompare(), 0);
  // A link with an end on the window.
  Ref<trovLink> link;
  size_t which = 0;
  for (const Ref<trovLink>& l : links)
    for (size_t e = 0; e < 2 && !link; ++e) {
      const double x = l->foot[e]->loc->x, y = l->foot[e]->loc->y;
      if (x > pageX(60) && x < pageX(kWindowW - 60) && y > pageY(40) && y < pageY(kWindowH - 40)) {
        link = l;
        which = e;
      }
    }
  ASSERT_TRUE(link);
  const Ref<trovFoot>& end = link->foot[which];
  Ref<uiEvent> press = pointer(end->loc->x, end->loc->y, end);
  ASSERT_TRUE(end->mouseDown(press));
  EXPECT_EQ(drawAndCompare(), 0) << "the link selected";
  struct Step {
    const char* what;
    double x, y;
    Ref<uiSprite> over;
  };
  const std::vector<Step> steps = {
      {"on the window", pageX(200), pageY(150), nullptr},
      {"off the window, over a box", boxes[59]->loc->x, boxes[59]->loc->y, boxes[59]},
      {"far off the window", pageX(-900), pageY(-500), nullptr},
      {"back over a box of the window", boxes[24]->loc->x, boxes[24]->loc->y, boxes[24]},
      {"back on empty page", pageX(kWindowW / 2.0), pageY(kWindowH - 20), nullptr},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    end->mouseDrag(press, pointer(st.x, st.y, st.over));
    EXPECT_EQ(drawAndCompare(), 0);
  }
  end->mouseUp(press, pointer(steps.back().x, steps.back().y, nullptr));
  EXPECT_EQ(drawAndCompare(), 0) << "the drop";
  undo();
  EXPECT_EQ(drawAndCompare(), 0) << "the drop undone";
}

// Pages of n rows of ten boxes, each joined to the next of its row; the window shows the same corner.
class WindowFramesGrowth : public topoTest::Drags {
 protected:
  Integer drawnPerFrame(int rows) {
    topo->ctx->z = 1;
    topo->ctx->sx = 0;
    topo->ctx->sy = 0;
    std::vector<Ref<trovBox>> placed;
    for (int i = 0; i < rows * 10; ++i)
      placed.push_back(box(60.0 + 150 * (i % 10), 40.0 + 90 * (i / 10), "B"));
    for (int i = 0; i + 1 < rows * 10; ++i)
      if (i % 10 != 9) joined(placed[size_t(i)], placed[size_t(i + 1)]);
    Ref<Picture> pic = Picture::create(kWindowW, kWindowH, 32),
                 find = Picture::create(kWindowW, kWindowH, 32);
    Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), topo->ctx);
    Ref<bGraphics> f = make<bGraphics>(find->Graphics(), topo->ctx);
    f->initIDALL();
    topo->drawVisible(ev, g, f);
    Integer n = 0;
    if (auto layered = cast<qelListLayered>(topo->content().objects()))
      for (const Ref<uiList>& l : layered->privLayer)
        if (l) n += l->childrenDrawn;
    return n;
  }
};

TEST_F(WindowFramesGrowth, TheObjectsAFrameCallsDoNotGrowWithThePage) {
  const Integer small = drawnPerFrame(6);
  topo = newPage();
  canvas->theWorld = topo;
  view = topo;
  const Integer large = drawnPerFrame(60);
  EXPECT_GT(small, 0);
  EXPECT_EQ(large, small);
  // The window shows only a part of the small page already.
  EXPECT_LT(small, 6 * 10 + 6 * 9);
}

}  // namespace
