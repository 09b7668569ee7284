/*
 * Checks bDate, which keeps a year, month and day and works in one of two modes. Years such as
 * 1600 and 2008 lean on a platform date, while 1599 and earlier, or 30000 and later, are stepped
 * by bDate's own arithmetic; usingPlatformDate tells which is in force. Day steps must follow one
 * calendar in both modes, but month and year steps differ. Parsing and the setters leave a code in
 * parsingEvaluation, where 1 means accepted, and the compact text of a date must read back as the
 * same date.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

#include "foundation/bDate.h"
#include "foundation/generalUtils.h"
#include "study/document/globTROV.h"

namespace {
// The year is a double because tested years go as far as 1e12.
void expectDate(const Ref<bDate>& d, double year, Integer month, Integer day, const std::string& what = "") {
  EXPECT_EQ(d->Year(), year) << what;
  EXPECT_EQ(d->Month(), month) << what;
  EXPECT_EQ(d->Day(), day) << what;
}

// Limits go in before the text, since parseDate judges the date against them. A null limit leaves
// that side open.
Ref<bDate> parsed(const String& text, Ref<bDate> minimum = nullptr, Ref<bDate> maximum = nullptr) {
  auto d = make<bDate>();
  d->parseLimits(minimum, maximum);
  d->parseDate(text);
  return d;
}

// Every test here sees the month and weekday names in both languages.
class bDateText : public ::testing::Test {
 protected:
  void SetUp() override {
    globTROV::initTROVtranslationDict();
    // The language is a global read by other code too, so it is saved here and restored in
    // TearDown.
    saved = generalUtils::theApplicationLanguage;
  }
  void TearDown() override { generalUtils::theApplicationLanguage = saved; }
  Integer saved = 1;
};
}  // namespace

TEST(bDate, NeverSetDate) {
  auto d = make<bDate>();
  // Day -1 and month 0 mark a date never set; no real date has them.
  expectDate(d, 0, 0, -1);
  EXPECT_FALSE(d->validDate());
  EXPECT_FALSE(d->usingPlatformDate);
  EXPECT_EQ(d->getDayofWeek(), -1);
}

TEST(bDate, SettingClampsAndAccepts) {
  struct Case {
    Integer day, month, year;
    Integer eDay, eMonth;
    bool platform;
  };
  // Days and months out of range are pulled to the nearest valid one. The century rule holds
  // before 1600 as well: 1500 is no leap year, so 29 February becomes 28, while 1600 is one and
  // keeps it.
  std::vector<Case> cases = {{29, 2, 1500, 28, 2, false}, {29, 2, 1600, 29, 2, true},
                             {29, 2, 2000, 29, 2, true},  {29, 2, 1900, 28, 2, true},
                             {31, 4, 2007, 30, 4, true},  {1, 13, 2007, 1, 12, true},
                             {0, 0, 2007, 1, 1, true},    {15, 3, -44, 15, 3, false}};
  for (auto& c : cases) {
    auto d = make<bDate>(c.day, c.month, c.year);
    std::string what = std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + std::to_string(c.year);
    expectDate(d, c.year, c.eMonth, c.eDay, what);
    EXPECT_TRUE(d->validDate()) << what;
    EXPECT_EQ(d->usingPlatformDate, c.platform) << what;
  }
}

TEST(bDate, YearSetterChecksTheLimits) {
  auto d = make<bDate>(15, 3, 1500);
  d->parseLimits(make<bDate>(1, 1, 1600), make<bDate>(31, 12, 1700));
  // Too early gives -10 and too late -11. A later year within the limits clears the code to 1, and
  // 1650 also brings the platform date into use.
  d->setYear(1599);
  EXPECT_EQ(d->parsingEvaluation, -10);
  EXPECT_FALSE(d->usingPlatformDate);
  d->setYear(1701);
  EXPECT_EQ(d->parsingEvaluation, -11);
  d->setYear(1650);
  EXPECT_EQ(d->parsingEvaluation, 1);
  EXPECT_TRUE(d->usingPlatformDate);

  auto n = make<bDate>();
  n->setYear(2008);
  expectDate(n, 2008, 1, 1);
  // Month and day are raised from their unset values to 1, but the code is -3, as for a day out of
  // range in typed text. The date shows 1 January and still counts as invalid.
  EXPECT_EQ(n->parsingEvaluation, -3);
  EXPECT_FALSE(n->validDate());
}

TEST(bDate, OwnArithmeticSteps) {
  auto d = make<bDate>(28, 2, 1500);
  d->nextDay(1);
  expectDate(d, 1500, 3, 1);
  d->nextDay(0);
  // In this mode a count of zero or less does nothing. On a platform date, nextDay(-1) steps back
  // a day.
  d->nextDay(-3);
  expectDate(d, 1500, 3, 1);
  auto e = make<bDate>(31, 12, 1500);
  e->nextDay(1);
  expectDate(e, 1501, 1, 1);
  auto m = make<bDate>(31, 1, 1500);
  // Own arithmetic moves to the first of the next month whatever the day was, so 31 January gives
  // 1 February.
  m->nextMonth();
  expectDate(m, 1500, 2, 1);
  auto y = make<bDate>(31, 12, 1500);
  y->nextMonth();
  expectDate(y, 1501, 1, 1);
  y->setDate(20, 6, 1500);
  // Likewise nextYear goes to 1 January: 20 June 1500 becomes 1 January 1501, not 20 June.
  y->nextYear();
  expectDate(y, 1501, 1, 1);
  y->plusYear(3);
  expectDate(y, 1504, 1, 1);
  EXPECT_TRUE(y->isLeapYear);
  EXPECT_EQ(y->daysInMonth(2), 29);
}

TEST(bDate, OwnArithmeticAgreesWithTheCalendarBothWays) {
  // Before 1600 the date steps itself; it must walk the same calendar as the platform date, forwards and
  // backwards.
  auto d = make<bDate>(1, 1, 1595);
  ASSERT_FALSE(d->usingPlatformDate);
  // 1500 days from 1 January 1595 end on 9 February 1599. The walk crosses the leap day of 1596
  // and stays below 1600, so bDate does all the stepping itself.
  for (Integer i = 1; i <= 1500; ++i) {
    d->nextDay(1);
    // The day argument runs far past 31, and Date carries the excess into months and years, which
    // yields the expected date for each i.
    Date expected(1595, 1, 1 + i);
    ASSERT_EQ(d->Year(), expected.Year()) << i;
    ASSERT_EQ(d->Month(), expected.Month()) << i;
    ASSERT_EQ(d->Day(), expected.Day()) << i;
  }
  // Starts at 1499 because the first step back from day 1500 lands there, and ends at 0, on 1
  // January 1595.
  for (Integer i = 1499; i >= 0; --i) {
    d->previousDay(1);
    Date expected(1595, 1, 1 + i);
    ASSERT_EQ(d->Year(), expected.Year()) << i;
    ASSERT_EQ(d->Month(), expected.Month()) << i;
    ASSERT_EQ(d->Day(), expected.Day()) << i;
  }
  d->previousDay(3);
  expectDate(d, 1594, 12, 29);
  d->previousDay(0);
  expectDate(d, 1594, 12, 29);
}

TEST(bDate, PlatformArithmeticKeepsDayAndMonth) {
  auto d = make<bDate>(31, 12, 2008);
  d->nextDay(1);
  expectDate(d, 2009, 1, 1);
  d->nextDay(-1);
  expectDate(d, 2008, 12, 31);
  // 2008 has 366 days, so this lands on the same day of the year before.
  d->previousDay(366);
  expectDate(d, 2007, 12, 31);
  // On a platform date a negative count reverses the direction, so this goes one day forward.
  d->previousDay(-1);
  expectDate(d, 2008, 1, 1);

  auto m = make<bDate>(31, 1, 2009);
  m->nextMonth();  // 31 February carries into March
  // February 2009 has 28 days, so its 31st is 3 March. Own arithmetic would have given 1 February.
  expectDate(m, 2009, 3, 3);
  auto y = make<bDate>(29, 2, 2008);
  y->nextYear();
  expectDate(y, 2009, 3, 1);
  EXPECT_FALSE(y->isLeapYear);
  auto p = make<bDate>(15, 6, 2007);
  p->plusYear(2);
  expectDate(p, 2009, 6, 15);

  auto far = make<bDate>(1, 6, 2007);
  // Year 30000 is beyond the platform date, so the date leaves that mode and, as own arithmetic
  // does, lands on 1 January instead of keeping 1 June.
  far->plusYear(30000 - 2007);
  expectDate(far, 30000, 1, 1);
  EXPECT_FALSE(far->usingPlatformDate);
}

TEST(bDate, AdoptedPlatformDateMovesWithIt) {
  auto platform = make<Date>(2008, 2, 28);
  // The platform date is adopted, not copied: stepping d moves the caller's object as well, as the
  // check on platform shows.
  auto d = make<bDate>(platform);
  EXPECT_TRUE(d->validDate());
  EXPECT_TRUE(d->isLeapYear);
  d->nextDay(1);
  EXPECT_EQ(platform->Day(), 29);
  expectDate(d, 2008, 2, 29);
  // Weekdays count from 1 for Sunday, which makes Friday 6 and leaves -1 free for no weekday.
  EXPECT_EQ(d->getDayofWeek(), 6);  // a Friday
}

TEST(bDate, CopiesHaveTheirOwnPlatformDate) {
  auto old = make<bDate>(28, 2, 1504);
  auto copy = old->clone();
  copy->nextDay(1);
  expectDate(copy, 1504, 2, 29);
  expectDate(old, 1504, 2, 28);

  auto limit = make<bDate>(1, 1, 2000);
  auto d = make<bDate>(10, 10, 2010);
  d->parseLimits(limit, nullptr);
  auto c = make<bDate>(d);
  // The copy points at the same limit object, but gets a platform date of its own; otherwise
  // stepping c would move d too.
  EXPECT_TRUE(c->parseMinimum == limit);
  EXPECT_TRUE(c->usingPlatformDate);
  c->nextDay(1);
  expectDate(d, 2010, 10, 10);
  expectDate(c, 2010, 10, 11);

  // Taking over from null changes nothing here and does not throw.
  c->becomes(nullptr);
  expectDate(c, 2010, 10, 11);
}

TEST(bDate, Comparisons) {
  struct Case {
    Ref<bDate> a, b;
    bool before, after, same;
  };
  // Year, month and day are weighed in that order, so 1 February comes after 31 January. Years
  // compare with their sign, putting -44 before 44.
  std::vector<Case> cases = {
      {make<bDate>(1, 1, 2008), make<bDate>(2, 1, 2008), true, false, false},
      {make<bDate>(1, 2, 2008), make<bDate>(31, 1, 2008), false, true, false},
      {make<bDate>(31, 12, 2007), make<bDate>(1, 1, 2008), true, false, false},
      {make<bDate>(5, 5, 1500), make<bDate>(5, 5, 1500), false, false, true},
      {make<bDate>(1, 1, -44), make<bDate>(1, 1, 44), true, false, false},
  };
  for (auto& c : cases) {
    EXPECT_EQ(c.a->isBefore(c.b), c.before) << c.a->compactDate("/");
    EXPECT_EQ(c.a->isAfter(c.b), c.after) << c.a->compactDate("/");
    EXPECT_EQ(c.a->isSame(c.b), c.same) << c.a->compactDate("/");
  }
}

TEST(bDate, Differences) {
  struct Case {
    Ref<bDate> a, b;
    double days;
  };
  // Differences carry no sign, so each pair is tried both ways. 1600 to 2000 is 400 * 365 + 97
  // leap days = 146097, and 2100 has no 29 February, so 28 February to 1 March is one day.
  std::vector<Case> cases = {
      {make<bDate>(1, 9, 2008), make<bDate>(30, 6, 2009), 302},
      {make<bDate>(1, 1, 2000), make<bDate>(1, 1, 2004), 1461},
      {make<bDate>(3, 3, 2003), make<bDate>(3, 3, 2003), 0},
      {make<bDate>(1, 1, 1600), make<bDate>(1, 1, 2000), 146097},
      {make<bDate>(28, 2, 2100), make<bDate>(1, 3, 2100), 1},
      {make<bDate>(31, 12, 2008), make<bDate>(1, 1, 2009), 1},
  };
  for (auto& c : cases) {
    EXPECT_EQ(c.a->getNbrDaysDifference(c.b), c.days) << c.a->compactDate("/");
    EXPECT_EQ(c.b->getNbrDaysDifference(c.a), c.days) << c.a->compactDate("/");
  }
  auto nov = make<bDate>(15, 11, 2008);
  auto feb = make<bDate>(2, 2, 2009);
  // Months and years count calendar boundaries, not elapsed time: 31 January to 1 February is one
  // month, and November 2008 to February 2009 is one year.
  EXPECT_EQ(nov->getNbrMonthsDifference(feb), 3);
  EXPECT_EQ(feb->getNbrMonthsDifference(nov), 3);
  EXPECT_EQ(make<bDate>(31, 1, 2009)->getNbrMonthsDifference(make<bDate>(1, 2, 2009)), 1);
  EXPECT_EQ(nov->getNbrYearDifference(feb), 1);
  // The day's place in its year, counting from 1: eight months of 2008 hold 244 days, so 1
  // September is 245.
  EXPECT_EQ(make<bDate>(1, 9, 2008)->getNbrDays(), 245);
  EXPECT_EQ(make<bDate>(1, 3, 1504)->getNbrDays(), 61);
}

TEST(bDateParsing, TableOfTypedTexts) {
  struct Case {
    const char* text;
    Integer code;
    double year;
    Integer month, day;
    bool platform;
  };
  // The year may stand first or last, and missing parts become 1. Code -2 reports a month and -3 a
  // day out of range; the fields then hold the nearest valid value, as 2008/2/30 gives 29, but the
  // platform date stays off.
  std::vector<Case> cases = {
      {"2008/9/1", 1, 2008, 9, 1, true},
      {"1/9/2008", 1, 2008, 9, 1, true},
      {"1.9.2008", 1, 2008, 9, 1, true},
      {"1-9-2008", 1, 2008, 9, 1, true},
      {"1 9 2008", 1, 2008, 9, 1, true},
      {"2008-9", 1, 2008, 9, 1, true},
      {"9/2008", 1, 2008, 9, 1, true},
      {"2008", 1, 2008, 1, 1, true},
      {"-0044/3/15", 1, -44, 3, 15, false},
      {"-2008", 1, -2008, 1, 1, false},
      {"2008/13/1", -2, 2008, 12, 1, false},
      {"2008/2/30", -3, 2008, 2, 29, false},
      {"30000", 1, 30000, 1, 1, false},
      // Compact forms of years written with fewer or more than four digits read back.
      {"30000/1/1", 1, 30000, 1, 1, false},
      {"800/12/25", 1, 800, 12, 25, false},
      {"1/9/8", 1, 1, 9, 8, false},
  };
  for (auto& c : cases) {
    auto d = parsed(c.text);
    EXPECT_EQ(d->parsingEvaluation, c.code) << c.text;
    expectDate(d, c.year, c.month, c.day, c.text);
    EXPECT_EQ(d->usingPlatformDate, c.platform) << c.text;
  }
  // A year that could be a shortened one, like 08 or 80, is refused with -1 instead of guessed,
  // and so are a plus sign and a fraction.
  for (const char* text : {"08/9/1", "12/9/08", "+2008/9/1", "2008.5/1/1", "80/9"})
    EXPECT_EQ(parsed(text)->parsingEvaluation, -1) << text;
  EXPECT_EQ(parsed("2008/9/1/5")->parsingEvaluation, -99);
}

TEST(bDateParsing, UnreadableTextLeavesTheFieldsAlone) {
  // Mixed or doubled separators are as unreadable as letters. Code 0 leaves year, month and day as
  // they were but drops validity and platform mode, so a caller has to look at validDate and not
  // just at the fields.
  for (const char* text : {"2008/9/x", "2008/9-1", "2008//1", "", "-", "abc", "1 9  2008"}) {
    auto d = make<bDate>(5, 5, 1999);
    ASSERT_TRUE(d->usingPlatformDate);
    d->parseDate(text);
    EXPECT_EQ(d->parsingEvaluation, 0) << text;
    EXPECT_FALSE(d->validDate()) << text;
    EXPECT_FALSE(d->usingPlatformDate) << text;
    expectDate(d, 1999, 5, 5, text);
  }
  auto e = make<bDate>(5, 5, 1999);
  // Setting from text follows the same path: the refused year leaves 5 May 1999 in place.
  e->setDate(String("08/9/1"));
  EXPECT_EQ(e->parsingEvaluation, -1);
  expectDate(e, 1999, 5, 5);
}

TEST(bDateParsing, LimitsIncludeTheirOwnDays) {
  auto minimum = make<bDate>(1, 1, 2008);
  auto maximum = make<bDate>(31, 12, 2008);
  // Each limit is itself allowed: 31 December 2007 is one day too early, while 1 January 2008
  // passes.
  EXPECT_EQ(parsed("2007/12/31", minimum, maximum)->parsingEvaluation, -10);
  EXPECT_EQ(parsed("2009/1/1", minimum, maximum)->parsingEvaluation, -11);
  auto first = parsed("2008/1/1", minimum, maximum);
  EXPECT_EQ(first->parsingEvaluation, 1);
  EXPECT_TRUE(first->usingPlatformDate);
  EXPECT_EQ(parsed("2008/12/31", minimum, maximum)->parsingEvaluation, 1);
  EXPECT_EQ(parsed("2009/1/1", minimum, nullptr)->parsingEvaluation, 1);
  EXPECT_EQ(parsed("2007/12/31", nullptr, maximum)->parsingEvaluation, 1);
}

TEST(bDateParsing, CompactFormReadsBackForEveryYear) {
  struct Case {
    double year;
    Integer month, day;
  };
  std::vector<Case> cases = {
      {2008, 9, 1},  {1, 1, 1},       {5, 12, 31},    {44, 3, 15},     {800, 2, 28},     {999, 7, 4},
      {1000, 1, 31}, {1599, 12, 31},  {1600, 2, 29},  {1900, 2, 28},   {2000, 2, 29},    {9999, 12, 31},
      {10000, 1, 1}, {29999, 12, 31}, {30000, 1, 1},  {123456, 6, 6},  {0, 1, 1},        {-1, 1, 1},
      {-44, 3, 15},  {-4, 2, 29},     {-800, 10, 10}, {-2008, 11, 30}, {-10000, 12, 31}, {1e12, 5, 5}};
  for (auto& c : cases) {
    auto d = make<bDate>();
    // Writes the fields directly, past the clamping setters and the parser, so updatePlatformDate
    // must follow to bring the rest of the date into line with them.
    d->Year_ = c.year;
    d->Month_ = c.month;
    d->Day_ = c.day;
    d->updatePlatformDate(true);
    // Confirms that the case is a real date, such as 29 February in the leap year -4. A clamped
    // day would make the comparison below meaningless.
    ASSERT_EQ(d->Day(), c.day);
    String text = d->compactDate("/");
    auto back = parsed(text);
    EXPECT_EQ(back->parsingEvaluation, 1) << text;
    expectDate(back, c.year, c.month, c.day, text);
    EXPECT_EQ(back->compactDate("/"), text);
  }
}

TEST(bDateParsing, CompactForm) {
  EXPECT_EQ(make<bDate>(1, 9, 2008)->compactDate("/"), "2008/9/1");
  // Parts are not padded, so with an empty separator 2008, 9 and 1 run together and cannot be told
  // apart again.
  EXPECT_EQ(make<bDate>(1, 9, 2008)->compactDate(""), "200891");
  EXPECT_EQ(make<bDate>(15, 3, -44)->compactDate("/"), "-44/3/15");
  EXPECT_EQ(make<bDate>(15, 3, 0)->compactDate("-"), "0-3-15");
}

TEST_F(bDateText, ShortAndLongFormsInBothLanguages) {
  auto d = make<bDate>(1, 9, 2008);
  // Language 0 is English and 1 French. It is looked up at each call, so one date object gives
  // both texts.
  generalUtils::theApplicationLanguage = 0;
  EXPECT_EQ(d->shortDate(), "Mon. 1 Sept. 08");
  EXPECT_EQ(d->longDate(false), "September 1, 2008");
  EXPECT_EQ(d->longDate(true), "Monday, September 1, 2008");
  generalUtils::theApplicationLanguage = 1;
  EXPECT_EQ(d->shortDate(), "Lun. 1 sept. 08");
  EXPECT_EQ(d->longDate(false), "1 septembre 2008");
  EXPECT_EQ(d->longDate(true), "Lundi 1 septembre 2008");
}

TEST_F(bDateText, DatesWithoutAWeekday) {
  auto d = make<bDate>(1, 3, 1500);
  generalUtils::theApplicationLanguage = 0;
  // No platform date means no weekday: its name is left empty, but the full stop, comma or space
  // that follows it stays.
  EXPECT_EQ(d->shortDate(), ". 1 March 00");
  EXPECT_EQ(d->longDate(true), ", March 1, 1500");
  generalUtils::theApplicationLanguage = 1;
  EXPECT_EQ(d->longDate(true), " 1 mars 1500");
  EXPECT_EQ(d->longDate(false), "1 mars 1500");

  struct Case {
    Integer year;
    const char* ending;
  };
  // The short form takes the last two digits of the year without its sign. A one-digit year stays
  // one digit, so 5 is not written 05.
  for (Case c : std::vector<Case>{{5, "5"}, {-44, "44"}, {1500, "00"}, {2019, "19"}}) {
    String s = make<bDate>(10, 10, c.year)->shortDate();
    EXPECT_EQ(s.substr(s.size() - strlen(c.ending)), c.ending) << s;
    EXPECT_NE(s.substr(s.size() - strlen(c.ending) - 1, 1), "-") << s;
  }
}

TEST(bDate, AYearBeyondThePlatformRangeLeavesThePlatformMode) {
  // 15 June 2008 set to a year the platform date cannot hold: the next step keeps that year.
  struct Case {
    const char* what;
    std::function<void(bDate&)> change;
    std::function<void(bDate&)> step;
    double year;
    Integer month, day;
  };
  // Each case changes the year, then takes one step by own arithmetic. setYear keeps 15 June, so
  // nextDay gives 16 June and nextMonth 1 July. plusYear has already gone to 1 January, so its
  // next day is the 2nd.
  const std::vector<Case> cases = {
      {"setYear 40000, nextDay", [](bDate& d) { d.setYear(40000); }, [](bDate& d) { d.nextDay(1); }, 40000, 6,
       16},
      {"setYear 40000, nextMonth", [](bDate& d) { d.setYear(40000); }, [](bDate& d) { d.nextMonth(); }, 40000,
       7, 1},
      {"setYear 30000, nextYear", [](bDate& d) { d.setYear(30000); }, [](bDate& d) { d.nextYear(); }, 30001,
       1, 1},
      {"setYear 40000 beyond the limit",
       [](bDate& d) {
         d.parseLimits(nullptr, make<bDate>(1, 1, 2100));
         // Passing the upper limit does not stop the year from being stored, so the mode has to
         // change here as well.
         d.setYear(40000);
       },
       [](bDate& d) { d.nextDay(1); }, 40000, 6, 16},
      {"far back through plusYear", [](bDate& d) { d.plusYear(-1e12); }, [](bDate& d) { d.nextDay(1); },
       2008 - 1e12, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = make<bDate>(15, 6, 2008);
    ASSERT_TRUE(d->usingPlatformDate);
    c.change(*d);
    // The mode must be left by the change itself. A later step through the platform date would
    // lose a year it cannot hold.
    EXPECT_FALSE(d->usingPlatformDate);
    c.step(*d);
    expectDate(d, c.year, c.month, c.day);
  }
}

TEST(bDate, HugeStepCountsDoNotOverflow) {
  const Integer most = std::numeric_limits<Integer>::max();
  // The platform path: the day number plus the count would overflow an Integer.
  auto d = make<bDate>(15, 6, 2008);
  d->nextDay(most);
  // Both dates are turned into day numbers, so the landing is checked to the day without spelling
  // out a date millions of years away.
  EXPECT_EQ(Date::daysFromCivil(int64_t(d->Year()), d->Month(), d->Day()),
            Date::daysFromCivil(2008, 6, 15) + most);
  EXPECT_FALSE(d->usingPlatformDate);  // far beyond the platform range now
  auto back = make<bDate>(15, 6, 2008);
  back->previousDay(most);
  EXPECT_EQ(Date::daysFromCivil(int64_t(back->Year()), back->Month(), back->Day()),
            Date::daysFromCivil(2008, 6, 15) - most);
  auto lowest = make<bDate>(15, 6, 2008);
  lowest->previousDay(std::numeric_limits<Integer>::min());  // minus the lowest is no Integer
  // Stepping back by a negative count goes forward, so the year must have grown.
  EXPECT_GT(lowest->Year(), 2008);

  // Own arithmetic lands where as many single steps would, and a huge count ends at once.
  struct Case {
    Integer day, month, year, steps;
  };
  // 146097 days make one full 400-year cycle. The larger counts cover one or two cycles plus a
  // remainder, and 31 December 1599 plus 365 crosses into 1600, ending on 30 December of that leap
  // year.
  for (const Case& c : std::vector<Case>{{28, 2, 1500, 1},
                                         {28, 2, 1504, 400},
                                         {31, 12, 1599, 365},
                                         {15, 3, 1200, 146097 + 1000},
                                         {1, 1, 1000, 2 * 146097 + 366},
                                         {31, 12, 40000, 3000}}) {
    SCOPED_TRACE(testing::Message() << c.year << "/" << c.month << "/" << c.day << " + " << c.steps);
    auto fast = make<bDate>(c.day, c.month, c.year);
    auto slow = make<bDate>(c.day, c.month, c.year);
    ASSERT_FALSE(fast->usingPlatformDate);
    fast->nextDay(c.steps);
    // Single steps serve as the reference, as they are compared with the platform calendar in an
    // earlier test.
    for (Integer i = 0; i < c.steps; ++i) slow->nextDay(1);
    expectDate(fast, slow->Year(), slow->Month(), slow->Day());
    // The leap flag has to follow a jump too, as it is stored beside the year.
    EXPECT_EQ(fast->isLeapYear, slow->isLeapYear);
  }
  auto own = make<bDate>(1, 1, 1000);
  own->nextDay(most);
  // The largest Integer divided by about 365.24 days a year is some 5.9 million years, so a lower
  // year would mean that steps were lost.
  EXPECT_GT(own->Year(), 5000000);
}
