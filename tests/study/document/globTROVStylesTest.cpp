// The study layer's shared styles and the page kind descriptions, as start-up sets them.

#include <gtest/gtest.h>

#include "foundation/generalUtils.h"
#include "graphics/bPalette.h"
#include "graphics/textMetrics.h"
#include "platform/Dictionary.h"
#include "study/document/globTROV.h"
#include "study/records/globLiDB.h"
#include "support/testSupport.h"

namespace {
// Start-up writes to globals that other tests share, so the Restore members save them first and
// put them back after each test.
class StudyStyles : public ::testing::Test {
 protected:
  testSupport::Restore<Ref<textMetrics>> list{globTROV::trovStyleIndexList};
  testSupport::Restore<Ref<bPalette>> colours{globTROV::trovStyleIndexColors};
  testSupport::Restore<Ref<textStyle>> big{globTROV::trovWPBigTextDecoStyle};
  testSupport::Restore<Ref<Dictionary>> descriptions{globTROV::viewDescription};
  // Starts as black, so the colour found later must have been set by start().
  testSupport::Restore<Color> hilite{globTROV::HilitePanelColor, Color(0)};

  StudyStyles() {
    generalUtils::theApplicationLanguage = 0;
    generalUtils::theFontWriting = "Serif";
    // Cleared here because FontsAndColours expects start() to turn it on.
    globLiDB::fieldsAreStylingThemselves = false;
  }
  // The language has to be set before the two init calls, which choose their texts by it.
  void start(Integer lang) {
    generalUtils::theApplicationLanguage = lang;
    globTROV::initTROVtranslationDict();
    globTROV::initTROVStyles();
  }
  static String description(const char* code) {
    return globTROV::viewDescription->Lookup(String(code), Variant()).stringValue();
  }
};
}  // namespace

TEST_F(StudyStyles, FontsAndColours) {
  start(0);
  const auto& row = *globTROV::trovStyleIndexList;
  // The font is the one the constructor put in theFontWriting, not a fixed name.
  EXPECT_EQ(row.tFont, "Serif");
  EXPECT_EQ(row.tSize, 18);
  EXPECT_FALSE(row.tBold || row.tItalic || row.tUnderline);
  EXPECT_EQ(row.tColor, Color(0x000000));
  const auto& big = *globTROV::trovWPBigTextDecoStyle;
  EXPECT_EQ(big.tFont, "Serif");
  EXPECT_EQ(big.tSize, 60);
  EXPECT_TRUE(big.tBold);
  EXPECT_FALSE(big.tItalic || big.tUnderline);

  const Color expected[6] = {Color(0xFAFFDB), Color(0xF8FFCC), Color(0xD9D986),
                             Color(0xA5DFE6), Color(0xEDEDAB), Color(0xFFFF9E)};
  for (Integer i = 0; i < 6; ++i) EXPECT_EQ(globTROV::trovStyleIndexColors->colour(i), expected[i]) << i;
  EXPECT_EQ(globTROV::HilitePanelColor, Color(0xFFFF99));
  EXPECT_TRUE(globLiDB::fieldsAreStylingThemselves);
}

// Descriptions are not labels, and they stay in the language the run started in.
TEST_F(StudyStyles, DescriptionsInTheLanguageOfTheRun) {
  start(0);
  // These are the eight codes listed at the end of this test.
  EXPECT_EQ(globTROV::viewDescription->Count(), 8);
  EXPECT_EQ(description("dlSH"), "Historic Timeline");
  // The same code has a short label in the translations and a longer text in viewDescription, so
  // the two tables must stay separate.
  EXPECT_EQ(generalUtils::MU("dlSH"), "Timeline");
  EXPECT_EQ(description("dIQA"), "Question & Answer");
  EXPECT_EQ(generalUtils::MU("dIQA"), "Question");
  EXPECT_EQ(description("anyv"), "Page Index");
  // Only the language changes here, without start(), so the description must remain in English.
  generalUtils::theApplicationLanguage = 1;
  EXPECT_EQ(description("anyv"), "Page Index");

  // A new start replaces the texts with those of language 1.
  start(1);
  EXPECT_EQ(description("anyv"), "Index pour classer des pages");
  for (const char* code : {"dIRC", "dlSH", "dlSN", "dlSZ", "dlDG", "dIQA", "dlGV", "anyv"})
    EXPECT_FALSE(description(code).empty()) << code;
}
