// The study document: its stored keys and three top pages, new and opened; its page counters; the index
// path and page activation; the knowledge-base switch and what it tells the planner when saved and
// closed; damaged files that still open, draw and save.

#include <gtest/gtest.h>

#include "canvas/btnGroup.h"
#include "canvas/btnSeparTool.h"
#include "canvas/uiBitmap.h"
#include "foundation/bDate.h"
#include "foundation/bStringArray.h"
#include "framework/documents/btnViewNavigator.h"
#include "framework/objects/qelList.h"
#include "platform/Picture.h"
#include "store/ddArray.h"
#include "store/ddID.h"
#include "store/pClassID.h"
#include "store/pTextPresenter.h"
#include "study/cards/trovGameMasterView.h"
#include "study/cards/trovRecordView.h"
#include "study/document/studyDocumentSupport.h"
#include "study/pages/trovProjectView.h"
#include "study/pages/trovViewObject.h"
#include "study/records/qelFldText.h"

using namespace studyDocumentTest;

namespace {
// What one member of a button row shows: a separator its width, a page tab its picture word, a button
// its picture.
String memberName(const Ref<uiSprite>& s) {
  // The casts are tried in turn and the first that succeeds names the member. A missing picture
  // gives "tab?" or "button?", so a row comparison fails with the kind of the member instead of
  // reading through a null picture.
  if (auto separ = cast<btnSeparTool>(s)) return "separ " + Str(separ->width);
  if (auto tab = cast<btnViewNavigator>(s)) return tab->icon[0] ? tab->icon[0]->debugRememberName : "tab?";
  if (auto b = cast<btnTool>(s)) return b->icon[0] ? b->icon[0]->debugRememberName : "button?";
  return "?";
}
std::vector<String> rowOf(const Ref<btnGroup>& g) {
  std::vector<String> out;
  for (const Ref<uiSprite>& s : g->spList) out.push_back(memberName(s));
  return out;
}
// Takes a position from 0. The result is null when the object there is no trovViewObject, so
// callers that go on to the page inside must allow for it.
Ref<trovViewObject> pageObject(const Ref<trovGroupView>& index, Integer i) {
  return cast<trovViewObject>(index->content().objects()->getObjBlindly(i));
}
// Null means either no page object at that position or a page object whose page is not an index.
Ref<trovGroupView> indexAt(const Ref<trovGroupView>& index, Integer i) {
  auto o = pageObject(index, i);
  return o ? cast<trovGroupView>(o->cocoonedView) : nullptr;
}
// A new page of the kind appended to the index, numbered by the document.
Ref<trovViewObject> addPage(const Ref<trovDocument>& d, const Ref<trovGroupView>& index, const String& kind) {
  auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
  // Taking the number advances the document's counter for this kind, so a call uses up a number
  // even if the page is removed later.
  o->prepareCreation(d->nextNumber(kind));
  index->contentObjectInsert(o, -1);
  return o;
}
}  // namespace

