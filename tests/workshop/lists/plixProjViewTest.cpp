// The story project card: its four template records, its tabs, the refused index page, the target field
// it tells its document, the shared template and toolbar, a damaged stack, and the story texts that the
// document and the text-export header read from it.

#include <gtest/gtest.h>

#include <algorithm>

#include "canvas/btnTool.h"
#include "canvas/theTools.h"
#include "foundation/generalUtils.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelNote.h"
#include "platform/Dictionary.h"
#include "platform/Strings.h"
#include "store/ddFIleUtils.h"
#include "store/pClassID.h"
#include "study/document/workshopPages.h"
#include "study/records/plixDecoratorPlain.h"
#include "study/records/plixLiDBnavigator.h"
#include "study/records/qelFldImage.h"
#include "study/records/qelFldText.h"
#include "study/records/recordsSupport.h"
#include "support/builtFaceLibrary.h"
#include "tools/qelToolUtils.h"
#include "workshop/draw/btnMagicHat.h"
#include "workshop/lists/projSupport.h"
#include "workshop/workshopSupport.h"

namespace {

using projTest::cardWindow;
using projTest::ProjectCard;

// One expected field: the record it stands in, its label key, whether it holds a picture, and
// whether both its label and its clipping are locked.
struct projFieldCase {
  Integer record;
  const char* key;
  bool picture;
  bool locked;
};
// The rows of a record stand in the order of its fields, because the test finds a field by
// counting the rows seen so far. There are 8, 7, 4 and 4 of them. The last of record 0, tplMire at
// index 7, is the field the document uses as its target.
const projFieldCase projFields[] = {
    {0, "tplTit", false, true},     {0, "tplSuj", false, true},      {0, "tplTypReci", false, false},
    {0, "tplIntent", false, false}, {0, "tplDest", false, false},    {0, "tplAbs", false, true},
    {0, "tplIMA1", true, true},     {0, "tplMire", false, true},     {1, "tplNom", false, true},
    {1, "tplAge", false, false},    {1, "tplGrp", false, false},     {1, "tplEcol", false, false},
    {1, "tplBio", false, false},    {1, "tplAutres", false, false},  {1, "tplIMA3", true, false},
    {2, "tplDate", false, true},    {2, "tplConsExi", false, false}, {2, "tplCompHab", false, false},
    {2, "tplpub", false, false},    {3, "tpl4a", false, false},      {3, "tpl4b", false, false},
    {3, "tpl4c", false, false},     {3, "tpl4d", false, false},
};
const char* const projTabKeys[] = {"tplRecit", "tplAut", "tplObjectif", "tpl4Tit"};

// A chrome whose toolbar is 40 high.
class projLookChrome : public qelInterface {
 public:
  Integer topPanelHeight() const override { return 40; }
};

// Gives the tab at a place in the row; its navigator is the number of the record it leads to.
Ref<plixLiDBnavigator> projTabOf(const Ref<plixProjView>& card, Integer i) {
  return cast<plixLiDBnavigator>(card->navigators->getBlindly(i));
}

TEST_F(ProjectCard, ANewCardHoldsFourRecordsOfTheTemplateAndShowsTheFirst) {
  Ref<plixProjView> card = one->card();
  ASSERT_EQ(card->stack->content->uBound(), 3);
  // One counter for each record: every row takes the next field of its record, and after the
  // increase, the count less 1 is the same place in the template.
  Integer seen[4] = {0, 0, 0, 0};
  for (const projFieldCase& c : projFields) {
    SCOPED_TRACE(c.key);
    Ref<qelField> f = fieldOf(one->record(c.record), seen[c.record]++);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->label(), c.key);
    EXPECT_EQ(cast<qelFldImage>(f) != nullptr, c.picture);
    EXPECT_EQ(cast<qelFldText>(f) != nullptr, !c.picture);
    EXPECT_EQ(f->dontEdit, c.locked);
    EXPECT_EQ(f->dontClip, c.locked);
    EXPECT_EQ(f->value(), "");
    // Every field of the card is stored, a copy of its template field.
    EXPECT_TRUE(f->privID);
    EXPECT_NE(f, fieldOf(globTemplates::projView[size_t(c.record)], seen[c.record] - 1));
  }
  // The loop finds missing or misplaced fields but would pass over extra ones, so the sizes are
  // compared as well.
  const Integer sizes[] = {8, 7, 4, 4};
  for (Integer r = 0; r < 4; ++r) EXPECT_EQ(one->record(r)->content->uBound() + 1, sizes[r]) << r;
  EXPECT_EQ(card->templates, globTemplates::projView);
  // Record 0 on its card; no index page and no index decorator.
  EXPECT_EQ(card->currentRecord, one->record(0));
  // The page shows the record's own list of fields and not a copy, so a change to the one is a
  // change to the other.
  EXPECT_EQ(card->content().objects(), one->record(0)->content);
  EXPECT_EQ(card->decorator, card->recDecorator);
  EXPECT_TRUE(cast<plixDecoratorPlain>(card->recDecorator));
  EXPECT_FALSE(card->stkDecorator);
  EXPECT_FALSE(card->btnAddField);
  EXPECT_EQ(card->headerText, generalUtils::MU("zon1"));
}

