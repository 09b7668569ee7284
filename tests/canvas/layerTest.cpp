// Layers: slots, keys and frames, drawing through the context, the cache and printing.
#include <gtest/gtest.h>

#include "canvasSupport.h"
#include "foundation/trace.h"
#include "platform/ListBox.h"
#include "support/testSupport.h"

using namespace canvasTest;
using testSupport::Restore;

namespace {
// A layer that records its hooks.
class HookLayer : public Root {
 public:
  using Root::Root;
  // Each counter goes up once per call of its hook, so a test can tell a skipped hook from a
  // repeated one.
  Integer resized = 0, backgrounds = 0, overlays = 0, bounds = 0;
  void adjustResized(const Ref<uiEvent>&) override { ++resized; }
  void drawBackground(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&, bool) override {
    ++backgrounds;
  }
  void drawOverlay(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&) override { ++overlays; }
  void recalcBounds() override { ++bounds; }
  // This code ends the trace line that the cache test counts.
  String codeOfView() override { return "pageA"; }
};

// Sends trace lines to a list of its own. The list is declared first because keep is initialised
// from it.
struct Traces {
  Traces() : list(make<ListBox>()), keep(trace::putplace, list), on(trace::PUTTRACEOFF, false) {}
  // Counts the rows equal to the whole line; a row that merely contains it does not count.
  Integer count(const String& line) const {
    Integer n = 0;
    for (Integer i = 0; i < list->RowCount(); ++i) n += list->List(i) == line;
    return n;
  }
  Ref<ListBox> list;
  Restore<Ref<ListBox>> keep;
  Restore<bool> on;
};
}  // namespace

TEST(Layer, SlotIndexesAreClampedAndTheShortFormsMeanTheMiddleSlot) {
  auto layer = make<uiLayer>();
  auto a = make<uiSprite>(), b = make<uiSprite>(), c = make<uiSprite>();
  // There are three slots, 0 to 2: index 5 lands in slot 2, and -7 in slot 0. Reading clamps in
  // the same way, so -1 finds the sprite stored with -7.
  layer->setSpriteVisible(5, a);
  EXPECT_EQ(layer->spriteContent[2], a);
  layer->setSpriteVisible(-7, b);
  EXPECT_EQ(layer->spriteVisible(-1), b);
  layer->setSpriteVisible(c);
  EXPECT_EQ(layer->spriteContent[1], c);
  EXPECT_EQ(layer->spriteVisible(), c);
  // A plain layer has no tool, the identifier 0 and an empty view code.
  EXPECT_FALSE(layer->tool(nullptr));
  EXPECT_EQ(layer->pID(), 0);
  EXPECT_EQ(layer->codeOfView(), "");
}

TEST(Layer, KeysGoFrontToBackAndFramesBackToFrontNeverToTheFloatingSprite) {
  Log log;
  Stage stage;
  auto layer = make<uiLayer>();
  // The names are the slot numbers, so the log reads directly as the order of the slots.
  auto back = make<Box>("0", &log, 0, 0, 1, 1), mid = make<Box>("1", &log, 0, 0, 1, 1),
       front = make<Box>("2", &log, 0, 0, 1, 1), floating = make<Box>("f", &log, 0, 0, 1, 1);
  layer->setSpriteVisible(0, back);
  layer->setSpriteVisible(1, mid);
  layer->setSpriteVisible(2, front);
  layer->spriteFlotting = floating;
  Ref<uiEvent> ev = stage.canvas->eventDraw;
  EXPECT_FALSE(layer->keyDown(ev, "a"));
  EXPECT_EQ(log.calls, (std::vector<String>{"2.key a", "1.key a", "0.key a"}));
  log.clear();
  // Once the front slot takes the key, the two behind it are not asked.
  front->takesKeys = true;
  EXPECT_TRUE(layer->keyDown(ev, "b"));
  EXPECT_EQ(log.calls, (std::vector<String>{"2.key b"}));
  log.clear();
  layer->nextFrame(ev);
  EXPECT_EQ(log.calls, (std::vector<String>{"0.frame", "1.frame", "2.frame"}));
  // Storing null empties a slot, and the frame then passes over it without a gap in the order.
  layer->setSpriteVisible(1, nullptr);
  log.clear();
  layer->nextFrame(ev);
  EXPECT_EQ(log.calls, (std::vector<String>{"0.frame", "2.frame"}));
}