TEST_F(StudyDocuments, ANewDocumentHoldsItsKeysTopPagesAndZoneBar) {
  struct Case {
    Integer language;
    String type, name;
  };
  // Language 0 expects the English default texts and language 1 the French ones. A fresh document
  // is made for each case.
  for (const Case& c : {Case{0, "Project", "School assignment"}, Case{1, "Projet", "Travail scolaire"}}) {
    // The language is set before the document is made, because the default type and name are
    // stored as texts in the language of that moment.
    generalUtils::theApplicationLanguage = c.language;
    auto d = newDocument();
    ASSERT_TRUE(d && !d->errorReadingDoc);
    EXPECT_EQ(key(d, "TROV_WORKTYPE"), c.type);
    EXPECT_EQ(key(d, "TROV_WORKNAME"), c.name);
    EXPECT_EQ(key(d, "TROV_WORKDUEDATE"), globTROV::giveMeToday()->longDate(true));
    // "<absent>" stands for a key that is not in the record at all, which differs from a key
    // holding an empty text.
    EXPECT_EQ(key(d, "TROV_WORKinAGENDA"), "<absent>");
    EXPECT_FALSE(d->isCreatedWithDueDate);
    EXPECT_FALSE(d->isLinkedToAgenda());
    // One index page numbered 1 in the top index; its counter is the only one.
    ASSERT_EQ(d->AllGroupView->content().objects()->uBound(), 0);
    // An upper bound of 0 means exactly one object, so position 0 is the whole content of the top
    // index.
    auto first = indexAt(d->AllGroupView, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->myInsideTitle(), "001");
    EXPECT_EQ(key(d, "counter_anyv"), "1");
    for (const char* kind : {"dIRC", "dIQA", "dlDG", "dlSH", "dlSN", "dlSZ"})
      EXPECT_EQ(key(d, String("counter_") + kind), "<absent>") << kind;
    EXPECT_EQ(d->currentView, Ref<qelView>(d->projectView));
    EXPECT_EQ(d->theCanvas()->theWorld, Ref<uiSprite>(d->projectView));
    // Position 1 is the work-management page. The lookups further down give 2 for the top index
    // and the pages under it, 3 for the quiz page and 0 when nothing is found.
    EXPECT_EQ(d->curViewNumber, 1);
    EXPECT_TRUE(isA<trovGameMasterView>(d->gameGroupView));
    EXPECT_EQ(d->AllGroupView->myTitle(), c.language == 0 ? "All Indexes" : "Tous les index");
    Ref<trovInterface> chrome = cast<trovInterface>(d->chrome());
    EXPECT_EQ(rowOf(chrome->zonebarGroup), (std::vector<String>{"zone DEFINITION", "separ 22", "zone TRAVAIL",
                                                                "separ 22", "zone PRATIQUE"}));
    EXPECT_EQ(rowOf(chrome->viewbarGroup),
              (std::vector<String>{"ico PAGEVIEW up", "separ 12", "ico PAGEVIEW Prev", "separ 32",
                                   "ico PAGEVIEW Next", "separ 12", "ico PAGEVIEW new"}));
    // The page number is shown in the gap between the previous and next buttons: member 3 of the
    // row, counted from 0, is the separator of width 32.
    EXPECT_EQ(d->spaceToShowPageNumber, chrome->viewbarGroup->spList[3]);
    // New index and up go to the top index; the others to the index shown.
    EXPECT_EQ(chrome->grpViewNav[4]->resp.lock(), Ref<ActionnABLE>(d->AllGroupView));
    EXPECT_EQ(chrome->grpViewNav[5]->resp.lock(), Ref<ActionnABLE>(d->AllGroupView));
    // The work-management page is shown, so there is no current index for the previous button to
    // answer to. Slot 3 of the array is empty, and code that walks the buttons has to skip it.
    EXPECT_FALSE(chrome->grpViewNav[0]->resp.lock());
    EXPECT_FALSE(chrome->grpViewNav[3]);
  }
}

TEST_F(StudyDocuments, ANewDocumentWithADueDateIsLinkedToThePlanner) {
  // The arguments are day, month and year. The expected text comes from the same date object, so
  // the check does not depend on how a long date is worded.
  auto due = make<bDate>(14, 5, 2031);
  auto d = newDocument(due, "Volcanoes", "Report");
  EXPECT_EQ(key(d, "TROV_WORKDUEDATE"), due->longDate(true));
  EXPECT_EQ(key(d, "TROV_WORKinAGENDA"), "link2agenda");
  EXPECT_EQ(key(d, "TROV_WORKNAME"), "Volcanoes");
  EXPECT_EQ(key(d, "TROV_WORKTYPE"), "Report");
  EXPECT_TRUE(d->isLinkedToAgenda());
}

