// Lines laid out as DrawString lays them out: which texts are drawn in an order of their own, and where
// their carets, clicks and ranges fall, checked against the ink that DrawString puts down.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"

namespace {

TEST(GraphicsBidi, TellsTextsHoldingACharacterWrittenRightToLeft) {
  const std::vector<std::pair<String, bool>> cases = {
      {"", false},
      {"plain ASCII", false},
      {"naïve café, Ünïcödé", false},
      {"Привет, Καλημέρα, Բարև", false},  // Cyrillic, Greek, Armenian (up to U+058F)
      {"\xD6\x8F", false},                // U+058F, the last Armenian sign
      {"\xD6\x91", true},                 // U+0591, a Hebrew accent
      {"abc שלום", true},
      {"مرحبا", true},
      {"ideographs 漢字 and emoji 😀", false},
      {"a\xE2\x80\x8F"
       "b",
       true},                      // a right-to-left mark
      {"\xEF\xAD\x90", true},      // U+FB50, an Arabic presentation form
      {"\xEF\xBB\xBF", false},     // U+FEFF
      {"\xF0\x90\xA4\x80", true},  // U+10900, Phoenician
      {"\xFF\xFE stray bytes", false},
  };
  for (const auto& [text, rtl] : cases) EXPECT_EQ(Graphics::HoldsRightToLeft(text), rtl) << text;
}

struct Drawn {
  Ref<Picture> pic = Picture::create(400, 40);
  Ref<Graphics> g = pic->Graphics();
  Drawn() {
    platformTesting::useInstalledFonts();
    g->setTextFont("Verdana");
    g->setTextSize(20);
  }
  // The first and last inked columns of the text drawn at x = 10.
  std::pair<int, int> ink(const String& text) {
    g->setForeColor(Color(0xFFFFFF));
    g->FillRect(0, 0, 400, 40);
    g->setForeColor(Color(0x000000));
    g->DrawString(text, 10, 28);
    int left = -1, right = -1;
    for (int x = 0; x < 400; ++x)
      for (int y = 0; y < 40; ++y)
        if (g->Pixel(x, y) != Color(0xFFFFFF)) {
          if (left < 0) left = x;
          right = x;
          break;
        }
    return {left, right};
  }
};

TEST(GraphicsBidi, ALineOfLeftToRightTextPlacesItsCaretsAtTheWidthsOfItsBeginnings) {
  Drawn d;
  const String text = "Le petit chat, Привет";
  LaidLine line = d.g->LayOutLine(text);
  ASSERT_EQ(line.length(), Len(text));
  CharCursor at(text);
  for (Integer i = 0; i <= line.length(); ++i) {
    EXPECT_NEAR(line.caretX(i), double(d.g->StringWidth(text.substr(0, at.byte()))), 1.0) << i;
    at.next();
  }
  EXPECT_EQ(line.indexAt(-5), 0);
  EXPECT_EQ(line.indexAt(1e6), line.length());
}

TEST(GraphicsBidi, ALineOfHebrewStartsAtItsRightAsItIsDrawn) {
  Drawn d;
  const String word = "שלום";
  auto [left, right] = d.ink(word);
  LaidLine line = d.g->LayOutLine(word);
  ASSERT_EQ(line.length(), 4);
  // The first letter stands at the right of the ink, the caret after the last at its left.
  EXPECT_NEAR(10 + line.caretX(0), right, 3);
  EXPECT_NEAR(10 + line.caretX(4), left, 3);
  for (Integer i = 0; i < 4; ++i) EXPECT_GT(line.caretX(i), line.caretX(i + 1));
  // A click near the right is at the start, near the left at the end.
  EXPECT_EQ(line.indexAt(line.caretX(0) - 1), 0);
  EXPECT_EQ(line.indexAt(line.caretX(4) + 1), 4);
  // A range is one stretch, from the place of its end to the place of its start.
  std::vector<std::pair<double, double>> spans = line.spans(1, 3);
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_NEAR(spans[0].first, line.caretX(3), 0.5);
  EXPECT_NEAR(spans[0].second, line.caretX(1), 0.5);
}

TEST(GraphicsBidi, ARangeAcrossDirectionsIsSeveralStretchesAndPositionsAreCharacters) {
  Drawn d;
  // Two characters outside the first plane before the Hebrew: positions count characters, not units.
  const String text = "😀😀 ab שלום cd";
  LaidLine line = d.g->LayOutLine(text);
  ASSERT_EQ(line.length(), 13);
  // "b שלום c": the Latin letters on either side, the Hebrew word reversed between them, one stretch; "b ש"
  // two, the first letter of the word standing at its right end.
  EXPECT_EQ(line.spans(4, 11).size(), 1u);
  std::vector<std::pair<double, double>> split = line.spans(4, 7);
  ASSERT_EQ(split.size(), 2u);
  EXPECT_LT(split[0].second, split[1].first);
  // Every caret place is found again under its x.
  for (Integer i : {0, 1, 2, 3, 4, 5, 11, 12, 13}) EXPECT_EQ(line.indexAt(line.caretX(i)), i) << i;
}

}  // namespace
