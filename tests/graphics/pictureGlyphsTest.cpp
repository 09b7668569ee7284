// Picture glyphs: the table of control codes, the text helpers, the picture library lookup, and how a
// glyph sizes and places itself for the text ascent of a surface.

#include <gtest/gtest.h>

#include "canvas/uiBitmapLibrary.h"
#include "foundation/traceCapture.h"
#include "glyphSupport.h"
#include "graphics/bGraphics.h"
#include "graphics/multimageChar.h"
#include "sheetSupport.h"

namespace {
// A bound surface whose platform ascent lies in [low, high].
Ref<bGraphics> surfaceWithAscent(Integer low, Integer high, Integer& ascent) {
  // Font metrics vary between machines, so a test asks for a range of ascents and computes with
  // the one measured. The check below is EXPECT_GT because the fatal ASSERT macros cannot be used
  // in a function that returns a value.
  Integer size = textSizeWithAscent(low, high);
  EXPECT_GT(size, 0) << "no text size gives an ascent in " << low << ".." << high;
  auto s = make<bGraphics>(Picture::create(200, 100, 24)->Graphics());
  s->setTextSize(size);
  // Read only after the text size is set, since the ascent depends on it.
  ascent = s->g->TextAscent();
  return s;
}
}  // namespace

TEST(lowASCII, TableOfControlCodes) {
  GlyphLibraryGuard keep;
  freshGlyphTable();
  for (Integer code : {-1, 0, 10, 30, 32}) EXPECT_EQ(lowASCII::getLowAsciiImage(code), nullptr) << code;
  Ref<imageChar> folder = lowASCII::getLowAsciiImage(5);
  ASSERT_TRUE(isA<multimageChar>(folder));
  // Every request for a code returns the same glyph object, so its chosen size and offsets are
  // shared by all who use it. They belong to the last setHeight call, which has to come before
  // measuring or drawing on another surface.
  EXPECT_EQ(lowASCII::getLowAsciiImage(5).get(), folder.get());
  EXPECT_EQ(folder->pic->Width(), 24);  // the largest size before any sizing
  for (Integer code : {1, 2, 3, 4, 6, 7, 8, 9, 28, 29}) EXPECT_TRUE(lowASCII::getLowAsciiImage(code)) << code;

  EXPECT_EQ(lowASCII::getLowAsciiChar("folder"), "\x05");
  EXPECT_EQ(lowASCII::getLowAsciiChar("FOLDER"), "\x05");
  EXPECT_EQ(lowASCII::getLowAsciiChar("chk1"), "\x1D");
  EXPECT_EQ(lowASCII::getLowAsciiChar("pageTL"), "\x09");
  // An unknown name gives an empty string, while an empty name gives a string of one NUL
  // character; the two results differ in length.
  EXPECT_EQ(lowASCII::getLowAsciiChar("nothing"), "");
  EXPECT_EQ(lowASCII::getLowAsciiChar(""), String(1, '\0'));
}

TEST(lowASCII, TextHelpers) {
  // Only the mark at the start goes; the same code further on in the text stays.
  EXPECT_EQ(lowASCII::stripLowAscii("\x04Title \x04two", 4), "Title \x04two");
  EXPECT_EQ(lowASCII::stripLowAscii("no mark", 4), "no mark");
  // The clipboard's blanking: every control code but LF and CR becomes one space, tab included.
  EXPECT_EQ(lowASCII::replaceAllLowAscii("a\tb\r\n\x1D"), "a b\r\n ");
  // The NUL is added as a String because a literal would end there. The four control codes become
  // four spaces, while the bytes of é, all above 0x7F, and 0x7F itself stay; compared as signed
  // characters, the bytes of é would be negative and look like control codes.
  EXPECT_EQ(lowASCII::replaceAllLowAscii(String("\x01\x05\x1C") + String(1, '\0') + "é\x7F"), "    é\x7F");
}

TEST(uiBitmapLibrary, LooksUpByNameThenWithTheBullet) {
  GlyphLibraryGuard keep;
  TraceCapture traces;
  // appLibrary is shared by the whole program. Without a library the lookup returns null and
  // writes no trace, unlike a name missing from a library that exists.
  generalUtils::appLibrary = nullptr;
  EXPECT_EQ(uiBitmapLibrary::getAppBmpPicture("x"), nullptr);
  EXPECT_TRUE(traces.lines().empty());

  Ref<Picture> plain = glyphPicture(3, 3), bulleted = glyphPicture(4, 4);
  registerPicture("plain", plain);
  // The literal is split because b is a hexadecimal digit and would be read as part of the escape
  // before it. The three bytes are the UTF-8 form of the bullet.
  registerPicture(
      "\xE2\x80\xA2"
      "bulleted",
      bulleted);
  generalUtils::appLibrary->setValue("text", "not a picture");
  EXPECT_EQ(uiBitmapLibrary::getAppBmpPicture("PLAIN").get(), plain.get());
  EXPECT_EQ(uiBitmapLibrary::getAppBmpPicture("bulleted").get(), bulleted.get());
  EXPECT_EQ(uiBitmapLibrary::getAppBmp("plain")->pic.get(), plain.get());
  EXPECT_EQ(uiBitmapLibrary::getAppBmpPicture(""), nullptr);
  EXPECT_TRUE(traces.lines().empty());

  // The name is tried as given and then with the bullet in front, so the trace shows the bulleted
  // form. An entry of another type gives null with a trace of its own.
  EXPECT_EQ(uiBitmapLibrary::getAppBmpPicture("missing"), nullptr);
  EXPECT_TRUE(traces.has("image [\xE2\x80\xA2missing] is not in the appLibrary file"));
  EXPECT_EQ(uiBitmapLibrary::getAppBmpPicture("text"), nullptr);
  EXPECT_TRUE(traces.has("image is not a bBitmap ?? text"));
}