TEST_F(StudyDocuments, OpeningSettlesTheStoredKeys) {
  auto due = make<bDate>(14, 5, 2031);
  struct Case {
    const char* what;
    std::function<void(const Ref<trovDocument>&)> prepare;  // on the document before it is saved
    Integer openLanguage;
    Ref<bDate> openDue;
    String openName;
    std::function<void(const Ref<trovDocument>&)> check;  // on the opened document
  };
  // Each case makes its own document in French, alters it, saves and closes it, and then checks
  // what opening the file yields. The checks therefore see values settled at opening, not those
  // left in memory.
  const std::vector<Case> cases = {
      {"a stored due date is kept as stored, also in the other language",
       [](const Ref<trovDocument>& d) { d->schoolworkDueDate()->text = "lundi 3 mars 2031"; }, 0, nullptr, "",
       [](const Ref<trovDocument>& d) {
         // The text is French while the opening is in English: a stored date is neither translated
         // nor replaced by today's date. Without a date handed over at opening, the document also
         // stays unlinked.
         EXPECT_EQ(key(d, "TROV_WORKDUEDATE"), "lundi 3 mars 2031");
         EXPECT_FALSE(d->isLinkedToAgenda());
       }},
      {"a due date from the planner replaces it and marks the document",
       [](const Ref<trovDocument>& d) { d->schoolworkDueDate()->text = "lundi 3 mars 2031"; }, 0, due, "",
       [&due](const Ref<trovDocument>& d) {
         EXPECT_EQ(key(d, "TROV_WORKDUEDATE"), due->longDate(true));
         EXPECT_EQ(key(d, "TROV_WORKinAGENDA"), "link2agenda");
         EXPECT_TRUE(d->isLinkedToAgenda());
       }},
      {"a missing type is stored in the language of the opening",
       [](const Ref<trovDocument>& d) { d->stuff->remove("TROV_WORKTYPE"); }, 1, nullptr, "",
       [](const Ref<trovDocument>& d) { EXPECT_EQ(key(d, "TROV_WORKTYPE"), "Projet"); }},
      {"a knowledge base saved in French reads its type in English",
       [](const Ref<trovDocument>& d) {
         // The switch comes first and the texts are then overwritten by hand, so the file surely
         // holds the French type whatever the switch itself stores.
         d->setAsKnowledgeBase(true);
         d->schoolworkType()->text = "Base de connaissances";
         d->schoolworkName()->text = "Histoire";
       },
       0, nullptr, "",
       [](const Ref<trovDocument>& d) {
         EXPECT_TRUE(d->isKnowledgeBase());
         EXPECT_EQ(key(d, "TROV_WORKTYPE"), "Knowledge Base");
         // Opened as a plain file it keeps its subject's name.
         EXPECT_EQ(key(d, "TROV_WORKNAME"), "Histoire");
       }},
      {"a knowledge base opened for a subject takes the subject's name",
       [](const Ref<trovDocument>& d) {
         d->setAsKnowledgeBase(true);
         d->schoolworkName()->text = "Histoire";
       },
       0, nullptr, "Geography",
       [](const Ref<trovDocument>& d) { EXPECT_EQ(key(d, "TROV_WORKNAME"), "Geography"); }},
      {"the top index's title is its own whatever was stored",
       [](const Ref<trovDocument>& d) { d->AllGroupView->myDefaultTitle->text = "Mine"; }, 0, nullptr, "",
       [](const Ref<trovDocument>& d) { EXPECT_EQ(d->AllGroupView->myTitle(), "All Indexes"); }},
      {"an empty top index gets a first index page numbered after the stored counter",
       [](const Ref<trovDocument>& d) {
         d->AllGroupView->content().objects()->removeAll();
         // The new document has already used number 1 for its first index. This call takes 2 and
         // the loop takes 3 to 7, so the file stores 7 and the index page made at opening becomes
         // 8, shown as "008".
         d->nextNumber("anyv");
         for (Integer i = 0; i < 5; ++i) d->nextNumber("anyv");
       },
       0, nullptr, "",
       [](const Ref<trovDocument>& d) {
         ASSERT_EQ(d->AllGroupView->content().objects()->uBound(), 0);
         EXPECT_EQ(indexAt(d->AllGroupView, 0)->myInsideTitle(), "008");
         EXPECT_EQ(key(d, "counter_anyv"), "8");
       }},
  };
  // Numbers the files, so that no case opens what an earlier one wrote.
  Integer n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    generalUtils::theApplicationLanguage = 1;
    auto d = newDocument();
    c.prepare(d);
    // The cases edit the record and the texts directly, so the change mark is set by hand before
    // saving.
    d->setChanged(true);
    Ref<FolderItem> file = saveAs(d, "case" + Str(++n) + ".vyx");
    d->theWindow()->CloseForQuit();
    // Set between closing and opening, so that the language of the opening can differ from the
    // French the document was made in.
    generalUtils::theApplicationLanguage = c.openLanguage;
    auto opened = openDocument(file, c.openDue, c.openName);
    ASSERT_TRUE(opened && !opened->errorReadingDoc);
    c.check(opened);
  }
}

