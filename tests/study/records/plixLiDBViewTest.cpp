// The card view: its construction and stack, pages and navigation, new records and fields with undo, record
// pages and card drawing, lookup, export, import and translation.

#include <gtest/gtest.h>

#include "canvas/btnTool.h"
#include "canvas/uiList.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelNote.h"
#include "graphics/bGraphics.h"
#include "platform/Encodings.h"
#include "platform/Strings.h"
#include "recordsSupport.h"
#include "store/pClassID.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/plixDecoratorPlain.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelDecorator.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

namespace {

// A card view whose template holds a Name and a Role field.
class templateCardView : public plixLiDBView {
 public:
  // Builds the one template by hand, Name first and Role last. Tests count on that order: taking
  // the last field off a record removes its Role, and a fresh record's content has uBound() 1.
  void initTemplate() override {
    auto rec = make<qelRecord>();
    for (const char* label : {"Name", "Role"}) {
      Ref<qelFldText> f = qelFldText::create();
      f->prepareNew("", globPlix::styLabel, "", globPlix::styOthers, 20, false);
      f->setLabel(label);
      rec->content->add(f);
    }
    // With this single entry, template 0 is the only one a new record can be made from; the
    // refusal test picks number 4 to have none.
    templates.push_back(rec);
  }
};

class CardView : public recordsTest::Records {
 protected:
  // Without an id the view gets a fresh identifier from the document's depot. Tests that reopen a
  // saved view pass the identifier read from the saved depot instead, so that the view finds what
  // was stored under it.
  Ref<templateCardView> build(const String& header = "", const Ref<ddID>& id = nullptr) {
    Ref<templateCardView> v = plixLiDBView::createLiDB<templateCardView>(id ? id : doc->depot->asIDsystem(),
                                                                         "Name", "Card ", "zon1", header);
    // The last view built becomes the fixture's view and the canvas's world, so a test that builds
    // two views ends with the second one there.
    view = v;
    canvas->theWorld = v;
    return v;
  }
  // A view over three records named Ann, Bob and Cy, shown on its index page.
  Ref<templateCardView> three() {
    Ref<templateCardView> v = build();
    // A new view already holds a record made from the template. It is taken out first so that Ann,
    // Bob and Cy stand at positions 0, 1 and 2, which the tests use as page numbers.
    v->stack->content->spList.clear();
    for (const char* n : {"Ann", "Bob", "Cy"}) {
      auto r = v->recordNew(nullptr, true);
      r->setValue("Name", n);
      v->newIDforObject(r);
      v->stack->content->add(r);
    }
    v->stack->setContainer(nullptr);
    v->showIndex();
    return v;
  }
  // Positions count from 0 and follow the stack's current order, so the same number can name
  // another record after an insertion or a removal.
  static Ref<qelRecord> rec(const Ref<plixLiDBView>& v, Integer i) {
    return cast<qelRecord>(v->stack->content->getBlindly(i));
  }
};

TEST_F(CardView, HeaderDecidesTheHeaderSpaceAndThePaperTop) {
  struct Case {
    String header;
    Integer space;
    double top;
  };
  // A header takes 28 units of header space and puts the paper's top 21 units further down (-240
  // to -219); the paper's width stays 580 in both cases.
  for (const Case& c : {Case{"", 0, -240}, Case{"Places", 28, -219}}) {
    Ref<templateCardView> v = build(c.header);
    EXPECT_EQ(v->headerSpace, c.space) << c.header;
    EXPECT_DOUBLE_EQ(v->paperZone->y(), c.top) << c.header;
    EXPECT_DOUBLE_EQ(v->paperZone->w(), 580);
  }
}

TEST_F(CardView, ANewViewMakesItsStackWithOneRecordAndShowsTheIndex) {
  Ref<templateCardView> v = build();
  ASSERT_TRUE(v->stack);
  EXPECT_EQ(v->stack->content->uBound(), 0);  // loadDefaultContent: one record from the first template
  // The index page has number -1 and no current record; record pages are numbered from 0.
  EXPECT_EQ(v->currentRecIndex(), -1);
  EXPECT_FALSE(v->currentRecord);
  EXPECT_EQ(v->decorator, v->stkDecorator);
  EXPECT_TRUE(v->needDecoration);
  // Same list object, not a copy: on the index page the view's content is the stack itself, and on
  // a record page it is that record's field list.
  EXPECT_EQ(v->content().objects(), v->stack->content);
  EXPECT_EQ(v->spriteVisible(0), v->stkDecorator);
  EXPECT_EQ(v->spriteVisible(1), v->navigators);
  Ref<plixDecoratorPlain> index = cast<plixDecoratorPlain>(v->stkDecorator);
  ASSERT_TRUE(index);
  EXPECT_EQ(index->margins->xi(), 30);
  EXPECT_EQ(index->margins->yi(), 46);
  EXPECT_TRUE(index->noLabels);
  // The stack's identifier is stored under the lower-case spelling, read back case-blind.
  ASSERT_TRUE(v->stuff->at("liDB-ID").objectAs<ddID>());
  EXPECT_EQ(v->stuff->at("LiDB-ID").objectAs<ddID>()->no, v->stack->pID()->no);
}

TEST_F(CardView, AfterASaveTheViewFindsTheSameStackRecordsAndValues) {
  Ref<templateCardView> v = build("Places");
  rec(v, 0)->setValue("Name", "Ann");
  v->addNewRecord(ev, true);
  // Only the numbers carry over to the reopened depot, where the identifiers are new objects, so
  // both are noted before the save.
  const Integer viewNo = v->pID();
  const Integer stackNo = v->stack->pID()->no;
  // A record page is shown at the save on purpose: the view's content is then Ann's fields, which
  // gives the last check of this test something to catch.
  v->showRecord(0);
  reopened = storedValues::storeOf(storedValues::fileOf(doc->depot));
  Ref<templateCardView> again = build("Places", reopened->toID(Variant(viewNo)));
  EXPECT_EQ(again->stack->pID()->no, stackNo);
  ASSERT_EQ(again->stack->content->uBound(), 1);
  EXPECT_EQ(rec(again, 0)->value("Name"), "Ann");
  // The name given by addNewRecord is the prefix passed in build() followed by the record's place
  // counted from 1: "Card " and 2 for the second record.
  EXPECT_EQ(rec(again, 1)->value("Name"), "Card 2");
  // The view's own content list is not refilled from the fields shown at the save.
  EXPECT_EQ(recordsTest::Records::listed(reopened, viewNo).size(), 0u);
}

TEST_F(CardView, AStoredIdentifierThatNamesNoStackGetsANewStack) {
  struct Case {
    const char* what;
    bool self;
  };
  for (const Case& c : {Case{"another object", false}, Case{"the view itself", true}}) {
    recordsTest::Traces traces;
    Ref<ddID> viewID = doc->depot->asIDsystem();
    Ref<qelRecord> other = record({});
    auto bag = make<ddStuff>();
    bag->setGather(viewID);
    // Plants the wrong identifier before the view exists, because the view looks for its stack
    // while it is being created. One case names an ordinary record, the other the view's own
    // identifier.
    bag->setAt("LiDB-ID", Variant(c.self ? viewID : other->privID));
    Ref<templateCardView> v = build("", viewID);
    ASSERT_TRUE(v->stack) << c.what;
    EXPECT_NE(v->stack->pID()->no, other->pID()->no) << c.what;
    EXPECT_NE(v->stack->pID()->no, viewID->no) << c.what;
    EXPECT_EQ(v->stack->content->uBound(), 0) << c.what;
    EXPECT_FALSE(traces.lines().empty()) << c.what;
    // The replacement must also be stored: a second opening from the saved data has to find the
    // new stack rather than meet the wrong identifier again and make yet another.
    Ref<ddDepot> saved = storedValues::storeOf(storedValues::fileOf(doc->depot));
    ASSERT_TRUE(saved) << c.what;
    Ref<templateCardView> again = build("", saved->toID(Variant(viewID->no)));
    EXPECT_EQ(again->stack->pID()->no, v->stack->pID()->no) << c.what;
  }
}

TEST_F(CardView, PageNumbersShowTheirPages) {
  Ref<templateCardView> v = three();
  v->showRecord(1);
  // With page 1 shown, -999 leaves the page as it is, while another negative number such as -5
  // goes to the index.
  v->setCurrentPage(-999);
  EXPECT_EQ(v->currentPage(), 1);
  v->setCurrentPage(-5);
  EXPECT_EQ(v->currentPage(), -1);
  EXPECT_EQ(v->decorator, v->stkDecorator);
  v->setCurrentPage(0);
  EXPECT_EQ(v->currentRecord, rec(v, 0));
  EXPECT_EQ(v->content().objects(), rec(v, 0)->content);
  // Three records give pages 0 to 2, so 3 is past the end and leads to the index. showRecord with
  // a number behaves differently and stops at the nearest record.
  v->setCurrentPage(3);
  EXPECT_EQ(v->currentPage(), -1);
  // The page already shown: nothing changes, the selection stays.
  v->setCurrentPage(2);
  v->selectAdd(cast<qelObject>(v->content().objects()->getBlindly(0)));
  // Cleared by hand so that a new layout request would show. The selection's uBound() of 0 below
  // means the one selected field is still there.
  v->needDecoration = false;
  v->setCurrentPage(2);
  EXPECT_FALSE(v->needDecoration);
  EXPECT_EQ(v->content().selection->uBound(), 0);
}

TEST_F(CardView, ShowRecordByNumberKeepsWithinTheStack) {
  Ref<templateCardView> v = three();
  struct Case {
    Integer asked, shown;
  };
  // Numbers outside the stack are brought to its nearest end: -5 becomes 0 and 10 becomes 2, the
  // last of three.
  for (const Case& c : {Case{-5, 0}, Case{10, 2}, Case{1, 1}}) {
    v->showRecord(c.asked);
    EXPECT_EQ(v->currentRecIndex(), c.shown) << c.asked;
    EXPECT_EQ(v->currentRecord, rec(v, c.shown)) << c.asked;
  }
  // The content is the record's own list.
  auto extra = texts({{"Extra", "x"}})[0];
  v->contentObjectInsert(extra, -1);
  EXPECT_GE(rec(v, 1)->content->has(extra), 0);
  // With the stack emptied there is no nearest record, so asking for record 0 ends on the index
  // page.
  v->stack->content->spList.clear();
  v->showRecord(0);
  EXPECT_EQ(v->currentRecIndex(), -1);
  EXPECT_EQ(v->decorator, v->stkDecorator);
}

TEST_F(CardView, NewRecordsAreNamedMovedToAndUndoneAsOneStep) {
  Ref<templateCardView> v = three();
  v->stack->content->spList.pop_back();  // two records
  v->showRecord(0);
  v->addNewRecord(ev, true);
  EXPECT_EQ(v->stack->content->uBound(), 2);
  EXPECT_EQ(rec(v, 2)->value("Name"), "Card 3");
  EXPECT_EQ(v->currentRecord, rec(v, 2));
  EXPECT_EQ(v->lastRecordAdded, rec(v, 2));
  EXPECT_EQ(undoText(), generalUtils::MU("undoNewRec"));
  undo();
  EXPECT_EQ(v->stack->content->uBound(), 1);
  // One undo takes back both the added record and the move to it: the page shown before, record 0,
  // returns together with its own field list.
  EXPECT_EQ(v->currentRecord, rec(v, 0));
  EXPECT_EQ(v->content().objects(), rec(v, 0)->content);
  redo();
  ASSERT_EQ(v->stack->content->uBound(), 2);
  EXPECT_EQ(rec(v, 2)->value("Name"), "Card 3");
  // Record 0 was on show when the redo started; its two fields must still be its own, not replaced
  // by the content of the record brought back.
  EXPECT_EQ(rec(v, 0)->content->uBound(), 1);
  undo();
  // On the index page the view stays there.
  v->showIndex();
  v->addNewRecord(ev, true);
  EXPECT_EQ(v->currentRecIndex(), -1);
  EXPECT_EQ(v->stack->content->uBound(), 2);
  undo();
  EXPECT_EQ(v->stack->content->uBound(), 1);
  EXPECT_EQ(v->content().objects(), v->stack->content);
}

TEST_F(CardView, ANewRecordWithoutATemplateIsRefused) {
  Ref<templateCardView> v = three();
  // Only template 0 exists, so number 4 finds nothing. The refusal costs one beep and leaves the
  // records and the undo text untouched.
  v->currentTemplate = 4;
  const String before = undoText();
  const Integer beeps = Beep::count();
  v->addNewRecord(ev, true);
  EXPECT_EQ(v->stack->content->uBound(), 2);
  EXPECT_EQ(undoText(), before);
  EXPECT_EQ(Beep::count(), beeps + 1);
}

TEST_F(CardView, ANewFieldTakesTheFocusAndIsUndoneAsOneStep) {
  Ref<templateCardView> v = three();
  v->showRecord(1);
  v->addNewField(ev);
  ASSERT_EQ(rec(v, 1)->content->uBound(), 2);
  // The template's two fields hold positions 0 and 1, so the new field is at 2, the end of the
  // shown record.
  Ref<qelFldText> f = cast<qelFldText>(rec(v, 1)->content->getBlindly(2));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->label(), generalUtils::MU("tplLABEL"));
  EXPECT_EQ(f->container(), rec(v, 1));
  EXPECT_TRUE(canvas->theEditor);
  EXPECT_EQ(undoText(), generalUtils::MU("undoNewFld"));
  undo();
  EXPECT_EQ(rec(v, 1)->content->uBound(), 1);
}

