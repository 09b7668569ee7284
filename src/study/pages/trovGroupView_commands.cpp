// What an index page does when the pupil commands it: the navigation buttons of the study window, the
// quick new-page buttons and column headers drawn in the catalog, the move-pages menu and pasting.

#include <algorithm>
#include <unordered_map>

#include "canvas/btnTool.h"
#include "canvas/theTools.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/bClipboard.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelListIndex.h"
#include "framework/undo/undos.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/pClassID.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovChromeABLE.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"

namespace {
Ref<trovDocument> studyDocumentOf(const Ref<uiEvent>& ev) {
  return cast<trovDocument>(undos::getDocument(ev));
}

// Gives the index a page object stands for, or nil for an ordinary page, so one call both tells
// nested indexes from pages and reaches them.
Ref<trovGroupView> indexOfPage(const Ref<qelObject>& o) {
  auto page = cast<trovViewObject>(o);
  return page ? cast<trovGroupView>(page->cocoonedView) : nullptr;
}

bool isPageOfKind(const Ref<trovViewObject>& o, const char* kind) {
  Ref<pClassID> code = o ? o->myKind() : nullptr;
  return code && sameText(code->k4, kind);
}
}  // namespace

// The kind code is itself a text key, so a new kind needs its own translated entry. Adding and
// copying pages pass the same label to their insertion.
String trovGroupView::addPageLabel(const String& kind) const {
  return generalUtils::MU("undoAddPage") + generalUtils::MU(kind);
}

// --- Dispatch

void trovGroupView::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  // A nil sender must stop here: it would compare equal to an empty entry of funky and be taken
  // for a column header.
  if (!sender) return;
  for (size_t p = 0; p < funky.size(); ++p)
    if (static_cast<uiSprite*>(funky[p].get()) == sender.get()) {
      // The position in funky is the column number, so the headers must stand there in column
      // order, 0 to 3.
      actionColumn(ev, Integer(p));
      return;
    }
  // Buttons lent by the tools layer implement quickNewPageABLE; the bare fallback buttons do not,
  // and are known only by being in bigNewButtons.
  const bool quick = dynamic_cast<quickNewPageABLE*>(sender.get()) != nullptr ||
                     std::any_of(bigNewButtons.begin(), bigNewButtons.end(), [&](const Ref<uiButton>& b) {
                       return static_cast<uiSprite*>(b.get()) == sender.get();
                     });
  if (quick) {
    actionQuick(ev, sender, command);
    return;
  }
  Ref<trovDocument> doc = studyDocumentOf(ev);
  Ref<trovChromeABLE> chrome = doc ? doc->chrome() : nullptr;
  // Headers and quick buttons were answered above without the chrome, so they work without a study
  // window; only navigation needs one.
  if (!chrome) {
    trace::put("trovGroupView.action: no study window for the command");
    return;
  }
  Integer slot = -1;
  const std::vector<Ref<btnTool>>& nav = chrome->navButtons();
  for (size_t k = 0; k < nav.size(); ++k)
    if (nav[k] && static_cast<uiSprite*>(nav[k].get()) == sender.get()) slot = Integer(k);
  // The previous and next pages are those of the list as it is shown.
  const std::vector<Ref<trovViewObject>> shown =
      slot == 0 || slot == 1 ? shownPages() : std::vector<Ref<trovViewObject>>();
  const auto found = std::find(shown.begin(), shown.end(), currentlyViewed);
  // Stays -1 when the remembered page is nil or no longer listed, and for the other slots, whose
  // list is left empty.
  const Integer cur = currentlyViewed && found != shown.end() ? Integer(found - shown.begin()) : -1;
  const Integer last = Integer(shown.size()) - 1;
  switch (slot) {
    case 0:
      // Wraps at the start: with five pages last is 4, so position 2 leads to 1, while position 0
      // or an unknown page (-1) leads to 4.
      if (last >= 0) tryToActivateView(ev, shown[size_t(cur > 0 ? cur - 1 : last)]);
      break;
    case 1:
      // Wraps at the end: with five pages, position 2 leads to 3, while position 4 or an unknown
      // page (-1) leads to 0.
      if (last >= 0) tryToActivateView(ev, shown[size_t(cur >= 0 && cur < last ? cur + 1 : 0)]);
      break;
    case 2:
      addChosen(ev, globTROV::TPLIBdialogChooserShow(ev, selfRef(this)), true);
      mustRedraw(ev, 1);
      break;
    case 4:
      // The new index is opened at once here, unlike the quick "folder" button, which passes
      // false.
      actionViewAdd(ev, "anyv", true);
      break;
    case 5:
      doc->selectOneLessDeep(ev);
      break;
    default:
      break;
  }
}