TEST_F(StudyDocuments, PageCountersCountPerKindAndNeverGiveANumberTwice) {
  auto d = newDocument();
  // The counters are planted before the first number of their kind is asked for, while the stored
  // text is still read. "12" leads to 13, and "abc", which is no number, counts as 0 and leads to
  // 1.
  d->stuff->setAt("counter_dIRC", Variant(make<pPlainString>("12")));
  d->stuff->setAt("counter_dlDG", Variant(make<pPlainString>("abc")));
  Ref<trovGroupView> index = indexAt(d->AllGroupView, 0);
  auto card = addPage(d, index, "dIRC");
  EXPECT_EQ(card->cocoonedView->myInsideTitle(), "013");
  EXPECT_EQ(key(d, "counter_dIRC"), "13");
  // Removing the page does not give its number back: the next card is 014, not a second 013.
  index->contentObjectRemove(card);
  EXPECT_EQ(addPage(d, index, "dIRC")->cocoonedView->myInsideTitle(), "014");
  EXPECT_EQ(d->nextNumber("dlDG"), 1);
  EXPECT_EQ(key(d, "counter_dlDG"), "1");
  // Two kinds count apart, and a counter is read from the record only once.
  EXPECT_EQ(d->nextNumber("dlSH"), 1);
  EXPECT_EQ(d->nextNumber("dlSH"), 2);
  EXPECT_EQ(d->nextNumber("dIQA"), 1);
  // The document already counts this kind in memory, so the planted 50 is ignored and the answer
  // is 3, not 51.
  d->stuff->setAt("counter_dlSH", Variant(make<pPlainString>("50")));
  EXPECT_EQ(d->nextNumber("dlSH"), 3);
}