TEST_F(ProjectCard, FourTabsLeadToTheirRecordsAndNoneToAnIndex) {
  Ref<plixProjView> card = one->card();
  ASSERT_EQ(card->navigators->uBound(), 3);
  for (Integer i = 0; i < 4; ++i) {
    EXPECT_EQ(projTabOf(card, i)->name, projTabKeys[i]);
    EXPECT_EQ(projTabOf(card, i)->navigator, i);
  }
  // The order is mixed, so that every step changes the record and goes backward as well as
  // forward.
  for (Integer i : {2, 3, 1, 0}) {
    card->actionNavig(one->ev, projTabOf(card, i), projTabOf(card, i)->navigator);
    EXPECT_EQ(card->currentRecord, one->record(i)) << i;
    EXPECT_EQ(card->currentRecIndex(), i);
  }
}

// Both ways to ask for an index, a tab action with -1 and setCurrentPage(-1), are refused and
// leave record 2 in place. The flag is cleared beforehand, so finding it true shows that the
// refusal still asks for the page to be decorated again.
TEST_F(ProjectCard, AnIndexRequestLeavesTheRecordShownAndTraces) {
  Ref<plixProjView> card = one->card();
  card->showRecord(Integer(2));
  card->needDecoration = false;
  recordsTest::Traces traces;
  card->actionNavig(one->ev, nullptr, -1);
  card->setCurrentPage(-1);
  EXPECT_EQ(card->currentRecord, one->record(2));
  EXPECT_EQ(card->decorator, card->recDecorator);
  EXPECT_TRUE(card->needDecoration);
  const std::vector<String> lines = traces.lines();
  EXPECT_GE(std::count(lines.begin(), lines.end(), String("SHOWINDEX disabled...")), 1) << lines.size();
}

TEST_F(ProjectCard, EnteringTheCardGivesTheDocumentTheTargetFieldOfTheFirstRecord) {
  Ref<plixProjView> card = one->card();
  EXPECT_FALSE(one->doc->theTargetField);
  // The target is looked for in record 0 whichever record is shown. It is set to nil each time, so
  // the result of the round before cannot pass for a new one.
  for (Integer shown : {3, 0, 1}) {
    card->showRecord(shown);
    one->doc->theTargetField = nullptr;
    card->viewEntering(one->ev);
    EXPECT_EQ(one->doc->theTargetField, fieldOf(one->record(0), 7)) << shown;
  }
  // The document's first showing in its window finds it too.
  one->doc->theTargetField = nullptr;
  one->doc->firstViewActivation();
  EXPECT_EQ(one->doc->theTargetField, fieldOf(one->record(0), 7));
  // With its label edited away the field is no longer the target.
  fieldOf(one->record(0), 7)->setLabel("Aim");
  // The search goes by label, and finding none clears the target instead of keeping the old one.
  card->findSourceOfTarget(one->ev);
  EXPECT_FALSE(one->doc->theTargetField);
  // An event of no document's window changes nothing.
  one->doc->theTargetField = fieldOf(one->record(0), 0);
  // The canvas here has no document behind it. The target was set to another field just before, so
  // a clearing would show as well as a new search.
  card->findSourceOfTarget(make<uiEvent>(make<uiCanvas>()));
  EXPECT_EQ(one->doc->theTargetField, fieldOf(one->record(0), 0));
}

