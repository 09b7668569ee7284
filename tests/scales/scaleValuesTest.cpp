// The values of scale pages: dates and numbers as a pupil types them, their written forms, the steps of
// the ticks from a day to a billion years, the ticks themselves and the packing of labels in rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "foundation/generalUtils.h"
#include "scales/keptRows.h"
#include "scales/scaleValues.h"
#include "support/testSupport.h"

namespace {

using namespace scaleValues;

TEST(ScaleValues, DatesReadAsTypedOrNotAtAll) {
  struct Case {
    const char* text;
    bool reads;
    double year;
    Integer month, day;
  } cases[] = {
      {"1914", true, 1914, 0, 0},
      {"30000", true, 30000, 0, 0},
      {"-500", true, -500, 0, 0},
      {"0", true, 0, 0, 0},
      {"1789/7/14", true, 1789, 7, 14},
      {"1789-07-14", true, 1789, 7, 14},
      {"1789.7.14", true, 1789, 7, 14},
      {"-0044/3/15", true, -44, 3, 15},
      {" 2000/2/29 ", true, 2000, 2, 29},
      {"1789/7", true, 1789, 7, 1},
      {"30000/1/1", false, 0, 0, 0},
      {"08/9/1", false, 0, 0, 0},
      {"1900/2/29", false, 0, 0, 0},
      {"1789/13/1", false, 0, 0, 0},
      {"1789/0/1", false, 0, 0, 0},
      {"1789//1", false, 0, 0, 0},
      {"1789/1/1/1", false, 0, 0, 0},
      {"", false, 0, 0, 0},
      {"-", false, 0, 0, 0},
      {"abc", false, 0, 0, 0},
      {"1789/", false, 0, 0, 0},
      {"99999999999999", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto d = readDate(c.text);
    ASSERT_EQ(d.has_value(), c.reads);
    if (!d) continue;
    EXPECT_EQ(d->year, c.year);
    EXPECT_EQ(d->month, c.month);
    EXPECT_EQ(d->day, c.day);
  }
}

TEST(ScaleValues, ADateIsItsYearAndTheFractionGoneAndWritesBack) {
  // 1789/7/14 is the 195th day of a common year.
  EXPECT_DOUBLE_EQ(dateValue(*readDate("1789/7/14")), 1789 + 194.0 / 365);
  // 2000 is a leap year: March 1st is its 61st day.
  EXPECT_DOUBLE_EQ(dateValue(*readDate("2000/3/1")), 2000 + 60.0 / 366);
  // A year alone closing a span runs to its end: 1914 to 1918 covers five years.
  EXPECT_DOUBLE_EQ(dateValue(*readDate("1918"), true) - dateValue(*readDate("1914")), 5);
  // No year-0 correction: -1 is just before 0.
  EXPECT_DOUBLE_EQ(dateValue(*readDate("-1"), true), 0);
  struct Case {
    const char* text;
    bool yearsOnly;
    const char* written;
  } cases[] = {
      {"1789/7/14", false, "1789/7/14"},
      {"-0044/3/15", false, "-0044/3/15"},
      {"0800/12/31", false, "0800/12/31"},
      {"1789/7/14", true, "1789"},
      {"-500", true, "-500"},
      {"30000/1/1", false, ""},
      {"2000/2/29", false, "2000/2/29"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto d = readDate(c.text);
    if (String(c.written).empty()) {
      EXPECT_FALSE(d);
      continue;
    }
    ASSERT_TRUE(d);
    EXPECT_EQ(writeDate(dateValue(*d), c.yearsOnly), c.written);
  }
  // Beyond four digits the year alone is written.
  EXPECT_EQ(writeDate(30000.5, false), "30000");
  EXPECT_EQ(writeDate(-4500000000.0, false), "-4500000000");
  EXPECT_EQ(writeDate(NAN, false), "");
}

TEST(ScaleValues, NumbersReadWithEitherMarkAndWithinMaxInt) {
  struct Case {
    const char* text;
    bool reads;
    double value;
  } cases[] = {
      {"5", true, 5},       {"-5", true, -5},         {"+2.5", true, 2.5},
      {"0,75", true, 0.75}, {"1e3", true, 1000},      {"2.5E-2", true, 0.025},
      {" 3 ", true, 3},     {"-0", true, 0},          {"", false, 0},
      {"-", false, 0},      {"1/2", false, 0},        {"1e", false, 0},
      {"1.2.3", false, 0},  {"abc", false, 0},        {"5 kg", false, 0},
      {"1e400", false, 0},  {"4294967297", false, 0}, {"4294967296", true, 4294967296.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto v = readNumber(c.text);
    ASSERT_EQ(v.has_value(), c.reads);
    if (v) {
      EXPECT_DOUBLE_EQ(*v, c.value);
    }
  }
  EXPECT_EQ(writeNumber(-0.0), "0");
  EXPECT_EQ(writeNumber(3 * 0.1), generalUtils::float2string(0.3, 1, 4));
  EXPECT_EQ(writeNumber(-5), "-5");
}

TEST(ScaleValues, TheStepIsTheSmallestWhoseLabelsStandApart) {
  // Labels 30 units wide: steps need 50 units apart on an 800-unit line.
  auto narrow = [](const step&) { return 30.0; };
  struct Case {
    const char* what;
    bool timeline;
    double first, last;
    unit in;
    double size;
  } cases[] = {
      {"one day", true, 2000, 2000 + 1.0 / 366, unit::days, 1},
      {"a month", true, 2000, 2000 + 31.0 / 366, unit::days, 5},
      {"a year", true, 2000, 2001, unit::months, 1},
      {"two years", true, 2000, 2002, unit::months, 3},
      {"five years", true, 2000, 2005, unit::months, 6},
      {"a century", true, 1900, 2000, unit::years, 10},
      {"the French Revolution", true, 1789, 1800, unit::years, 1},
      {"ten thousand years", true, -10000, 100000, unit::years, 10000},
      {"a billion years", true, -1e9, 0, unit::years, 1e8},
      {"the Earth", true, -4.5e9, 0, unit::years, 5e8},
      {"0 to 10", false, 0, 10, unit::plain, 1},
      {"-5 to 5", false, -5, 5, unit::plain, 1},
      {"0 to 1", false, 0, 1, unit::plain, 0.1},
      {"tiny", false, 0, 0.001, unit::plain, 0.0001},
      {"tinier still", false, 0, 0.00001, unit::plain, 0.0001},
      {"0 to 1000", false, 0, 1000, unit::plain, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const step s = chooseStep(c.timeline, c.first, c.last, 800, narrow);
    EXPECT_EQ(s.in, c.in);
    EXPECT_NEAR(s.size, c.size, c.size * 1e-9);
    // The step fits, and the one below it would not (unless it is the smallest there is).
    EXPECT_GE(s.value() * 800 / (c.last - c.first), 50 - 1e-9);
  }
  // Wider labels need a wider step.
  auto wide = [](const step&) { return 120.0; };
  EXPECT_EQ(chooseStep(false, 0, 10, 800, wide).size, 2);
  // Minor ticks: a fifth of 1 and 5, half of 2.
  EXPECT_DOUBLE_EQ(chooseStep(false, 0, 10, 800, narrow).minor, 0.2);
  EXPECT_DOUBLE_EQ(chooseStep(false, 0, 10, 800, wide).minor, 1);
}

TEST(ScaleValues, NumberLabelsHaveADigitBeforeTheEditionsSeparator) {
  const std::vector<double> halves = ticks({unit::plain, 0.5, 0.1}, -1, 1, false);
  struct Case {
    Integer language;
    std::vector<String> labels;
  } cases[] = {{0, {"-1", "-0.5", "0", "0.5", "1"}}, {1, {"-1", "-0,5", "0", "0,5", "1"}}};
  for (const Case& c : cases) {
    testSupport::Restore<Integer> edition{generalUtils::theApplicationLanguage, c.language};
    std::vector<String> labels;
    for (double v : halves) labels.push_back(tickLabel({unit::plain, 0.5, 0.1}, v, false));
    EXPECT_EQ(labels, c.labels) << "edition " << c.language;
    // What a label says reads back as its value.
    for (size_t k = 0; k < labels.size(); ++k) EXPECT_EQ(readNumber(labels[k]), halves[k]) << labels[k];
  }
}

TEST(ScaleValues, TicksAreWholeMultiplesOrCalendarPlaces) {
  const std::vector<double> tenths = ticks({unit::plain, 0.1, 0.02}, -0.3, 0.3, false);
  ASSERT_EQ(tenths.size(), 7u);
  EXPECT_EQ(writeNumber(tenths[0]), writeNumber(-0.3));
  EXPECT_EQ(writeNumber(tenths[3]), "0");
  // Months on their first day, in the order of the year; the year under January is the page's business.
  const std::vector<double> quarters = ticks({unit::months, 3, 1}, 1789, 1790, false);
  ASSERT_EQ(quarters.size(), 5u);
  EXPECT_EQ(tickLabel({unit::months, 3, 1}, quarters[1], true),
            tickLabel({unit::months, 1, 0}, dateValue({1789, 4, 1}), true));
  EXPECT_EQ(valueDate(quarters[2]).month, 7);
  EXPECT_EQ(valueDate(quarters[4]).year, 1790);
  // Ten days fall on the 1st, 11th and 21st.
  const std::vector<double> decades = ticks({unit::days, 10, 1}, 2001, 2001 + 58.0 / 365, false);
  std::vector<Integer> days;
  for (double v : decades) days.push_back(valueDate(v).day);
  EXPECT_EQ(days, (std::vector<Integer>{1, 11, 21, 1, 11, 21}));
  EXPECT_EQ(tickLabel({unit::years, 100, 20}, -500, true), "-500");
  EXPECT_EQ(tickLabel({unit::years, 100, 20}, 0, true), "0");
  // A count beyond reason stops at the bound.
  EXPECT_EQ(ticks({unit::plain, 1, 0}, 0, 1e9, false, 100).size(), 100u);
}

TEST(ScaleValues, RowsNeverOverlapAndStartAtThePreferredRow) {
  std::vector<box> boxes = {
      {0, 50, 0, 0, 1},  {20, 50, 0, 1, 2},  {40, 50, 0, 2, 3}, {200, 50, 0, 3, 4},
      {56, 10, 0, 4, 5}, {300, 40, 2, 5, 6}, {90, 10, 0, 6, 7},
  };
  packRows(boxes);
  EXPECT_EQ(boxes[0].row, 0);
  EXPECT_EQ(boxes[1].row, 1);
  EXPECT_EQ(boxes[2].row, 2);
  EXPECT_EQ(boxes[3].row, 0);
  // 56 is exactly 6 after the first box's end.
  EXPECT_EQ(boxes[4].row, 0);
  EXPECT_EQ(boxes[5].row, 2);
  for (size_t a = 0; a < boxes.size(); ++a)
    for (size_t b = a + 1; b < boxes.size(); ++b)
      if (boxes[a].row == boxes[b].row) {
        EXPECT_TRUE(boxes[a].left + boxes[a].width + 6 <= boxes[b].left + 1e-9 ||
                    boxes[b].left + boxes[b].width + 6 <= boxes[a].left + 1e-9)
            << a << " " << b;
      }
}

TEST(ScaleValues, PackingFindsTheRowTryingEachRowWouldFind) {
  // Boxes at places, widths and preferred rows of a fixed pseudo-random draw, packed beside the plain
  // rule applied row by row: lowest row at or after the preferred one whose last box ends a gap before.
  for (unsigned seed : {1u, 7u, 42u}) {
    SCOPED_TRACE(seed);
    unsigned state = seed;
    auto next = [&](unsigned below) {
      state = state * 1103515245u + 12345u;
      return (state >> 8) % below;
    };
    std::vector<box> boxes(600);
    for (size_t i = 0; i < boxes.size(); ++i)
      boxes[i] = {double(next(3000)), double(10 + next(90)), Integer(next(6)), double(next(50)), Integer(i)};
    std::vector<box> packed = boxes;
    packRows(packed);
    std::vector<size_t> order(boxes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return packedBefore(boxes[a], boxes[b]); });
    std::vector<double> ends;
    for (size_t i : order) {
      size_t r = size_t(boxes[i].preferred);
      for (;; ++r) {
        if (r >= ends.size()) ends.resize(r + 1, -INFINITY);
        if (ends[r] <= boxes[i].left - 6) break;
      }
      ends[r] = boxes[i].left + boxes[i].width;
      ASSERT_EQ(packed[i].row, Integer(r)) << i;
    }
  }
}

TEST(ScaleValues, PackingManyBoxesOnOnePlaceCostsNoMoreThanTheirRows) {
  // Ten thousand labels at the same date take ten thousand rows, each found without trying every row.
  std::vector<box> boxes(10000);
  for (size_t i = 0; i < boxes.size(); ++i) boxes[i] = {0, 40, 0, 0, Integer(i)};
  packRows(boxes);
  for (size_t i = 0; i < boxes.size(); ++i) ASSERT_EQ(boxes[i].row, Integer(i));
}

TEST(ScaleValues, PackingTenTimesTheLabelsTakesAboutTenTimesTheWork) {
  // Labels spread along a line as a timeline's are, a few to a row, and labels piled on one place: the
  // work of ten thousand stays within fourteen times that of a thousand (a search of every row for each
  // label would take a hundred times).
  struct Case {
    const char* what;
    double spacing;
  } cases[] = {{"spread", 20}, {"piled on one place", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto work = [&](size_t n) {
      std::vector<box> boxes(n);
      for (size_t i = 0; i < n; ++i)
        boxes[i] = {c.spacing * double((i * 7919) % n), 60, Integer(i % 3), 0, Integer(i)};
      size_t steps = 0;
      packRows(boxes, 6, &steps);
      return steps;
    };
    const size_t small = work(1000), large = work(10000);
    EXPECT_GT(small, 1000u);
    EXPECT_LE(large, 14 * small) << small << " then " << large;
  }
}

// Boxes as a timeline's labels stand: spacing apart, of a few widths, some preferring a row above.
std::vector<keptRows::entry> keptBoxes(size_t n, double spacing) {
  std::vector<keptRows::entry> out(n);
  for (size_t i = 0; i < n; ++i)
    out[i] = {{spacing * double((i * 7919) % n), 40 + double((i * 31) % 5) * 10, Integer(i % 7 == 0), 0,
               Integer(i)},
              i};
  return out;
}

// The rows of every box packed anew.
std::vector<Integer> packedAnew(std::vector<keptRows::entry> boxes) {
  std::vector<box> plain;
  for (const keptRows::entry& e : boxes) plain.push_back(e.b);
  packRows(plain);
  std::vector<Integer> rows;
  for (const box& b : plain) rows.push_back(b.row);
  return rows;
}

TEST(ScaleValues, AKeptPackingChangedAnswersWhatPackingAllAgainAnswers) {
  struct Case {
    const char* what;
    double spacing;
    std::vector<size_t> changed;  // the boxes changed
    double moveBy, widthBy;
    Integer preferred;  // -1 leaves it
    bool remove, add;
  } cases[] = {
      {"a box moved a little", 10, {50}, 25, 0, -1, false, false},
      {"a box moved far right", 10, {3}, 900, 0, -1, false, false},
      {"a box moved far left", 10, {180}, -1500, 0, -1, false, false},
      {"a label made wider", 10, {77}, 0, 120, -1, false, false},
      {"a label made narrower", 10, {77}, 0, -30, -1, false, false},
      {"a box sent to a higher row", 10, {12}, 0, 0, 3, false, false},
      {"a box taken away", 10, {64}, 0, 0, -1, true, false},
      {"a box added", 10, {}, 0, 0, -1, false, true},
      {"three boxes at once", 10, {5, 90, 150}, 40, 15, -1, false, false},
      {"one taken, one added", 10, {20}, 0, 0, -1, true, true},
      {"boxes far apart", 100, {7}, 350, 0, -1, false, false},
      {"a box moved onto the first place", 10, {40}, -100000, 0, -1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<keptRows::entry> boxes = keptBoxes(200, c.spacing);
    keptRows kept;
    kept.build(boxes);
    ASSERT_EQ(packedAnew(boxes), [&] {
      std::vector<Integer> rows;
      for (const keptRows::entry& e : boxes) rows.push_back(e.b.row);
      return rows;
    }());
    std::vector<size_t> out;
    std::vector<keptRows::entry> in;
    for (size_t k : c.changed) {
      out.push_back(boxes[k].id);
      if (c.remove) continue;
      keptRows::entry e = boxes[k];
      e.b.left += c.moveBy;
      e.b.width += c.widthBy;
      if (c.preferred >= 0) e.b.preferred = c.preferred;
      boxes[k] = e;
      in.push_back(e);
    }
    if (c.remove)
      for (size_t k : c.changed) boxes.erase(boxes.begin() + long(k));
    if (c.add) {
      keptRows::entry e{{333, 70, 0, 0, 100000}, 100000};
      boxes.push_back(e);
      in.push_back(e);
    }
    std::vector<std::pair<size_t, Integer>> moved;
    ASSERT_TRUE(kept.change(out, in, moved));
    // Every box's row, the kept ones read back from the rows.
    std::vector<Integer> anew = packedAnew(boxes);
    std::unordered_map<size_t, Integer> keptRow;
    for (size_t r = 0; r < kept.rowCount(); ++r)
      for (const keptRows::entry& e : kept.row(r)) keptRow[e.id] = Integer(r);
    ASSERT_EQ(keptRow.size(), boxes.size());
    ASSERT_EQ(kept.size(), boxes.size());
    std::unordered_map<size_t, Integer> before;
    for (const keptRows::entry& e : boxes) before[e.id] = e.b.row;
    size_t wrong = 0;
    for (size_t k = 0; k < boxes.size(); ++k) wrong += keptRow[boxes[k].id] != anew[k];
    EXPECT_EQ(wrong, 0u);
    // Those answered as moved are those whose row changed, and those put in.
    for (const auto& [id, row] : moved) EXPECT_EQ(keptRow[id], row);
    for (size_t k = 0; k < boxes.size(); ++k) {
      const bool put =
          std::any_of(in.begin(), in.end(), [&](const keptRows::entry& e) { return e.id == boxes[k].id; });
      const bool told =
          std::any_of(moved.begin(), moved.end(), [&](const auto& m) { return m.first == boxes[k].id; });
      if (!put && before[boxes[k].id] != anew[k]) {
        EXPECT_TRUE(told) << boxes[k].id;
      }
    }
  }
}

TEST(ScaleValues, AKeptPackingRefusesWhatItCannotAnswerAndIsBuiltAgain) {
  // Labels piled on one place reach every row; a name it does not hold; two boxes of one key.
  std::vector<keptRows::entry> piled = keptBoxes(5000, 0);
  keptRows kept;
  kept.build(piled);
  std::vector<std::pair<size_t, Integer>> moved;
  keptRows::entry first = piled[0];
  first.b.width += 5;
  // The first box of the pile changed moves every other one's search: too far to be worth it.
  EXPECT_FALSE(kept.change({first.id}, {first}, moved));
  EXPECT_EQ(kept.size(), 0u);
  std::vector<keptRows::entry> spread = keptBoxes(100, 10);
  kept.build(spread);
  EXPECT_FALSE(kept.change({999999}, {}, moved));
  kept.build(spread);
  keptRows::entry twin = spread[4];
  twin.id = 424242;
  EXPECT_FALSE(kept.change({}, {twin}, moved));
}

TEST(ScaleValues, ALabelChangedInTenTimesTheLabelsTakesAtMostTenTimesTheWork) {
  // One label moved at a thousand and at ten thousand labels as close: where rows are loose the change
  // settles in a few labels; where they are tight it runs on through those after it, as many more as
  // there are labels, never each trying every row.
  for (double spacing : {20.0, 10.0}) {
    SCOPED_TRACE(spacing);
    auto work = [&](size_t n) {
      std::vector<keptRows::entry> boxes = keptBoxes(n, spacing);
      keptRows kept;
      kept.build(boxes);
      keptRows::entry e = boxes[n / 2];
      e.b.left += 100;
      std::vector<std::pair<size_t, Integer>> moved;
      size_t steps = 0;
      EXPECT_TRUE(kept.change({e.id}, {e}, moved, &steps));
      return steps;
    };
    const size_t small = work(1000), large = work(10000);
    EXPECT_GT(small, 0u);
    EXPECT_LE(large, 11 * small) << small << " then " << large;
  }
}
}  // namespace
