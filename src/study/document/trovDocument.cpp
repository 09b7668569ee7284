/*
 * Builds a study document from its store and then runs its page numbering, navigation, saving and
 * closing. Linking turns stored records into a work page, a content index and a quiz page,
 * registered in that order, and adds tabs and buttons only when the window has a study chrome. A
 * link's path is resolved to a page identifier by viewActivate, while viewSelect finds the page of
 * an identifier and refills deepViewing, the path of indexes that the step-up and level commands
 * read. Page counters are text objects shared between a cache and the store. The planner is
 * reached through weak references, so saving and closing must cope with its absence.
 */
#include "study/document/trovDocument.h"

#include "canvas/btnGroup.h"
#include "canvas/btnSeparTool.h"
#include "canvas/btnTool.h"
#include "canvas/uiCanvas.h"
#include "foundation/bDate.h"
#include "foundation/bStringArray.h"
#include "foundation/generalUtils.h"
#include "foundation/progress.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/btnViewNavigator.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelList.h"
#include "framework/view/plixView.h"
#include "menus/menuAnchor.h"
#include "platform/Dictionary.h"
#include "platform/Modal.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/pClassID.h"
#include "store/pPlainString.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovProjectView.h"
#include "study/pages/trovViewObject.h"

using generalUtils::MU;

