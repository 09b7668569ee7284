/*
 * Runs the manuscript page with the elastickers anchored in its text and its margin notes.
 * loadContent fills the page and two lists, elasLIST and noteList, which the insert and remove
 * hooks then keep in step with the content. Sort keys in elasINDEX and noteINDEX put a position or
 * number before the decimal point and a list index after it. A text edit reaches internalChange,
 * which shifts or removes anchored elastickers; sorting rebuilds the keys, and placeElastickers
 * lays the stickers out. Keys must therefore be rebuilt whenever a list or an anchor changes.
 */
#include "workshop/manuscript/plixEditView.h"

#include <algorithm>
#include <cmath>

#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiList.h"
#include "canvas/undoMerged.h"
#include "canvas/undoStack.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/ddStuff.h"
#include "store/pTextLocator.h"
#include "study/document/plixDocument.h"
#include "study/document/workshopPages.h"
#include "study/records/globElastikers.h"
#include "study/records/globPlix.h"
#include "text/textPresenter.h"
#include "workshop/draw/stylesDialog.h"
#include "workshop/lists/plixPlanView.h"
#include "workshop/lists/storedContent.h"
#include "workshop/manuscript/btnMenuStyles.h"
#include "workshop/manuscript/plixElasticker.h"
#include "workshop/manuscript/plixNote.h"
#include "workshop/manuscript/plixPage.h"

namespace {

// 10 to the power (decimal digits of the last index, plus 1): every index fraction stays below 0.1.
double plixEditDecimals(Integer lastIndex) {
  // A last index of 12 has two digits and gives 1000, so index 12 becomes the fraction 0.012.
  return std::pow(10.0, double(Str(lastIndex).size() + 1));
}

// Takes the list index back out of the k-th sorted key: with decimals 100, key 57.03 gives 3.
// Rounding is needed because a fraction such as 0.03 is not exact in binary and truncation could
// give 2. A k out of range gives -1.
Integer plixEditIndexOf(const std::vector<double>& keys, double decimals, Integer k) {
  if (k < 0 || k >= Integer(keys.size())) return -1;
  const double v = keys[size_t(k)];
  return Integer(std::llround((v - std::floor(v)) * decimals));
}

}  // namespace

Ref<plixEditView> plixEditView::create(const Ref<ddID>& id) {
  auto v = make<plixEditView>();
  v->isMultilayered = true;
  v->backgroundColor = globPlix::tableColor;
  v->construct(id);
  v->autoCentered = true;
  v->menuList = make<uiList>();
  v->userList = make<uiList>();
  v->planList = make<uiList>();
  v->menuStyles = plixPage::buildStyleMenu(Ref<menuPopupTriggable>(v));
  v->stylesBox = stylesDialog::create(v->thePage);
  v->buildMenusAndDialogs();
  return v;
}

// readStoredObjects comes through here for each stored entry, so a class must be known here or in
// the base class to be loaded.
Ref<qelObject> plixEditView::newAnyObject(const Ref<pClassID>& code) {
  if (code && sameText(code->k4, "mPAG")) return plixPage::create(selfRef(this));
  if (code && sameText(code->k4, "mELS")) return plixElasticker::create(selfRef(this));
  if (code && sameText(code->k4, "mNOT")) return plixNote::create(selfRef(this));
  return plixView::newAnyObject(code);
}

// Starts from empty lists, then takes the first stored page as the main one. The other objects
// wait in pending until the whole store is read, since an elasticker may be stored ahead of the
// page it is anchored in.
void plixEditView::loadContent() {
  backgroundColor = globPlix::tableColor;
  elasLIST = make<uiList>();
  noteList = make<uiList>();
  keptIDs.clear();
  // Makes the next viewEntering open the page's editor again.
  veryFirstTime = true;
  thePage = nullptr;
  Ref<qelView> self = selfRef(this);
  auto startNew = [this] {
    thePage = plixPage::create(selfRef(this));
    thePage->prepareNew(0, 0);
    newIDforObject(thePage);
    content().objects()->addBlindly(thePage);
  };
  Ref<ddDepot> store = privID ? privID->dd.lock() : Ref<ddDepot>();
  if (!content().contentID || content().contentID->uBound() < 0 || !store) {
    startNew();
    return;
  }
  std::vector<std::pair<Ref<qelObject>, Ref<ddStuff>>> pending;
  for (const storedObject& s : readStoredObjects(self)) {
    if (Ref<plixPage> p = cast<plixPage>(s.obj)) {
      if (!thePage) {
        thePage = p;
        p->pSTUFF(s.bag);
        content().objects()->addBlindly(p);
      } else {
        // A further page is not loaded, but its identifier is kept so that saving does not drop it
        // from the content.
        keptIDs.push_back(s.id->no);
      }
    } else {
      pending.emplace_back(s.obj, s.bag);
    }
  }
  if (!thePage) {
    // An elasticker needs a page to be anchored in: the others wait in the store for a page that knows them.
    startNew();
    for (auto& [obj, bag] : pending)
      if (bag->owner) keptIDs.push_back(bag->owner->no);
    return;
  }
  for (auto& [obj, bag] : pending) {
    if (Ref<plixElasticker> e = cast<plixElasticker>(obj)) {
      // The link comes before pSTUFF, so the elasticker already knows its page when its stored
      // values arrive.
      e->linkPage(thePage);
      elasLIST->addBlindly(e);
    } else if (Ref<plixNote> n = cast<plixNote>(obj)) {
      noteList->addBlindly(n);
    }
    obj->pSTUFF(bag);
    content().objects()->addBlindly(obj);
    Wait::backgroundYield();
  }
  // Ordered at once, so that a document opened and never shown answers its lookups and exports.
  sortElastickers();
  sortNotes();
}