TEST_F(StudyDocuments, LookupsLeaveTheIndexPathAndTheButtonsInStep) {
  auto d = newDocument();
  Ref<trovGroupView> top = d->AllGroupView;
  // The pages form a chain: the top index holds sub, sub holds a card and the index deep, and deep
  // holds the page far. This gives paths of one, two and three indexes to look up.
  Ref<trovGroupView> sub = indexAt(top, 0);
  auto page = addPage(d, sub, "dIRC");
  auto deeper = addPage(d, sub, "anyv");
  Ref<trovGroupView> deep = cast<trovGroupView>(deeper->cocoonedView);
  auto far = addPage(d, deep, "dlDG");
  Ref<trovInterface> chrome = cast<trovInterface>(d->chrome());
  auto inactive = [&chrome]() {
    String s;
    // Slot 3 is left out because it holds no button. The string therefore has five letters, and
    // its fourth letter is slot 4, the new index button.
    for (size_t i : {0, 1, 2, 4, 5}) s += chrome->grpViewNav[i]->inactif ? "x" : "o";
    return s;
  };
  struct Case {
    const char* what;
    Integer id;
    Ref<qelView> found;
    std::vector<Ref<trovGroupView>> path;
    Integer position;
    String buttons;  // previous, next, new page, new index, up: x inactive
  };
  // The cases share one document and run in this order, so each lookup has to replace the path the
  // one before it left. "xxxox" for the top index means that only a new index can be made there,
  // while an index below it also allows a new page and going up.
  const std::vector<Case> cases = {
      {"a page in an index of the top index",
       page->cocoonedView->pID(),
       page->cocoonedView,
       {top, sub},
       2,
       "ooooo"},
      {"a page three levels down", far->cocoonedView->pID(), far->cocoonedView, {top, sub, deep}, 2, "ooooo"},
      {"an index ends the path", sub->pID(), sub, {top, sub}, 2, "xxooo"},
      {"the top index alone", top->pID(), top, {top}, 2, "xxxox"},
      {"the quiz page empties the path", d->gameGroupView->pID(), d->gameGroupView, {}, 3, "xxxxx"},
      {"an unknown identifier", -424242, nullptr, {}, 0, "xxxxx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The lookup is called once and the state it leaves is read afterwards. Path, position and
    // buttons must all agree with the page it returned.
    EXPECT_EQ(d->viewSelect(c.id), c.found);
    EXPECT_EQ(d->deepViewing, c.path);
    EXPECT_EQ(d->curViewNumber, c.position);
    EXPECT_EQ(inactive(), c.buttons);
  }
  // Each index on the way remembers the page object leading on.
  d->viewSelect(far->cocoonedView->pID());
  EXPECT_EQ(sub->currentlyViewed, deeper);
  EXPECT_EQ(deep->currentlyViewed, far);
  EXPECT_FALSE(top->currentlyViewed == nullptr);
  // The work-management page leaves the path as it was.
  d->viewSelect(sub->pID());
  EXPECT_EQ(d->viewSelect(d->projectView->pID()), Ref<qelView>(d->projectView));
  EXPECT_EQ(d->deepViewing, (std::vector<Ref<trovGroupView>>{top, sub}));
  EXPECT_EQ(d->curViewNumber, 1);
  EXPECT_EQ(inactive(), "xxxxx");
  // The kept path still serves here: its last index is the one offered, although the page shown is
  // not in an index and the buttons are all inactive.
  EXPECT_EQ(d->getFirstAvailableGroup(), sub);
}

TEST_F(StudyDocuments, UpAndLinksShowThePagesTheyName) {
  auto d = newDocument();
  Ref<trovGroupView> top = d->AllGroupView;
  Ref<trovGroupView> sub = indexAt(top, 0);
  auto card = addPage(d, sub, "dIRC");
  // The title starts like a negative number on purpose. A link is also accepted by identifier, and
  // this one must still be read as a name.
  card->cocoonedView->myDefaultTitle->text = "-5 notes";
  Ref<uiEvent> ev = eventOf(d);
  auto shows = [&d]() { return d->currentView; };

  d->viewActivate(card->cocoonedView->pID(), nullptr, nullptr, nullptr);
  // Going up from the card shows sub, then the top index. A further step up stays on the top index
  // instead of leaving the path.
  d->selectOneLessDeep(ev);
  EXPECT_EQ(shows(), Ref<qelView>(sub));
  d->selectOneLessDeep(ev);
  EXPECT_EQ(shows(), Ref<qelView>(top));
  d->selectOneLessDeep(ev);
  EXPECT_EQ(shows(), Ref<qelView>(top));
  // The path holds only the top index here, so depth 3 lies beyond its end and the shown page
  // stays.
  d->selectAnyDeep(ev, 3);
  EXPECT_EQ(shows(), Ref<qelView>(top));

  // A link by identifier with a sub-page, and by names with the sub-page taken off the first name.
  Ref<qelView> project = d->projectView;
  // The part after "#" chooses the sub-page and the part before it the page. The same link without
  // "#" keeps sub-page 2, and "EVAL#1" goes back to 1 through the page's name.
  d->viewActivate(make<bStringArray>(Str(project->pID()) + "#2", "/"), nullptr, 0);
  EXPECT_EQ(shows(), project);
  EXPECT_EQ(project->currentPage(), 2);
  d->viewActivate(make<bStringArray>(Str(project->pID()), "/"), nullptr, 0);
  EXPECT_EQ(project->currentPage(), 2);
  d->viewActivate(make<bStringArray>("EVAL#1", "/"), nullptr, 0);
  EXPECT_EQ(project->currentPage(), 1);
  // Cut at "/", this gives "All Indexes#1", "001" and "-5 notes". The "#1" is dropped from the
  // first name, "001" is the inside title of the first index, and the last name is the card's
  // title.
  d->viewActivate(make<bStringArray>("All Indexes#1/001/-5 notes", "/"), nullptr, 0);
  EXPECT_EQ(shows(), card->cocoonedView);
  EXPECT_TRUE(dialogs->asked.empty());

  struct Case {
    Integer language;
    String path, message;
  };
  // "-5 notes" alone fails although a card of that title exists and is being shown: the title does
  // not stand in for the path from the top. The message repeats the whole path, so an empty link
  // ends right after the colon.
  for (const Case& c : {Case{0, "All Indexes/nowhere", "Impossible to find this page: All Indexes/nowhere"},
                        Case{1, "-5 notes", "Impossible de trouver cette page\u00A0: -5 notes"},
                        Case{0, "", "Impossible to find this page: "}}) {
    generalUtils::theApplicationLanguage = c.language;
    // Emptied for each case, so that the count of one below covers this link alone.
    dialogs->asked.clear();
    d->viewActivate(make<bStringArray>(c.path, "/"), nullptr, 0);
    ASSERT_EQ(dialogs->asked.size(), 1u) << c.path;
    EXPECT_EQ(dialogs->asked[0].message, c.message);
    EXPECT_EQ(shows(), card->cocoonedView);
  }
}

TEST_F(StudyDocuments, TheKnowledgeBaseSwitchIsStoredAndMarksTheDocumentChanged) {
  auto d = newDocument();
  d->setAsKnowledgeBase(true);
  EXPECT_EQ(key(d, "TROV_KNOWBASE"), "kb");
  EXPECT_TRUE(d->isKnowledgeBase());
  // The switch sets the change mark itself, with no setChanged from the caller.
  EXPECT_TRUE(d->changed());
  d->setAsKnowledgeBase(false);
  EXPECT_EQ(key(d, "TROV_KNOWBASE"), "<absent>");
  EXPECT_FALSE(d->isKnowledgeBase());
  // Present with any value counts.
  d->stuff->setAt("TROV_KNOWBASE", Variant(make<pPlainString>("")));
  d->setChanged(true);
  Ref<FolderItem> file = saveAs(d, "kb.vyx");
  EXPECT_TRUE(openDocument(file)->isKnowledgeBase());
}

TEST_F(StudyDocuments, AnAuthoringKeyMarksTheDocumentOnlyWhenItChangesWhatTheFileHolds) {
  // The unlock is shared by the whole program. It starts as false here and is put back when the
  // test ends, so the "0" keys cannot affect other tests.
  Restore<bool> unlock{generalUtils::APPfullUnlockEdit, false};
  struct Case {
    const char* what;
    bool knowledgeBase;  // the document as saved
    std::vector<const char*> keys;
    bool changes;
  };
  const Case cases[] = {
      {"n on a normal project", false, {"n"}, false}, {"m on a knowledge base", true, {"M"}, false},
      {"the unlock twice", false, {"0", "0"}, false}, {"c with nothing selected", false, {"c"}, false},
      {"m on a normal project", false, {"m"}, true},  {"n on a knowledge base", true, {"n"}, true},
  };
  Integer n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = newDocument();
    if (c.knowledgeBase) d->setAsKnowledgeBase(true);
    d->setChanged(true);
    Ref<FolderItem> file = saveAs(d, "keys" + Str(++n) + ".vyx");
    // The bytes just after a save are the reference for the comparison below. The save must also
    // have cleared the change mark, or the later checks would see an old change.
    const String before = testSupport::readBytes(file);
    ASSERT_FALSE(d->changed());
    // The key counts as handled even when it changes nothing, as with "n" on a normal project.
    for (const char* k : c.keys) EXPECT_TRUE(globTROV::keyDownSpecial(eventOf(d), k));
    EXPECT_EQ(d->changed(), c.changes);
    dialogs->asked.clear();
    // The answer is prepared in all cases but used only if closing asks. True from winCancelClose
    // means the closing was called off, so an unchanged document gives false and no question.
    dialogs->answer("Cancel");
    EXPECT_EQ(d->winCancelClose(eventOf(d)), c.changes) << "closing asks only about a change";
    EXPECT_EQ(dialogs->asked.size(), c.changes ? 1u : 0u);
    // Saved all the same, the file gets other bytes only for a change.
    d->setChanged(true);
    ASSERT_TRUE(d->save());
    EXPECT_EQ(testSupport::readBytes(file) != before, c.changes);
    // A change flips the switch, so the two flags are compared for difference. "m" on a normal
    // project gives false != true, a knowledge base; "n" on a knowledge base gives true != true, a
    // normal project.
    EXPECT_EQ(openDocument(file)->isKnowledgeBase(), c.knowledgeBase != c.changes);
  }
}

