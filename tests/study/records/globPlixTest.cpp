// The shared start-up values: the card styles and their copies, the fonts they carry, the workshop's
// colours and target marker, and the two jumps to a field of a workshop's project page.

#include <gtest/gtest.h>

#include "canvas/uiSprite.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/winFactory.h"
#include "graphics/textMetrics.h"
#include "platform/FontList.h"
#include "platform/testing/platformTesting.h"
#include "recordsSupport.h"
#include "study/records/globPlix.h"

namespace {

// The interface fonts chosen by the window factory from a given list of installed families.
class ChosenFonts {
 public:
  // The order matters: the list of families is replaced first, the font menus are emptied and
  // built again from it, and the window factory starts last, so that its choice rests on the given
  // list.
  explicit ChosenFonts(const std::vector<String>& families) {
    platformTesting::setFonts(families);
    generalUtils::textFontChoices.clear();
    generalUtils::initFontAndSizeMenus();
    winFactory::init();
  }
  // The body runs before the members are destroyed, so the platform has its installed fonts again
  // before the three Restore members go.
  ~ChosenFonts() { platformTesting::useInstalledFonts(); }
  // A copy would switch the platform back to its installed fonts when it ended, while the first
  // object was still in use.
  ChosenFonts(const ChosenFonts&) = delete;
  ChosenFonts& operator=(const ChosenFonts&) = delete;

 private:
  // Members are initialised before the constructor's body, so these three get hold of the globals
  // before the body changes them.
  testSupport::Restore<std::vector<String>> choices_{generalUtils::textFontChoices};
  testSupport::Restore<String> system_{generalUtils::theFontSystem};
  testSupport::Restore<String> writing_{generalUtils::theFontWriting};
};

String fontOf(const Ref<someParams>& style) {
  return style->Value("font").stringValue();
}

}  // namespace

TEST(GlobPlix, CardStylesCarryTheChosenFontsWhateverIsInstalled) {
  struct Case {
    std::vector<String> installed;
    String system;
    String writing;
  };
  // Without Verdana the system font falls back to "System". Times stands in for Times New Roman in
  // the second row, and with neither of them, as in the third, the writing font is "System" as
  // well.
  const std::vector<Case> cases = {
      {{"Verdana", "Times New Roman"}, "Verdana", "Times New Roman"},
      {{"DejaVu Sans", "Times"}, "System", "Times"},
      {{"DejaVu Sans", "Liberation Mono"}, "System", "System"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system + " / " + c.writing);
    // This must come before the start-up calls below, which put the chosen font names into the
    // styles, and it lasts until the end of the pass, so each row starts afresh.
    ChosenFonts fonts(c.installed);
    globPlix::initGlobPlix();
    globElastikers::initGlobElastickers();
    globPlix::initGlobPlixStyles();
    for (const auto& style : {globPlix::styLabel, globPlix::styLabelLocked, globPlix::styTargetLabel})
      EXPECT_EQ(fontOf(style), c.system);
    for (const auto& style :
         {globPlix::styOthers, globPlix::styLocked, globPlix::styTitle, globPlix::styTarget})
      EXPECT_EQ(fontOf(style), c.writing);
    EXPECT_EQ(globElastikers::fontName, c.system);
    EXPECT_EQ(fontOf(globElastikers::sty), c.system);
    // The target's metrics follow the writing font, although the style of the target's label
    // follows the system font.
    EXPECT_EQ(globPlix::theTargetMetrics->tFont, c.writing);
  }
}

TEST(GlobPlix, TheSevenStylesHoldTheirEntriesAndCopiesStayApart) {
  globPlix::initGlobPlixStyles();
  EXPECT_EQ(globPlix::styLabel->Value("size").integerValue(), 11);
  EXPECT_EQ(globPlix::styLabel->Value("align").integerValue(), 1);
  // The locked label is bold and the plain one has no such entry, so what is added to the copy
  // does not reach the style it came from.
  EXPECT_FALSE(globPlix::styLabel->HasKey("bold"));
  EXPECT_TRUE(globPlix::styLabelLocked->Value("bold").booleanValue());
  EXPECT_EQ(globPlix::styLabelLocked->Value("size").integerValue(), 11);
  EXPECT_EQ(globPlix::styOthers->Value("size").integerValue(), 14);
  EXPECT_EQ(globPlix::styTitle->Value("size").integerValue(), 36);
  EXPECT_TRUE(globPlix::styTitle->Value("italic").booleanValue());
  EXPECT_FALSE(globPlix::styTitle->Value("bold").booleanValue());
  EXPECT_EQ(globPlix::styTargetLabel->Value("color").colorValue(), mathAndGraphics::HSB(15, 100, 60));
  EXPECT_TRUE(globPlix::styTargetLabel->Value("bold").booleanValue());

  // A page recolouring its labels changes the shared bag, never the copies made at start-up.
  globPlix::styLabel->setValue("color", Color(0x123456));
  globPlix::styLabel->setValue("size", Integer(30));
  globPlix::styOthers->setValue("size", Integer(40));
  // The colour was added to the plain label after the copies were made, so the locked label must
  // not have the key at all.
  EXPECT_FALSE(globPlix::styLabelLocked->HasKey("color"));
  EXPECT_EQ(globPlix::styLabelLocked->Value("size").integerValue(), 11);
  EXPECT_EQ(globPlix::styTargetLabel->Value("color").colorValue(), mathAndGraphics::HSB(15, 100, 60));
  EXPECT_EQ(globPlix::styTargetLabel->Value("size").integerValue(), 11);
  EXPECT_EQ(globPlix::styLocked->Value("size").integerValue(), 14);
  EXPECT_EQ(globPlix::styTarget->Value("size").integerValue(), 14);
  // The shared styles were changed above; building them again gives later tests the start-up
  // values.
  globPlix::initGlobPlixStyles();
}

