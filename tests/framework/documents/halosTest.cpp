// The selection and edition halos: pixel-wide strokes whatever the zoom, the margin, the edition fill and
// the whole text editor drawn in one call.

#include "editing/editorSupport.h"
#include "framework/documents/winFactory.h"
#include "support/pixelSupport.h"
#include "support/testSupport.h"

using namespace editorTest;

namespace {
constexpr Color kWhite{0xFFFFFF};

Ref<Picture> blank(Integer w = 240, Integer h = 200) {
  Ref<Picture> pic = Picture::create(w, h);
  mathAndGraphics::fillWithColor(pic, kWhite);
  return pic;
}

Ref<bGraphics> surface(const Ref<Picture>& pic, double zoom) {
  auto ctx = make<bGContext>();
  ctx->z = zoom;
  return make<bGraphics>(pic->Graphics(), ctx);
}

// The run of non-white pixels met along row y from the left edge, and how many of them have the colour.
struct Band {
  Integer start = -1, width = 0, inColour = 0;
};
Band bandAt(const Ref<Picture>& pic, Integer y, Color c) {
  Band b;
  auto g = pic->Graphics();
  for (Integer x = 0; x < pic->Width(); ++x) {
    Color p = g->Pixel(x, y);
    if (p == kWhite) {
      if (b.start >= 0) break;
      continue;
    }
    if (b.start < 0) b.start = x;
    ++b.width;
    if (p == c) ++b.inColour;
  }
  return b;
}
}  // namespace

TEST(Halos, RectangleHaloKeepsItsPixelWidthsAtEveryZoom) {
  struct Case {
    double zoom;
    Integer margin;
    Integer left;  // the halo's left edge in pixels
  };
  const Case cases[] = {{1, 0, 20}, {2, 0, 40}, {1, 7, 13}, {2, 7, 26}, {0.5, 4, 8}};
  Band reference;
  for (const Case& c : cases) {
    SCOPED_TRACE("zoom " + Str(c.zoom) + " margin " + Str(c.margin));
    Ref<Picture> pic = blank();
    winFactory::drawSelectionHalo(surface(pic, c.zoom), 20, 20, 40, 30, c.margin);
    // A row through the middle of the left side.
    Band b = bandAt(pic, Integer(35 * c.zoom), winFactory::theSelectionColorDK);
    EXPECT_EQ(b.start, c.left);
    EXPECT_GT(b.inColour, 0);  // the thin dark line lies on the yellow band
    EXPECT_LT(b.inColour, b.width);
    if (reference.width == 0) reference = b;
    EXPECT_EQ(b.width, reference.width);
    EXPECT_EQ(b.inColour, reference.inColour);
    if (c.zoom == 2 && c.margin == 0) testSupport::saveLook(pic, "halo_zoom2.png");
  }
  EXPECT_EQ(reference.width, 3);
  EXPECT_EQ(reference.inColour, 1);

  // The rectangle form draws the same halo as the four numbers.
  Ref<Picture> a = blank(), b = blank();
  winFactory::drawSelectionHalo(surface(a, 2), 20, 20, 40, 30, 3);
  winFactory::drawSelectionHalo(surface(b, 2), make<bRect>(20, 20, 40, 30), 3);
  EXPECT_EQ(inkedPixels(*a->Graphics()), inkedPixels(*b->Graphics()));
}

TEST(Halos, PolygonHaloShowsTheInnerBandBetweenTwoOuterEdgesAtEveryZoom) {
  const Color inner{0x00FF00}, outer{0x0000FF};
  Band reference;
  for (double zoom : {1.0, 2.0}) {
    SCOPED_TRACE(zoom);
    Ref<Picture> pic = blank();
    // A vertical line from (40, 10) to (40, 90); element 0 of a polygon array is unused.
    Ref<bGraphics> g = surface(pic, zoom);
    g->setPen(1);
    winFactory::drawSelectionHalo(g, std::vector<double>{0, 40, 10, 40, 90}, inner, outer);
    Band b = bandAt(pic, Integer(50 * zoom), inner);
    if (reference.width == 0) reference = b;
    EXPECT_GT(b.inColour, 0);
    EXPECT_LT(b.inColour, b.width);
    // An outer edge on each side of the inner band.
    auto g2 = pic->Graphics();
    EXPECT_EQ(g2->Pixel(b.start, Integer(50 * zoom)), outer);
    EXPECT_EQ(g2->Pixel(b.start + b.width - 1, Integer(50 * zoom)), outer);
  }
}