TEST_F(CardView, SharedButtonsServeEveryListPageOfTheWindow) {
  // Set before either view makes its buttons, since the two views are expected to end up with the
  // very same button objects.
  canvas->theInterface = make<qelInterface>();
  Ref<templateCardView> a = three();
  Ref<templateCardView> b = build();
  ASSERT_TRUE(a->createMyButtons(ev));
  ASSERT_TRUE(b->createMyButtons(ev));
  EXPECT_EQ(a->myButtons, b->myButtons);
  EXPECT_EQ(a->btnAddField, b->btnAddField);
  ASSERT_TRUE(a->btnAddField);
  EXPECT_EQ(a->btnAddField->kind, "ico NEWFIELD");
  a->showRecord(0);
  // As the button is shared, its state follows whichever view changed page last: a record page in
  // one view enables it for both, and the index in the other disables it for both.
  EXPECT_FALSE(b->btnAddField->inactif);
  b->showIndex();
  EXPECT_TRUE(a->btnAddField->inactif);
  canvas->theInterface = nullptr;
}

TEST_F(CardView, LookupFindsFieldsAndTheirRecords) {
  Ref<templateCardView> v = three();
  // The label is matched without regard to case, and on the index page the search reaches into the
  // records, the first match being Ann's field in record 0.
  Ref<qelField> name = v->findField("name");
  ASSERT_TRUE(name);
  EXPECT_EQ(v->findRecordIndex(name), 0);
  Ref<qelField> third = rec(v, 2)->findField("Role");
  EXPECT_EQ(v->findRecordIndex(third), 2);
  EXPECT_EQ(v->findRecord(third), rec(v, 2));
  // Same label and value as Ann's field but belonging to no record: the record lookup goes by the
  // field object itself, not by its text.
  Ref<qelField> foreign = texts({{"Name", "Ann"}})[0];
  EXPECT_EQ(v->findRecordIndex(foreign), -1);
  EXPECT_FALSE(v->findRecord(foreign));
  EXPECT_EQ(v->findFieldValue("Name"), "Ann");
}