TEST_F(ProjectCard, AStoredStackOfTwoRecordsShowsItsLastForTheTabsBeyond) {
  Ref<plixProjView> card = one->card();
  // The higher record goes first, because taking out record 2 would move record 3 down to its
  // place.
  card->stack->content->remove(one->record(3));
  card->stack->content->remove(one->record(2));
  // This writes the shortened stack; the card created next from the same identifier reads it back.
  card->stack->prepareSerialize(card->stack->contentID);
  Ref<plixProjView> again = plixProjView::create(card->privID);
  ASSERT_EQ(again->stack->content->uBound(), 1);
  EXPECT_EQ(again->currentRecIndex(), 0);
  for (Integer tab : {2, 3}) {
    // Going back to record 0 makes each tab start away from the expected end. Tabs 2 and 3 ask for
    // records that are not there and stop at the last index, 1.
    again->showRecord(Integer(0));
    again->actionNavig(one->ev, projTabOf(again, tab), projTabOf(again, tab)->navigator);
    EXPECT_EQ(again->currentRecIndex(), 1) << tab;
    // The reopened card has objects of its own, so the records are compared by identifier.
    EXPECT_EQ(again->currentRecord->privID->no, card->stack->content->getObjBlindly(1)->privID->no);
  }
}

TEST_F(ProjectCard, AStackThatBeginsWithNoRecordShowsItsFirstRecordOrAnEmptyCard) {
  Ref<plixProjView> card = one->card();
  Ref<qelObject> note = card->newAnyObject(make<pClassID>("vNOT"));
  ASSERT_TRUE(cast<qelNote>(note));
  // The note needs an identifier before it can be listed in the stored stack. It is then put
  // straight into the list at the front, where the card expects its first record.
  card->newIDforObject(note);
  card->stack->content->spList.insert(card->stack->content->spList.begin(), note);
  card->stack->prepareSerialize(card->stack->contentID);
  {
    recordsTest::Traces traces;
    Ref<plixProjView> again = plixProjView::create(card->privID);
    ASSERT_EQ(again->stack->content->uBound(), 4);
    ASSERT_TRUE(again->currentRecord);
    // The card passes over the note at 0, leaves a trace, and shows the record at 1.
    EXPECT_EQ(again->currentRecord, again->stack->content->getBlindly(1));
    EXPECT_EQ(again->decorator, again->recDecorator);
    const std::vector<String> lines = traces.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ERROR!! qelRecord( stack.content.getBlindly(0) ) = NIL"),
              lines.end());
  }
  // Only the note left: the page shows an empty card of the first template record.
  for (Integer i = 4; i >= 1; --i) card->stack->content->remove(card->stack->content->getBlindly(i));
  card->stack->prepareSerialize(card->stack->contentID);
  Ref<plixProjView> bare = plixProjView::create(card->privID);
  ASSERT_EQ(bare->stack->content->uBound(), 0);
  ASSERT_TRUE(bare->currentRecord);
  EXPECT_EQ(labelsOf(bare->currentRecord), labelsOf(globTemplates::projView[0]));
  // The empty card has the labels of the first template record but is an object of its own, so
  // filling it in does not write into the template.
  EXPECT_NE(bare->currentRecord, globTemplates::projView[0]);
  const Ref<qelRecord> empty = bare->currentRecord;
  // With no record in the stack, the tab has nowhere to lead, and the empty card stays as it is.
  bare->actionNavig(one->ev, nullptr, 2);
  EXPECT_EQ(bare->currentRecord, empty);
}

TEST_F(ProjectCard, ASecondDocumentOfTheRunBuildsNoTemplate) {
  const std::vector<Ref<qelRecord>> built = globTemplates::projView;
  ASSERT_EQ(built.size(), 4u);
  const Ref<qelField> modelTitle = fieldOf(built[0], 0);
  cardWindow two(2);
  // Compares the references, so a template built again with the same labels would not pass.
  EXPECT_EQ(globTemplates::projView, built);
  EXPECT_EQ(fieldOf(globTemplates::projView[0], 0), modelTitle);
  EXPECT_EQ(two.card()->templates, built);
  // The templates are shared, but each card has its own records; a value typed in one document
  // must not show in the other.
  EXPECT_NE(two.record(0), one->record(0));
  EXPECT_EQ(labelsOf(two.record(1)), labelsOf(one->record(1)));
}

