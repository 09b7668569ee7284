// Card colour palettes: one shared palette per name, the named and hue schemes, the role numbers, and
// the listing copied to the clipboard.

#include <gtest/gtest.h>

#include "canvas/btnLiCircle.h"
#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/winFactory.h"
#include "platform/Strings.h"
#include "study/records/LiDB.h"
#include "study/records/LiDBcolorPalette.h"

using mathAndGraphics::HSB;

// Palettes are reached in two ways here: through LiDB, which hands out one shared object per name
// without regard to case, and by building a palette directly, which leaves the shared ones alone.
// Roles run from 1 to 13 and are read and set by number, while fields such as indexColor show the
// same colours by name. The first test changes a shared palette, so it puts the old colour back
// before it ends.
TEST(LiDBcolorPalette, OnePaletteANameWhateverItsCase) {
  Ref<LiDBcolorPalette> a = LiDB::newLiDBcolorPalette("zon1");
  Ref<LiDBcolorPalette> b = LiDB::newLiDBcolorPalette("ZON1");
  ASSERT_EQ(a.get(), b.get());
  const Color kept = a->couleur(2);
  EXPECT_EQ(kept, HSB(206, 14, 98));
  a->setCouleur(2, Color(0x336699));
  EXPECT_EQ(b->couleur(2), Color(0x336699));
  EXPECT_EQ(b->indexColor, Color(0x336699));
  a->setCouleur(2, kept);
  EXPECT_NE(LiDB::newLiDBcolorPalette("trov1").get(), a.get());
}

TEST(LiDBcolorPalette, NamedSchemesSetEveryRoleAndOtherNamesKeepBlack) {
  struct Case {
    String name;
    Integer role;
    Color colour;
  };
  const std::vector<Case> cases = {
      {"trov1", 1, HSB(60, 7, 100)},  {"TROV1", 12, Color(0xFFFFFF)}, {"trov1", 13, HSB(186, 10, 100)},
      {"dIRC", 4, HSB(263, 76, 100)}, {"diqa", 5, HSB(302, 88, 77)},  {"zon6", 3, HSB(22, 67, 98)},
      {"zon3", 9, HSB(115, 100, 40)}, {"zon4", 8, HSB(228, 83, 67)},  {"zon1", 11, HSB(204, 100, 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + Str(c.role));
    LiDBcolorPalette p(c.name);
    EXPECT_EQ(p.couleur(c.role), c.colour);
    EXPECT_EQ(p.indexColor, p.cardColor);
    EXPECT_EQ(p.indexColorDK, p.cardColorDK);
    EXPECT_EQ(p.qty, 13);
  }
  // These names have no scheme, so each of the thirteen roles stays black, yet the name is still
  // kept in masterHue.
  for (const char* name : {"zon2", "zon5", "anything"}) {
    Ref<LiDBcolorPalette> p = LiDB::newLiDBcolorPalette(name);
    EXPECT_EQ(p->masterHue, name);
    for (Integer role = 1; role <= 13; ++role) EXPECT_EQ(p->couleur(role), Color(0)) << name << role;
  }
}

TEST(LiDBcolorPalette, HueSchemesAndRolesOutsideTheTable) {
  LiDBcolorPalette p("trov1");
  // Hue -1 gives greys: the saturation is 0 and only the brightness differs, 83 for the block and
  // 88 for the dark index colour.
  p.changeHue(Integer(-1));
  EXPECT_EQ(p.name(4), "blockColor");
  EXPECT_EQ(p.couleur(4), HSB(0, 0, 83));
  EXPECT_EQ(p.indexColorDK, HSB(0, 0, 88));

  Ref<LiDBcolorPalette> q = make<LiDBcolorPalette>("zon4");
  const Color block = q->blockColor, header = q->headerColor, big = q->textBigColor, table = q->tableColor,
              tableDK = q->tableColorDK;
  // With 999 the block, header, big text and table colours stay those of zon4, while the dark card
  // colour and the highlights change.
  q->changeHue(Integer(999));
  EXPECT_EQ(q->blockColor, block);
  EXPECT_EQ(q->headerColor, header);
  EXPECT_EQ(q->textBigColor, big);
  EXPECT_EQ(q->tableColor, table);
  EXPECT_EQ(q->tableColorDK, tableDK);
  EXPECT_EQ(q->cardColorDK, HSB(210, 100, 100));
  EXPECT_EQ(q->hiliteColors[0], q->cardColorDK);
  EXPECT_EQ(q->hiliteColors[1], winFactory::theSelectionColor);
  EXPECT_EQ(q->masterHue, "zon4");

  // An ordinary hue goes into the role colours as it is: 120 gives HSB(120, 5, 100) for role 1 and
  // HSB(120, 100, 30) for role 11.
  q->changeHue(Integer(120));
  EXPECT_EQ(q->couleur(1), HSB(120, 5, 100));
  EXPECT_EQ(q->couleur(11), HSB(120, 100, 30));

  EXPECT_EQ(q->couleur(0), Color(0));
  EXPECT_EQ(q->couleur(14), Color(0));
  EXPECT_EQ(q->name(0), "");
  EXPECT_EQ(q->name(14), "");
  // The copy is taken before the two writes outside 1 to 13, so comparing role by role shows that
  // neither write landed in a neighbouring role.
  auto before = make<LiDBcolorPalette>();
  before->becomes(q);
  q->setCouleur(14, Color(0x123456));
  q->setCouleur(0, Color(0x123456));
  for (Integer role = 1; role <= 13; ++role) EXPECT_EQ(q->couleur(role), before->couleur(role)) << role;
  // The name came over with the copy and is still zon4, so changing the hue does not rename a
  // palette.
  EXPECT_EQ(before->masterHue, "zon4");
}

TEST(LiDBcolorPalette, ARoundButtonTakesTheTextBorderAndCardColours) {
  LiDBcolorPalette p("zon3");
  auto button = make<btnLiCircle>(nullptr, 0, 14.0, "t", 0.0, 0.0);
  p.colorBtnLiCircle(button);
  EXPECT_EQ(button->foColor[0], p.textColors[0]);
  EXPECT_EQ(button->foColor[1], p.borderColor);
  EXPECT_EQ(button->bgColor[0], p.cardColor);
  EXPECT_EQ(button->bgColor[1], p.cardColorLT);
}

TEST(LiDBcolorPalette, TheListingOnTheClipboardHasThirteenLines) {
  LiDBcolorPalette p("trov1");
  p.clipCopy();
  const String text = uiEditUtils::theClipboard()->cString;
  const std::vector<String> lines = Split(text, "\r");
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "cardColorLt   = " + generalUtils::color2strHSB(p.cardColorLT));
  EXPECT_EQ(lines[5], "hiliteColors(0)= " + generalUtils::color2strHSB(p.hiliteColors[0]));
  EXPECT_EQ(lines[11], "tableColor    = HSB(0, 0, 100)");
  EXPECT_EQ(lines[12], "tableColorDK  = " + generalUtils::color2strHSB(p.tableColorDK));
  // Carriage returns stand between the lines only; one at the end would make Split give a
  // fourteenth, empty line.
  EXPECT_NE(text.back(), '\r');
  EXPECT_EQ(text.find('\n'), String::npos);
}