TEST_F(CardView, TheFactoryMakesStacksRecordsFieldsAndNotes) {
  Ref<templateCardView> v = three();
  Ref<qelRecord> r = cast<qelRecord>(v->newAnyObject(make<pClassID>("mrec")));
  ASSERT_TRUE(r);
  // The record holds its view through a weak reference, hence the lock(); a record from the
  // factory is already tied to the view that made it.
  EXPECT_EQ(r->myView.lock(), v);
  EXPECT_TRUE(cast<qelFldText>(v->newAnyObject(make<pClassID>("mFLD"))));
  EXPECT_TRUE(cast<qelNote>(v->newAnyObject(make<pClassID>("vNOT"))));
  EXPECT_FALSE(v->newAnyObject(make<pClassID>("zzzz")));
}

TEST_F(CardView, PageNamesDropAPluralEnding) {
  Ref<templateCardView> v = three();
  // Adds two records to the three, so that page 4 exists; otherwise showRecord would stop at page
  // 2 and the "Box" case would read another number.
  for (int i = 0; i < 2; ++i) v->addNewRecord(ev, false);
  struct Case {
    String name;
    Integer page;
    String expected;
  };
  // On a record page the name loses a final s or x in either case and gains the page number plus
  // one: "Box" on page 4 gives "Bo 5". An empty name leaves just the space and number, and the
  // index keeps the name whole.
  for (const Case& c : {Case{"Places", -1, "Places"}, Case{"Places", 0, "Place 1"}, Case{"Box", 4, "Bo 5"},
                        Case{"CARDS", 1, "CARD 2"}, Case{"", 2, " 3"}}) {
    v->setNameOfView(c.name);
    if (c.page < 0)
      v->showIndex();
    else
      v->showRecord(c.page);
    EXPECT_EQ(v->nameOfView(), c.expected) << c.name << " " << c.page;
  }
}