TEST_F(StudyDocuments, ThePlannerIsToldOfWrittenFilesOnlyAndForgottenAtClosing) {
  auto agenda = make<recordingAgenda>();
  auto work = make<recordingWork>();
  auto d = newDocument();
  d->setChanged(true);
  // Opened directly: nothing to tell.
  Ref<FolderItem> file = saveAs(d, "work.vyx");
  EXPECT_TRUE(agenda->told.empty());
  // The document holds both links weakly, so the test's own agenda and work variables keep the two
  // objects alive.
  d->liveAgenda = Ref<Object>(agenda);
  d->liveSchoolwork = Ref<Object>(work);
  d->setChanged(true);
  EXPECT_TRUE(d->save());
  EXPECT_EQ(agenda->told, (std::vector<String>{"sw work work.vyx"}));
  // No setChanged is needed before this save, as the switch marks the document. From here on the
  // planner is told in the knowledge-base form instead of the schoolwork form.
  d->setAsKnowledgeBase(true);
  EXPECT_TRUE(d->save());
  EXPECT_EQ(agenda->told.back(), "kb window work.vyx");
  // A save that fails tells nothing.
  agenda->told.clear();
  d->setChanged(true);
  // The limit makes the write itself fail, so this covers a save that was started and not
  // completed.
  testSupport::withFileSizeLimit(64, [&] { EXPECT_FALSE(d->save()); });
  EXPECT_TRUE(agenda->told.empty());
  d->close();
  EXPECT_EQ(work->forgotten, 1);
  // Both objects are still alive in this test, so an empty link shows that closing cleared it
  // rather than that the target was freed.
  EXPECT_FALSE(d->liveAgenda.lock());
  EXPECT_FALSE(d->liveSchoolwork.lock());
  // The links are weak: a closed planner is freed.
  auto other = newDocument();
  {
    auto gone = make<recordingAgenda>();
    other->liveAgenda = Ref<Object>(gone);
  }
  EXPECT_FALSE(other->liveAgenda.lock());
  other->setChanged(true);
  // Saving must cope with a link whose planner is gone: the lock gives null and there is nobody to
  // tell.
  saveAs(other, "other.vyx");
}