// Puts the identifiers set aside by loadContent back into the content's list as it is about to be
// written. Any other value passes through untouched, and the indexOf test keeps repeated saves
// from adding an identifier twice.
void plixEditView::prepareSerialize(const Ref<ddSerializable>& value) {
  plixView::prepareSerialize(value);
  if (content().contentID && value && value.get() == static_cast<ddSerializable*>(content().contentID.get()))
    for (Integer no : keptIDs)
      if (content().contentID->indexOf(no) < 0) content().contentID->append(no);
}

// Only makes the object and gives it an identifier; it joins elasLIST through
// contentObjectInsertPostProcessing.
Ref<plixElasticker> plixEditView::newElastickerObject(const Ref<uiEvent>&, const Ref<textLocator>& at) {
  Ref<plixElasticker> e = plixElasticker::create(selfRef(this));
  e->prepareNew(thePage, at);
  newIDforObject(e);
  return e;
}

Ref<qelNote> plixEditView::noteCreate(const Ref<uiEvent>&, double x, double y) {
  Ref<plixNote> n = plixNote::create(selfRef(this));
  newIDforObject(n);
  n->prepareNew(x, y);
  return n;
}

// Orders the elastickers by anchor without moving them in elasLIST. Anchors at 120, 45 and 120
// give the keys 120.00, 45.01 and 120.02, so elasticK returns 1, 0, 2; equal anchors keep their
// list order. An elasticker without an anchor counts as position 0.
void plixEditView::sortElastickers() {
  const Integer n = elasLIST ? elasLIST->uBound() : -1;
  if (n < 0) {
    elasINDEX.clear();
    placeElastickers();
    return;
  }
  decimals2intElas = plixEditDecimals(n);
  elasINDEX.assign(size_t(n) + 1, 0);
  for (Integer i = 0; i <= n; ++i) {
    auto e = cast<plixElasticker>(elasLIST->getBlindly(i));
    const double ch = e && e->attach ? double(e->attach->ch) : 0;
    elasINDEX[size_t(i)] = ch + double(i) / decimals2intElas;
  }
  std::sort(elasINDEX.begin(), elasINDEX.end());
  placeElastickers();
}

Integer plixEditView::elasticK(Integer k) const {
  return plixEditIndexOf(elasINDEX, decimals2intElas, k);
}

// Lays the elastickers in a column left of the page, in anchor order. If elasINDEX does not match
// the length of elasLIST, it stops with both bags empty, so the keys must be rebuilt first.
void plixEditView::placeElastickers() {
  const Integer n = elasLIST ? elasLIST->uBound() : -1;
  bagOfLocator.clear();
  bagOfElas.clear();
  if (n < 0 || !thePage || Integer(elasINDEX.size()) != n + 1) return;
  const double h = globElastikers::siderH, m = globElastikers::marg;
  const double w = double(thePage->maxWidth) * globElastikers::siderWratio;
  const double D = double(globElastikers::distanceFromPage);
  const Integer sy = ctx ? ctx->sy : 0;
  const double z = ctx && ctx->z != 0 ? ctx->z : 1;
  // The middle of the window in world units: the column follows scroll and zoom instead of the
  // text, so it has to be placed again after each scroll.
  const double yMid = mathAndGraphics::pix2worldValue(double(height / 2), sy, z);
  // The page is centred on world x 0. A page 600 wide with a gap of 20 and stickers 150 wide gives
  // -300 - 20 - 150 = -470.
  const double x = -double(thePage->maxWidth) / 2 - D - w;
  double y = yMid - (double(n) * (h + m) - m) / 2;
  bagOfLocator.reserve(size_t(n) + 1);
  bagOfElas.reserve(size_t(n) + 1);
  for (Integer k = 0; k <= n; ++k) {
    auto e = cast<plixElasticker>(elasLIST->getBlindly(elasticK(k)));
    if (!e) continue;
    e->reset(x, y, w, h);
    // A change of text or style may have moved the line of any anchor: all are placed again in the
    // page's next walk.
    if (e->attach) e->attach->needChar2Loc();
    y += h + m;
    // The two bags grow together: the same index gives a locator and its elasticker.
    bagOfLocator.push_back(e->attach);
    bagOfElas.push_back(e);
  }
}