TEST_F(ProjectCard, TheCardsTemplateIsNotTheWorkManagementPages) {
  // A study document's work-management page built its three sheets first in this run.
  testSupport::Restore<std::vector<Ref<qelRecord>>> sheets{
      globTemplates::workView, {make<qelRecord>(), make<qelRecord>(), make<qelRecord>()}};
  const std::vector<Ref<qelRecord>> before = globTemplates::workView;
  // With its own list empty, the new card has to build its template again. If it took the three
  // sheets of workView instead, its stack would end at 2, not 3.
  globTemplates::projView.clear();
  cardWindow two(2);
  EXPECT_EQ(two.card()->stack->content->uBound(), 3);
  EXPECT_EQ(labelsOf(two.record(3)), labelsOf(one->record(3)));
  EXPECT_EQ(globTemplates::workView, before);
}

TEST_F(ProjectCard, OneToolbarListServesTheCardsOfAWindowAndEachWindowMakesItsOwn) {
  // Without a note tool, its place must stay empty instead of closing up: hat at 0, spaces at 1
  // and 2, field button at 3.
  qelToolUtils::theToolNotetaking = nullptr;
  Ref<plixProjView> card = one->card();
  ASSERT_TRUE(card->createMyButtons(one->ev));
  Ref<uiList> list = card->myButtons;
  ASSERT_TRUE(list);
  ASSERT_EQ(list->uBound(), 3);
  auto hat = cast<btnMagicHat>(list->getBlindly(0));
  ASSERT_TRUE(hat);
  EXPECT_EQ(hat->kind, "ico HAZARD");
  EXPECT_FALSE(list->getBlindly(1));
  // No note tool registered: its place is a space too.
  EXPECT_FALSE(list->getBlindly(2));
  auto field = cast<btnTool>(list->getBlindly(3));
  ASSERT_TRUE(field);
  EXPECT_EQ(field->kind, "ico NEWFIELD");
  EXPECT_EQ(field->rollOverText, generalUtils::MU("ro fld"));
  EXPECT_FALSE(field->canBeToggled);
  // The window's interface keeps the list under this name, and a later card in the same window
  // finds it there.
  EXPECT_EQ(cast<qelInterface>(one->doc->winInterface)->getCustomButtonsList("magic fld+"), list);
  // A second card in the same window takes that list; another window makes its own.
  Ref<plixProjView> second = plixProjView::create(one->doc->depot->asIDsystem());
  second->createMyButtons(one->ev);
  EXPECT_EQ(second->myButtons, list);
  // With the note tool registered, that window's list has the note button in its place.
  testSupport::Restore<std::vector<String>> keys{theTools::toolAccel};
  qelToolUtils::initNoteTool();
  cardWindow two(2);
  two.card()->createMyButtons(two.ev);
  ASSERT_TRUE(two.card()->myButtons);
  // Buttons are not shared between windows either, so both the list and its first button are
  // compared.
  EXPECT_NE(two.card()->myButtons, list);
  EXPECT_NE(two.card()->myButtons->getBlindly(0), list->getBlindly(0));
  auto note = cast<btnTool>(two.card()->myButtons->getBlindly(2));
  ASSERT_TRUE(note);
  EXPECT_EQ(note->kind, "ico NEWNOTE");
  EXPECT_EQ(note->rollOverText, generalUtils::MU("ro note"));
}

TEST_F(ProjectCard, TheWorkshopDocumentsLinkingMakesTheCardByItsViewCode) {
  // The code is given in capitals, while the document's lookup below uses small letters. That
  // lookup answers with the card the document already had, not with the page just made.
  Ref<qelView> made = workshopPages::newPage("ZON1", one->doc->depot->asIDsystem());
  auto card = cast<plixProjView>(made);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->stack->content->uBound(), 3);
  EXPECT_EQ(one->doc->viewByName("zon1"), one->card()->pID());
}