TEST(multimageChar, ChoosesTheSmallestSizeNotBelowTheAscent) {
  GlyphLibraryGuard keep;
  generalUtils::appLibrary = make<Dictionary>();
  registerGlyph("test", {12, 18});
  auto glyph = make<multimageChar>("test");
  // Two pictures are registered and the value is 3, so it is a place in a row of sizes, some of
  // them empty, and not a count.
  EXPECT_EQ(glyph->lastNonNil, 3);
  ASSERT_TRUE(glyph->pic);
  EXPECT_EQ(glyph->pic->Width(), 18);
  EXPECT_EQ(glyph->deltaXafter(), 0);  // never sized yet

  struct Case {
    Integer low, high, chosen;
  };
  // An ascent up to 12 takes size 12 and one from 13 to 18 takes size 18. Above 18 nothing is
  // large enough and the largest picture is kept.
  for (const Case& c : {Case{1, 12, 12}, Case{13, 18, 18}, Case{19, 40, 18}}) {
    Integer A = 0;
    Ref<bGraphics> s = surfaceWithAscent(c.low, c.high, A);
    glyph->setHeight(s);
    ASSERT_TRUE(glyph->pic) << A;
    EXPECT_EQ(glyph->pic->Width(), c.chosen) << "ascent " << A;
  }

  // setBounds picks by the picture's height instead.
  glyph->setBounds(1, 2, 30, 14);
  EXPECT_EQ(glyph->pic->Height(), 14);
  // The test pictures are two pixels higher than wide, so size 12 is 14 high and size 18 is 20
  // high. A height of 15 is already too much for the first, and 90 falls back to the largest.
  glyph->setBounds(1, 2, 30, 15);
  EXPECT_EQ(glyph->pic->Height(), 20);
  glyph->setBounds(1, 2, 30, 90);
  EXPECT_EQ(glyph->pic->Height(), 20);
  EXPECT_EQ(glyph->getBounds()->x(), 1);
}

TEST(multimageChar, NaturalOnScreenScaledWhenPrinting) {
  GlyphLibraryGuard keep;
  freshGlyphTable();
  Integer A = 0;
  Ref<bGraphics> s = surfaceWithAscent(11, 12, A);
  Ref<imageChar> glyph = lowASCII::getLowAsciiImage(5);
  glyph->setHeight(s);
  // Size 12, drawn for ascent 15, at its own pixel size.
  EXPECT_EQ(glyph->pic->Width(), 12);
  // The difference between the drawn ascent 15 and the real one is shared equally above and below.
  // With an ascent of 12 the top lies 12 + 3 / 2 = 13.5 above the baseline.
  EXPECT_DOUBLE_EQ(glyph->corrY, -(A + (15 - A) / 2.0));
  EXPECT_EQ(glyph->corrX, 0);
  EXPECT_EQ(glyph->deltaXafter(), 12);
  EXPECT_EQ(glyph->getBounds()->h(), 14);

  // Printing, and forced scaling, fit the picture to the ascent.
  for (int mode = 0; mode < 2; ++mode) {
    // Ascents from 19 to 22 choose size 24, which is drawn for ascent 29. At ascent 20 the scale
    // is 20 / 29, the width about 16.55 and the advance 17: the bounds keep their fractions, only
    // the advance is rounded.
    Integer P = 0;
    Ref<bGraphics> p = surfaceWithAscent(19, 22, P);
    (mode == 0 ? p->forPrinting : p->forceScaleLowAscii) = true;
    glyph->setHeight(p);
    EXPECT_EQ(glyph->pic->Width(), 24);
    double scale = P / 29.0;
    EXPECT_DOUBLE_EQ(glyph->getBounds()->w(), 24 * scale);
    EXPECT_DOUBLE_EQ(glyph->getBounds()->h(), 26 * scale);
    EXPECT_EQ(glyph->corrY, -P);
    EXPECT_EQ(glyph->deltaXafter(), Round(24 * scale));
  }

  // A surface without platform graphics changes nothing.
  double before = glyph->corrY;
  // There is no text ascent to measure here, so the glyph keeps the size and offsets of the
  // previous surface.
  glyph->setHeight(make<bGraphics>());
  EXPECT_EQ(glyph->corrY, before);
}

