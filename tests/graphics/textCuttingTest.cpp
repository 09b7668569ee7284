// Texts cut to a width, with or without an ellipsis: the longest beginning that fits, measured at the size
// the text is drawn in whatever size the platform was left at, and found by measuring only what the width
// shows, however long the text. Every expected measure comes from the platform layer itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "glyphSupport.h"
#include "platform/DrawnTexts.h"
#include "platform/Strings.h"
#include "sheetSupport.h"
#include "support/testSupport.h"
#include "support/timeGrowth.h"

namespace {
const String kEllipsis = "\xE2\x80\xA6";

bool endsWithEllipsis(const String& s) {
  return s.size() >= kEllipsis.size() &&
         s.compare(s.size() - kEllipsis.size(), kEllipsis.size(), kEllipsis) == 0;
}

// The longest beginning of the text narrower than limit pixels, one more character tried at a time: the
// whole text when it is narrower, none when the room is narrower than the letter "n".
String longestFitting(bGraphics& s, const String& text, Integer limit) {
  if (text.empty() || limit < std::max<Integer>(1, s.bStringENwidth())) return String();
  if (s.bStringWidth(text) < limit) return text;
  size_t fits = 0;
  for (CharCursor at(text); !at.atEnd();) {
    at.next();
    if (s.bStringWidth(text.substr(0, at.byte())) >= limit) break;
    fits = at.byte();
  }
  return text.substr(0, fits);
}

// The same with an ellipsis after the last word that fits with it, or the whole text when it is narrower.
String fittingWithEllipsis(bGraphics& s, const String& text, Integer limit) {
  if (text.empty() || s.bStringWidth(text) < limit) return text;
  String start = longestFitting(s, text, limit - s.bStringWidth(kEllipsis));
  while (!start.empty() && start.back() == ' ') start.pop_back();
  return start + kEllipsis;
}

}  // namespace