TEST_F(CardView, TextExportOfARecordPageAndOfTheIndex) {
  Ref<templateCardView> v = three();
  const String eol = EndOfLine();
  Ref<qelRecord> r = rec(v, 0);
  r->setValue("Role", "Hero");
  // The picture field adds no line to the expected text of the record page.
  r->content->add(newPictureField("Pic", filled(4, 4, Color(0xFF0000))));
  v->showRecord(0);
  const String header = v->makeExportTXTHeader(ev);
  EXPECT_EQ(v->exportAsTXT(ev), header + "Name\tAnn" + eol + "Role\tHero" + eol);
  // A return inside a value starts a new line with an empty label column: "a\rb" gives "Role",
  // tab, "a", then tab, "b".
  r->setValue("Role", "a\rb");
  EXPECT_EQ(v->exportAsTXT(ev), header + "Name\tAnn" + eol + "Role\ta" + eol + "\tb" + eol);
  // The index: every cell followed by a tab, a record without the column's field an empty cell.
  v->heads = {"Name", "Role"};
  v->cols = {200, 1};
  rec(v, 1)->setValue("Role", "Élan");
  // Takes Role off Cy's record, so its row is "Cy", a tab, then an empty cell with its own tab.
  rec(v, 2)->content->spList.pop_back();
  v->showIndex();
  const String text = v->exportAsTXT(ev);  // UTF-8, encoded by the file writer
  const String expected = v->makeExportTXTHeader(ev) + "Name\tRole\t" + eol + "Ann\ta" + eol + "\tb\t" + eol +
                          "Bob\tÉlan\t" + eol + "Cy\t\t" + eol;
  EXPECT_EQ(text, expected);
  // The exported text is UTF-8, where É begins with the byte C3. In Mac Roman it is the single
  // byte 83, so after the conversion no C3 may remain.
  const String bytes = Encodings::utf8ToMacRoman(text);
  EXPECT_NE(bytes.find("Bob\t\x83lan\t"), String::npos);
  EXPECT_EQ(bytes.find("\xC3"), String::npos);
}