TEST(Layer, DrawsItsSlotsThroughItsContextAndRegistersThemInTheCanvasFinder) {
  Log log;
  Stage stage;
  auto world = make<HookLayer>("world", &log);
  auto box = make<Box>("box", &log, 10, 10, 20, 20, Color(0xAA0000));
  world->setSpriteVisible(box);
  // A point is multiplied by the zoom, then moved by the offset: the box's right edge is (10 + 20)
  // * 2 + 50 = 110 and its bottom edge (10 + 20) * 2 + 20 = 80.
  world->ctx = make<bGContext>();
  world->ctx->sx = 50;
  world->ctx->sy = 20;
  world->ctx->z = 2;
  stage.canvas->theWorld = world;
  stage.redraw();
  // World (10, 10) at zoom 2 plus the offsets: (70, 40) to (110, 80).
  EXPECT_EQ(stage.viewPixel(75, 45), Color(0xAA0000));
  // Five pixels left of the box's edge at x 70, so the white ground shows.
  EXPECT_EQ(stage.viewPixel(65, 45), Color(0xFFFFFF));
  // The finder goes through the same zoom and offsets as the view: (100, 70) is inside the box
  // only after they are applied, and holds the colour that stands for the box.
  EXPECT_EQ(stage.finderPixel(100, 70), box->activeColor(false));
  EXPECT_EQ(world->resized, 1);
  EXPECT_EQ(world->backgrounds, 1);
  EXPECT_EQ(world->overlays, 1);
  EXPECT_EQ(world->bounds, 1);
  stage.redraw();
  EXPECT_EQ(world->resized, 1);  // same size: no second adjust
  EXPECT_EQ(world->backgrounds, 2);
  world->dontDrawBackground = true;
  // The count stays at 2 because the flag suppresses the hook, although the layer is drawn again.
  stage.redraw();
  EXPECT_EQ(world->backgrounds, 2);

  // Scrolling moves the context only: no redraw is asked.
  stage.canvas->redrawNeeded = false;
  world->scrollTo(stage.canvas->eventDraw, 0, 0, true);
  EXPECT_EQ(world->ctx->sx, 0);
  EXPECT_FALSE(stage.canvas->redrawNeeded);
  auto before = world->ctx->sy;
  world->scrollTo(stage.canvas->eventDraw, 0, before, false);
  EXPECT_EQ(world->ctx->sy, before);
}

