// The workshop document's own linking: its ten pages under their keys, the registry and its names, the
// groups of list pages, the zone bar, the page it opens on, and files that lack a page key.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "canvas/btnGroup.h"
#include "foundation/bGContext.h"
#include "framework/view/bVContext.h"
#include "platform/Printer.h"
#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/ddFile.h"
#include "store/ddStuff.h"
#include "study/document/workshopDocumentSupport.h"
#include "study/records/qelField.h"
#include "study/records/qelRecord.h"
#include "text/textObj.h"
#include "text/textPresenter.h"
#include "workshop/booklet/layoutPage.h"
#include "workshop/booklet/plixLayoutView.h"
#include "workshop/booklet/plixLiDBnavigView.h"
#include "workshop/draw/hazBucket.h"
#include "workshop/draw/hazDialog.h"
#include "workshop/lists/plixElastiPlan.h"
#include "workshop/manuscript/btnPlixSections.h"
#include "workshop/manuscript/plixElasticker.h"
#include "workshop/manuscript/plixNote.h"
#include "workshop/manuscript/plixPage.h"

namespace {

using generalUtils::MU;
using workshopDocumentTest::Opened;
using workshopDocumentTest::Workshops;

// The order matters: linkStoredLists returns one length per key in this order, and the last test
// reads positions 2, 3, 8 and 9 of its result. A key put in the middle shifts those positions.
const std::vector<String> linkKeys = {
    "PLIX_WP2_VIEW",   "PLIX_PROJECT_VIEW", "PLIX_PLAN_VIEW", "PLIX_CHAR_VIEW", "PLIX_PROP_VIEW",
    "PLIX_PLACE_VIEW", "PLIX_VOCA_VIEW",    "PLIX_HINT_VIEW", "PLIX_EDIT_VIEW", "PLIX_LAYOUT_VIEW"};

class WorkshopLinking : public Workshops {
 protected:
  workshopDocumentTest::scratchFolder folder{"zibLink"};
  Ref<FolderItem> fileNamed(const String& name) const { return folder.file(name); }
  // Reads the key from the live document's own record, not from a file. Callers assert the result
  // before using its number where the key itself is in question, since a missing key has no
  // identifier to read.
  static Ref<ddID> keyed(const Ref<plixDocument>& d, const String& key) {
    return d->stuff->at(key).objectAs<ddID>();
  }
};

TEST_F(WorkshopLinking, ANewDocumentStoresTenDistinctKeysAndOpensOnTheChecklist) {
  Opened& w = newWorkshop();
  // A set, so two pages stored under one identifier would leave fewer than ten entries and fail
  // the size check after the loop.
  std::set<Integer> ids;
  for (const String& key : linkKeys) {
    Ref<ddID> id = keyed(w.doc, key);
    ASSERT_TRUE(id) << key;
    ids.insert(id->no);
  }
  EXPECT_EQ(ids.size(), linkKeys.size());
  EXPECT_EQ(w.doc->wriprocView->pID(), keyed(w.doc, "PLIX_WP2_VIEW")->no);
  EXPECT_EQ(w.doc->editView->pID(), keyed(w.doc, "PLIX_EDIT_VIEW")->no);
  // The first cell of permData already names the checklist before any page is shown;
  // firstViewActivation below is what makes it the current view.
  EXPECT_EQ(w.doc->permData->a(0, 0), w.doc->wriprocView->pID());
  EXPECT_EQ(w.doc->curViewNumber, 0);
  w.doc->firstViewActivation();
  EXPECT_EQ(w.doc->currentView, w.doc->wriprocView);
}

TEST_F(WorkshopLinking, TheRegistryHoldsThePagesInOrderUnderTheirNames) {
  Opened& w = newWorkshop();
  // Listed in registration order, because the loop compares each page with its position. The names
  // are in lower case here, and a lookup further down uses capitals to show that case does not
  // matter.
  const std::vector<std::pair<String, Ref<qelView>>> registered = {
      {"zon6", w.doc->wriprocView},    {"zon1", w.doc->titleView},      {"zon2", w.doc->planView},
      {"zon3a", w.doc->charDBView[0]}, {"zon3c", w.doc->charDBView[1]}, {"zon3b", w.doc->charDBView[2]},
      {"zon4a", w.doc->vocaDBView[0]}, {"zon4b", w.doc->vocaDBView[1]}, {"zon5", w.doc->editView},
      {"zon9", w.doc->layoutView}};
  for (size_t i = 0; i < registered.size(); ++i) {
    const auto& [code, page] = registered[i];
    ASSERT_TRUE(page) << code;
    EXPECT_EQ(w.doc->viewByName(code), page->pID()) << code;
    // Registry positions count from 1: the manuscript is at i = 8 in the table and so has index 9.
    EXPECT_EQ(w.doc->viewID2index(page->pID()), Integer(i + 1)) << code;
    EXPECT_EQ(w.doc->views[i + 1], page) << code;
  }
  // Ten pages plus the slot at 0, which the loop never compares with a page.
  ASSERT_EQ(w.doc->views.size(), 11u);
  EXPECT_EQ(w.doc->viewID2index(w.doc->editView->pID()), 9);
  EXPECT_EQ(w.doc->viewID2index(w.doc->layoutView->pID()), 10);
  EXPECT_TRUE(isA<plixLayoutView>(w.doc->layoutView));
  EXPECT_EQ(w.doc->layoutView->pID(), keyed(w.doc, "PLIX_LAYOUT_VIEW")->no);
  // The props page is registered as zon3c, the places page as zon3b.
  EXPECT_EQ(w.doc->viewByName("ZON3C"), w.doc->charDBView[1]->pID());
  EXPECT_EQ(w.doc->viewByName("zon3b"), w.doc->charDBView[2]->pID());
}

TEST_F(WorkshopLinking, GroupsShareTheirZoomAndTabsAndTheZoneBarShowsTheirPages) {
  Opened& w = newWorkshop();
  const auto& chars = w.doc->charDBView;
  ASSERT_TRUE(chars[0]->ctx);
  EXPECT_EQ(chars[1]->ctx, chars[0]->ctx);
  EXPECT_EQ(chars[2]->ctx, chars[0]->ctx);
  EXPECT_EQ(w.doc->vocaDBView[1]->ctx, w.doc->vocaDBView[0]->ctx);
  EXPECT_NE(w.doc->vocaDBView[0]->ctx, chars[0]->ctx);
  // The value is set through the second page and read through the other two, so it proves one
  // shared context and not three equal ones. 2.5 is exact in binary, so plain equality is enough.
  chars[1]->ctx->z = 2.5;
  EXPECT_EQ(chars[0]->ctx->z, 2.5);
  EXPECT_EQ(chars[2]->ctx->z, 2.5);
  // Each page of the character group holds the same three tabs: characters, props, places.
  Ref<qelList> first = cast<plixLiDBView>(chars[0])->navigators;
  // uBound is the last index, not a count: 2 means three tabs, and the 1 expected of the
  // vocabulary group below means two.
  ASSERT_EQ(first->uBound(), 2);
  for (size_t p = 0; p < 3; ++p) {
    Ref<qelList> tabs = cast<plixLiDBView>(chars[p])->navigators;
    ASSERT_EQ(tabs->uBound(), 2) << p;
    for (Integer t = 0; t < 3; ++t) {
      // The tab objects themselves must be the same on every page of the group; equal copies would
      // fail here.
      EXPECT_EQ(tabs->get(t), first->get(t)) << p;
      EXPECT_EQ(cast<plixLiDBnavigView>(tabs->get(t))->swapView->viewID, chars[size_t(t)]->pID()) << t;
    }
  }
  EXPECT_EQ(cast<plixLiDBView>(w.doc->vocaDBView[1])->navigators->uBound(), 1);
  // The zone bar: checklist, card, characters group, vocabulary group, plan, manuscript, booklet.
  ASSERT_EQ(w.doc->zoneBtnAccess.size(), 7u);
  // Bar order differs from registry order: the plan is third in the registry but fifth here. The
  // position in this table is also the number that zoneGo takes.
  const std::vector<Ref<qelView>> zones = {w.doc->wriprocView,   w.doc->titleView, chars[0],
                                           w.doc->vocaDBView[0], w.doc->planView,  w.doc->editView,
                                           w.doc->layoutView};
  for (size_t z = 0; z < zones.size(); ++z) {
    auto tab = cast<btnPlixSections>(w.doc->zoneBtnAccess[z]);
    ASSERT_TRUE(tab) << z;
    // Only the two tabs that stand for several pages, characters at 2 and vocabulary at 3, are of
    // the group type.
    EXPECT_EQ(isA<btnPlixSectionsGRP>(tab), z == 2 || z == 3) << z;
    ASSERT_TRUE(tab->viewInfo()) << z;
    // A group tab reports the first page of its group, which is why the table holds chars[0] and
    // vocaDBView[0] for those two places.
    EXPECT_EQ(tab->viewInfo()->viewID, zones[z]->pID()) << z;
  }
  auto vocaGroup = cast<btnPlixSectionsGRP>(w.doc->zoneBtnAccess[3]);
  EXPECT_EQ(vocaGroup->grpViews[1]->viewID, w.doc->vocaDBView[1]->pID());
  // The vocabulary group has two pages, so its third entry stays at identifier 0, meaning no page.
  EXPECT_EQ(vocaGroup->grpViews[2]->viewID, 0);
  // The zone bar of the chrome holds the seven tabs.
  auto chrome = cast<qelInterface>(w.doc->winInterface);
  const std::vector<Ref<uiSprite>>& members = chrome->zonebarGroup->spList;
  // Each tab is converted to Ref<uiSprite> for the search because the group's list holds plain
  // sprites.
  for (const Ref<btnTool>& tab : w.doc->zoneBtnAccess)
    EXPECT_NE(std::find(members.begin(), members.end(), Ref<uiSprite>(tab)), members.end());
  // The argument is the zero-based place in the bar, neither the number in the zone name nor the
  // registry index: 2 shows the page named zon3a, and 6 the one named zon9.
  w.doc->zoneGo(2);
  EXPECT_EQ(w.doc->currentView, chars[0]);
  w.doc->zoneGo(3);
  EXPECT_EQ(w.doc->currentView, w.doc->vocaDBView[0]);
  w.doc->zoneGo(5);
  EXPECT_EQ(w.doc->currentView, w.doc->editView);
  w.doc->zoneGo(6);
  EXPECT_EQ(w.doc->currentView, w.doc->layoutView);
}

TEST_F(WorkshopLinking, AFileWithoutAPageKeyOrWithAForeignValueThereGetsANewPage) {
  Ref<FolderItem> file = fileNamed("old.vyx");
  {
    Opened& w = newWorkshop();
    saveTo(w.doc, file);
  }
  // An older file: no hints key, and a text where the plan's identifier should be.
  {
    // The edit is made in the store without opening a workshop document, because linking one would
    // put the missing key back before the test could use the file.
    auto older = make<qelFile>(documentPreferredType[0]);
    ASSERT_TRUE(older->open(file, nullptr));
    older->read();
    auto root = make<ddStuff>();
    // Binds root to the file's document record, so that the removal and the replacement below
    // change that record and are written with it.
    root->setGather(older->ddf->depot->asIDsystem(Variant(String("TROV_DOCUMENT"))));
    root->remove("PLIX_HINT_VIEW");
    // The second case differs from a missing key: the key is present but its value is no
    // identifier, so linking must check the kind of value as well as its presence.
    root->setAt("PLIX_PLAN_VIEW", Variant(String("not a record")));
    older->write();
    older->close();
  }
  Opened& w = openWorkshop(file);
  ASSERT_TRUE(w.doc->vocaDBView[1]);
  ASSERT_TRUE(w.doc->planView);
  Ref<ddID> hints = keyed(w.doc, "PLIX_HINT_VIEW");
  ASSERT_TRUE(hints);
  EXPECT_EQ(w.doc->vocaDBView[1]->pID(), hints->no);
  // The replacement plan page takes its usual third place in the registry and is not added at the
  // end.
  EXPECT_EQ(w.doc->viewID2index(w.doc->planView->pID()), 3);
  // Saved and read again because the check above sees only the document in memory; the new key
  // must also reach the file, with the same number.
  saveTo(w.doc, file);
  auto again = make<qelFile>(documentPreferredType[0]);
  ASSERT_TRUE(again->open(file, nullptr));
  again->read();
  auto root = make<ddStuff>();
  root->setGather(again->ddf->depot->asIDsystem(Variant(String("TROV_DOCUMENT"))));
  Ref<ddID> written = root->at("PLIX_HINT_VIEW").objectAs<ddID>();
  ASSERT_TRUE(written);
  EXPECT_EQ(written->no, hints->no);
  again->close();
}

TEST_F(WorkshopLinking, TheRandomDrawDialogIsBuiltEvenWithoutDecks) {
  Opened& w = newWorkshop();
  auto dialog = cast<hazDialog>(w.doc->hazPanel);
  ASSERT_TRUE(dialog);
  // No deck anywhere: every entry is empty, and so the headers stand beside nothing.
  ASSERT_EQ(dialog->choices.size(), 14u);
  for (size_t i = 0; i < 14; ++i) EXPECT_FALSE(dialog->choices[i]) << i;
  ASSERT_EQ(dialog->decor.size(), 3u);
  for (const Ref<hazBucketSection>& header : dialog->decor) {
    // The header object must exist even though its bucket is null, so code that draws headers has
    // to allow for a null bucket.
    ASSERT_TRUE(header);
    EXPECT_FALSE(header->bucket);
  }
  // Shown and played a few frames with no deck: nothing breaks.
  dialog->screenGrabControl(w.ev);
  for (int frame = 0; frame < 3; ++frame) dialog->nextFrame(w.ev);
  dialog->screenRelease(w.ev);
}

TEST_F(WorkshopLinking, TheWindowShowsEachOfItsSevenSectionsFromTheZoneBar) {
  auto d = qelDocument::create<workshopDocumentTest::workshopFile>(Integer(4));
  Ref<uiCanvas> canvas = d->theCanvas();
  ASSERT_TRUE(canvas);
  // These names serve only failure messages and image file names. They must stay parallel to the
  // pages below, and both in bar order, since one index z drives zoneGo and both tables.
  const std::vector<String> sections = {"checklist", "projectCard", "characters", "vocabulary",
                                        "plan",      "manuscript",  "booklet"};
  const std::vector<Ref<qelView>> pages = {d->wriprocView, d->titleView, d->charDBView[0], d->vocaDBView[0],
                                           d->planView,    d->editView,  d->layoutView};
  // A story for the booklet to lay out, and a letter page setup so that it lays out without asking.
  auto edit = cast<plixEditView>(d->editView);
  ASSERT_TRUE(edit);
  Ref<textPresenter> text = edit->thePage->myEditor->src;
  text->paste(1, text->length(), "The wolf and the moon\rOnce upon a time a wolf looked up at the moon.",
              edit->thePage->styles[0]);
  auto booklet = cast<plixLayoutView>(d->layoutView);
  ASSERT_TRUE(booklet);
  // At 96 units per inch, 816 by 1056 is 8.5 by 11 inches. The 768 by 1008 area leaves 48 units in
  // each direction, 24 on each side, which agrees with the two offsets of -24.
  booklet->printerSettings = PrinterSetup::withValues(96, 96, 768, 1008, 816, 1056, -24, -24);
  for (size_t z = 0; z < sections.size(); ++z) {
    d->zoneGo(Integer(z));
    ASSERT_TRUE(pages[z]) << sections[z];
    EXPECT_EQ(d->currentView, pages[z]) << sections[z];
    // Drawn as the canvas's frame draws a page it was asked to redraw; the booklet, frame by frame until
    // its layout is done.
    Integer frames = 0;
    // Two idle frames once laid out: the first brings the selected page into sight.
    Integer idleFrames = 2;
    // Other pages go through the body once. The booklet repeats until phase is 1; idleFrames is
    // not touched before that, because the || stops at its first half. If phase becomes 1 in pass
    // 5, passes 6 and 7 still run and the loop ends. At most 20 passes are made, so a layout that
    // never finishes cannot hang the test.
    do {
      if (pages[z] == booklet)
        booklet->nextFrame(canvas->eventDraw ? canvas->eventDraw : make<uiEvent>(canvas));
      canvas->pleaseRedraw(0);
      canvas->draw(canvas->Graphics(), false, true);
    } while (pages[z] == booklet && (booklet->phase != 1 || idleFrames-- > 0) && ++frames < 20);
    ASSERT_TRUE(canvas->bufferView);
    testSupport::saveLook(canvas->bufferView, "workshop_" + sections[z] + ".png");
    // The zone bar is drawn across the bottom of the window.
    Ref<Graphics> g = canvas->bufferView->Graphics();
    // The sample is taken at mid-width, 20 pixels above the lower edge; colour 0 there counts as
    // nothing drawn.
    EXPECT_NE(g->Pixel(canvas->Width() / 2, canvas->Height() - 20), Color(0)) << sections[z];
  }
  // The booklet laid the story out on pages and sheets.
  EXPECT_EQ(booklet->phase, 1);
  // pagesCount gives the last page index, as the inclusive loop in linkSnapshotOf shows, so 0
  // already means one page.
  EXPECT_GE(booklet->pagesCount(), 0);
  EXPECT_FALSE(booklet->sheets.empty());
  // The flag is cleared first so that closing the window does not find unsaved changes.
  d->hasChanged = false;
  if (Ref<qelDocWindow> window = d->theWindow()) window->CloseForQuit();
  winFactory::releaseAll();
}

// What every page shows, as text, and the page records' stored content lists.
struct linkSnapshot {
  // One line per list page, then the plan items, the manuscript text, its stickers and notes, and
  // the booklet pages. Two snapshots are compared whole, so both the order and the number of lines
  // count.
  std::vector<String> shown;
};

// Per page key of the file, the length of the stored content list of the page (of its record stack for
// a list page).
std::vector<Integer> linkStoredLists(const Ref<FolderItem>& file) {
  std::vector<Integer> out;
  auto stored = make<qelFile>(documentPreferredType[0]);
  if (!stored->open(file, nullptr)) return out;
  stored->read();
  Ref<ddDepot> store = stored->ddf->depot;
  auto root = make<ddStuff>();
  root->setGather(store->asIDsystem(Variant(String("TROV_DOCUMENT"))));
  for (const String& key : linkKeys) {
    auto page = make<ddStuff>();
    page->setGather(root->asIDat(key));
    // A list page keeps its records in a separate stack record, so page is bound to that record
    // before CONTENT is read; otherwise the page's own list would be counted.
    if (Ref<ddID> stack = page->at("LiDB-ID").objectAs<ddID>()) page->setGather(stack);
    Ref<ddArray> list = page->at("CONTENT").objectAs<ddArray>();
    // -1 means that no list is stored, 0 that the list is there but empty.
    out.push_back(list ? list->uBound() + 1 : -1);
  }
  stored->close();
  return out;
}

linkSnapshot linkSnapshotOf(const Ref<plixDocument>& d) {
  linkSnapshot out;
  auto listText = [](const Ref<qelView>& v) {
    String text;
    auto list = cast<plixLiDBView>(v);
    if (!list) return String("<none>");
    for (const Ref<uiSprite>& s : list->stack->content->spList) {
      auto rec = cast<qelRecord>(s);
      if (!rec) continue;
      for (const Ref<uiSprite>& fs : rec->content->spList)
        if (auto f = cast<qelField>(fs)) text += f->label() + "=" + rec->value(f->label()) + ";";
      text += "|";
    }
    return text;
  };
  // titleView is converted explicitly because a braced list in a range-for needs one common
  // element type.
  for (const Ref<qelView>& v : {d->wriprocView, Ref<qelView>(d->titleView), d->charDBView[0],
                                d->charDBView[1], d->charDBView[2], d->vocaDBView[0], d->vocaDBView[1]})
    out.shown.push_back(listText(v));
  auto plan = cast<plixPlanView>(d->planView);
  // Holds the identifiers in the same order as the "plan" lines, quiet items left out of both, so
  // that a sticker's target can be given as a position instead of an identifier.
  std::vector<Integer> planIDs;
  for (const Ref<uiSprite>& s : plan->content().objects()->spList)
    if (auto item = cast<plixElastiPlan>(s); item && !item->quiet) {
      out.shown.push_back("plan " + item->myEditor->text());
      planIDs.push_back(item->pID()->no);
    }
  auto edit = cast<plixEditView>(d->editView);
  out.shown.push_back("text " + edit->thePage->myEditor->text());
  for (const Ref<uiSprite>& s : edit->content().objects()->spList) {
    if (auto e = cast<plixElasticker>(s)) {
      // A sticker without an identifier is searched for as 0. When nothing matches, the position
      // equals the number of listed items: with four items, a lost link reads 4 and a link to the
      // third item reads 2.
      const auto at = std::find(planIDs.begin(), planIDs.end(), e->elastiPlanID ? e->elastiPlanID->no : 0);
      out.shown.push_back("sticker at plan item " + Str(Integer(at - planIDs.begin())));
    }
    auto n = cast<plixNote>(s);
    // The manuscript page also has to be kept out here: its text already has its own "text" line
    // and is not a note.
    if (n && n->myEditor && Ref<uiSprite>(n) != Ref<uiSprite>(edit->thePage))
      out.shown.push_back("note " + n->myEditor->text());
  }
  if (auto booklet = cast<plixLayoutView>(d->layoutView))
    for (Integer i = 0; i <= booklet->pagesCount(); ++i)
      if (Ref<layoutPage> p = booklet->pages(i))
        out.shown.push_back("booklet page style " + Str(p->layStyle) + (p->textOnTop ? " text on top" : ""));
  return out;
}

TEST_F(WorkshopLinking, AStorySavedAndReopenedShowsTheSameOnEveryPage) {
  Ref<FolderItem> file = fileNamed("story.vyx");
  linkSnapshot before;
  {
    Opened& w = newWorkshop();
    const Ref<workshopDocumentTest::workshopFile>& d = w.doc;
    // The assertion inside leaves only this lambda, so after a failure the test goes on with its
    // next step. A null field gives a null editor and is reported there instead of being
    // dereferenced.
    auto typeInto = [&w](const Ref<qelField>& f, const String& text) {
      auto ed = f ? cast<uiTextEditor>(f->valueEditor()) : nullptr;
      ASSERT_TRUE(ed);
      auto styled = make<textObj>();
      styled->becomesWith(text, ed->styleExtract(w.ev, nullptr));
      // With everything selected, the insertion replaces the old value instead of adding to it.
      ed->selectAll(w.ev);
      ed->directInsertReplace(w.ev, styled, false);
    };
    // Two tasks ticked.
    auto checklist = cast<plixLiDBView>(d->wriprocView);
    for (Integer task : {0, 2})
      typeInto(cast<qelRecord>(checklist->stack->content->getBlindly(task))->findField(MU("z6 fait")), "x");
    typeInto(d->titleView->findField(MU("tplTit")), "The wolf and the moon");
    auto chars = cast<plixLiDBView>(d->charDBView[0]);
    for (const char* name : {"Wolf", "Moon", "Owl"}) {
      chars->addNewRecord(w.ev, true);
      // lastRecordAdded changes with each addition, so the name is typed into the record's first
      // field before the next one is made.
      typeInto(cast<qelField>(chars->lastRecordAdded->content->getBlindly(0)), name);
    }
    auto plan = cast<plixPlanView>(d->planView);
    std::vector<Ref<plixElastiPlan>> items;
    // The items get separate places, 0, 60, 120 and 180, and the texts "Step 1" to "Step 4". The
    // items vector keeps this creation order for the stickers below, whatever sortElastiPlan does
    // to the page.
    for (Integer i = 0; i < 4; ++i) {
      Ref<plixElastiPlan> item = plan->newElasPlanObject(w.ev, 60.0 * i, -60);
      item->myEditor->src->becomesWith("Step " + Str(i + 1), nullptr);
      plan->contentObjectInsert(item, -1);
      items.push_back(item);
    }
    plan->sortElastiPlan();
    auto edit = cast<plixEditView>(d->editView);
    Ref<textPresenter> text = edit->thePage->myEditor->src;
    text->paste(1, text->length(), "Once upon a time.\rThe wolf looked up.\rThe moon smiled.",
                edit->thePage->styles[0]);
    // The text is laid out again after the paste and before the stickers are attached to places in
    // it.
    text->touchRESETALL();
    text->recalcWrapOrWidth(false);
    edit->thePage->myEditor->recalcIntern();
    // Pairs of a text position and an index into items. The first sentence has 17 characters and
    // its return is the 18th, so position 20 falls in "The" of the second paragraph. Its sticker
    // points at items[2], expected later as "sticker at plan item 2".
    for (auto [ch, item] : {std::pair{Integer(1), size_t(0)}, {Integer(20), size_t(2)}}) {
      auto at = make<textLocator>();
      at->src = text;
      at->setCH(ch);
      Ref<plixElasticker> sticker = edit->newElastickerObject(w.ev, at);
      // The link to the plan item is set before the sticker is inserted and post-processed, so
      // both steps already see its target.
      sticker->elastiPlanID->becomes(items[item]->pID());
      edit->contentObjectInsert(sticker, -1);
      edit->contentPostProcessing({sticker}, true);
    }
    Ref<qelNote> note = edit->noteApplyingThere(w.ev, 0, 0);
    ASSERT_TRUE(note);
    note->myEditor->src->becomesWith("Check the ending", nullptr);
    // A booklet of five pages, one of each page style, the third with its text on top.
    auto booklet = cast<plixLayoutView>(d->layoutView);
    ASSERT_TRUE(booklet);
    for (Integer style = 0; style < 5; ++style) {
      Ref<layoutPage> p = booklet->gimmeFreshPage();
      p->layStyle = style;
      p->textOnTop = style == 2;
    }
    // Taken before saving, so the reopened document is compared with the story as it was built.
    before = linkSnapshotOf(d);
    saveTo(d, file);
  }
  Opened& again = openWorkshop(file);
  const linkSnapshot after = linkSnapshotOf(again.doc);
  EXPECT_EQ(after.shown, before.shown);
  // In the store: the reopened story written again lists as many objects on every page.
  Ref<FolderItem> second = fileNamed("again.vyx");
  // Written to a second file so that the first stays as it was and the stored lists of both can be
  // compared.
  saveTo(again.doc, second);
  const std::vector<Integer> lists = linkStoredLists(file);
  EXPECT_EQ(linkStoredLists(second), lists);
  ASSERT_EQ(lists.size(), linkKeys.size());
  EXPECT_GE(lists[2], 4);  // the plan's items
  // Three characters were added above, so a minimum of 4 also expects a record that the new page
  // already had.
  EXPECT_GE(lists[3], 4);  // the characters' records
  // One page, two stickers and one note make exactly the minimum of 4.
  EXPECT_GE(lists[8], 4);  // the manuscript's page, stickers and note
  EXPECT_EQ(lists[9], 5);  // the booklet's pages
  // The story's pieces are there, not only alike.
  const String all = Join(after.shown, "\n");
  for (const char* piece :
       {"The wolf and the moon", "Wolf", "Owl", "plan Step 4", "The moon smiled.", "sticker at plan item 2",
        "note Check the ending", "booklet page style 4", "booklet page style 2 text on top"})
    EXPECT_NE(InStr(all, piece), 0) << piece;
  // Splitting at a separator gives one field more than there are separators: two ticked tasks give
  // three fields, and 3 - 1 = 2. No other field may have the bare value x, or the count would
  // rise.
  EXPECT_EQ(CountFields(all, "=x;") - 1, 2);
}

}  // namespace