// Carries a text edit over to the anchors: s is its start, r the characters taken out, a those put
// in. Replacing 5 characters at 100 by 2 gives e = 105 and d = -3: an anchor at 100 stays, one at
// 103 loses its elasticker, and one at 110 moves to 107.
void plixEditView::internalChange(const Ref<uiEvent>& ev, const Variant& subject) {
  if (!thePage || subject.objectAs<plixPage>() != thePage) return;
  if (!elasLIST || elasLIST->uBound() < 0) return;
  Ref<textPresenter> text = thePage->myEditor ? thePage->myEditor->src : nullptr;
  if (!text) return;
  // The keys hold the positions before this edit, which is what the loop compares with the old
  // range s to e.
  if (Integer(elasINDEX.size()) != elasLIST->uBound() + 1) sortElastickers();
  const Integer s = text->touchedCHARS[0], r = text->touchedCHARS[1], a = text->touchedCHARS[2];
  const Integer e = r == 0 ? 0 : s + r;
  const Integer d = a - r;
  Ref<qelDocument> doc = undos::getDocument(ev);
  Ref<undoStack> stack = doc ? doc->undoMem : nullptr;
  // An undo or redo brings its own elasticker changes: nothing is recorded on the way.
  const bool reversing = stack && stack->reversing;
  std::vector<Ref<qelObject>> gone;
  for (Integer k = 0; k < Integer(elasINDEX.size()); ++k) {
    const Integer p = Integer(std::floor(elasINDEX[size_t(k)]));
    auto el = cast<plixElasticker>(elasLIST->getBlindly(elasticK(k)));
    if (!el || p <= s) continue;
    // With r of 1 no whole position lies between s and s + 1, so only a longer deletion can
    // swallow an anchor. During an undo or redo such an elasticker is neither collected nor moved.
    if (r >= 2 && p < e) {
      if (!reversing) gone.push_back(el);
    } else if (el->attach)
      el->attach->setCH(el->attach->ch + d);
  }
  if (gone.empty()) {
    sortElastickers();
  } else {
    String label = generalUtils::MU("delElas");
    // MU hands back the key itself when no text is registered for it; the label is then built from
    // two parts around the number removed.
    if (label == "delElas")
      label = generalUtils::MU("delElas1") + Str(Integer(gone.size())) + generalUtils::MU("delElas2");
    actionRemoveMany(ev, gone, label);
    // Joins the removal to the text edit, so that a single undo brings back both.
    undos::doMerge(ev);
    // The text comes back before its elastickers, so that they return at their own places; a redo
    // takes them away before it deletes the text again.
    if (Ref<undoMerged> both =
            stack ? cast<undoMerged>(stack->undoHistory.empty() ? nullptr : stack->undoHistory.back())
                  : nullptr) {
      std::swap(both->u1, both->u2);
      both->undoDescription = label;
    }
  }
  mustRedraw(ev, 0);
}

void plixEditView::contentObjectInsertPostProcessing(const Ref<qelObject>& obj, Integer) {
  if (Ref<plixElasticker> e = cast<plixElasticker>(obj)) {
    // The has test keeps an elasticker that is already listed from being entered twice.
    if (elasLIST && elasLIST->has(e) < 0) elasLIST->addBlindly(e);
  } else if (Ref<plixNote> n = cast<plixNote>(obj)) {
    n->myView = selfRef(this);
    if (noteList && noteList->has(n) < 0) noteList->addBlindly(n);
  }
}

void plixEditView::contentObjectRemovePreProcessing(const Ref<qelObject>& obj) {
  if (Ref<plixElasticker> e = cast<plixElasticker>(obj)) {
    if (elasLIST) elasLIST->remove(e);
  } else if (Ref<plixNote> n = cast<plixNote>(obj)) {
    // The note is detached from its host before it leaves the list, so the host keeps no tie to a
    // removed note.
    n->hostAttach(nullptr, false);
    if (noteList) noteList->remove(n);
  }
}

// Both orders are rebuilt once after a whole group of insertions or removals, not in the hooks for
// single objects.
void plixEditView::contentPostProcessing(const std::vector<Ref<qelObject>>&, bool) {
  sortElastickers();
  sortNotes();
}

