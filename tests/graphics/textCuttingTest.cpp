// Texts cut to a width with an ellipsis: the longest beginning that fits with it, measured at the size the
// text is drawn in whatever size the platform was left at, and found at a cost that grows with the text as
// a walk over it does. Every expected measure comes from the platform layer itself.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Strings.h"
#include "sheetSupport.h"
#include "support/timeGrowth.h"

namespace {
const String kEllipsis = "\xE2\x80\xA6";

bool endsWithEllipsis(const String& s) {
  return s.size() >= kEllipsis.size() &&
         s.compare(s.size() - kEllipsis.size(), kEllipsis.size(), kEllipsis) == 0;
}
}  // namespace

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