TEST(TextCutting, ACutIsTheLongestBeginningThatFitsWhateverTheCharacters) {
  GlyphLibraryGuard keep;
  freshGlyphTable();
  Sheet sheet(300, 40);
  bGraphics& s = *sheet.surface;
  s.setTextSize(14);
  const Integer en = s.bStringENwidth();
  struct Case {
    const char* what;
    String text;
  };
  const Case cases[] = {
      {"plain", "Cropping a label to the room it has"},
      {"accents", "Éducation morale et religieuse, fêtes de l'année"},
      {"combining marks", "Cafe\xCC\x81 des e\xCC\x81le\xCC\x80ves du colle\xCC\x80ge"},
      {"wide letters", "WMWMWMWMWMWMWMWMWMWMWMWMWMWMWM"},
      {"narrow letters", "illicite, il lit l'Iliade " + testSupport::repeated("i", 120)},
      {"wide characters", "日本語の文章を欄の幅に切る、漢字と仮名"},
      {"emoji beyond 16 bits",
       "Bravo \xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD pour le devoir "
       "\xF0\x9F\x8E\x89\xF0\x9F\x8E\x89\xF0\x9F\x8E\x89"},
      {"joiners",
       "fa\xE2\x80\x8D\xE2\x80\x8Cmille \xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 "
       "vacances d'\xC3\xA9t\xC3\xA9"},
      {"picture glyphs", "Voir \x05 le dossier \x05\x05 et \x0E la page"},
      {"one character", "W"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Integer whole = s.bStringWidth(c.text);
    for (Integer limit :
         {Integer(0), en - 1, en, 2 * en + 1, whole / 3, whole / 2, whole - 1, whole, whole + 1}) {
      SCOPED_TRACE(limit);
      EXPECT_EQ(s.cropString(c.text, limit), longestFitting(s, c.text, limit));
      EXPECT_EQ(s.cropStringWithEllipsis(c.text, limit), fittingWithEllipsis(s, c.text, limit));
    }
  }
}

TEST(TextCutting, ACutMeasuresWhatTheWidthShowsHoweverLongTheText) {
  Sheet sheet(300, 40);
  sheet.surface->setTextSize(12);
  bGraphics& s = *sheet.surface;
  // The room holds some tens of letters; the cut looks no further than many times that.
  const Integer room = 200;
  auto measured = [&](const String& text, int way) {
    const uint64_t before = Graphics::BytesMeasured();
    if (way == 0) s.fitWithEllipsis(text, room);
    if (way == 1) s.cropString(text, room);
    if (way == 2) s.drawStringCropped(text, 2, 20, room, -999);
    if (way == 3) s.shownWithin(text, room);
    return Graphics::BytesMeasured() - before;
  };
  for (const String& unit : {String("\xC3\xA9"), String("W"), String("i "), String("e\xCC\x81"),
                             String("\xE6\xBC\xA2"), String("\xF0\x9F\x98\x80"),
                             // Only marks and joiners, which take no room of their own.
                             String("\xCC\x81"), String("\xE2\x80\x8D")}) {
    SCOPED_TRACE(unit);
    const String shorter = testSupport::repeated(unit, 1000), longer = testSupport::repeated(unit, 1000000);
    for (int way : {0, 1, 2, 3}) {
      SCOPED_TRACE(way);
      EXPECT_EQ(measured(longer, way), measured(shorter, way));
    }
    const String fitted = s.fitWithEllipsis(longer, room);
    EXPECT_TRUE(endsWithEllipsis(fitted)) << fitted;
    EXPECT_LT(s.stringWidth(fitted, false), room);
    EXPECT_EQ(
        longer.compare(0, fitted.size() - kEllipsis.size(), fitted, 0, fitted.size() - kEllipsis.size()), 0);
  }
}

TEST(TextCutting, AnEllipsisFollowsTheLongestBeginningThatFitsWithIt) {
  Sheet sheet(300, 40);
  sheet.surface->setTextSize(14);
  Ref<Graphics> g = sheet.pic->Graphics();
  g->setTextSize(14);
  const Integer ell = g->StringWidth(kEllipsis), en = g->StringWidth("n");
  for (const String& text :
       {String("Moral and Religious Education"), String("Éducation morale et religieuse, fêtes de l'année"),
        // A combining accent: measured a beginning at a time.
        String("Cafe\xCC\x81 des e\xCC\x81le\xCC\x80ves du colle\xCC\x80ge")}) {
    const Integer whole = g->StringWidth(text);
    EXPECT_EQ(sheet.surface->cropStringWithEllipsis(text, whole + 1), text);
    for (Integer limit : {ell + en + 1, whole / 3, whole / 2, whole - 1, whole}) {
      SCOPED_TRACE(text + " in " + Str(limit));
      const String cut = sheet.surface->cropStringWithEllipsis(text, limit);
      ASSERT_TRUE(endsWithEllipsis(cut)) << cut;
      EXPECT_LT(g->StringWidth(cut), limit);
      const String start = cut.substr(0, cut.size() - kEllipsis.size());
      EXPECT_EQ(Left(text, Len(start)), start);
      EXPECT_FALSE(!start.empty() && start.back() == ' ');
      // One more character (past the spaces the ellipsis does not follow) no longer fits.
      Integer k = Len(start);
      while (Mid(text, k + 1, 1) == " ") ++k;
      EXPECT_GE(g->StringWidth(Left(text, k + 1)), limit - ell);
    }
  }
}

TEST(TextCutting, AFitIsMeasuredAtTheDrawingSizeWhateverThePlatformWasLeftAt) {
  const String text = "Wednesday, September 30, 2026";
  for (const double zoom : {1.0, 0.75, 2.0, 300.0 / 72.0}) {
    SCOPED_TRACE(zoom);
    Sheet sheet(300, 40);
    sheet.surface->setTextSize(18);
    sheet.zoom(zoom, 0, 0);
    Ref<Graphics> g = sheet.pic->Graphics();
    const Integer drawingSize = Integer(std::floor(18 * zoom));
    g->setTextSize(drawingSize);
    const double room = 0.6 * g->StringWidth(text) / zoom;
    const String expected = sheet.surface->cropStringWithEllipsis(text, Integer(std::floor(room * zoom)));
    ASSERT_TRUE(endsWithEllipsis(expected));
    // The size left by measuring or drawing at zoom 1 does not change the cut.
    for (const Integer left : {18, 77, drawingSize}) {
      g->setTextSize(left);
      EXPECT_EQ(sheet.surface->fitWithEllipsis(text, room), expected) << left;
      EXPECT_EQ(g->TextSize(), drawingSize);
      EXPECT_LT(sheet.surface->stringWidth(sheet.surface->fitWithEllipsis(text, room), false), room);
    }
    EXPECT_EQ(sheet.surface->fitWithEllipsis(text, 2 * g->StringWidth(text) / zoom), text);
  }
}

TEST(TextCutting, CuttingGrowsWithTheTextAsAWalkOverItDoes) {
  // Wide letters: a first guess by the letter "n" is far too long, and the cut far from both ends.
  for (const String& unit : {String("WM"), String("We\xCC\x81")}) {
    SCOPED_TRACE(unit);
    Sheet sheet(40, 40);
    sheet.surface->setTextSize(12);
    Ref<Graphics> g = sheet.pic->Graphics();
    g->setTextSize(12);
    String text;
    Integer room = 0;
    EXPECT_TRUE(testSupport::growsLessThan(
        8,
        [&](int) {
          const String cut = sheet.surface->cropStringWithEllipsis(text, room);
          EXPECT_TRUE(endsWithEllipsis(cut));
        },
        300,
        [&](int n) {
          text.clear();
          for (int i = 0; i < n; ++i) text += unit;
          room = g->StringWidth(text) / 3;
        }));
  }
}

TEST(TextCutting, WhatAClipShowsOfATextLooksAsTheWholeTextDrawnThere) {
  GlyphLibraryGuard keep;
  freshGlyphTable();
  const String texts[] = {
      "Cropping a label to the room it has",
      "Cafe\xCC\x81 des e\xCC\x81le\xCC\x80ves du colle\xCC\x80ge",
      "WMWMWMWMWMWMWMWMWMWMWMWMWMWMWM",
      "illicite, il lit l'Iliade " + testSupport::repeated("i", 120),
      "日本語の文章を欄の幅に切る、漢字と仮名",
      "Bravo \xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD pour le devoir",
      "Voir \x05 le dossier \x05\x05 et \x0E la page",
  };
  for (const double zoom : {1.0, 2.0}) {
    for (const String& text : texts) {
      for (const Integer room : {0, 3, 40, 97, 150}) {
        SCOPED_TRACE(text + " in " + Str(room) + " at zoom " + Str(zoom));
        // The clip is the picture's right edge, room world units from where the text starts.
        auto look = [&](bool whole) {
          Sheet sheet(Integer(std::ceil((room + 3) * zoom)), 40);
          sheet.surface->setTextSize(14);
          sheet.zoom(zoom, 0, 0);
          const String shown = sheet.surface->shownWithin(text, room);
          EXPECT_EQ(text.compare(0, shown.size(), shown), 0);
          sheet.surface->drawString(whole ? text : shown, 3, 15, -999);
          return sheet.pic;
        };
        const Ref<Picture> cut = look(false), whole = look(true);
        Integer differ = 0;
        for (Integer y = 0; y < 40; ++y)
          for (Integer x = 0; x < cut->Width(); ++x)
            differ += cut->Graphics()->Pixel(x, y) != whole->Graphics()->Pixel(x, y);
        EXPECT_EQ(differ, 0);
      }
    }
  }
  Sheet sheet(300, 40);
  sheet.surface->setTextSize(14);
  EXPECT_EQ(sheet.surface->shownWithin("Sciences", 280), "Sciences");
  EXPECT_EQ(sheet.surface->shownWithin("Sciences", 0), "");
}

TEST(TextCutting, ALongLineIsDrawnAsFarAsTheSurfaceShowsIt) {
  GlyphLibraryGuard keep;
  freshGlyphTable();
  // Drawn from x = 3 on a surface 300 pixels wide, seen through the platform's watch of drawn texts.
  struct drawing {
    Ref<Picture> pic;
    String drawn;
  };
  auto draw = [](const String& text, bool whole) {
    Sheet sheet(300, 40);
    sheet.surface->setTextSize(14);
    drawing d;
    auto watched = drawnTexts::watch([&](const DrawnText& t) { d.drawn += t.text; });
    if (whole)
      sheet.surface->bDrawString(text, 3, 15);
    else
      sheet.surface->drawString(text, 3, 15, -999);
    drawnTexts::watch(watched);
    d.pic = sheet.pic;
    return d;
  };
  // Left to right, the line looks as the whole text drawn there.
  for (const String& text : {testSupport::repeated("Cafe\xCC\x81 des e\xCC\x81le\xCC\x80ves ", 2000),
                             testSupport::repeated("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 ", 5000),
                             testSupport::repeated("Voir \x05 le dossier \x05\x05 et \x0E la page ", 1500)}) {
    const drawing cut = draw(text, false), whole = draw(text, true);
    EXPECT_LT(cut.drawn.size(), 8000u);
    Integer differ = 0;
    for (Integer y = 0; y < 40; ++y)
      for (Integer x = 0; x < 300; ++x)
        differ += cut.pic->Graphics()->Pixel(x, y) != whole.pic->Graphics()->Pixel(x, y);
    EXPECT_EQ(differ, 0);
  }
  // Right to left, the platform lays a text out from its end: the beginning is drawn, as far as the edge.
  const String arabic =
      testSupport::repeated("\xD9\x83\xD8\xAA\xD8\xA7\xD8\xA8 \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 ", 4000);
  const drawing rtl = draw(arabic, false);
  EXPECT_LT(rtl.drawn.size(), 8000u);
  EXPECT_EQ(arabic.compare(0, rtl.drawn.size(), rtl.drawn), 0);
  Sheet sheet(300, 40);
  sheet.surface->setTextSize(14);
  // Read from the right, its first letters stand a little clear of the edge.
  EXPECT_GE(sheet.surface->bStringWidth(rtl.drawn), 297 - 4 * sheet.surface->g->TextHeight());
  EXPECT_LT(sheet.surface->bStringWidth(rtl.drawn), 297);
}