TEST_F(CardView, AFrenchCardExportedAsTextReadsBackAsUtf8) {
  Ref<templateCardView> v = three();
  // The Chinese characters have no place in Mac Roman, so only a file written as UTF-8 can give
  // this value back whole.
  rec(v, 0)->setValue("Role", "Élève œ «citation» 中文");
  v->showRecord(0);
  ScriptedDialogs dialogs;
  testSupport::RecordedOpener opener;
  auto file = make<FolderItem>(testSupport::makeTempFolder("card") + "/card.txt");
  dialogs->files = {file};
  ASSERT_TRUE(docManagement::ExportIntoFileTXT(ev, v, false));
  const String bytes = testSupport::readBytes(file);
  EXPECT_TRUE(Encodings::isValidUTF8(bytes));
  EXPECT_NE(bytes.find("Role\t\xC3\x89l\xC3\xA8ve \xC5\x93 \xC2\xAB"
                       "citation\xC2\xBB \xE4\xB8\xAD\xE6\x96\x87" +
                       EndOfLine()),
            String::npos)
      << bytes;
  EXPECT_EQ(bytes, v->exportAsTXT(ev));
}

TEST_F(CardView, ImportAppendsCopiesWithNewIdentifiers) {
  Ref<templateCardView> source = three();
  Ref<templateCardView> v = build();
  // uBound() is the last position, so one is added to get a count. Here it is 1: the first import
  // fills positions 1 to 3 and the second 4 to 6.
  const Integer before = v->stack->content->uBound() + 1;
  Ref<qelRecord> first = rec(v, 0);
  // The source as another file gives it.
  Ref<ddDepot> other = storedValues::storeOf(storedValues::fileOf(doc->depot));
  auto bag = make<ddStuff>();
  bag->setGather(other->toID(Variant(source->pID())));
  v->importStuff(bag);
  v->importStuff(bag);
  ASSERT_EQ(v->stack->content->uBound() + 1, before + 6);
  EXPECT_EQ(rec(v, 0), first);
  EXPECT_EQ(rec(v, before)->value("Name"), "Ann");
  EXPECT_EQ(rec(v, before + 3)->value("Name"), "Ann");
  EXPECT_NE(rec(v, before)->pID()->no, rec(source, 0)->pID()->no);
  EXPECT_NE(rec(v, before)->pID()->no, rec(v, before + 3)->pID()->no);
  // A record listed twice by the source is copied once per listing.
  Ref<templateCardView> twice = three();
  // Saved again because the earlier copy was taken before this view existed.
  Ref<ddDepot> third = storedValues::storeOf(storedValues::fileOf(doc->depot));
  auto stackBag = make<ddStuff>();
  stackBag->setGather(third->toID(Variant(twice->stack->pID()->no)));
  // Appends Ann's number to the stored list itself, giving four entries for three records. The
  // import starts at position 7, so 7 and 10 must be two separate copies of Ann.
  stackBag->at("CONTENT").objectAs<ddArray>()->append(rec(twice, 0)->pID()->no);
  auto twiceBag = make<ddStuff>();
  twiceBag->setGather(third->toID(Variant(twice->pID())));
  ASSERT_EQ(recordsTest::Records::listed(third, twice->stack->pID()->no).size(), 4u);
  const Integer count = v->stack->content->uBound() + 1;
  v->importStuff(twiceBag);
  ASSERT_EQ(v->stack->content->uBound() + 1, count + 4);
  EXPECT_EQ(rec(v, count + 3)->value("Name"), "Ann");
  EXPECT_NE(rec(v, count + 3), rec(v, count));
  // A bag without a stack identifier imports nothing.
  auto empty = make<ddStuff>();
  empty->setGather(doc->depot->asIDsystem());
  v->importStuff(empty);
  EXPECT_EQ(v->stack->content->uBound() + 1, count + 4);
}