TEST_F(StudyDocuments, DamagedFilesOpenWithTheirThreeTopPagesDrawAndSave) {
  struct Case {
    const char* what;
    std::function<void(const Ref<ddStuff>&)> damage;
  };
  const std::vector<Case> cases = {
      {"the top index on the work-management page's record",
       [](const Ref<ddStuff>& root) { root->setAt("TROV_ALL_VIEW", root->at("TROV_WORKPLAN_VIEW")); }},
      {"the top index listing itself",
       [](const Ref<ddStuff>& root) {
         Ref<ddID> top = root->at("TROV_ALL_VIEW").objectAs<ddID>();
         // A failed ASSERT leaves only this function, not the test. The test is marked as failed,
         // but the steps after the damage still run.
         ASSERT_TRUE(top);
         auto bag = make<ddStuff>();
         bag->setGather(top);
         bag->setAt("CLASS", Variant(make<pClassID>("anyv")));
         auto list = bag->at("CONTENT").objectAs<ddArray>();
         ASSERT_TRUE(list);
         // The top index now contains itself. Opening, drawing or saving that followed the list
         // without a check would never end.
         list->append(top);
       }},
      {"a page key holding a text",
       [](const Ref<ddStuff>& root) { root->setAt("TROV_GAME_VIEW", Variant("x")); }},
  };
  Integer n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = newDocument();
    Ref<FolderItem> file = saveAs(d, "sound" + Str(++n) + ".vyx");
    d->theWindow()->CloseForQuit();
    // The damage is done to the saved store, as a damaged file would hold it.
    Ref<ddDepot> store = readStore(file);
    auto root = make<ddStuff>();
    // The bag is tied to the store's own root record, so what a case sets in it is part of the
    // store written back to the file.
    root->setGather(store->asIDsystemNamed("TROV_DOCUMENT"));
    c.damage(root);
    writeStore(store, file);
    auto opened = openDocument(file);
    ASSERT_TRUE(opened && !opened->errorReadingDoc);
    ASSERT_TRUE(opened->projectView && opened->AllGroupView && opened->gameGroupView);
    // In the first case both keys name one record. Two pages sharing it would write over each
    // other, so one of them must have been given a record of its own.
    EXPECT_NE(opened->projectView->pID(), opened->AllGroupView->pID());
    for (const Ref<qelView>& page :
         {Ref<qelView>(opened->projectView), Ref<qelView>(opened->AllGroupView), opened->gameGroupView}) {
      opened->viewActivate(page->pID(), nullptr, nullptr, nullptr);
      EXPECT_EQ(opened->currentView, page);
      opened->theCanvas()->deliverPaint();
    }
    opened->setChanged(true);
    EXPECT_TRUE(opened->save());
    // The second opening checks that the repaired document was written in a form that opens again,
    // with its top index still marked as such.
    auto again = openDocument(file);
    ASSERT_TRUE(again && !again->errorReadingDoc);
    EXPECT_TRUE(again->AllGroupView->isTopFolder);
  }
}

namespace {
// A label of tabs in Latin, Cyrillic, Thai and Hebrew letters, wider than a card's paper, and a value of
// tabs and mixed scripts.
const char* const wideLabel =
    "Titre\t"
    "\xD0\x9A\xD0\xB8\xD1\x80\xD0\xB8\xD0\xBB\xD0\xBB\xD0\xB8\xD1\x86\xD0\xB0\t"
    "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2\t"
    "\xD7\xA2\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA\t\t"
    "and a long name in Latin letters to end it";
// The tabs also serve as a marker: wrappedTextsWithTabs finds this value in the store by them.
const char* const valueWithTabs =
    "Valeur\tvalue\t"
    "\xD0\xB7\xD0\xBD\xD0\xB0\xD1\x87\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xB5\t"
    "\xE0\xB8\x84\xE0\xB9\x88\xE0\xB8\xB2";

// The wrapped texts of a store that hold a tab, in the order of its records.
std::vector<Ref<pTextPresenter>> wrappedTextsWithTabs(const Ref<ddDepot>& store) {
  std::vector<Ref<pTextPresenter>> out;
  // Rows count from 1 up to and including rowCount. A row that holds something other than a text
  // gives null and is passed over.
  for (Integer r = 1; r <= store->rowCount(); ++r)
    if (auto t = store->getV(r).objectAs<pTextPresenter>();
        t && t->wrap && t->xtractData("\r").find('\t') != String::npos)
      out.push_back(t);
  return out;
}
}  // namespace