// A string is a kind code for a blank page, a page object is a template to copy. A nil answer ends
// quietly, without a trace.
void trovGroupView::addChosen(const Ref<uiEvent>& ev, const Variant& answer, bool activate) {
  if (answer.isNil()) return;
  if (answer.isString()) {
    actionViewAdd(ev, answer.stringValue(), activate);
  } else if (auto model = answer.objectAs<trovViewObject>()) {
    actionViewClone(ev, model, activate);
  } else {
    trace::put("trovGroupView: the new-page answer is neither a kind nor a page; nothing added");
  }
}

// --- New pages

void trovGroupView::actionViewAdd(const Ref<uiEvent>& ev, const String& kind, bool activate) {
  const Integer n = nextNumber(ev, kind);
  auto o = trovViewObject::create(make<pClassID>(kind), groupClassID);
  // The number is given before the insertion, so the undoable step records a page object that is
  // already numbered. It is 0 when the event leads to no study document.
  o->prepareCreation(n);
  // The undoable insertion also refreshes the catalog and its recent pages.
  actionInsert(ev, o, addPageLabel(kind));
  // Opened only after the insertion, when the page object is already part of this index's content.
  if (activate) tryToActivateViewBlindly(ev, o);
  mustRedraw(ev, 0);
}

void trovGroupView::actionViewClone(const Ref<uiEvent>& ev, const Ref<trovViewObject>& model, bool activate) {
  if (!model) return;
  Ref<pClassID> code = model->myKind();
  const String kind = code ? code->k4 : String();
  // The copy starts as a new page object of the template's kind, with its own pClassID made from
  // the code's text, and then takes over the template's content through becomes.
  auto o = trovViewObject::create(make<pClassID>(kind), groupClassID);
  o->becomes(model);
  // A copy keeps the title of the page it copies (a template's name, a recent page's title): no number.
  o->prepareCreation(0);
  actionInsert(ev, o, addPageLabel(kind));
  // A copied index is listed, not opened.
  if (activate && !cast<trovGroupView>(o->cocoonedView)) tryToActivateViewBlindly(ev, o);
  mustRedraw(ev, 0);
}

// What to do is read from the button's doThisPlease, not from the command, so a sender that is not
// a uiButton does nothing.
void trovGroupView::actionQuick(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant&) {
  auto button = cast<uiButton>(sender);
  if (!button) return;
  const String code = button->doThisPlease;
  if (sameText(code, "folder")) {
    actionViewAdd(ev, "anyv", false);
    mustRedraw(ev, 1);
    return;
  }
  // A plain kind code is wrapped as a string answer, so it takes the same way through addChosen as
  // a choice made in the chooser.
  const Variant answer =
      sameText(code, "choose") ? globTROV::TPLIBdialogChooserShow(ev, selfRef(this)) : Variant(code);
  addChosen(ev, answer, false);
  mustRedraw(ev, 1);
}

// A new column keeps the current direction; only a second press on it reverses it. The direction
// goes from 0 to -1, then alternates between 1 and -1.
void trovGroupView::actionColumn(const Ref<uiEvent>& ev, Integer column) {
  if (column == indexColumnSortedWhich) {
    // The rows keep their order; the drawing walks them the other way.
    indexColumnSortedWay = indexColumnSortedWay < 0 ? 1 : -1;
  } else if (column >= 0 && column <= 3) {
    indexColumnSortedWhich = column;
    // Sorting moves the content itself, so it is needed only when the column changes.
    recalcCatalog();
  } else {
    trace::put("trovGroupView.actionColumn: no column " + Str(column));
    return;
  }
  mustRedraw(ev, 0);
}

// --- Moving pages

namespace {
// What the move-pages menu moves: the selected rows while this index is shown, else the page of this
// index that is shown.
std::vector<Ref<qelObject>> objectsToMove(trovGroupView& index, const Ref<uiEvent>& ev) {
  std::vector<Ref<qelObject>> out;
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  // The canvas shows one layer as its world; comparing it with the index tells whether the catalog
  // or one of its pages is on screen.
  if (stage && stage->theWorld.get() == static_cast<uiLayer*>(&index)) {
    for (const auto& sprite : index.content().selection->spList) {
      if (auto o = cast<trovViewObject>(sprite)) out.push_back(o);
      Wait::backgroundYield();
    }
  } else if (index.currentlyViewed && index.content().objects()->has(index.currentlyViewed) >= 0) {
    out.push_back(index.currentlyViewed);
  }
  return out;
}

// An index may not go into itself nor into an index it holds.
bool wouldHoldItself(const std::vector<Ref<qelObject>>& objects, const Ref<trovGroupView>& destination) {
  // One offending object refuses the whole move. If index A holds B and B holds C, moving A into C
  // is refused because A's holdsIndex finds C one level down; ordinary pages give nil and never
  // block.
  return std::any_of(objects.begin(), objects.end(), [&](const Ref<qelObject>& o) {
    Ref<trovGroupView> moved = indexOfPage(o);
    return moved && (moved == destination || moved->holdsIndex(destination));
  });
}
}  // namespace