TEST(GlobPlix, TheWorkshopValuesAndTheOneTargetMarkerComeFromTheStartUp) {
  Integer made = 0;
  // The maker holds a reference to a local counter, so it must not stay in the global after this
  // test; it is replaced by nullptr further down.
  globPlix::targetSpriteMaker = [&made] {
    ++made;
    return make<uiSprite>();
  };
  globPlix::initGlobPlix();
  // One start-up asks for the marker exactly once.
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(globPlix::theTargetSprite);
  EXPECT_EQ(globPlix::tableColorDK, mathAndGraphics::HSB(42, 18, 88));
  EXPECT_EQ(globPlix::tableTitleSize, 72);
  EXPECT_EQ(globPlix::theTargetColorDK, mathAndGraphics::HSB(10, 100, 85));
  EXPECT_EQ(globPlix::theTargetColorLT, mathAndGraphics::HSB(44, 32, 100));
  EXPECT_EQ(globPlix::theTargetColor, mathAndGraphics::HSB(44, 50, 65));
  EXPECT_EQ(globPlix::theTargetMetrics->tSize, 13);
  EXPECT_TRUE(globPlix::theTargetMetrics->tBold);
  EXPECT_FALSE(globPlix::theTargetMetrics->tItalic);
  EXPECT_EQ(globPlix::theTargetMetrics->forecolor(), globPlix::theTargetColorDK);
  EXPECT_TRUE(globPlix::rewoPage.empty());
  EXPECT_TRUE(globPlix::hazMachine.empty());
  EXPECT_FALSE(globPlix::hazardFolder);

  // Without the workshop's maker there is no marker, and nothing fails.
  globPlix::targetSpriteMaker = nullptr;
  globPlix::initGlobPlix();
  // The earlier start-up left a marker, so this also shows that a new start-up drops the old one
  // instead of keeping it.
  EXPECT_FALSE(globPlix::theTargetSprite);
}

namespace {
// A workshop-like document's project page, lent to the jumps, that records what they asked of it.
class Jumps : public recordsTest::Fields {
 protected:
  Ref<qelFldText> target, author;
  std::vector<String> asked;

  // Both fields go into the content of the view that is later lent as the project page, so that a
  // jump can open their editors there.
  void SetUp() override {
    Fields::SetUp();
    target = newField("tplTit", "A story");
    author = newField("tplNom", "Sam");
    view->contentObjectInsert(target, -1);
    view->contentObjectInsert(author, -1);
  }
  void lendProjectPage(bool withTarget) {
    // Only the fixture's own document gets a project page; for another one the answer is false and
    // the page is left unfilled.
    globPlix::projectPageOf = [this, withTarget](const Ref<qelDocument>& d, globPlix::projectPage& page) {
      if (d != Ref<qelDocument>(doc)) return false;
      page.position = 4;
      page.view = view;
      // Without a target the page is still offered, but its targetField stays empty, which is a
      // different case from having no page.
      if (withTarget) page.targetField = target;
      // Activating and showing a record are only written down, in the order they are asked for;
      // the view itself does not change.
      page.activate = [this](const Ref<uiEvent>&, Integer position) {
        asked.push_back("activate " + Str(position));
      };
      page.showRecord = [this](Integer record) { asked.push_back("record " + Str(record)); };
      // The first field that accepts the label is given, or nil when neither does.
      page.findField = [this](const String& label) -> Ref<qelField> {
        for (const Ref<qelFldText>& f : {target, author})
          if (f->isLabel(label)) return f;
        return nullptr;
      };
      return true;
    };
  }
  // Nil when no editor is open on the canvas.
  Ref<uiEditor> editing() { return cast<uiEditor>(canvas->theEditor); }
};
}  // namespace

TEST_F(Jumps, TheTargetJumpShowsRecordZeroAndOpensTheTargetField) {
  // A document without a project page (every study document): nothing happens.
  globPlix::goToTargetField(ev);
  EXPECT_TRUE(asked.empty());
  // There is now a page but no target field: the jump must stop before it activates anything.
  lendProjectPage(false);
  globPlix::goToTargetField(ev);
  EXPECT_TRUE(asked.empty());

  lendProjectPage(true);
  globPlix::goToTargetField(ev);
  // The page at position 4 is activated before record 0 is shown, and the field is opened for
  // editing.
  EXPECT_EQ(asked, (std::vector<String>{"activate 4", "record 0"}));
  EXPECT_EQ(editing().get(), target->myValue.get());
}

TEST_F(Jumps, TheProjectFieldJumpFindsTheLabelWithoutRegardToCaseAndShowsTheNamedRecord) {
  lendProjectPage(true);
  // The label is unknown, so the page must not be turned: the field has to be found before
  // anything is activated.
  globPlix::goToProjectField(ev, "no such label", 2);
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(editing());

  globPlix::goToProjectField(ev, "nAME", 2);
  // The record number 2 comes from the caller, while the position 4 still comes from the project
  // page.
  EXPECT_EQ(asked, (std::vector<String>{"activate 4", "record 2"}));
  EXPECT_EQ(editing().get(), author->myValue.get());
}
