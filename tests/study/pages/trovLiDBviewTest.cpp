// The study layer's list-database page: record pages only, field moves by the arrow keys with undo, new
// fields with placeholders, the page name and a damaged stack.

#include <gtest/gtest.h>

#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/textMetrics.h"
#include "platform/Strings.h"
#include "study/records/qelFldChoice.h"
#include "study/records/qelFldImage.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"
#include "workPageSupport.h"

namespace {

// The fixture keeps in `page` the page last built, and press() and order() act on that one. A test
// builds a page, fills it with show(), sends keys and reads the list back.
class StudyListPage : public workPageTest::WorkPages {
 protected:
  Ref<trovLiDBview> page;

  // Without an ID the page is made on the depot's own ID system; a test that reopens a store
  // passes the saved page's ID instead.
  Ref<trovLiDBview> build(const Ref<ddID>& id = nullptr) {
    page = trovLiDBview::create(id ? id : work->depot->asIDsystem(), work, "trov1", "");
    view = page;
    canvas->theWorld = page;
    return page;
  }
  // A shown record of objects named by letters: T a text field, C a check box, P a picture field, N a
  // page object that is no field; the letter after the kind is its name ("TA", "PB").
  std::vector<Ref<qelObject>> show(const std::vector<String>& items) {
    auto rec = make<qelRecord>();
    std::vector<Ref<qelObject>> out;
    for (const String& item : items) {
      const String kind = Left(item, 1);
      // Mid counts from 1, so "TA" splits into the kind "T" and the name "A".
      const String name = Mid(item, 2);
      Ref<qelObject> o;
      if (kind == "T") o = newField("", "");
      if (kind == "C") o = newCheckBox("", "");
      if (kind == "P") o = newPictureField("", nullptr);
      // For an N item no object exists yet, so the cast gives null and the label is skipped; its
      // name goes to the card made next.
      if (Ref<qelField> f = cast<qelField>(o)) f->setLabel(name);
      if (kind == "N") o = pageTest::card(name);
      rec->content->add(o);
      out.push_back(o);
    }
    // The record gets its ID, joins the stack and is then shown. The returned objects stand in the
    // order of the items, so index i in a test means items[i].
    page->newIDforObject(rec);
    page->stack->content->add(rec);
    page->showRecord(rec);
    return out;
  }
  // Reads the page's content list, not the record, so it tells what is shown. Fields give their
  // label and cards their name.
  std::vector<String> order() const {
    std::vector<String> out;
    for (const Ref<uiSprite>& s : page->content().objects()->spList) {
      if (Ref<qelField> f = cast<qelField>(s)) out.push_back(f->label());
      if (Ref<pageTest::Card> c = cast<pageTest::Card>(s)) out.push_back(c->name);
    }
    return out;
  }
  bool press(Integer code) { return page->keyDown(ev, Chr(code)); }
};

TEST_F(StudyListPage, ArrowKeysMoveTheSelectedFieldsAmongFieldsOfTheirKind) {
  struct Case {
    const char* what;
    std::vector<String> items;
    std::vector<size_t> selected;
    Integer key;
    std::vector<String> expected;
  };
  // A field goes in front of the nearest field in its way and does not swap with it: in A, P, B
  // the B passes the picture and A, giving B, A, P. Text fields and check boxes pass each other.
  // With A and B both selected, A is already first and stays, and B still moves above it, giving
  // B, A, C. A note is no field and keeps its place even when selected.
  const Case cases[] = {
      {"up", {"TA", "TB", "TC"}, {1}, 30, {"B", "A", "C"}},
      {"down", {"TA", "TB", "TC"}, {1}, 31, {"A", "C", "B"}},
      {"over a picture", {"TA", "PP", "TB"}, {2}, 30, {"B", "A", "P"}},
      {"first stays", {"TA", "TB", "TC"}, {0, 1}, 30, {"B", "A", "C"}},
      {"two up", {"TA", "TB", "TC"}, {1, 2}, 30, {"B", "C", "A"}},
      {"check box", {"TA", "CX", "TB"}, {1}, 30, {"X", "A", "B"}},
      {"note stays", {"TA", "NN", "TB"}, {1, 2}, 30, {"B", "A", "N"}},
      {"last down", {"TA", "TB"}, {1}, 31, {"A", "B"}},
  };
  for (const Case& c : cases) {
    // A new page for each case keeps the selection and order of the last one out of it.
    build();
    const std::vector<Ref<qelObject>> objs = show(c.items);
    for (size_t i : c.selected) page->selectAdd(objs[i]);
    // The key counts as handled even where nothing can move, as in "last down".
    EXPECT_TRUE(press(c.key)) << c.what;
    EXPECT_EQ(order(), c.expected) << c.what;
  }
}

TEST_F(StudyListPage, EachPressIsOneUndoStepAndAMoveOfNothingRecordsNothing) {
  build();
  const std::vector<Ref<qelObject>> objs = show({"TA", "TB", "TC", "PP"});
  // Nothing selected, then a lone picture that cannot move: no step, the changed mark left alone.
  EXPECT_TRUE(press(30));
  page->selectAdd(objs[3]);
  EXPECT_TRUE(press(30));
  EXPECT_EQ(undoText(), "");
  EXPECT_FALSE(work->changed());
  // selectAdd() adds to the selection, so the picture must be dropped before C is chosen.
  page->selectClear(ev);
  page->selectAdd(objs[2]);
  // The presses give A, C, B, P and then C, A, B, P; a single undo must go back to the first of
  // these, not to the start.
  press(30);
  press(30);
  EXPECT_EQ(order(), (std::vector<String>{"C", "A", "B", "P"}));
  EXPECT_EQ(undoText(), "Move 1 Object(s)");
  EXPECT_TRUE(work->changed());
  undo();
  EXPECT_EQ(order(), (std::vector<String>{"A", "C", "B", "P"}));
  EXPECT_TRUE(page->needDecoration);
  // The record keeps the order: its list is the page's content.
  EXPECT_EQ(page->currentRecord->content, page->content().objects());
}

TEST_F(StudyListPage, OtherKeysGoToTheViewBase) {
  build();
  const std::vector<Ref<qelObject>> objs = show({"TA", "TB"});
  page->selectAdd(objs[1]);
  // B is selected and could move up, so a letter wrongly taken for a move would show in the order
  // or the undo text.
  page->keyDown(ev, "q");
  EXPECT_EQ(order(), (std::vector<String>{"A", "B"}));
  EXPECT_EQ(undoText(), "");
}

TEST_F(StudyListPage, ANewFieldHasAnEmptyLabelAndPlaceholdersInTheLanguage) {
  for (Integer language : {0, 1}) {
    // The language has to be set before the field is made, since the placeholders are expected to
    // follow it.
    testSupport::Restore<Integer> lang{generalUtils::theApplicationLanguage, language};
    build();
    Ref<qelFldText> f = page->addCreateNewField();
    ASSERT_TRUE(f && f->myLabel && f->myValue);
    EXPECT_EQ(f->label(), "");
    EXPECT_EQ(f->value(), "");
    EXPECT_EQ(f->myTag ? f->myTag->text : String(), "");
    // The placeholder sits in explicText, apart from the text itself, which is why label() and
    // value() stay empty.
    ASSERT_TRUE(f->myLabel->explicText && f->myValue->explicText);
    EXPECT_EQ(f->myLabel->explicText->tData, language ? "Champ" : "Field");
    EXPECT_EQ(f->myValue->explicText->tData, language ? "Contenu" : "Content");
    EXPECT_EQ(f->myLabel->explicText->tSize, 12);
    EXPECT_TRUE(f->pID());
  }
}

TEST_F(StudyListPage, ThePageShowsRecordsOnlyAndKeepsItsNameAndNoHeaderSpace) {
  build();
  show({"TA"});
  show({"TB"});
  page->PRIVnameOfView = "Places";
  page->showRecord(Integer(1));
  EXPECT_EQ(page->nameOfView(), "Places");
  EXPECT_EQ(page->headerSpace, 0);
  EXPECT_FALSE(page->stkDecorator);
  // Indexes start at 0, and a field that is not in the list gives -1.
  EXPECT_EQ(page->getFieldIndex(cast<qelField>(page->content().objects()->getBlindly(0)),
                                page->content().objects()),
            0);
  EXPECT_EQ(page->getFieldIndex(newField("x", ""), page->content().objects()), -1);
}

TEST_F(StudyListPage, AStackWhoseFirstItemIsNoRecordLeavesThePageEmptyAndSavesSoundly) {
  // Created before the pages, so that the lines traced while the damaged page is built are caught.
  recordsTest::Traces traces;
  build();
  EXPECT_FALSE(page->currentRecord);  // an empty template list: no record at all
  // A damaged store: the stack's first item is a text field.
  Ref<qelFldText> stray = newField("Stray", "x");
  page->stack->content->add(stray);
  page->stack->setContainer(nullptr);
  // The number is all that is needed to find the same page in the reopened store.
  const Integer viewNo = page->pID();
  reopened = storedValues::storeOf(storedValues::fileOf(work->depot));
  ASSERT_TRUE(reopened);
  build(reopened->toID(Variant(viewNo)));
  EXPECT_FALSE(page->currentRecord);
  EXPECT_EQ(page->currentRecIndex(), -1);
  EXPECT_EQ(page->content().objects()->uBound(), -1);
  // With no record to work on, the arrow key must still be answered as handled.
  EXPECT_TRUE(press(30));
  bool traced = false;
  for (const String& l : traces.lines()) traced = traced || l.find("= NIL") != String::npos;
  EXPECT_TRUE(traced);
  // The store must still be writable and readable after the bad stack was opened.
  EXPECT_TRUE(storedValues::storeOf(storedValues::fileOf(reopened)));
}

}  // namespace