bool trovGroupView::holdsIndex(const Ref<trovGroupView>& other) {
  return other && holdsIndexAt(other.get(), 0);
}

bool trovGroupView::holdsIndexAt(const trovGroupView* other, Integer depth) {
  // At the bound the answer is "not held", so the walk ends even if indexes were linked in a ring.
  if (depth >= maxIndexDepth) return false;
  for (const auto& sprite : content().objects()->spList) {
    auto o = cast<trovViewObject>(sprite);
    Ref<trovGroupView> sub = o ? cast<trovGroupView>(o->cocoonedView) : nullptr;
    // The page's own index is compared before its content is walked, and the first match ends the
    // search at every level.
    if (sub && (sub.get() == other || sub->holdsIndexAt(other, depth + 1))) return true;
    Wait::backgroundYield();
  }
  return false;
}

bool trovGroupView::popupShow(const Ref<uiEvent>& ev, double x, double y) {
  Ref<trovDocument> doc = studyDocumentOf(ev);
  if (!doc || !doc->menuTransfert) {
    trace::put("trovGroupView.popupShow: no study document to ask for its indexes");
    return false;
  }
  Ref<menuAnchor> menu = doc->initMenuTransfert(selfRef(this));
  // An index among the pages to move cannot receive them: it would hold itself.
  const std::vector<Ref<qelObject>> moving = objectsToMove(*this, ev);
  // Ordinary pages hold nothing, so the identifier table is built only when an index is among the
  // pages to move.
  if (std::any_of(moving.begin(), moving.end(), [](const Ref<qelObject>& o) { return indexOfPage(o); })) {
    std::unordered_map<Integer, Ref<trovGroupView>> byID;
    // Only indexes listed directly in the top index are entered. A menu row that finds no match
    // here stays choosable, and actionTransfert repeats the test before anything moves.
    for (const auto& sprite : doc->AllGroupView->content().objects()->spList)
      if (Ref<trovGroupView> g = indexOfPage(cast<qelObject>(sprite))) byID.emplace(g->pID(), g);
    for (const auto& sprite : menu->items->spList) {
      auto item = cast<menuPopupText>(sprite);
      if (!item) continue;
      // A row's key is the destination's page identifier written as text; popupSelect reads it
      // back the same way.
      auto found = byID.find(Integer(Val(item->myKey)));
      if (found != byID.end() && wouldHoldItself(moving, found->second)) item->inactif = true;
    }
  }
  // Must be set before the menu is shown, as the choice comes back to this index's popupSelect
  // through it.
  menu->myResp = Ref<menuPopupTriggable>(selfRef(this));
  return menu->popupShow(ev, x, y);
}

void trovGroupView::popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>&,
                                const Ref<menuPopupable>& item) {
  Ref<trovDocument> doc = studyDocumentOf(ev);
  auto text = cast<menuPopupText>(item);
  if (!text || text->inactif) {
    trace::put("trovGroupView.popupSelect: no index chosen; nothing moved");
  } else {
    Ref<trovGroupView> destination = doc ? doc->getTransfertGroup(Integer(Val(text->myKey))) : nullptr;
    // Worked out again at the moment of the choice, not kept from popupShow, so it follows the
    // present selection.
    const std::vector<Ref<qelObject>> moving = objectsToMove(*this, ev);
    // The destination is opened only once the move has succeeded; a refused move leaves the pupil
    // where he was.
    if (!moving.empty() && destination && actionTransfert(ev, moving, destination))
      doc->viewActivate(destination->pID(), nullptr, nullptr, nullptr);
    else
      trace::put("trovGroupView.popupSelect: nothing to move or nowhere to move it");
  }
  // Reached on every path, so the tool and the transfer button are reset even when nothing was
  // moved.
  theTools::temporaryBack();
  if (doc && doc->myButtonTransfert) doc->myButtonTransfert->state = 0;
}

