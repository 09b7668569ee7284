// The record sub-panel: the card width, the fields' least height, label place and decoration, their
// order, and the undo steps on a card page and on a list page.

#include <gtest/gtest.h>

#include "canvas/btnTool.h"
#include "editing/uiField.h"
#include "menus/menuMatrix.h"
#include "panels/trovRecordStylePanel.h"
#include "platform/Strings.h"
#include "study/pages/trovProjectView.h"
#include "study/records/qelFldText.h"
#include "stylePanelsSupport.h"

namespace {

// Starts on a card page; the sub-panel serves both the page itself, through its width, and the
// fields selected on it.
class RecordSub : public stylePanelsTest::StylePanels {
 protected:
  Ref<trovRecordView> card;
  Ref<trovRecordStylePanel> record;
  void SetUp() override {
    StylePanels::SetUp();
    card = newPage<trovRecordView>("dIRC");
    record = panel->recordPanel;
  }
  void type(const Ref<uiField>& field, const String& value) {
    canvas->activateEditor(ev, field, true);
    field->changeSrcData(value);
    field->keyDown(ev, Chr(13));
    canvas->activateEditor(ev, nullptr, true);
  }
  // Asks the page for its stored width, so the tests do not merely read back what the panel's own
  // field shows.
  double paperWidth() { return card->propViewExtract(ev, nullptr)->Value("paperWidth").doubleValue(); }
  void chooseCell(const Ref<menuMatrix>& grid, Integer cell) {
    grid->prepare(cell);
    record->action(ev, grid, Variant("MATRIX"));
  }
};

TEST_F(RecordSub, TheCardWidthIsKeptWithinItsLimitsAndShownAtOnce) {
  // With nothing selected only the page's width can be edited; the controls that act on fields are
  // inactive.
  select(card, {});
  EXPECT_FALSE(record->largeurFicheFld->inactif);
  EXPECT_TRUE(record->minHeightFld->inactif);
  EXPECT_TRUE(record->mtxDeco->inactif);
  EXPECT_TRUE(record->mtxSideOrStack->inactif);
  struct Case {
    const char* typed;
    double width;
  };
  // Widths are held between 300 and 3000, and text that is no number gives 300. The order matters:
  // the width goes 3000, 300, 640, 300, so each entry really changes it and a step is due each
  // time.
  for (const Case c : {Case{"5000", 3000}, Case{"abc", 300}, Case{"640", 640}, Case{"-5", 300}}) {
    SCOPED_TRACE(c.typed);
    const Integer before = steps();
    type(record->largeurFicheFld, c.typed);
    EXPECT_EQ(paperWidth(), c.width);
    EXPECT_EQ(record->largeurFicheFld->text(), Str(Integer(c.width)));
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(lastStep(), "Modify settings");
  }
}

TEST_F(RecordSub, TheLeastHeightIsKeptWithinItsLimits) {
  Ref<qelField> field = fieldsOf(card).at(1);
  select(card, {field});
  EXPECT_FALSE(record->minHeightFld->inactif);
  struct Case {
    const char* typed;
    double stored;
  };
  // The range is 0 to 500: -20 is raised to 0, 800 is cut to 500, and text that is no number
  // counts as 0.
  for (const Case c : {Case{"-20", 0}, Case{"800", 500}, Case{"40", 40}, Case{"x", 0}}) {
    SCOPED_TRACE(c.typed);
    type(record->minHeightFld, c.typed);
    // The stored value is checked before the refresh, the text after it, since the refresh fills
    // the field from the selection again.
    EXPECT_EQ(record->fuzzyStyle->Value("heightMinimum").doubleValue(), c.stored);
    refresh();
    EXPECT_EQ(record->minHeightFld->text(), Str(Integer(c.stored)));
  }
}

TEST_F(RecordSub, AGridChoiceIsOneStepOnACardAndOnAListPage) {
  Ref<qelField> title = fieldsOf(card).at(0), field = fieldsOf(card).at(1);
  select(card, {title, field});
  Integer before = steps();
  // The cell's index is itself the decoration code stored in the fields.
  chooseCell(record->mtxDeco, 3);
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(lastStep(), "Apply many changes");
  EXPECT_EQ(title->decorationCode, 3);
  EXPECT_EQ(field->decorationCode, 3);
  chooseCell(record->mtxSideOrStack, 1);
  EXPECT_TRUE(title->sideLabel && field->sideLabel);
  // The steps come off in reverse order: the first undo takes back the label place, the second the
  // decoration, which returns to the 4 the field began with.
  undo();
  EXPECT_FALSE(field->sideLabel);
  undo();
  EXPECT_EQ(field->decorationCode, 4);

  generalUtils::theApplicationLanguage = 1;
  chooseCell(record->mtxDeco, 0);
  EXPECT_EQ(lastStep(), "Appliquer plusieurs changements");
  // The language is global, so it is set back before the rest of the test and any later one reads
  // a text.
  generalUtils::theApplicationLanguage = 0;

  Ref<trovProjectView> work = trovProjectView::create(store()->asIDsystem(), doc, "trov1", "Work");
  canvas->theWorld = work;
  Ref<qelField> listed = fieldsOf(work).at(0);
  select(work, {listed});
  EXPECT_TRUE(record->available);
  EXPECT_TRUE(record->largeurFicheFld->inactif);
  before = steps();
  chooseCell(record->mtxDeco, 2);
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(listed->decorationCode, 2);
  undo();
  // Undoing on the list page takes the step off the same document stack, so the count is back
  // where it was.
  EXPECT_EQ(steps(), before);
}

TEST_F(RecordSub, AFieldWithoutADecorationShowsTheFirstLine) {
  Ref<qelField> field = fieldsOf(card).at(1);
  select(card, {field});
  // An empty style replaces the one drawn from the selection, and only the sub-panel is updated,
  // so it must fall back on its own defaults: decoration 1, label place 0 and least height 0.
  panel->workingStyle = make<someParams>();
  record->updatePanel(ev);
  EXPECT_EQ(record->mtxDeco->selected, 1);
  EXPECT_EQ(record->mtxSideOrStack->selected, 0);
  EXPECT_EQ(record->minHeightFld->text(), "0");
}

TEST_F(RecordSub, TheMoveButtonsMoveEverySelectedFieldOnePlace) {
  Ref<qelField> a = fieldsOf(card).at(0), b = fieldsOf(card).at(1);
  card->selectClear(ev);
  Ref<qelFldText> c = card->addCreateNewField();
  card->content().objects()->add(c);
  const std::vector<Ref<uiSprite>> start = card->content().objects()->spList;
  ASSERT_EQ(start, (std::vector<Ref<uiSprite>>{a, b, c}));
  select(card, {b, c});
  record->action(ev, record->btnMoveUp, Variant());
  // The selected fields move as a block and keep their order: b goes from place 1 to 0, c from 2
  // to 1, and a, which is not selected, drops to 2.
  EXPECT_EQ(card->content().objects()->spList, (std::vector<Ref<uiSprite>>{b, c, a}));
  EXPECT_EQ(lastStep(), "Move 2 Object(s)");
  record->action(ev, record->btnMoveDn, Variant());
  EXPECT_EQ(card->content().objects()->spList, start);
  // With no field selected nothing moves and no step is recorded.
  select(card, {});
  // Counted after the two moves above, which have left steps of their own.
  const Integer before = steps();
  record->action(ev, record->btnMoveDn, Variant());
  EXPECT_EQ(steps(), before);
  EXPECT_EQ(card->content().objects()->spList, start);
}

}  // namespace