namespace {
// "-" followed by digits only: a page identifier in a link. A title such as "-5 notes" is a name.
bool isIdentifierText(const String& text) {
  // A lone "-" is too short to be an identifier, so it is treated as a name.
  if (text.size() < 2 || text[0] != '-') return false;
  for (size_t i = 1; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}
}  // namespace

// --- construction

trovDocument::trovDocument(const Ref<bDate>& dueDate, const String& projectName, const String& projectType)
    : givenDueDate_(dueDate), givenName_(projectName), givenType_(projectType) {
  // The defaults go into local copies only. givenName_ keeps the raw argument, because
  // linkStuffCustom must still tell a name that was given from one that was defaulted.
  const String name = projectName.empty() ? MU("defProjName") : projectName;
  const String type = projectType.empty() ? MU("defProjType") : projectType;
  viewObjCounters = make<Dictionary>();
  // Noted before today's date stands in for a missing one; linkStuffCustom reads this flag to
  // decide whether the stored date or the given date wins.
  isCreatedWithDueDate = dueDate != nullptr;
  Ref<bDate> due = dueDate ? dueDate : globTROV::giveMeToday();
  schoolworkDueDate_ = make<pPlainString>(due->longDate(true));
  schoolworkType_ = make<pPlainString>(type);
  schoolworkName_ = make<pPlainString>(name);
}

Ref<trovDocument> trovDocument::open(const Ref<FolderItem>& file, const Ref<bDate>& dueDate,
                                     const String& projectName, bool withWindow) {
  // The type given to an opened file counts only where the file holds none.
  if (withWindow) return qelDocument::create<trovDocument>(file, dueDate, projectName, String());
  return qelDocument::createWindowless<trovDocument>(file, dueDate, projectName, String());
}

Ref<trovDocument> trovDocument::createNew(Integer untitledNumber, const Ref<bDate>& dueDate,
                                          const String& projectName, const String& projectType,
                                          bool withWindow) {
  if (withWindow) return qelDocument::create<trovDocument>(untitledNumber, dueDate, projectName, projectType);
  return qelDocument::createWindowless<trovDocument>(untitledNumber, dueDate, projectName, projectType);
}

void trovDocument::initInterface() {
  const chromeMaker* maker = chromeMakers.find("study");
  // A missing maker and a maker that returns nil end the same way, with the base's chrome. The
  // linking then has to work without the study tabs and buttons, which is why it tests the chrome
  // at each use.
  Ref<qelInterface> c = maker ? (*maker)() : nullptr;
  if (!c) {
    plixDocument::initInterface();
    return;
  }
  c->init(46);
  winInterface = c;
}

Ref<trovChromeABLE> trovDocument::chrome() const {
  return cast<trovChromeABLE>(winInterface);
}

Ref<qelView> trovDocument::studyProjectView() {
  return projectView;
}

Ref<pPlainString> trovDocument::linkText(const String& key, const Ref<pPlainString>& fallback) {
  const Variant found = stuff->at(key, Variant(fallback));
  if (auto text = found.objectAs<pPlainString>()) return text;
  // A plain text or anything else under the key: the text it reads as is kept in a text object.
  auto replaced = make<pPlainString>(found.isNil() ? fallback->text : found.stringValue());
  // Stored back so that the document's field and the store hold the same object: a later change of
  // its text, such as the knowledge-base type set during linking, is then made on the stored one.
  stuff->setAt(key, Variant(replaced));
  return replaced;
}

// Records are compared by number, and the first page to ask keeps a shared one. The caller must
// therefore add each identifier to the list before asking for the next.
Ref<ddID> trovDocument::topPageID(const String& key, const std::vector<Ref<ddID>>& taken) {
  Ref<ddID> id = getMeThisID(key);
  for (const Ref<ddID>& other : taken)
    if (id && other && id->no == other->no) {
      // Two top pages on one record would overwrite each other's keys: the later one starts afresh.
      trace::put("<trovDocument> " + key + " shares the record of another top page; a new one is made");
      id = depot->asIDsystem();
      stuff->setAt(key, Variant(id));
      break;
    }
  return id;
}

// The order matters here: texts and flags come first, then the pages in the order viewSelect will
// search them. Pages are made and registered even without a study chrome; only the tabs and bar
// buttons are left out.
void trovDocument::linkStuffCustom() {
  globTROV::progressInitStartGroupView();
  viewNamed = make<Dictionary>();
  Ref<trovChromeABLE> c = chrome();
  Ref<trovDocument> me = selfRef(this);
  isKnowledgeBase_ = !stuff->at("TROV_KNOWBASE").isNil();
  menuFolder = make<menuAnchor>(nullptr);
  menuTransfert = make<menuAnchor>(nullptr);
  menuItemStyle = make<someParams>(std::initializer_list<Variant>{
      Variant("font"), Variant("Verdana"), Variant("size"), Variant(Integer(15)), Variant("bold"),
      Variant(false), Variant("interln"), Variant(Integer(6))});

  schoolworkType_ = linkText("TROV_WORKTYPE", schoolworkType_);
  // A knowledge base gets this type at each linking, whatever type the file held.
  if (isKnowledgeBase_) schoolworkType_->text = MU("kwnldgeBase");
  if (isKnowledgeBase_ && !givenName_.empty()) {
    // The planner names a knowledge base after its subject; opened as a plain file it keeps its name.
    stuff->setAt("TROV_WORKNAME", Variant(schoolworkName_));
  } else {
    schoolworkName_ = linkText("TROV_WORKNAME", schoolworkName_);
  }
  // With no date given, the stored date wins and the agenda link depends only on its key being
  // present. A given date replaces the stored one and also sets the agenda mark, so the next
  // opening without a date still finds the link.
  if (!isCreatedWithDueDate) {
    schoolworkDueDate_ = linkText("TROV_WORKDUEDATE", schoolworkDueDate_);
    isLinkedToAgenda_ = !stuff->at("TROV_WORKinAGENDA").isNil();
  } else {
    stuff->setAt("TROV_WORKDUEDATE", Variant(schoolworkDueDate_));
    stuff->setAt("TROV_WORKinAGENDA", Variant(make<pPlainString>("link2agenda")));
    isLinkedToAgenda_ = true;
  }

  std::vector<Ref<ddID>> taken;
  const String workName = MU("z 01");
  Ref<ddID> projectID = topPageID("TROV_WORKPLAN_VIEW", taken);
  taken.push_back(projectID);
  projectView = trovProjectView::create(projectID, me, "trov1", workName);
  viewRegister(projectView, workName);
  if (c) {
    zoneBtnAccess.push_back(c->makeNavigatorTab(0, me, "DEFINITION", workName, projectView));
    zoneBtnAccess.push_back(make<btnSeparTool>(45, 22));
  }

  const String contentName = MU("z ANY");
  Ref<ddID> allID = topPageID("TROV_ALL_VIEW", taken);
  taken.push_back(allID);
  AllGroupView = trovGroupView::create(allID, make<pClassID>("anyv"));
  // Set first, so that the title is the top index's own whatever was stored.
  AllGroupView->isTopFolder = true;
  AllGroupView->ConstructName(MU("allindex"));
  // An index without a single page object gets a default folder, so there is something to open.
  // Its number comes from the "anyv" counter: 1 in a new document, but 8 in a file whose index is
  // empty while the counter stands at 7.
  bool holdsPage = false;
  for (const auto& sprite : AllGroupView->content().objects()->spList)
    if (isA<trovViewObject>(sprite)) holdsPage = true;
  if (!holdsPage) AllGroupView->loadDefaultFolder(nextNumber("anyv"), "anyv");
  viewRegister(AllGroupView, contentName);
  if (c) {
    contentViewNavigator = c->makeNavigatorTab(1, me, "TRAVAIL", contentName, AllGroupView);
    zoneBtnAccess.push_back(contentViewNavigator);
  }

  if (c) {
    const std::vector<Ref<btnTool>>& nav = c->navButtons();
    for (size_t i = 0; i < nav.size(); ++i) {
      const Ref<btnTool>& b = nav[i];
      // New index and up always go to the top index; the others to the index shown.
      if (b && i > 2) b->resp = Ref<ActionnABLE>(AllGroupView);
    }
    c->bindToDocument(me);
    myButtonTransfert = c->transferButton();
    zoneBtnAccess.push_back(make<btnSeparTool>(45, 22));
  }

  // The last top page to ask, so its identifier need not join the taken list. If the lent maker is
  // absent or returns nil, a plain page takes its place, and the registry and the tab still get a
  // page.
  Ref<ddID> quizID = topPageID("TROV_GAME_VIEW", taken);
  if (newQuizPage) gameGroupView = newQuizPage(quizID);
  if (!gameGroupView) gameGroupView = plixView::createKind<plixView>(quizID);
  viewRegister(gameGroupView, "z 07");
  if (c) zoneBtnAccess.push_back(c->makeNavigatorTab(2, me, "PRATIQUE", MU("z 07"), gameGroupView));

  linkCurrentViewID(projectView->pID(), 0, 0);

  if (Ref<btnGroup> bar = c ? c->viewBar() : nullptr) {
    // The slot indexes the chrome's button list directly, so the list must have at least six
    // entries for slot 5; a nil entry is simply left out of the bar.
    auto addNav = [&](Integer slot) {
      if (const Ref<btnTool>& b = c->navButtons()[size_t(slot)]) bar->addButton(b, true);
    };
    addNav(5);
    bar->addButton(make<btnSeparTool>(43, 0), true);
    addNav(0);
    // Kept in a field as well as in the bar, because navSpaceToShowPageNumber hands this gap out;
    // it sits between the buttons of slots 0 and 1.
    spaceToShowPageNumber = make<btnSeparTool>(45, 32);
    bar->addButton(spaceToShowPageNumber, true);
    addNav(1);
    bar->addButton(make<btnSeparTool>(43, 0), true);
    addNav(2);
  }
  curViewNumber = 0;
  progress::progressRun(-1);
}

void trovDocument::firstViewActivation() {
  // The base goes first, and the work page is activated only if that left no current view.
  // Swapping the two would make the fallback run every time.
  plixDocument::firstViewActivation();
  if (!currentView && projectView) qelDocument::viewActivate(projectView->pID(), nullptr, nullptr, nullptr);
  // Opened on a top page outside the indexes (the work page, the quiz), the page counter tells the place
  // of the page the content index leads to, as it does in a new document, not "0" of its pages.
  if (deepViewing.empty() && AllGroupView && !AllGroupView->currentlyViewed)
    AllGroupView->getSubViewToActivate();
}

// --- page counters

namespace {
// A text holding no number, or a negative one, counts as 0.
Integer counted(const Ref<pPlainString>& counter) {
  // A nil counter reads as 0, and so does a value of 2e9 or more, which is ruled out before the
  // conversion to Integer.
  const double held = counter ? Val(counter->text) : 0;
  return held > 0 && held < 2e9 ? Integer(held) : 0;
}
}  // namespace

Ref<pPlainString> trovDocument::counterOf(const String& kind, bool made) {
  // Looked up in the cache first, then in the store. Each caller gets the same text object for a
  // kind, so writing its text updates the counter for all of them.
  Ref<pPlainString> counter = viewObjCounters->Lookup(Variant(kind), Variant()).objectAs<pPlainString>();
  if (counter) return counter;
  const String key = "counter_" + kind;
  const Variant stored = stuff->at(key);
  counter = stored.objectAs<pPlainString>();
  if (!counter) {
    // Nil is returned only when nothing at all is stored. A stored value that is not a text object
    // is wrapped and stored back even when made is false.
    if (!made && stored.isNil()) return nullptr;
    counter = make<pPlainString>(stored.isNil() ? String() : stored.stringValue());
    stuff->setAt(key, Variant(counter));
  }
  viewObjCounters->setValue(Variant(kind), Variant(counter));
  return counter;
}

Integer trovDocument::nextNumber(const String& kind) {
  // A record hidden by giveBackNumber must be shown again before the counter is used, or the new
  // number would stay out of the saves. A text of "4" becomes "5" and 5 is returned; an empty text
  // gives 1.
  showCounter(kind);
  Ref<pPlainString> counter = counterOf(kind, true);
  const Integer n = counted(counter) + 1;
  counter->text = Str(n);
  return n;
}

bool trovDocument::giveBackNumber(const String& kind, Integer number) {
  Ref<pPlainString> counter = counterOf(kind, false);
  // Only the latest number can be given back. With the counter at 5, giving back 5 leaves 4, while
  // giving back 3 is refused, since 4 and 5 were handed out after it.
  if (number <= 0 || counted(counter) != number) return false;
  if (number > 1) {
    counter->text = Str(number - 1);
    return true;
  }
  // Back to none: the counter's record is hidden from the saves, as the document was before its first
  // page of the kind, until a number is taken again.
  counter->text = String();
  const Ref<ddID> property = stuff->propertyID("counter_" + kind);
  // The row is -1 when the property or its owner is missing. Nothing is hidden then, but the
  // counter has been emptied and the method still returns true.
  const Integer row = property && stuff->owner ? depot->newestRecord(stuff->owner->no, property->no) : -1;
  if (row > 0) {
    depot->setDead(row, true);
    hiddenCounters_[kind] = row;
  }
  return true;
}

void trovDocument::showCounter(const String& kind) {
  auto hidden = hiddenCounters_.find(kind);
  if (hidden == hiddenCounters_.end()) return;
  // The entry is erased once the row is alive again, so a second call for the same kind does
  // nothing.
  depot->setDead(hidden->second, false);
  hiddenCounters_.erase(hidden);
}

void trovDocument::takeNumberAgain(const String& kind, Integer number) {
  // The counter is only ever raised: from 3, taking 5 again sets it to 5, while from 7 it stays at
  // 7. A missing counter counts as 0 and is made below.
  if (number <= 0 || counted(counterOf(kind, false)) >= number) return;
  showCounter(kind);
  counterOf(kind, true)->text = Str(number);
}

// --- index path and activation

Ref<qelView> trovDocument::viewSelect(Integer pageID) {
  Ref<qelView> found;
  Integer foundAt = 0;
  // The search starts at 1 because position 0 stands for no page found; nil entries are skipped.
  for (size_t i = 1; i < views.size() && !found; ++i) {
    const Ref<qelView>& v = views[i];
    if (!v) continue;
    if (auto index = cast<trovGroupView>(v)) {
      // Emptied before an index is searched, so that levels from an earlier path cannot mix with
      // the new one. A page matched before any index is reached leaves the path as it was.
      deepViewing.clear();
      if (Ref<qelView> r = index->selectActiveCocooned(deepViewing, pageID)) {
        found = r;
        foundAt = Integer(i);
      }
    } else if (v->pID() == pageID) {
      found = v;
      foundAt = Integer(i);
    }
    Wait::backgroundYield();
  }
  if (!found) trace::put("<trovDocument viewSelect> no page " + Str(pageID));
  // The path and the registry position are set before the navigator and the folder panel are
  // refreshed, and both refreshes also run when no page was found.
  curViewNumber = foundAt;
  updateNavigator(!isA<trovView>(found));
  updateFolderPanel(nullptr);
  return found;
}

Ref<trovGroupView> trovDocument::getCurrentlyDeep() {
  return deepViewing.empty() ? AllGroupView : deepViewing.back();
}

void trovDocument::dumpDeep() {
  trace::put("<deepViewing> " + Str(Integer(deepViewing.size())) + " levels");
  for (size_t i = 0; i < deepViewing.size(); ++i) {
    const Ref<trovGroupView>& g = deepViewing[i];
    trace::put("  " + Str(Integer(i + 1)) + ": " + (g ? Str(g->pID()) + " " + g->myTitle() : String("nil")));
  }
}

void trovDocument::selectOneLessDeep(const Ref<uiEvent>& ev) {
  dumpDeep();
  if (deepViewing.empty()) return;
  Ref<trovGroupView> top = deepViewing.back();
  deepViewing.pop_back();
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : theCanvas();
  // What the event's canvas shows decides whether the innermost index itself is on screen;
  // currentView is used only when there is no canvas.
  Ref<uiSprite> shown = canvas ? canvas->theWorld : Ref<uiSprite>(currentView);
  // With a path A, B and a page of B on screen, the target is B. With B itself on screen, it is A.
  // With only A in the path and A on screen, the target stays A.
  Ref<trovGroupView> target = top;
  if (shown == top && !deepViewing.empty()) target = deepViewing.back();
  qelDocument::viewActivate(target->pID(), nullptr, nullptr, nullptr);
}

void trovDocument::selectAnyDeep(const Ref<uiEvent>&, Integer level) {
  // For a path of three indexes the valid levels are 0 to 2; anything else is logged and the page
  // shown stays.
  if (level < 0 || level >= Integer(deepViewing.size())) {
    trace::put("<selectAnyDeep> no level " + Str(level));
    dumpDeep();
    return;
  }
  qelDocument::viewActivate(deepViewing[size_t(level)]->pID(), nullptr, nullptr, nullptr);
}

void trovDocument::viewActivate(const Ref<bStringArray>& path, const Ref<bGContext>& zoom, Integer) {
  // Works on a copy because the first name is shortened below, while the caller's path must stay
  // whole for the message shown when nothing is found.
  auto names = make<bStringArray>();
  if (path) {
    names->seg = path->seg;
    names->lastDel = path->lastDel;
  }
  String first = names->at(0);
  Integer subPage = -999;
  const auto hash = first.find('#');
  if (hash != String::npos) {
    const String rest = first.substr(hash + 1);
    // Only the text between the first and second "#" counts: "-12#3" gives page -12 and sub-page
    // 3. Without a "#", subPage keeps -999.
    subPage = Integer(Val(rest.substr(0, rest.find('#'))));
    first = first.substr(0, hash);
    // The names are looked up without the sub-page, which applies to the page they find.
    if (!names->seg.empty()) names->seg[0] = first;
  }
  Integer id = isIdentifierText(first) ? Integer(Val(first)) : 0;
  // A negative identifier skips the name search. Everything else, "-0" included, is looked up as a
  // name in the work page, then the quiz, then the content index, and the first non-zero answer
  // wins.
  if (id >= 0) {
    id = 0;
    if (projectView) id = projectView->viewIDfromName(names);
    if (id == 0 && gameGroupView && quizViewIDfromName) id = quizViewIDfromName(gameGroupView, *names);
    if (id == 0 && AllGroupView) id = AllGroupView->viewIDfromName(*names);
    if (id == 0) {
      trace::beepError();
      MsgBox(MU("VIEWpgNotFound") + (path ? path->toStr() : String()));
      return;
    }
  }
  qelDocument::viewActivate(id, subPage, zoom, nullptr, nullptr);
}

void trovDocument::updateNavigator(bool notAStudyPage) {
  // Does nothing without a study chrome, so viewSelect can call it unconditionally.
  if (Ref<trovChromeABLE> c = chrome()) c->updateNavigator(notAStudyPage, selfRef(this));
}

void trovDocument::updateFolderPanel(const Ref<uiEvent>& ev) {
  if (Ref<trovChromeABLE> c = chrome()) c->folderPanelScrollToActual(ev);
}

Ref<trovGroupView> trovDocument::getFirstAvailableGroup() {
  if (!AllGroupView) return nullptr;
  // Looks at direct children only, in list order, and passes over pages that are not indexes;
  // indexes nested deeper are not searched.
  for (const auto& sprite : AllGroupView->content().objects()->spList)
    if (auto o = cast<trovViewObject>(sprite))
      if (auto index = cast<trovGroupView>(o->cocoonedView)) return index;
  return nullptr;
}

// --- knowledge base, saving and closing

void trovDocument::setAsKnowledgeBase(bool isKB) {
  // Returning on an unchanged value keeps the document from being marked as changed for nothing.
  // Linking tests only whether the key is present, so switching off has to remove it, not store
  // another value. The type text is left alone here and is set at the next linking.
  if (isKB == isKnowledgeBase_) return;
  if (isKB)
    stuff->setAt("TROV_KNOWBASE", Variant(make<pPlainString>("kb")));
  else
    stuff->remove("TROV_KNOWBASE");
  isKnowledgeBase_ = isKB;
  // Only a save keeps the switch: the close asks for it.
  markChangedWithoutStep();
  trace::put(String("<setAsKnowledgeBase> ") + (isKB ? "knowledge base" : "school work"));
}

bool trovDocument::saveFile() {
  // Saved without a change, the indexes write their pages in the order the file holds them, whatever
  // order they show in, so that the file gets the bytes it had.
  trovGroupView::fileOrderWriting(!changed());
  const bool written = plixDocument::saveFile();
  // Called before the result is tested, so the call made ahead of the save is matched after a
  // failed save too.
  trovGroupView::fileOrderWritten(written);
  // The planner follows a file that was written, never one that failed.
  if (!written) return false;
  // The weak reference yields nil once the planner is gone. The file is written by then, so the
  // save still counts as a success.
  Ref<Object> agenda = liveAgenda.lock();
  auto* tracker = dynamic_cast<agendaTrackABLE*>(agenda.get());
  if (!tracker) {
    trace::put("<trovDocument saveFile> no planner to tell");
    return written;
  }
  Ref<FolderItem> file = f ? f->vf : nullptr;
  // A knowledge base is reported by its window, a school work by the planner's own work object. If
  // that work is gone, the planner is told nothing.
  if (isKnowledgeBase_) {
    tracker->trackKBfile(theWindow(), file);
  } else if (Ref<Object> work = liveSchoolwork.lock()) {
    tracker->trackSWfile(work, file);
  }
  return written;
}

void trovDocument::close() {
  // The work drops its window before the base closes the document. With both references reset, any
  // saveFile from here on finds no planner to tell.
  if (Ref<Object> work = liveSchoolwork.lock())
    if (auto* live = dynamic_cast<schoolworkLiveABLE*>(work.get())) live->setLiveWindow(nullptr);
  liveSchoolwork.reset();
  liveAgenda.reset();
  plixDocument::close();
}

Ref<uiSprite> trovDocument::navSpaceToShowPageNumber() {
  return spaceToShowPageNumber;
}

Ref<uiSprite> trovDocument::navQuizPseudoDialog() {
  // Nil unless both the lent function and the quiz page exist, so callers must accept nil.
  return quizPseudoDialog && gameGroupView ? quizPseudoDialog(gameGroupView) : nullptr;
}

void trovDocument::drawNavigator(const Ref<trovGroupView>& index, const Ref<uiEvent>& ev,
                                 const Ref<uiSprite>& space, const Ref<bGraphics>& view,
                                 const Ref<bGraphics>& finder) {
  if (Ref<trovChromeABLE> c = chrome()) c->drawPageCounter(index, ev, space, view, finder);
}