TEST_F(StudyDocuments, ACardValueBesideALabelWiderThanThePaperIsSavedUnchangedByteForByte) {
  // A card's title labelled, beside its value, with a label of tabs and mixed scripts wider than the paper.
  auto d = newDocument();
  Ref<trovGroupView> index = cast<trovGroupView>(
      cast<trovViewObject>(d->AllGroupView->content().objects()->getObjBlindly(0))->cocoonedView);
  auto object = trovViewObject::create(make<pClassID>("dIRC"), d->AllGroupView->groupClassID);
  object->prepareCreation(d->nextNumber("dIRC"));
  index->contentObjectInsert(object, -1);
  auto card = cast<trovRecordView>(object->cocoonedView);
  ASSERT_TRUE(card);
  auto title = cast<qelFldText>(card->content().objects()->getBlindly(0));
  // The case exists only when the label stands beside the value, so the test stops here if the
  // card's first field is laid out otherwise.
  ASSERT_TRUE(title && title->sideLabel);
  title->setLabel(wideLabel);
  title->setValue(valueWithTabs);
  d->viewActivate(card->pID(), nullptr, nullptr, nullptr);
  d->theCanvas()->deliverPaint();
  // Makes sure the label really is too wide. With a narrower one the value would have room and the
  // rest of the test would prove nothing.
  ASSERT_GT(title->myLabel->src->biggestWidth, 540);
  // The identifier outlives the document and finds the same card again in the reopened file.
  const Integer cardNo = card->pID();
  // The index is shown again before saving. The shown case below does the same, so both saves are
  // made from the same page and their bytes can be compared.
  d->viewActivate(index->pID(), nullptr, nullptr, nullptr);
  d->setChanged(true);
  Ref<FolderItem> file = saveAs(d, "wide label.vyx");
  d->theWindow()->CloseForQuit();
  // The value has no room beside the label: it holds none, never less, and the file reads back as it was
  // written.
  ASSERT_EQ(wrappedTextsWithTabs(readStore(file)).size(), 1u);
  {
    const String bytes = testSupport::readBytes(file);
    Ref<trovDocument> again = openDocument(file);
    // Nothing was edited, so the mark is set by hand to have the file written again.
    again->setChanged(true);
    ASSERT_TRUE(again->save());
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not the contents
    // of two files.
    EXPECT_TRUE(testSupport::readBytes(file) == bytes) << "the file changed";
    again->theWindow()->CloseForQuit();
  }

  // A file an earlier version wrote with a width below none: opened, shown or not, and saved unchanged,
  // it keeps its bytes, and the value is laid out as before, with none.
  Ref<ddDepot> store = readStore(file);
  // The list refers to the store's own texts, so the width set here is the one writeStore puts in
  // the file.
  for (const Ref<pTextPresenter>& t : wrappedTextsWithTabs(store)) t->width = -176;
  // Written over the file, whose name the document holds.
  Ref<FolderItem> earlier = file;
  writeStore(store, earlier);
  // Read after the store is written, so the reference holds the negative width. The bytes taken
  // earlier belong to the file as it was before.
  const String bytes = testSupport::readBytes(earlier);
  // Both rounds use the same file. The first must leave it untouched, or the second would not
  // start from the negative width.
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "not shown");
    Ref<trovDocument> again = openDocument(earlier);
    ASSERT_TRUE(again && !again->errorReadingDoc);
    if (shown) {
      again->viewActivate(cardNo, nullptr, nullptr, nullptr);
      again->theCanvas()->deliverPaint();
      auto reopened = cast<trovRecordView>(again->currentView);
      ASSERT_TRUE(reopened);
      auto value = cast<qelFldText>(reopened->content().objects()->getBlindly(0));
      ASSERT_TRUE(value);
      // Drawing lays the value out with width 0 while the stored width is -176. The byte
      // comparison below then shows that this correction does not reach the file.
      EXPECT_EQ(value->myValue->src->width, 0);
      again->viewActivate(index->pID(), nullptr, nullptr, nullptr);
    }
    again->setChanged(true);
    ASSERT_TRUE(again->save());
    EXPECT_TRUE(testSupport::readBytes(earlier) == bytes) << "the file changed";
    again->theWindow()->CloseForQuit();
  }
}