bool trovGroupView::actionTransfert(const Ref<uiEvent>& ev, const std::vector<Ref<qelObject>>& objects,
                                    const Ref<trovGroupView>& destination) {
  if (!destination || destination.get() == this) {
    trace::put("trovGroupView.actionTransfert: no other index to move into");
    return false;
  }
  // Only page objects of this index, each once: the removal must record a change for the merge below
  // to join the right two.
  std::vector<Ref<qelObject>> moving;
  {
    const qelListIndex here(content().objects()->spList);
    qelListIndex taken(objects.size());
    for (const Ref<qelObject>& o : objects) {
      // Joining taken comes last in the test, so only accepted objects enter it. Given p1, p1 and
      // a page of another index, moving ends up as p1 alone.
      if (cast<trovViewObject>(o) && here.has(o.get()) && taken.add(o.get(), 0)) moving.push_back(o);
      Wait::backgroundYield();
    }
  }
  if (moving.empty()) {
    trace::put("trovGroupView.actionTransfert: nothing of this index to move");
    return false;
  }
  // Tested before the first change, so a refusal leaves both indexes and the undo history
  // untouched.
  if (wouldHoldItself(moving, destination)) {
    trace::put("trovGroupView.actionTransfert: an index cannot go into itself or into an index it holds");
    return false;
  }
  // The selection is emptied first, so it keeps none of the pages about to leave.
  selectClear(ev);
  actionRemoveMany(ev, moving, String());
  // Removal takes the pages out of the file and insertion saves them again, so this order matters.
  // Both calls must stay next to the merge, which joins their two records into one undo step.
  destination->actionInsertMany(ev, moving, String());
  undos::doMerge(ev);
  return true;
}

// --- Paste

namespace {
// One tracked level for the guard's life, also when the command throws.
struct trackedCloning {
  trackedCloning() {
    // The hooks are empty until they are lent at start-up, and calling an empty std::function
    // throws, so each is tested first.
    if (trovGroupView::cloneTrackingBegin) trovGroupView::cloneTrackingBegin();
  }
  ~trackedCloning() {
    if (trovGroupView::cloneTrackingResolve) trovGroupView::cloneTrackingResolve();
  }
  // A copied guard would resolve the same tracking level twice.
  trackedCloning(const trackedCloning&) = delete;
  trackedCloning& operator=(const trackedCloning&) = delete;
};
}  // namespace

void trovGroupView::contentClonePrepare() {
  trovView::contentClonePrepare();
  // Tracking begins after the base has prepared and is resolved before the base updates, so the
  // two hooks nest inside the base's own pair.
  if (cloneTrackingBegin) cloneTrackingBegin();
}

void trovGroupView::contentCloneUpdate() {
  if (cloneTrackingResolve) cloneTrackingResolve();
  trovView::contentCloneUpdate();
}

bool trovGroupView::clipDuplicate(const Ref<uiEvent>& ev) {
  // The copies get their identifiers when inserted, after the copying itself.
  trackedCloning tracked;
  return trovView::clipDuplicate(ev);
}

bool trovGroupView::clipPaste(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  trackedCloning tracked;
  if (isTopFolder) return trovView::clipPaste(ev, clip);
  if (!clip || clip->cObj.empty()) return false;
  for (const Variant& entry : clip->cObj) {
    // The first index found sends the whole clipboard to the top index, ordinary pages included.
    if (isPageOfKind(entry.objectAs<trovViewObject>(), "anyv")) {
      Ref<trovDocument> doc = studyDocumentOf(ev);
      Ref<trovGroupView> top = doc ? doc->AllGroupView : nullptr;
      // Without a top index, or when this is the top one, the paste happens here; this also keeps
      // the call below from calling itself for ever.
      if (!top || top.get() == this) break;
      // The top index is shown before the paste, so the pupil sees the copies arrive.
      doc->viewActivate(top->pID(), nullptr, nullptr, nullptr);
      return top->clipPaste(ev, clip);
    }
    Wait::backgroundYield();
  }
  return trovView::clipPaste(ev, clip);
}

bool trovGroupView::clipPasteSpecial(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  if (!clip || clip->cObj.empty()) return false;
  Ref<trovDocument> doc = studyDocumentOf(ev);
  Ref<trovGroupView> top = doc ? doc->AllGroupView : nullptr;
  // Two codes count as an index: "anyv" and the top index's own. Pages copied in a nested index
  // carry "anyv" and would not match the top index's code without the relabelling below.
  const bool fromIndex =
      sameText(clip->cViewCode, "anyv") || (top && sameText(clip->cViewCode, top->codeOfView()));
  if (!fromIndex) return trovView::clipPasteSpecial(ev, clip);
  // The same objects and offsets under this index's code; the application's clipboard stays as it is.
  auto same = make<bClipboard>();
  same->cObj = clip->cObj;
  same->cX = clip->cX;
  same->cY = clip->cY;
  same->cViewCode = codeOfView();
  // The base's paste is called, not this class's, so the search for indexes and its tracking guard
  // are not run from here.
  return trovView::clipPaste(ev, same);
}