TEST(Halos, EditionHaloFillsTheBoxItselfAndSkipsWhatLiesFarOutside) {
  const Color fill{0x3366CC};
  struct Case {
    const char* what;
    double y, h;
    bool drawn;
  };
  const Case cases[] = {
      {"inside", 40, 30, true}, {"far below", 400, 30, false}, {"far above", -300, 30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<Picture> pic = blank();
    winFactory::drawEditionHalo(surface(pic, 1), 30, c.y, 50, c.h, 3, fill);
    if (c.drawn) {
      // Exactly the box: the margin does not grow it.
      EXPECT_EQ(inkedPixels(*pic->Graphics()), box(30, Integer(c.y), 50, Integer(c.h)));
    } else {
      EXPECT_TRUE(inkedPixels(*pic->Graphics()).empty());
    }
  }
}

TEST(Halos, WholeTextEditorDrawsItsHaloTextFinderAreaAndEmptyFrame) {
  const Color halo{0xCCEEFF}, grey{0xAAAAAA};
  // Nothing at all for a nil editor.
  {
    Ref<Picture> pic = blank();
    winFactory::drawTextEditorCompletly(nullptr, surface(pic, 1), nullptr, nullptr, true, 4, 3, halo);
    EXPECT_TRUE(inkedPixels(*pic->Graphics()).empty());
  }
  // An open editor: its box filled in the halo colour behind its text; closed, no fill.
  for (bool open : {true, false}) {
    SCOPED_TRACE(open ? "open" : "closed");
    Fixture f("Devoir");
    f.ed->moveTo(30, 40);
    f.ed->inEdition = open;
    Ref<Picture> pic = blank();
    winFactory::drawTextEditorCompletly(f.ev, surface(pic, 1), nullptr, f.ed, false, 0, 3, halo);
    EXPECT_EQ(countColour(pic, halo) > 0, open);
    EXPECT_GT(countColour(pic, kWhite), 0);
    EXPECT_LT(countColour(pic, kWhite) + countColour(pic, halo), pic->Width() * pic->Height());  // the text
  }
  // The finder gets the editor's box grown by the finder margin, in the editor's identifier colour.
  {
    Fixture f("Devoir");
    f.ed->moveTo(30, 40);
    Ref<Picture> finderPic = blank();
    Ref<bGraphics> finder = surface(finderPic, 1);
    finder->initIDALL();
    winFactory::drawTextEditorCompletly(f.ev, nullptr, finder, f.ed, false, 0, 5, halo);
    Bounds area = boundsOf(inkedPixels(*finderPic->Graphics()));
    EXPECT_EQ(area.left, Round(f.ed->topX) - 5);
    EXPECT_EQ(area.top, Round(f.ed->topY) - 5);
    Color id = finderPic->Graphics()->Pixel(area.left + 1, area.top + 1);
    EXPECT_EQ(finder->findColor(id).get(), static_cast<CLKIDactivable*>(f.ed.get()));
  }
  // An empty editor asked for a frame shows a grey outline grown by the frame margin; with a character
  // in it the outline is gone.
  {
    Fixture f("");
    f.ed->moveTo(30, 40);
    Ref<Picture> pic = blank();
    winFactory::drawTextEditorCompletly(f.ev, surface(pic, 1), nullptr, f.ed, true, 4, 3, halo);
    PixelSet greyPixels;
    auto g = pic->Graphics();
    for (Integer y = 0; y < pic->Height(); ++y)
      for (Integer x = 0; x < pic->Width(); ++x)
        if (g->Pixel(x, y) == grey) greyPixels.insert({x, y});
    ASSERT_FALSE(greyPixels.empty());
    Bounds frame = boundsOf(greyPixels);
    EXPECT_EQ(frame.left, Round(f.ed->topX - 4));
    EXPECT_EQ(frame.top, Round(f.ed->topY - 4));

    Fixture full("x");
    full.ed->moveTo(30, 40);
    Ref<Picture> again = blank();
    winFactory::drawTextEditorCompletly(full.ev, surface(again, 1), nullptr, full.ed, true, 4, 3, halo);
    EXPECT_EQ(countColour(again, grey), 0);
  }
}
