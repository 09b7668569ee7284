// The character, place and prop pages: their cards and index, the paper and templates kept for the run,
// the shared toolbar, the named new cards, the makers, and the look of the character index.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "canvas/btnTool.h"
#include "foundation/generalUtils.h"
#include "platform/Dictionary.h"
#include "platform/Strings.h"
#include "study/document/workshopPages.h"
#include "study/records/LiDB.h"
#include "study/records/qelFldImage.h"
#include "workshop/booklet/plixLiDBnavigView.h"
#include "workshop/draw/btnMagicHat.h"
#include "workshop/lists/listsSupport.h"
#include "workshop/lists/plixCharView.h"
#include "workshop/lists/plixPlaceView.h"
#include "workshop/lists/plixPropView.h"
#include "workshop/workshopSupport.h"
#include "workshop/workshopWiring.h"

namespace {

using listsTest::Desk;
using listsTest::ListPages;
using testSupport::Restore;

using groupPageMaker = std::function<Ref<plixCharView>(Desk&)>;

// One row of the table the tests loop over: a view code, a maker that returns the common base
// class so that three page classes go through the same checks, the shared template list of that
// kind, and the expected field labels in card order.
struct groupKind {
  const char* code;
  groupPageMaker make;
  // A pointer, not a copy: the table is built before the pages are made, and the tests must see
  // the list as it stands after a page has filled it.
  std::vector<Ref<qelRecord>>* shared;
  std::vector<String> keys;
};

// The keys are compared as a whole vector, so their order counts as well as their presence. The
// three lists begin with z3newlb and end with z3 rol, the two columns of the index.
std::vector<groupKind> groupKinds() {
  return {{"zon3a",
           [](Desk& d) -> Ref<plixCharView> { return d.page<plixCharView>("zon3a"); },
           &globTemplates::charView,
           {"z3newlb", "z3 desc", "z3 pho", "z3 sitper", "z3 qua", "z3 def", "z3 aim", "z3 aimpa",
            "z3 carpar", "z3 evepas", "z3 rol"}},
          {"zon3b",
           [](Desk& d) -> Ref<plixCharView> { return d.page<plixPlaceView>("zon3b"); },
           &globTemplates::placeView,
           {"z3newlb", "z3 sitgeo", "z3 desc", "z3 pho", "z3 atmos", "z3 carpar", "z3 rol"}},
          {"zon3c",
           [](Desk& d) -> Ref<plixCharView> { return d.page<plixPropView>("zon3c"); },
           &globTemplates::propView,
           {"z3newlb", "z3 desc", "z3 pho", "z3 hist", "z3 carpar", "z3 rol"}}};
}

TEST_F(ListPages, ANewPageOfEachKindShowsItsIndexWithOneCardFromNameToRole) {
  for (const groupKind& kind : groupKinds()) {
    Ref<plixCharView> page = kind.make(*desk);
    EXPECT_EQ(page->decorator, page->stkDecorator) << kind.code;
    // With no card open the current index is -1 and the page's decorator is the one that draws the
    // index.
    EXPECT_EQ(page->currentRecIndex(), -1) << kind.code;
    // No tab of its own: the index tab of the card view is not made.
    EXPECT_EQ(page->navigators->uBound(), -1) << kind.code;
    EXPECT_EQ(page->headerText, generalUtils::MU(kind.code)) << kind.code;
    EXPECT_EQ(page->colorPalette, LiDB::newLiDBcolorPalette("zon3")) << kind.code;
    EXPECT_EQ(page->heads, (std::vector<String>{"z3newlb", "z3 rol"})) << kind.code;
    // Runs parallel to heads: 200 belongs to z3newlb and 1 to z3 rol.
    EXPECT_EQ(page->cols, (std::vector<Integer>{200, 1})) << kind.code;
    // uBound is the last index, not the count: 0 means one card, and an empty list gives -1. This
    // is an ASSERT because the next line reads entry 0.
    ASSERT_EQ(page->stack->content->uBound(), 0) << kind.code;
    Ref<qelRecord> card = recordAt(page, 0);
    EXPECT_EQ(labelsOf(card), kind.keys) << kind.code;
    EXPECT_EQ(card->value("z3newlb"), generalUtils::MU("z3newNo")) << kind.code;
    for (const String& key : kind.keys) {
      Ref<qelField> f = card->findField(key);
      // Stops the whole test on a missing field, since the checks below go through f.
      ASSERT_TRUE(f) << kind.code << " " << key;
      const bool name = key == "z3newlb", role = key == "z3 rol";
      // The two fields shown in the index carry both flags and the others neither. For "z3 desc"
      // the three flags are expected false; for "z3 rol" dontEdit and dontClip are true and
      // autoSearch is false.
      EXPECT_EQ(f->dontEdit, name || role) << kind.code << " " << key;
      EXPECT_EQ(f->dontClip, name || role) << kind.code << " " << key;
      EXPECT_EQ(f->autoSearch, name) << kind.code << " " << key;
      // Comparing two booleans checks both directions: z3 pho must be an image field, and no other
      // field may be one.
      EXPECT_EQ(bool(cast<qelFldImage>(f)), key == "z3 pho") << kind.code << " " << key;
      // The name is left out because a new card already holds the z3newNo text there, as checked
      // above.
      if (!name) {
        EXPECT_EQ(f->value(), "") << kind.code << " " << key;
      }
    }
    // The card is a copy: the kind's one template record stays apart from the stack.
    ASSERT_EQ(kind.shared->size(), 1u) << kind.code;
    // The fixture starts with the shared lists empty, so the template found here was put there by
    // making this page.
    EXPECT_EQ(page->templates, *kind.shared) << kind.code;
    EXPECT_NE(card, kind.shared->front()) << kind.code;
  }
}

TEST_F(ListPages, TheFieldKeysKeepNoTextWhileTheHeadersHaveTextsInBothLanguages) {
  // The pages and the rest of the workshop find the fields by these keys compared with their labels.
  for (const char* key :
       {"z3newlb",  "z3 desc",   "z3 pho",    "z3 sitper", "z3 qua",   "z3 def",  "z3 aim",
        "z3 aimpa", "z3 carpar", "z3 evepas", "z3 sitgeo", "z3 atmos", "z3 hist", "z3 rol",
        "z4newlb",  "z4Bnewlb",  "z4 varia",  "z4 expli",  "z4 exemp", "z4 comm", "theStrategieHeads"})
    for (Integer language : {0, 1}) EXPECT_FALSE(generalUtils::MUdictionary(language)->HasKey(key)) << key;
  for (const char* key : {"zon3a", "zon3b", "zon3c", "zon4a", "zon4b"}) {
    for (Integer language : {0, 1}) EXPECT_NE(generalUtils::MU(key, language), key) << key << language;
    // Catches a header whose text was copied unchanged from one language to the other.
    EXPECT_NE(generalUtils::MU(key, 0), generalUtils::MU(key, 1)) << key;
  }
}

TEST_F(ListPages, ACardAddedToAPageOfTwoIsNamedWithThePrefixAndThree) {
  Ref<plixCharView> page = desk->page<plixCharView>("zon3a");
  desk->show(page);
  // The page starts with one card, so this brings it to two before the button is tried.
  page->addNewRecord(desk->ev, false);
  ASSERT_EQ(page->stack->content->uBound(), 1);
  // Must come before myButtons is read, as this call provides the list.
  ASSERT_TRUE(page->createMyButtons(desk->ev));
  // Entry 3 is the new-card command; the entries before it are the random draw, a space and the
  // place of the note tool.
  auto newCard = cast<btnTool>(page->myButtons->getBlindly(3));
  ASSERT_TRUE(newCard);
  page->action(desk->ev, newCard, Variant());
  ASSERT_EQ(page->stack->content->uBound(), 2);
  // The number is the count including the new card: two cards present, so the third gets 3. The
  // prefix key z3newno differs by one capital from z3newNo, which names the first card.
  EXPECT_EQ(recordAt(page, 2)->value("z3newlb"), generalUtils::MU("z3newno") + "3");
  EXPECT_EQ(labelsOf(recordAt(page, 2)).size(), 11u);
  EXPECT_EQ(page->lastRecordAdded, recordAt(page, 2));
  // Two cards were added, one by the direct call and one through the button, and the history holds
  // two entries.
  EXPECT_EQ(desk->doc->undoMem->undoHistory.size(), 2u);
  // Adding a card from the index leaves the index showing; the new card is not opened.
  EXPECT_EQ(page->decorator, page->stkDecorator);
}

TEST_F(ListPages, TheNewFieldButtonIsGreyOnTheIndexAndAddsAFieldToTheCardShown) {
  Ref<plixPropView> page = desk->page<plixPropView>("zon3c");
  // Nothing here calls createMyButtons directly: showing the page is what provides btnAddField.
  desk->show(page);
  ASSERT_TRUE(page->btnAddField);
  EXPECT_TRUE(page->btnAddField->inactif);
  // The action is called directly, past the grey state of the button, so the page itself must
  // refuse while no card is open: the count stays at six.
  page->action(desk->ev, page->btnAddField, Variant());
  EXPECT_EQ(labelsOf(recordAt(page, 0)).size(), 6u);
  // Opening the card leaves the index, which enables the button; the same action then takes the
  // card from six fields to seven.
  page->showRecord(0);
  EXPECT_FALSE(page->btnAddField->inactif);
  page->action(desk->ev, page->btnAddField, Variant());
  EXPECT_EQ(labelsOf(recordAt(page, 0)).size(), 7u);
  // The template is left as it was.
  EXPECT_EQ(labelsOf(globTemplates::propView.front()).size(), 6u);
}

TEST_F(ListPages, TheFirstPageOfTheGroupMakesThePaperAndASecondDocumentReusesPaperAndTemplates) {
  // The place page is made first on purpose: whichever page of the group comes first has to make
  // the paper, not just the character page.
  Ref<plixCharView> place = desk->page<plixPlaceView>("zon3b");
  Ref<plixCharView> character = desk->page<plixCharView>("zon3a");
  Ref<plixCharView> prop = desk->page<plixPropView>("zon3c");
  ASSERT_TRUE(globLiDB::charPaperZone);
  for (const Ref<plixCharView>& p : {place, character, prop})
    EXPECT_EQ(p->paperZone, globLiDB::charPaperZone);
  // The card view's paper for a page with a header.
  EXPECT_EQ(place->paperZone->x(), -290);
  // The header moves the top down by 21 and leaves the height alone: the paper runs from -219 to
  // 261, and from -290 to 290 across.
  EXPECT_EQ(place->paperZone->y(), -240 + 21);
  EXPECT_EQ(place->paperZone->w(), 580);
  EXPECT_EQ(place->paperZone->h(), 480);
  // Kept so that the second document's template can be compared with this very record, not merely
  // with an equal one.
  const Ref<qelRecord> characterTemplate = character->templates.front();

  Desk second(3);
  Ref<plixCharView> again = second.page<plixCharView>("zon3a");
  EXPECT_EQ(again->paperZone, globLiDB::charPaperZone);
  ASSERT_EQ(again->templates.size(), 1u);
  EXPECT_EQ(again->templates.front(), characterTemplate);
  EXPECT_EQ(globTemplates::charView.size(), 1u);
  // Its own card all the same, in its own document's store.
  ASSERT_EQ(again->stack->content->uBound(), 0);
  EXPECT_NE(recordAt(again, 0), recordAt(character, 0));

  // Only the first drawing of a page of the group passes through the layer's hook.
  EXPECT_FALSE(globLiDB::charViewInitedOnce);
  // The flag belongs to the group, so calling the hook on the prop page alone sets it for the
  // three kinds, while vocaViewInitedOnce stays as it was.
  prop->beforeFirstDraw(desk->ev);
  EXPECT_TRUE(globLiDB::charViewInitedOnce);
  EXPECT_FALSE(globLiDB::vocaViewInitedOnce);
}

TEST_F(ListPages, PagesOfTheGroupInOneWindowShareOneToolbarAndASecondWindowMakesItsOwn) {
  struct Case {
    bool noteTool;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    // The tool list and its keys run in parallel, so both are reset to one blank entry and given
    // back when the round ends. The note tool registered in the first round is thus absent from
    // the second.
    Restore<std::vector<Ref<uiSprite>>> tools{theTools::toolList, {nullptr}};
    Restore<std::vector<String>> keys{theTools::toolAccel, {String()}};
    Ref<uiSprite> note = make<uiSprite>();
    qelToolUtils::theToolNotetaking = c.noteTool ? note : nullptr;
    if (c.noteTool) theTools::registerTool(note, "n");
    // Declared after the restored lists and so destroyed before them: the windows close while this
    // round's tools are still in place.
    Desk one(4), two(5);
    Ref<plixCharView> character = one.page<plixCharView>("zon3a");
    Ref<plixCharView> place = one.page<plixPlaceView>("zon3b");
    Ref<plixCharView> elsewhere = two.page<plixPropView>("zon3c");
    // Has to exist before the buttons are made, or the trace line counted below would be missed.
    recordsTest::Traces traces;
    ASSERT_TRUE(character->createMyButtons(one.ev));
    ASSERT_TRUE(place->createMyButtons(one.ev));
    ASSERT_TRUE(elsewhere->createMyButtons(two.ev));
    EXPECT_EQ(place->myButtons, character->myButtons);
    EXPECT_EQ(place->btnAddField, character->btnAddField);
    EXPECT_NE(elsewhere->myButtons, character->myButtons);
    EXPECT_NE(elsewhere->btnAddField, character->btnAddField);
    // The shared list is kept by the canvas's interface under this key, which is how a second page
    // in the same window finds it and another window does not.
    EXPECT_EQ(cast<qelInterface>(one.canvas->theInterface)->getCustomButtonsList("magic rec+ fld+"),
              character->myButtons);
    // The card view's own list is not touched.
    EXPECT_FALSE(cast<qelInterface>(one.canvas->theInterface)->getCustomButtonsList("rec+ fld+"));
    const std::vector<String> lines = traces.lines();
    // Three calls give one trace: the character page and the page in the other window make their
    // lists, and the place page takes over the existing one.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), String("plixCharView : getting common myButtons!")), 1);

    const Ref<uiList> list = character->myButtons;
    ASSERT_EQ(list->uBound(), 4);
    EXPECT_TRUE(cast<btnMagicHat>(list->getBlindly(0))) << "the random-draw button comes first";
    EXPECT_FALSE(list->getBlindly(1)) << "a space after the random-draw button";
    // Without a note tool this entry holds no button but still keeps its place, so the list has
    // five entries in both rounds and the commands stay at 3 and 4.
    auto noteButton = cast<btnTool>(list->getBlindly(2));
    EXPECT_EQ(bool(noteButton), c.noteTool);
    if (noteButton) {
      EXPECT_EQ(noteButton->toolRepresented, theTools::isToolRegistered(note));
      EXPECT_EQ(noteButton->rollOverText, generalUtils::MU("ro note"));
    }
    const struct {
      Integer entry;
      const char* picture;
      const char* tip;
    } commands[] = {{3, "ico NEWRECORD", "ro rec"}, {4, "ico NEWFIELD", "ro fld"}};
    for (const auto& cmd : commands) {
      auto b = cast<btnTool>(list->getBlindly(cmd.entry));
      ASSERT_TRUE(b) << cmd.picture;
      EXPECT_EQ(b->kind, cmd.picture);
      EXPECT_EQ(b->rollOverText, generalUtils::MU(cmd.tip));
      EXPECT_EQ(b->rollover, winFactory::ROtoptoolDisplay);
      EXPECT_FALSE(b->canBeToggled);
    }
    // The field button is the toolbar's own entry, not a copy, so greying it through btnAddField
    // changes what the toolbar shows.
    EXPECT_EQ(character->btnAddField, list->getBlindly(4));
  }
}

TEST_F(ListPages, TheWorkshopDocumentMakesEachPageOfTheGroupByItsViewCode) {
  // SetUp has already wired the workshop, so this second call also requires that wiring can be
  // repeated.
  workshopWiring::wire();
  for (const groupKind& kind : groupKinds()) {
    // The place and prop pages derive from plixCharView, so one cast accepts the three kinds and
    // gives null for a page outside the group.
    Ref<plixCharView> page =
        cast<plixCharView>(workshopPages::newPage(kind.code, desk->doc->depot->asIDsystem()));
    ASSERT_TRUE(page) << kind.code;
    EXPECT_EQ(page->headerText, generalUtils::MU(kind.code));
    EXPECT_EQ(page->colPrincipale, "z3newlb");
    EXPECT_EQ(page->colAutoTag0, "z3newno");
    EXPECT_EQ(page->templates, *kind.shared) << kind.code;
  }
}

TEST_F(ListPages, LookOfTheCharacterIndexWithOneCardUnderTheGroupTabs) {
  Ref<plixCharView> character = desk->page<plixCharView>("zon3a");
  Ref<plixCharView> prop = desk->page<plixPropView>("zon3c");
  Ref<plixCharView> place = desk->page<plixPlaceView>("zon3b");
  // Pages and codes are matched by position. The character page comes first, which makes its own
  // tab number 0 in the loop below.
  plixLiDBnavigView::addGroupTabs({character, prop, place}, {"zon3a", "zon3c", "zon3b"});
  desk->show(character);
  recordAt(character, 0)->setValue("z3 rol", "the wolf who wants to be a shepherd");
  // Rebuilds the index after the role was set, before it is drawn.
  character->redecorateNow();
  const Ref<bRect> paper = character->paperZone;
  // Leaves a margin around the paper: for 580 by 480 the surface is 620 by 560, and the offsets
  // 310 and 279 put the paper's corner at 20, 60, with room above for the tabs.
  workshopTest::Surface s(Integer(paper->w()) + 40, Integer(paper->h()) + 80, -paper->x() + 20,
                          -paper->y() + 60);
  character->stkDecorator->draw(nullptr, s.g, s.finder);
  character->navigators->draw(desk->ev, s.g, s.finder);
  // The card's line takes the clicks; the page's own tab is raised and does not, the two others do.
  Ref<qelRecord> card = recordAt(character, 0);
  // Probes 8 below the top of the card's bounds. The cast gives the base-class pointer, the type
  // the surface's lookup is compared in.
  EXPECT_EQ(s.objectAt(0, card->bounds->y() + 8), static_cast<CLKIDactivable*>(card.get()));
  ASSERT_EQ(character->navigators->uBound(), 2);
  for (Integer i = 0; i < 3; ++i) {
    auto tab = cast<plixLiDBnavigView>(character->navigators->getBlindly(i));
    const Ref<bRect> b = tab->bounds;
    // At the centre of tab 0 nothing may be found, while tabs 1 and 2 must answer.
    EXPECT_EQ(s.objectAt(b->x() + b->w() / 2, b->y() + b->h() / 2) != nullptr, i != 0) << i;
  }
  testSupport::saveLook(s.shown, "character_index_one_card.png");
}

}  // namespace
