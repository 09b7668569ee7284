// The template-authoring keys: targets found from the canvas, flags, locks, looks, placeholders and the
// knowledge-base state switched, the document marked changed, and nothing done without a target.

#include <gtest/gtest.h>

#include <string>

#include "canvas/uiCanvas.h"
#include "editing/uiTextEditor.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/textMetrics.h"
#include "platform/Beep.h"
#include "study/pages/trovProjectView.h"
#include "study/pages/workPageSupport.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"

namespace {

// The tests share one route: fresh() puts a new page on the canvas, focus() chooses the editor the
// keys act through, key() sends the key, and state() reads the field back. Each fresh() replaces
// page and field, so an editor taken from the field before the call belongs to the previous page.
class AuthoringKeys : public workPageTest::WorkPages {
 protected:
  Ref<trovProjectView> page;
  Ref<qelFldText> field;

  void SetUp() override {
    WorkPages::SetUp();
    fresh();
  }
  // A new page showing sheet 1, its first field the one at hand.
  void fresh() {
    // The keys find their target from the canvas, so view and theWorld must both move to the new
    // page. The sheet is chosen before the field is read from the page's objects.
    page = trovProjectView::create(work->depot->asIDsystem(), work, "trov1", "Work");
    view = page;
    canvas->theWorld = page;
    page->setCurrentPage(1);
    field = cast<qelFldText>(page->content().objects()->getBlindly(0));
    // A fatal assertion returns from fresh() alone. When it fires during SetUp, googletest skips
    // the test body.
    ASSERT_TRUE(field);
  }
  void focus(const Ref<uiEditor>& editor) { canvas->theEditor = editor; }
  bool key(const String& k) { return globTROV::keyDownSpecial(ev, k); }
  // The field's switches, in one comparable row.
  std::vector<Integer> state() const {
    // The expected rows depend on this order: slot 3 holds the look's number, and the last two
    // hold the value's lock and then the label's.
    return {field->dontShowLabel,
            field->hidden,
            field->sideLabel,
            field->decorationCode,
            field->dontQuestion,
            field->dontClip,
            field->valueEditor()->dontChange,
            field->labelEditor()->dontChange};
  }
};

TEST_F(AuthoringKeys, EachKeyActsOnTheFocusedFieldAndMarksTheDocumentChanged) {
  struct Case {
    const char* key;
    std::vector<Integer> expected;  // as state() reads them
  };
  // A new field has look 4, so the keys that set no look keep 4 in slot 3. "1" and "R" lock value
  // and label alike, while "2" locks the value alone.
  const Case cases[] = {
      {"3", {1, 0, 0, 4, 0, 0, 0, 0}}, {"5", {0, 1, 0, 4, 0, 0, 0, 0}}, {"6", {0, 0, 1, 4, 0, 0, 0, 0}},
      {"!", {0, 0, 0, 1, 0, 0, 0, 0}}, {"@", {0, 0, 0, 2, 0, 0, 0, 0}}, {"#", {0, 0, 0, 3, 0, 0, 0, 0}},
      {")", {0, 0, 0, 0, 0, 0, 0, 0}}, {"c", {0, 0, 0, 4, 1, 0, 0, 0}}, {"7", {0, 0, 0, 4, 0, 1, 0, 0}},
      {"1", {0, 0, 0, 4, 0, 0, 1, 1}}, {"R", {0, 0, 0, 4, 0, 0, 1, 1}}, {"2", {0, 0, 0, 4, 0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    // The rows assume a field no earlier key has touched: on a shared field the 1 that "3" leaves
    // in slot 0 could still stand when "5" is read.
    fresh();
    focus(field->valueEditor());
    page->needDecoration = false;
    EXPECT_TRUE(key(c.key)) << c.key;
    EXPECT_EQ(state(), c.expected) << c.key;
    EXPECT_TRUE(work->changed()) << c.key;
    // The switch marks the document as changed but leaves no undo text.
    EXPECT_EQ(undoText(), "") << c.key;
    // work outlives fresh(), so a mark left standing would let the next key pass the changed()
    // check without doing anything.
    work->hasChanged = false;
  }
}

TEST_F(AuthoringKeys, KeysOutsideTheTableOrWithoutATargetChangeNothing) {
  // Taken before the first key and compared once at the end, so a single comparison covers the
  // unknown keys as well as the ones without a target.
  const std::vector<Integer> before = state();
  EXPECT_FALSE(key("q"));
  EXPECT_FALSE(key(""));
  // A page object that is no field owns the focused editor.
  Ref<pageTest::Card> box = pageTest::card("box");
  page->contentObjectInsert(box, -1);
  Ref<uiTextEditor> boxText = pageTest::textEditor("abc");
  // resp names the editor's owner. Here that is a card, so the focus leads to an object that has
  // no field switches.
  boxText->resp = box;
  focus(boxText);
  // A key of the table is reported as handled even when it finds no target; false is kept for keys
  // outside the table.
  EXPECT_TRUE(key("5"));
  EXPECT_TRUE(key("$"));
  // No editor and two objects selected: no target either.
  focus(nullptr);
  page->selectAdd(field);
  page->selectAdd(cast<qelObject>(page->content().objects()->getBlindly(1)));
  EXPECT_TRUE(key("3"));
  EXPECT_EQ(state(), before);
  EXPECT_FALSE(work->changed());
  // With exactly one selected field the key acts on it.
  page->selectClear(ev);
  page->selectAdd(field);
  EXPECT_TRUE(key("3"));
  EXPECT_TRUE(field->dontShowLabel);
  EXPECT_TRUE(page->needDecoration);
}

TEST_F(AuthoringKeys, ALookKeyOnAFieldThatHasThatLookMarksNothing) {
  struct Case {
    const char* key;
    Integer had;
    bool changes;
  };
  // The first three start with the look their key sets, so nothing is marked. "@" on 1 moves the
  // look to 2, and ")" on 4 moves it to 0.
  for (const Case& c : {Case{"$", 4, false}, Case{")", 0, false}, Case{"!", 1, false}, Case{"@", 1, true},
                        Case{")", 4, true}}) {
    SCOPED_TRACE(std::string(c.key) + " on " + std::to_string(c.had));
    fresh();
    field->decorationCode = c.had;
    focus(field->valueEditor());
    work->hasChanged = false;
    EXPECT_TRUE(key(c.key));
    // A key's position in this string is its look number: ")" is 0, "!" is 1, "@" is 2, "#" is 3
    // and "$" is 4.
    EXPECT_EQ(field->decorationCode, Integer(String(")!@#$").find(c.key)));
    EXPECT_EQ(work->changed(), c.changes);
  }
}

TEST_F(AuthoringKeys, OneUnlocksALockedValueAndItsLabelTogether) {
  // The locks start out unequal on purpose. Flipping each by itself would leave the label locked,
  // whereas the result must be both open.
  field->valueEditor()->dontChange = true;
  field->labelEditor()->dontChange = false;
  focus(field->valueEditor());
  EXPECT_TRUE(key("1"));
  EXPECT_FALSE(field->valueEditor()->dontChange);
  EXPECT_FALSE(field->labelEditor()->dontChange);
}

TEST_F(AuthoringKeys, PlaceholdersAreSavedFromAndTakenBackIntoTheEditor) {
  Ref<uiTextEditor> value = cast<uiTextEditor>(field->valueEditor());
  ASSERT_TRUE(value);
  focus(value);
  // The beep counter runs on across tests, so only the difference from this starting value counts.
  const int beeps = Beep::count();
  EXPECT_TRUE(key("e"));  // no placeholder yet
  EXPECT_EQ(Beep::count(), beeps + 1);
  EXPECT_TRUE(key("x"));  // an empty editor
  EXPECT_EQ(Beep::count(), beeps + 2);
  EXPECT_FALSE(work->changed());
  value->changeSrcData("Your answer");
  EXPECT_TRUE(key("x"));
  EXPECT_EQ(value->text(), "");
  ASSERT_TRUE(value->explicText);
  // "x" moves the text: the editor is emptied and the placeholder holds it. "E" moves it back and
  // leaves the placeholder empty, without a further beep.
  EXPECT_EQ(value->explicText->tData, "Your answer");
  EXPECT_TRUE(work->changed());
  EXPECT_TRUE(key("E"));
  EXPECT_EQ(value->text(), "Your answer");
  EXPECT_EQ(value->explicText->tData, "");
  EXPECT_EQ(Beep::count(), beeps + 2);
}

TEST_F(AuthoringKeys, TheUnlockTwiceRestoresLocksAndHiddenFields) {
  // The unlock flag is static and not part of the page, so Restore holds it and starts it at
  // false.
  testSupport::Restore<bool> unlock{generalUtils::APPfullUnlockEdit, false};
  field->hidden = true;
  EXPECT_TRUE(key("0"));
  EXPECT_TRUE(generalUtils::APPfullUnlockEdit);
  // The page is laid out while unlocked, so the check of hidden below also covers a layout between
  // the two keys.
  page->recalcBounds();
  EXPECT_TRUE(key("0"));
  EXPECT_FALSE(generalUtils::APPfullUnlockEdit);
  EXPECT_TRUE(field->hidden);
  EXPECT_FALSE(work->changed());  // the unlock is the run's, not the document's
}

TEST_F(AuthoringKeys, TheDocumentBecomesAKnowledgeBaseAndBack) {
  EXPECT_TRUE(key("m"));
  EXPECT_TRUE(work->knowledgeBase);
  EXPECT_TRUE(work->changed());
  EXPECT_TRUE(key("N"));
  EXPECT_FALSE(work->knowledgeBase);
}

}  // namespace