TEST(Layer, ACachedLayerShowsAChangeOnlyOnceItsCacheIsStale) {
  Traces traces;
  Log log;
  Stage stage;
  auto world = make<HookLayer>("world", &log);
  auto box = make<Box>("box", &log, 10, 10, 20, 20, Color(0xAA0000));
  world->setSpriteVisible(box);
  stage.canvas->theWorld = world;
  // This only switches caching on; the buffers are made by the next draw, which is when the trace
  // line appears.
  world->cached(true);
  EXPECT_TRUE(world->privateCached);
  stage.redraw();
  EXPECT_EQ(traces.count("LAYER is creating its cache! pageA"), 1);
  // Stops the test if there is no buffer, since the next line reads its width.
  ASSERT_TRUE(world->bufferView);
  EXPECT_EQ(world->bufferView->Width(), 200);
  EXPECT_EQ(stage.viewPixel(15, 15), Color(0xAA0000));
  EXPECT_EQ(stage.finderPixel(15, 15), box->activeColor(false));
  EXPECT_EQ(box->draws, 1);

  // A canvas redraw alone copies the cache.
  box->colour = Color(0x00AA00);
  // Changing the colour does not mark the cache as stale, so the box is not asked to draw and its
  // old colour stays on screen.
  stage.redraw();
  EXPECT_EQ(box->draws, 1);
  EXPECT_EQ(stage.viewPixel(15, 15), Color(0xAA0000));
  // The hit area still comes from the cached finder.
  log.clear();
  stage.click(15, 15);
  EXPECT_EQ(log.presses(), (std::vector<String>{"box.down", "box.up"}));

  // Marks the layer's own content as changed. The next frame then redraws the box into the cache,
  // with no explicit canvas redraw.
  world->mustRedraw(stage.canvas->eventDraw, 0);
  stage.canvas->nextFrame();
  EXPECT_EQ(box->draws, 2);
  EXPECT_EQ(stage.viewPixel(15, 15), Color(0x00AA00));

  // A canvas resize rebuilds the cache at the new size.
  stage.canvas->setBounds(0, 0, 260, 170);
  stage.redraw();
  // The second line shows that the cache was made anew, not stretched. View and finder buffers
  // both follow the canvas, to 260 by 170.
  EXPECT_EQ(traces.count("LAYER is creating its cache! pageA"), 2);
  EXPECT_EQ(world->bufferView->Width(), 260);
  EXPECT_EQ(world->bufferFinder->Height(), 170);

  // Switching caching off releases both buffers at once, without waiting for a draw.
  world->cached(false);
  EXPECT_FALSE(world->bufferView);
  EXPECT_FALSE(world->bufferFinder);
}

TEST(Layer, AFailedCacheLeavesTheLayerUncachedForGood) {
  Log log;
  Stage stage;
  auto world = make<HookLayer>("world", &log);
  auto box = make<Box>("box", &log, 10, 10, 20, 20, Color(0xAA0000));
  world->setSpriteVisible(box);
  stage.canvas->theWorld = world;
  world->cached(true);
  // A size no picture can have stands for memory running out.
  world->width = 0;
  // This surface draws into the canvas's real picture but claims to be 40000 x 40000. The layer
  // sizes its cache by that claim, 1.6 billion pixels, while the uncached drawing still lands in a
  // picture of normal size.
  auto view = make<bGraphics>();
  view->use(stage.canvas->bufferView, nullptr, nullptr);
  view->trickWidth = 40000;
  view->trickHeight = 40000;
  stage.canvas->BVG->clearAll();
  world->draw(stage.canvas->eventDraw, view, stage.canvas->BFG);
  EXPECT_TRUE(world->lowMem);
  EXPECT_FALSE(world->privateCached);
  EXPECT_FALSE(world->bufferView);
  EXPECT_EQ(box->draws, 1);  // drawn uncached in the same call
  // lowMem outlasts the draw that set it, so asking for the cache again has no effect.
  world->cached(true);
  EXPECT_FALSE(world->privateCached);
}

TEST(Layer, PrintingDrawsTheSlotsOnly) {
  Log log;
  Stage stage;
  auto world = make<HookLayer>("world", &log);
  auto box = make<Box>("box", &log, 10, 10, 20, 20);
  auto floating = make<Box>("f", &log, 0, 0, 5, 5);
  world->setSpriteVisible(box);
  world->spriteFlotting = floating;
  // Caching is on to show that printing goes round it: after the draw there is still no buffer.
  world->cached(true);
  auto page = Picture::create(100, 100);
  auto g = make<bGraphics>();
  g->use(page, nullptr, nullptr);
  g->forPrinting = true;
  // A page needs no hit areas, so no finder is passed, and sprites have to cope with a null one.
  world->draw(stage.canvas->eventDraw, g, nullptr);
  EXPECT_EQ(box->draws, 1);
  EXPECT_EQ(floating->draws, 0);
  EXPECT_EQ(world->bounds, 0);
  EXPECT_EQ(world->backgrounds, 0);
  EXPECT_EQ(world->overlays, 0);
  EXPECT_FALSE(world->bufferView);
  EXPECT_TRUE(world->redrawNeeded);  // left as it was
  // print reaches the slots as well, which brings the box to its second draw.
  world->print(stage.canvas->eventDraw, g);
  EXPECT_EQ(box->draws, 2);
}
