/*
 * Checks the month and weekday names that globTROV gives in English and French. The functions take
 * no language argument: they follow generalUtils::theApplicationLanguage, where 0 gives English
 * and 1 French, so each test sets it before asking for names. The fixture registers the
 * translation table before each test and puts the former language back afterwards, since that
 * variable outlives the test.
 */
#include <gtest/gtest.h>

#include "foundation/generalUtils.h"
#include "study/document/globTROV.h"

using namespace globTROV;

namespace {
class globTROVNames : public ::testing::Test {
 protected:
  void SetUp() override {
    initTROVtranslationDict();
    saved = generalUtils::theApplicationLanguage;
  }
  void TearDown() override { generalUtils::theApplicationLanguage = saved; }
  Integer saved = 1;
};
}  // namespace

TEST_F(globTROVNames, MonthNamesInBothLanguages) {
  struct Row {
    const char *en, *fr, *enShort, *frShort;
  };
  std::vector<Row> rows = {{"January", "janvier", "Jan.", "janv."},
                           {"February", "février", "Feb.", "févr."},
                           {"March", "mars", "March", "mars"},
                           {"April", "avril", "April", "avril"},
                           {"May", "mai", "May", "mai"},
                           {"June", "juin", "June", "juin"},
                           {"July", "juillet", "Jul.", "juill."},
                           {"August", "août", "Aug.", "août"},
                           {"September", "septembre", "Sept.", "sept."},
                           {"October", "octobre", "Oct.", "oct."},
                           {"November", "novembre", "Nov.", "nov."},
                           {"December", "décembre", "Dec.", "déc."}};
  for (Integer m = 1; m <= 12; ++m) {
    // Months count from 1 and rows from 0, so month 9 reads rows[8].
    const Row& r = rows[size_t(m - 1)];
    generalUtils::theApplicationLanguage = 0;
    EXPECT_EQ(giveMeMonthName(m, 0), r.en);
    EXPECT_EQ(giveMeShortMonthName(m), r.enShort);
    generalUtils::theApplicationLanguage = 1;
    EXPECT_EQ(giveMeMonthName(m, 0), r.fr);
    EXPECT_EQ(giveMeMonthName(m, 3), r.frShort);
  }
}

TEST_F(globTROVNames, MonthFormsAndBounds) {
  generalUtils::theApplicationLanguage = 0;
  // Forms 1 and 7 both select the short name, 0 and -2 the full one. Months 0 and 13 give an empty
  // text.
  EXPECT_EQ(giveMeMonthName(9, 1), "Sept.");
  EXPECT_EQ(giveMeMonthName(9, 7), "Sept.");
  EXPECT_EQ(giveMeMonthName(9, 0), "September");
  EXPECT_EQ(giveMeMonthName(9, -2), "September");
  EXPECT_EQ(giveMeMonthName(13, 0), "");
  EXPECT_EQ(giveMeMonthName(0, 3), "");
  EXPECT_EQ(giveMeShortMonthName(0), "");
  EXPECT_EQ(giveMeShortMonthName(13), "");
}

TEST_F(globTROVNames, WeekdayNames) {
  const char* en[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  const char* fr[7] = {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};
  for (Integer d = 1; d <= 7; ++d) {
    generalUtils::theApplicationLanguage = 0;
    EXPECT_EQ(giveMeWeekDayName(d, 0), en[d - 1]);
    generalUtils::theApplicationLanguage = 1;
    EXPECT_EQ(giveMeWeekDayName(d, 0), fr[d - 1]);
  }
  generalUtils::theApplicationLanguage = 0;
  // For weekdays a positive second argument is the number of letters kept before a dot: 3 turns
  // Sunday into "Sun.", and 20 exceeds the nine letters of Wednesday, which stays whole. Day 0 has
  // no name, yet the dot is still added.
  EXPECT_EQ(giveMeWeekDayName(1, 3), "Sun.");
  EXPECT_EQ(giveMeWeekDayName(4, 20), "Wednesday.");
  EXPECT_EQ(giveMeWeekDayName(0, 3), ".");
  EXPECT_EQ(giveMeWeekDayName(-1, 0), "");
  EXPECT_EQ(giveMeWeekDayName(8, 0), "");
  generalUtils::theApplicationLanguage = 1;
  EXPECT_EQ(giveMeWeekDayName(3, 3), "Mar.");
  EXPECT_EQ(giveMeWeekDayName(2, 1), "L.");
}
