/*
 * Remembers where a change happened, as view, page, context, selection and text editor, so that
 * undo can return there. snapView takes the place from a live view and snapREDO copies it from
 * another record. While a sharedSelection exists, records of its view can point to one common
 * selection list instead of copying it. A record can also hold its place weakly and take it back
 * later, and clampPlace then fits it to what still exists.
 */
#include "framework/undo/undoQEL.h"

#include <algorithm>
#include <unordered_map>

#include "canvas/uiCanvas.h"
#include "framework/objects/qelListIndex.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"

// Copies the view's selection once and makes itself the current scope. The previous scope is kept
// in outer_ and put back by the destructor, so scopes can nest but must end in reverse order.
undoQEL::sharedSelection::sharedSelection(const Ref<qelView>& view)
    : view_(view.get()), list_(make<qelList>()), outer_(undoQEL::shared_) {
  if (view && view->content().selection) list_->becomes(view->content().selection);
  undoQEL::shared_ = this;
}

undoQEL::sharedSelection::~sharedSelection() {
  undoQEL::shared_ = outer_;
}

// Tells whether the live selection still matches the copy. After a full comparison succeeds, the
// list's address, storage, size and end objects are noted, so further records in the same scope
// match without comparing every entry again.
bool undoQEL::sharedSelection::stillShared(const qelList& live) {
  const std::vector<Ref<uiSprite>>& items = live.spList;
  const uiSprite* first = items.empty() ? nullptr : items.front().get();
  const uiSprite* last = items.empty() ? nullptr : items.back().get();
  if (seen_ == &live && seenData_ == items.data() && seenSize_ == items.size() && seenFirst_ == first &&
      seenLast_ == last)
    return true;
  compared_ += items.size();
  if (list_->spList != items) return false;
  seen_ = &live;
  seenData_ = items.data();
  seenSize_ = items.size();
  seenFirst_ = first;
  seenLast_ = last;
  return true;
}

// Gives the record a list it may change. A shared list is copied first, since other records may
// point to it.
void undoQEL::ownSelection() {
  if (sel && !selShared_) return;
  auto own = make<qelList>();
  if (sel) own->spList = sel->spList;
  sel = own;
  selShared_ = false;
}

void undoQEL::snapView(const Ref<uiEvent>& ev, const Ref<qelView>& view) {
  if (!view) return;
  // The new place replaces one held weakly.
  placeWeak_ = false;
  weakSel_.clear();
  weakEd_.reset();
  weakShared_.reset();
  viewID = view->pID();
  pageID = view->currentPage();
  if (!ctx) ctx = make<bGContext>();
  if (view->ctx) ctx->becomes(view->ctx);
  sharedSelection* shared = shared_;
  if (shared && shared->view_ == view.get() && view->content().selection &&
      shared->stillShared(*view->content().selection)) {
    sel = shared->list_;
    selShared_ = true;
  } else {
    // Letting go of the shared list first spares ownSelection from copying entries that are
    // replaced right after.
    if (selShared_) sel = nullptr;
    ownSelection();
    sel->becomes(view->content().selection);
  }
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<uiTextEditor> editor = stage ? cast<uiTextEditor>(stage->theEditor) : nullptr;
  editCtx = editor ? make<bEContext>(editor) : nullptr;
}

// Copies only the parts the other record has; a missing context, selection or editor leaves this
// record's own in place.
void undoQEL::snapREDO(const Ref<undoQEL>& other) {
  if (!other) return;
  holdPlaceAgain();
  viewID = other->viewID;
  pageID = other->pageID;
  if (other->ctx) {
    if (!ctx) ctx = make<bGContext>();
    ctx->becomes(other->ctx);
  }
  if (other->sel) {
    if (selShared_) sel = nullptr;
    ownSelection();
    sel->becomes(other->sel);
  }
  if (other->editCtx) {
    if (!editCtx) editCtx = make<bEContext>();
    editCtx->becomes(other->editCtx);
  }
}

// Keeps the place without keeping its objects or editor alive. A list of its own is emptied into
// weak references; the editor context stays, with only its editor let go. A second call does
// nothing.
void undoQEL::holdPlaceWeakly() {
  if (placeWeak_) return;
  placeWeak_ = true;
  weakSel_.clear();
  if (sel && selShared_) {
    // The shared list is never emptied: the record lets go of it and holds it weakly.
    weakShared_ = sel;
    sel = make<qelList>();
    selShared_ = false;
  } else if (sel) {
    weakSel_.assign(sel->spList.begin(), sel->spList.end());
    sel->spList.clear();
  }
  weakEd_ = editCtx ? editCtx->ed : nullptr;
  if (editCtx) editCtx->ed = nullptr;
}

// Objects destroyed in the meantime drop out and the rest keep their order.
void undoQEL::holdPlaceAgain() {
  if (!placeWeak_) return;
  placeWeak_ = false;
  if (Ref<qelList> shared = weakShared_.lock()) {
    // The record joins the common list again rather than copying it, so it has to count as shared
    // once more.
    sel = shared;
    selShared_ = true;
  } else if (sel) {
    sel->spList.clear();
    for (const WeakRef<uiSprite>& w : weakSel_)
      if (Ref<uiSprite> s = w.lock()) sel->spList.push_back(s);
  }
  weakShared_.reset();
  if (editCtx) editCtx->ed = weakEd_.lock();
  weakSel_.clear();
  weakEd_.reset();
}

// Works on strong references, so a weakly held place is taken back first.
void undoQEL::clampPlace() {
  holdPlaceAgain();
  if (sel) {
    // An object removed since (by a change that kept no record of it) cannot be selected again.
    // Each page's content is indexed once, in a flat table of its objects' addresses, not searched once
    // per selected object; selected objects mostly share one page, so the last page's table is at hand.
    std::unordered_map<const qelView*, qelListIndex> onPage;
    const qelView* lastHome = nullptr;
    const qelListIndex* lastObjects = nullptr;
    std::vector<Ref<uiSprite>> kept;
    kept.reserve(sel->spList.size());
    for (const Ref<uiSprite>& s : sel->spList) {
      auto* obj = dynamic_cast<qelObject*>(s.get());
      if (!obj) {
        // Only page objects can be checked against a page; other sprites stay selected.
        kept.push_back(s);
        continue;
      }
      Ref<qelView> home = obj->myView.lock();
      if (!home) continue;
      if (home.get() != lastHome) {
        auto [it, fresh] = onPage.try_emplace(home.get());
        if (fresh) it->second = qelListIndex(home->content().objects()->spList);
        lastHome = home.get();
        // This pointer stays valid when further pages are added, because an unordered_map does not
        // move its elements.
        lastObjects = &it->second;
      }
      if (lastObjects->has(s.get())) kept.push_back(s);
    }
    // A shared list is never changed in place: the record takes a list of its own.
    if (selShared_) {
      sel = make<qelList>();
      selShared_ = false;
    }
    sel->spList = std::move(kept);
  }
  if (editCtx && editCtx->ed && editCtx->ed->src) {
    // A caret may stand behind the last character: with 5 characters the range is 1 to 6, so 9
    // becomes 6 and 0 becomes 1.
    const Integer last = editCtx->ed->src->length() + 1;
    for (const Ref<textLocator>& l : {editCtx->chBegin, editCtx->chEnd}) {
      if (!l) continue;
      const Integer clamped = std::clamp<Integer>(l->ch, 1, last);
      if (clamped != l->ch) l->setCH(clamped);
    }
  }
}
