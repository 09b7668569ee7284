// A paragraph on one line, as names and titles are, of any length and script: laid out, drawn and typed in
// at the cost of what the widest screen shows of it, the same whether it is long or four times as long.
#include <gtest/gtest.h>

#include <functional>

#include "../support/testSupport.h"
#include "foundation/bGContext.h"
#include "graphics/bGraphics.h"
#include "platform/DrawnTexts.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "text/paragPresenter.h"
#include "text/textPresenter.h"

namespace {
struct lineCost {
  uint64_t laidOut = 0, drawn = 0, typed = 0;
  // The longest text handed to the platform to draw.
  size_t longestDrawn = 0;
};

// Bytes measured to lay the text out on one line, to draw it on a window-wide surface, and to type a
// character near its start and lay it out again.
lineCost costOf(const String& text) {
  Ref<textStyle> style = make<textStyle>();
  style->set("DejaVu Sans", 16, false, false, false, Color(0));
  Ref<textPresenter> t = make<textPresenter>();
  t->defaultTextStyle = style;
  t->wrap = false;
  t->setCtx(make<bGContext>());
  Ref<textString> run = make<textString>();
  run->setTData(text);
  run->tStyle = style;
  t->addQuickTxt(t->addPrep(nullptr), run);
  lineCost cost;
  uint64_t before = Graphics::BytesMeasured();
  t->recalcAfter(true);
  cost.laidOut = Graphics::BytesMeasured() - before;

  Ref<Picture> pic = Picture::create(1600, 40, 32);
  Ref<bGraphics> surface = make<bGraphics>(pic->Graphics(), make<bGContext>());
  auto watched = drawnTexts::watch(
      [&](const DrawnText& d) { cost.longestDrawn = std::max(cost.longestDrawn, d.text.size()); });
  before = Graphics::BytesMeasured();
  t->draw(surface, 10, 10, 0);
  t->draw(surface, 10, 10, 0);
  cost.drawn = Graphics::BytesMeasured() - before;
  drawnTexts::watch(watched);

  before = Graphics::BytesMeasured();
  run->insert(5, "x");
  t->recalcAfter(true);
  cost.typed = Graphics::BytesMeasured() - before;
  return cost;
}
}  // namespace

TEST(LongLine, CostsWhatTheWidestScreenShowsInEveryScript) {
  const struct {
    const char* what;
    String unit;
  } scripts[] = {
      {"Arabic", "\xD9\x83\xD8\xAA\xD8\xA7\xD8\xA8 \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 "},
      {"pointed Hebrew", "\xD7\xA9\xD6\xB8\xD7\x81\xD7\x9C\xD7\x95\xD6\xB9\xD7\x9D "},
      {"lone marks", "\xCC\x81"},
      {"Latin, Cyrillic and Hebrew letters in turn", "a\xD0\xB1\xD7\x90"},
      {"French", "\xC3\xA9t\xC3\xA9 "},
      {"tabs and line feeds", "\t\n"},
  };
  for (const auto& s : scripts) {
    SCOPED_TRACE(s.what);
    const size_t units = 240000 / Len(s.unit);
    const lineCost once = costOf(testSupport::repeated(s.unit, units));
    const lineCost fourTimes = costOf(testSupport::repeated(s.unit, 4 * units));
    // A text four times as long costs no more: what is measured is what the widest line shows.
    EXPECT_LT(fourTimes.laidOut, once.laidOut * 3 / 2 + 4096);
    EXPECT_LT(fourTimes.drawn, once.drawn * 3 / 2 + 4096);
    EXPECT_LT(fourTimes.typed, once.typed * 3 / 2 + 4096);
    // Only what a window-wide surface can show is drawn.
    EXPECT_LT(fourTimes.longestDrawn, 60000u);
  }
}

TEST(LongLine, AKeyMeasuresAsMuchInATextOfTwentyFiveThousandCharactersAsInOneFourTimesLonger) {
  const struct {
    const char* what;
    String unit;
  } scripts[] = {
      {"Latin, Cyrillic and Hebrew letters in turn", "a\xD0\xB1\xD7\x90"},
      {"Arabic", "\xD9\x83\xD8\xAA\xD8\xA7\xD8\xA8 \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 "},
      {"pointed Hebrew", "\xD7\xA9\xD6\xB8\xD7\x81\xD7\x9C\xD7\x95\xD6\xB9\xD7\x9D "},
      {"French", "\xC3\xA9t\xC3\xA9 "},
      {"Cyrillic", "\xD0\xBC\xD0\xB8\xD1\x80 "},
  };
  for (const auto& s : scripts) {
    SCOPED_TRACE(s.what);
    const size_t units = 25000 / Len(s.unit);
    const lineCost once = costOf(testSupport::repeated(s.unit, units));
    const lineCost fourTimes = costOf(testSupport::repeated(s.unit, 4 * units));
    // Past a few thousand characters a key measures what the lines around it ask for, not the text.
    EXPECT_LT(fourTimes.typed, once.typed * 3 / 2 + 4096);
    EXPECT_LT(fourTimes.laidOut, once.laidOut * 3 / 2 + 4096);
  }
}