TEST(multimageChar, WithoutAnyPictureAdvancesByNothingAndTraces) {
  GlyphLibraryGuard keep;
  TraceCapture traces;
  generalUtils::appLibrary = make<Dictionary>();
  auto glyph = make<multimageChar>("absent");
  EXPECT_EQ(glyph->lastNonNil, -1);
  EXPECT_EQ(glyph->pic, nullptr);
  Integer A = 0;
  Ref<bGraphics> s = surfaceWithAscent(5, 40, A);
  glyph->setHeight(s);
  // The second call shows that the trace is written on each failed sizing, not just the first.
  glyph->setHeight(s);
  Integer count = 0;
  for (const String& l : traces.lines())
    if (l == "setHeight(HUH?) can't find a MULTIMAGE ??? for height = " + Str(A)) ++count;
  EXPECT_EQ(count, 2);
  EXPECT_EQ(glyph->deltaXafter(), 0);
  Sheet sheet(40, 40);
  glyph->vDrawBlindly(sheet.surface, 10, 20);
  EXPECT_TRUE(sheet.inked().empty());
}

TEST(imageChar, SingleGlyphFitsTheAscentOrACell) {
  GlyphLibraryGuard keep;
  TraceCapture traces;
  generalUtils::appLibrary = make<Dictionary>();
  registerPicture("wide", glyphPicture(20, 10));
  Integer A = 0;
  Ref<bGraphics> s = surfaceWithAscent(10, 30, A);

  auto fit = make<imageChar>("wide", 0);
  // With a cell size of 0 the picture's height becomes the ascent and its width follows in
  // proportion: at ascent 15 the 20 by 10 picture is 30 by 15.
  fit->setHeight(s);
  EXPECT_DOUBLE_EQ(fit->getBounds()->h(), A);
  EXPECT_DOUBLE_EQ(fit->getBounds()->w(), 20.0 * A / 10);
  EXPECT_EQ(fit->corrX, 0);
  EXPECT_EQ(fit->corrY, -A);

  // In a 20-pixel cell whose height matches the ascent, centred.
  auto cell = make<imageChar>("wide", 20);
  cell->setHeight(s);
  double k = A / 20.0;
  EXPECT_DOUBLE_EQ(cell->getBounds()->w(), 20 * k);
  EXPECT_DOUBLE_EQ(cell->getBounds()->h(), 10 * k);
  EXPECT_DOUBLE_EQ(cell->corrX, 10 * k);
  // The picture fills 10 of the cell's 20 rows, which leaves 5 above it. At ascent 20 the scale is
  // 1 and the top lies at 5 - 20 = -15 from the baseline.
  EXPECT_DOUBLE_EQ(cell->corrY, 5 * k - A);

  auto missing = make<imageChar>("gone", 0);
  // The missing picture is reported when the glyph is made. Sizing it afterwards leaves the bounds
  // null and the advance 0.
  EXPECT_TRUE(traces.has("CAN'T LOAD THIS IMAGE: gone"));
  missing->setHeight(s);
  EXPECT_EQ(missing->getBounds(), nullptr);
  EXPECT_EQ(missing->deltaXafter(), 0);
}

TEST(imageChar, DrawsInPixelsInWorldUnitsAndAsACanvasObject) {
  GlyphLibraryGuard keep;
  generalUtils::appLibrary = make<Dictionary>();
  registerPicture("box", glyphPicture(6, 4));
  auto glyph = make<imageChar>("box", 0);
  Sheet sheet(60, 60);
  sheet.surface->setTextSize(12);
  sheet.zoom(2, 3, 0);

  // Never sized: nothing is drawn.
  glyph->vDrawBlindly(sheet.surface, 10, 20);
  EXPECT_TRUE(sheet.inked().empty());

  glyph->setBounds(0, 0, 6, 4);
  glyph->showBounds = make<bRect>(0, 0, 6, 4);
  glyph->corrY = -4;
  // The top is 20 plus corrY, which is 16. showBounds moves along but keeps the unrounded 10.7.
  glyph->vDrawBlindly(sheet.surface, 10.7, 20);  // no zoom: pixels, fractions dropped
  EXPECT_EQ(sheet.inked(), box(10, 16, 6, 4));
  EXPECT_EQ(glyph->showBounds->x(), 10.7);

  Sheet world(60, 60);
  world.zoom(2, 3, 0);
  glyph->vDraw(world.surface, 5, 10, false);  // (5, 6) in world units: pixel (13, 12), 12 x 8
  EXPECT_EQ(world.inked(), box(13, 12, 12, 8));

  Sheet canvas(60, 60);
  // As a canvas object the glyph is drawn at its own bounds; corrY is still -4 but is not applied,
  // so the top is at 30.
  glyph->moveTo(20, 30);
  glyph->draw(nullptr, canvas.surface, nullptr);
  EXPECT_EQ(canvas.inked(), box(20, 30, 6, 4));
}