TEST_F(CardView, TranslationReplacesLabelsThatAreMessageTexts) {
  generalUtils::MUdef("tstLieu", "Place", "Lieu");
  // The target text of this message is empty, so the label "Rien" must stay rather than become
  // blank.
  generalUtils::MUdef("tstVide", "", "Rien");
  Ref<templateCardView> v = three();
  Ref<qelRecord> r = rec(v, 0);
  r->content->spList.clear();
  for (const auto& f : texts({{"Lieu", ""}, {"Bizarre", ""}, {"Rien", ""}})) r->content->add(f);
  // Goes from the second text of each message to the first: "Lieu" becomes "Place" and the field's
  // tag takes the message key. "Bizarre" matches no message and keeps both its label and its empty
  // tag.
  v->translateContent(1, 0);
  EXPECT_EQ(recordsTest::Records::labels(r->content), (std::vector<String>{"Place", "Bizarre", "Rien"}));
  EXPECT_EQ(cast<qelField>(r->content->getBlindly(0))->myTag->text, "tstLieu");
  EXPECT_EQ(cast<qelField>(r->content->getBlindly(1))->myTag->text, "");
}

TEST_F(CardView, BoundsReachNotesButNotFields) {
  Ref<templateCardView> v = three();
  v->showRecord(0);
  v->recalcBounds();
  EXPECT_DOUBLE_EQ(v->bounds->w(), v->paperZone->w());
  EXPECT_DOUBLE_EQ(v->bounds->x(), v->paperZone->x());
  // Placed at 600, beyond the 580-wide paper, so the bounds have to grow past it; with fields
  // alone they kept the paper's left edge and width.
  Ref<qelNote> note = v->noteCreate(ev, 600, 0);
  v->contentObjectInsert(note, -1);
  v->recalcBounds();
  EXPECT_GT(v->bounds->x() + v->bounds->w(), 600);
  EXPECT_EQ(v->palette(), v->palette());
  // Once the kept palette is dropped, palette() gets it again from the zone name given to build(),
  // "zon1".
  v->colorPalette = nullptr;
  EXPECT_EQ(v->palette(), LiDB::newLiDBcolorPalette("zon1"));
}

}  // namespace

namespace {

TEST_F(CardView, TheCurrentPageFollowsTheRecordsPlaceAndChangesAskForALayout) {
  Ref<templateCardView> v = three();
  v->showRecord(1);
  Ref<qelRecord> shown = v->currentRecord;
  // Removing Ann puts Bob at 0, and the two insertions then push him to 2. The page number is
  // found from the record's place in the stack, so it moves while the shown record stays the same.
  v->stack->content->spList.erase(v->stack->content->spList.begin());
  EXPECT_EQ(v->currentPage(), 0);
  v->stack->content->spList.insert(v->stack->content->spList.begin(), v->recordNew(nullptr, true));
  v->stack->content->spList.insert(v->stack->content->spList.begin(), v->recordNew(nullptr, true));
  EXPECT_EQ(v->currentPage(), 2);
  EXPECT_EQ(v->currentRecord, shown);
  v->needDecoration = false;
  v->internalChange(ev, Variant());
  EXPECT_TRUE(v->needDecoration);
  v->showIndex();
  EXPECT_EQ(v->currentPage(), -1);
}

}  // namespace