TEST_F(ProjectCard, TheNewFieldButtonAddsAFieldToTheRecordShown) {
  Ref<plixProjView> card = one->enter();
  card->createMyButtons(one->ev);
  auto field = cast<btnTool>(card->myButtons->getBlindly(3));
  ASSERT_TRUE(field);
  // The record is changed after the buttons are made, so the button must act on the record shown
  // when it is pressed and not on the one shown at its making.
  card->showRecord(Integer(2));
  field->action(one->ev, field, Variant());
  // The record had four fields, 0 to 3, so the new one stands at 4. Record 0 and the template keep
  // their counts.
  ASSERT_EQ(one->record(2)->content->uBound(), 4);
  EXPECT_EQ(fieldOf(one->record(2), 4)->label(), generalUtils::MU("tplLABEL"));
  EXPECT_EQ(one->record(0)->content->uBound(), 7);
  // The template keeps its form.
  EXPECT_EQ(globTemplates::projView[2]->content->uBound(), 3);
  // The card adds no record.
  card->addNewRecord(one->ev);
  EXPECT_EQ(card->stack->content->uBound(), 3);
}

TEST_F(ProjectCard, TheStoryTextsComeFromTheCardAndPlaceholdersFromTheKeys) {
  fieldOf(one->record(0), 0)->setValue("Le loup & moi");
  Ref<plixDocument> doc = one->doc;
  // A filled field answers with its value. An empty one gives its key in braces when the argument
  // is true and an empty text when it is false.
  EXPECT_EQ(doc->storyTitle(true), "Le loup & moi");
  EXPECT_EQ(doc->storyAuthor(true), "{tplNom}");
  EXPECT_EQ(doc->storyAuthor(false), "");
  EXPECT_EQ(doc->storyGenre(true), "{tplTypReci}");
  // An unlocked label edited away is no longer found by its key.
  fieldOf(one->record(0), 2)->setValue("Conte");
  EXPECT_EQ(doc->storyGenre(true), "Conte");
  fieldOf(one->record(0), 2)->setLabel("Genre");
  EXPECT_EQ(doc->storyGenre(true), "{tplTypReci}");
  // The header of every page's text export carries the title and the author.
  Ref<plixProjView> card = one->enter();
  const String eol = EndOfLine();
  // Title and author have a line each, the author followed by a tab, then come the page's name and
  // an empty line.
  EXPECT_EQ(card->makeExportTXTHeader(one->ev),
            "Le loup & moi" + eol + "{tplNom}\t" + eol + card->nameOfView() + eol + eol);
  // A workshop document without a card answers the keys, and its header has no story.
  projTest::docWindow<projTest::bareDocument> bare(3);
  // Here the bare key comes back without braces, even with false, unlike the answer for an empty
  // field of a card.
  EXPECT_EQ(bare.doc->storyTitle(true), "tplTit");
  EXPECT_EQ(bare.doc->storyAuthor(false), "tplNom");
  Ref<plixProjView> loose = plixProjView::create(bare.doc->depot->asIDsystem());
  EXPECT_EQ(loose->makeExportTXTHeader(bare.ev), loose->nameOfView() + eol + eol);
}

// A key without a text comes back from MU unchanged, so the label on the card equals the key in
// both languages. A text given to one of them would change the label, and the search for the
// title, the author or the target would miss its field.
TEST_F(ProjectCard, TheFieldAndTabKeysKeepNoTextAndTheShownKeysHaveBoth) {
  // The workshop finds the card's fields by comparing these keys with the labels.
  std::vector<String> keys(std::begin(projTabKeys), std::end(projTabKeys));
  for (const projFieldCase& c : projFields) keys.push_back(c.key);
  for (const String& key : keys)
    for (Integer language : {0, 1}) EXPECT_FALSE(generalUtils::MUdictionary(language)->HasKey(key)) << key;
  for (const char* key : {"zon1", "dsMire", "ro haz", "hazMissing", "ro note", "ro fld"})
    for (Integer language : {0, 1}) {
      // The second check also catches an entry that is there but merely repeats its key.
      EXPECT_TRUE(generalUtils::MUdictionary(language)->HasKey(key)) << key << " " << language;
      EXPECT_NE(generalUtils::MU(key, language), key) << key << " " << language;
    }
  EXPECT_EQ(generalUtils::MU("hazMissing", 0), "No random-draw cards are installed.");
  EXPECT_EQ(generalUtils::MU("hazMissing", 1), "Aucun jeu de cartes n'est installé.");
}