// Unlike sortElastickers, this reorders the list itself, so plain indexes into noteList follow
// uniqueNote; getNextObject relies on that.
void plixEditView::sortNotes() {
  const Integer n = noteList ? noteList->uBound() : -1;
  if (n < 0) return;
  decimals2intNote = plixEditDecimals(n);
  noteINDEX.assign(size_t(n) + 1, 0);
  for (Integer i = 0; i <= n; ++i) {
    auto note = cast<plixNote>(noteList->getBlindly(i));
    noteINDEX[size_t(i)] = double(note ? note->uniqueNote : 0) + double(i) / decimals2intNote;
  }
  std::sort(noteINDEX.begin(), noteINDEX.end());
  // The copy is needed because noteK gives positions from before the sort. Notes numbered 3, 1, 2
  // have the keys 3.00, 1.01, 2.02 and are taken from places 1, 2, 0 of the copy.
  std::vector<Ref<uiSprite>> copy = noteList->spList;
  noteList->spList.clear();
  for (Integer k = 0; k <= n; ++k) noteList->spList.push_back(copy[size_t(noteK(k))]);
}

Integer plixEditView::noteK(Integer k) const {
  return plixEditIndexOf(noteINDEX, decimals2intNote, k);
}

Integer plixEditView::noteIndex(const Ref<plixNote>& note) const {
  return noteList && note ? noteList->has(note) : -1;
}

Integer plixEditView::noteUBound() const {
  return noteList ? noteList->uBound() : -1;
}

// Goes round from the page to the first note, through the notes and back to the page.
Ref<qelObject> plixEditView::getNextObject(const Ref<uiEvent>&, const Ref<qelObject>& current) {
  if (!current || !noteList || noteList->uBound() < 0) return thePage;
  if (current == Ref<qelObject>(thePage)) return cast<qelObject>(noteList->getBlindly(0));
  if (noteList->uBound() == 0) return thePage;
  // An object that is not a note gives -1, so the walk goes on at the first note.
  const Integer i = noteList->has(current);
  if (i + 1 > noteList->uBound()) return thePage;
  return cast<qelObject>(noteList->getBlindly(i + 1));
}

void plixEditView::scrollTo(const Ref<uiEvent>& ev, Integer x, Integer y, bool b) {
  plixView::scrollTo(ev, x, y, b);
  sortElastickers();
}

// The first entry after a load opens the page's editor and sorts; later ones only place the column
// again, as the window may have changed meanwhile.
void plixEditView::viewEntering(const Ref<uiEvent>& ev) {
  plixView::viewEntering(ev);
  if (veryFirstTime) {
    selectAndOpenEditor(ev, thePage, false);
    if (thePage) thePage->scrollAutoCheck(ev);
    sortElastickers();
    veryFirstTime = false;
  }
  placeElastickers();
}

bool plixEditView::toolDoubleClicEdit(const Ref<uiEvent>& ev) {
  if (plixView::toolDoubleClicEdit(ev)) return true;
  // Only a double click that hit no sprite goes on to noteApplying; either way the click counts as
  // taken.
  if (ev && !ev->sp) noteApplying(ev);
  return true;
}

// Dragged notes are cut loose from their host at the pick, and toolSelectDrop decides on a new
// one.
void plixEditView::toolSelectPick(const Ref<uiEvent>&, bool) {
  if (!dragObjects) return;
  for (const Ref<uiSprite>& sp : dragObjects->spList) {
    if (Ref<plixNote> n = cast<plixNote>(sp)) n->hostAttach(nullptr, false);
    Wait::backgroundYield();
  }
}

void plixEditView::toolSelectDrop(const Ref<uiEvent>&, bool) {
  if (!dragObjects) return;
  for (const Ref<uiSprite>& sp : dragObjects->spList) {
    if (Ref<plixNote> n = cast<plixNote>(sp)) {
      // Touching the page is enough to attach the note to it; a note dropped clear of the page
      // gets no host.
      const bool onPage = thePage && thePage->isTouchedBy(n->getBoundsMini());
      n->hostAttach(onPage ? Ref<qelObject>(thePage) : Ref<qelObject>(), false);
    }
    Wait::backgroundYield();
  }
}

void plixEditView::setFloatSticker(const Ref<plixElasticker>& e) {
  privfloatSticker = e;
  prepMenuNeeded = true;
}

void plixEditView::modifyStylesShow(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  if (!canvas || !stylesBox) return;
  canvas->showDialog(stylesBox);
  stylesBox->open(ev);
  mustRedraw(ev, 0);
}

void plixEditView::modifyStylesApply(const Ref<uiEvent>& ev) {
  // Ends the pressed look that btnMenuStyles gave itself when it opened the menu.
  if (btnStyles) btnStyles->state = 0;
  mustRedraw(ev, 0);
}
