#include "framework/undo/undoQEL.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "canvas/uiCanvas.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"

undoQEL::sharedSelection::sharedSelection(const Ref<qelView>& view)
    : view_(view.get()), list_(make<qelList>()), outer_(undoQEL::shared_) {
  if (view && view->selection) list_->becomes(view->selection);
  undoQEL::shared_ = this;
}

undoQEL::sharedSelection::~sharedSelection() {
  undoQEL::shared_ = outer_;
}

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
  const sharedSelection* shared = shared_;
  if (shared && shared->view_ == view.get() && view->selection &&
      shared->list_->spList == view->selection->spList) {
    sel = shared->list_;
    selShared_ = true;
  } else {
    if (selShared_) sel = nullptr;
    ownSelection();
    sel->becomes(view->selection);
  }
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<uiTextEditor> editor = stage ? cast<uiTextEditor>(stage->theEditor) : nullptr;
  editCtx = editor ? make<bEContext>(editor) : nullptr;
}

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

void undoQEL::holdPlaceAgain() {
  if (!placeWeak_) return;
  placeWeak_ = false;
  if (Ref<qelList> shared = weakShared_.lock()) {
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

void undoQEL::clampPlace() {
  holdPlaceAgain();
  if (sel) {
    // An object removed since (by a change that kept no record of it) cannot be selected again.
    // Each page's content is indexed once, as a sorted list of its objects, not searched once per
    // selected object.
    std::unordered_map<const qelView*, std::vector<const uiSprite*>> onPage;
    std::vector<Ref<uiSprite>> kept;
    kept.reserve(sel->spList.size());
    for (const Ref<uiSprite>& s : sel->spList) {
      auto obj = cast<qelObject>(s);
      Ref<qelView> home = obj ? obj->myView.lock() : nullptr;
      if (!obj) {
        kept.push_back(s);
        continue;
      }
      if (!home) continue;
      auto [it, fresh] = onPage.try_emplace(home.get());
      std::vector<const uiSprite*>& objects = it->second;
      if (fresh) {
        objects.reserve(home->content->spList.size());
        for (const Ref<uiSprite>& c : home->content->spList) objects.push_back(c.get());
        std::sort(objects.begin(), objects.end(), std::less<const uiSprite*>());
      }
      if (std::binary_search(objects.begin(), objects.end(), s.get(), std::less<const uiSprite*>()))
        kept.push_back(s);
    }
    // A shared list is never changed in place: the record takes a list of its own.
    if (selShared_) {
      sel = make<qelList>();
      selShared_ = false;
    }
    sel->spList = std::move(kept);
  }
  if (editCtx && editCtx->ed && editCtx->ed->src) {
    const Integer last = editCtx->ed->src->length() + 1;
    for (const Ref<textLocator>& l : {editCtx->chBegin, editCtx->chEnd}) {
      if (!l) continue;
      const Integer clamped = std::clamp<Integer>(l->ch, 1, last);
      if (clamped != l->ch) l->setCH(clamped);
    }
  }
}