TEST_F(ProjectCard, TheJumpToAFieldOpensItsRecordWithTheFieldInEdition) {
  Ref<plixProjView> card = one->card();
  card->showRecord(Integer(3));
  // The last argument is the index of the record that holds the field: tplNom is the first field
  // of record 1. The jump starts from record 3 and must change the page, the record, the selection
  // and the editor together.
  globPlix::goToProjectField(one->ev, "tplNom", 1);
  EXPECT_EQ(one->canvas->theWorld, Ref<uiSprite>(card));
  EXPECT_EQ(card->currentRecord, one->record(1));
  Ref<qelField> author = fieldOf(one->record(1), 0);
  ASSERT_EQ(card->content().selection->uBound(), 0);
  EXPECT_EQ(card->content().selection->getBlindly(0), author);
  EXPECT_EQ(cast<uiEditor>(one->canvas->theEditor), author->hasEditor());
  // A key of no field changes nothing.
  card->showRecord(Integer(2));
  globPlix::goToProjectField(one->ev, "tplNothing", 1);
  EXPECT_EQ(card->currentRecord, one->record(2));
}

TEST_F(ProjectCard, LookOfTheCardOnItsFirstRecordUnderItsToolbarAndTargetBand) {
  testSupport::Restore<Ref<uiSprite>> marker{globPlix::theTargetSprite, make<uiSprite>()};
  testSupport::Restore<Ref<textMetrics>> metrics{globPlix::theTargetMetrics};
  // The faces must be in place before initGlobPlix, which runs next, and the target sprite is set
  // again after it.
  generalUtils::appLibrary = testSupport::builtFaceLibrary();
  ASSERT_TRUE(generalUtils::appLibrary) << ZIB_FACELIB;
  globPlix::initGlobPlix();
  globPlix::theTargetSprite = make<uiSprite>();
  Ref<plixProjView> card = one->enter();
  card->createMyButtons(one->ev);
  fieldOf(one->record(0), 0)->setValue("Le loup & moi");
  fieldOf(one->record(0), 1)->setValue("A wolf who wants a friend");
  // The decorator is drawn directly below, so the decoration is brought up to date here, after the
  // values are set.
  card->redecorateNow();
  const Ref<bRect> paper = card->paperZone;
  const Integer top = 70;
  // The paper's left edge lands at pixel 20 and its top at 110, which leaves room above for the
  // toolbar and the band, and 20 free on the right and below.
  workshopTest::Surface s(Integer(paper->w()) + 40, Integer(paper->h()) + top + 60, -paper->x() + 20,
                          -paper->y() + top + 40);
  card->decorator->draw(one->ev, s.g, s.finder);
  card->navigators->draw(one->ev, s.g, s.finder);
  card->content().objects()->draw(one->ev, s.g, s.finder);
  // The toolbar row and the band under it, in pixels.
  auto pixels = make<bGraphics>(s.shown->Graphics());
  Integer x = 12;
  for (const Ref<uiSprite>& b : card->myButtons->spList) {
    if (auto button = cast<btnTool>(b)) {
      button->moveTo(x + 16, 20);
      button->draw(one->ev, pixels, nullptr);
    }
    // The step is taken for empty places too, so the gaps show: the field button, fourth in the
    // list, is centred on 148.
    x += 40;
  }
  const Ref<Object> chrome = one->doc->winInterface;
  // The band takes its place from the height of the panel above it. The chrome of 40 is lent for
  // this one call and the window's own is put back at once.
  one->doc->winInterface = make<projLookChrome>();
  one->doc->drawTarget(pixels, nullptr);
  one->doc->winInterface = chrome;
  // The title's field lies on the card, the tabs above it.
  Ref<qelField> title = fieldOf(one->record(0), 0);
  EXPECT_TRUE(s.objectAt(title->getBounds()->x() + 4, title->getBounds()->y() + 4));
  for (Integer i = 0; i < 4; ++i) {
    Ref<bRect> b = projTabOf(card, i)->getBounds();
    ASSERT_TRUE(b);
    // The tabs must begin inside the header space at the top of the paper, above the fields.
    EXPECT_LT(b->y(), paper->y() + card->headerSpace) << i;
  }
  testSupport::saveLook(s.shown, "project_card_first_record.png");
}

}  // namespace
