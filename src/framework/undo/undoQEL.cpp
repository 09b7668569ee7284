#include "framework/undo/undoQEL.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "canvas/uiCanvas.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"

void undoQEL::snapView(const Ref<uiEvent>& ev, const Ref<qelView>& view) {
  if (!view) return;
  // The new place replaces one held weakly.
  placeWeak_ = false;
  weakSel_.clear();
  weakEd_.reset();
  viewID = view->pID();
  pageID = view->currentPage();
  if (!ctx) ctx = make<bGContext>();
  if (view->ctx) ctx->becomes(view->ctx);
  if (!sel) sel = make<qelList>();
  sel->becomes(view->selection);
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
    if (!sel) sel = make<qelList>();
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
  if (sel) {
    weakSel_.assign(sel->spList.begin(), sel->spList.end());
    sel->spList.clear();
  }
  weakEd_ = editCtx ? editCtx->ed : nullptr;
  if (editCtx) editCtx->ed = nullptr;
}

void undoQEL::holdPlaceAgain() {
  if (!placeWeak_) return;
  placeWeak_ = false;
  if (sel) {
    sel->spList.clear();
    for (const WeakRef<uiSprite>& w : weakSel_)
      if (Ref<uiSprite> s = w.lock()) sel->spList.push_back(s);
  }
  if (editCtx) editCtx->ed = weakEd_.lock();
  weakSel_.clear();
  weakEd_.reset();
}

void undoQEL::clampPlace() {
  holdPlaceAgain();
  if (sel) {
    // An object removed since (by a change that kept no record of it) cannot be selected again.
    // Each page's content is indexed once, not searched once per selected object.
    std::unordered_map<const qelView*, std::unordered_set<const uiSprite*>> onPage;
    std::vector<Ref<uiSprite>> kept;
    for (const Ref<uiSprite>& s : sel->spList) {
      auto obj = cast<qelObject>(s);
      Ref<qelView> home = obj ? obj->myView.lock() : nullptr;
      if (!obj) {
        kept.push_back(s);
        continue;
      }
      if (!home) continue;
      auto [it, fresh] = onPage.try_emplace(home.get());
      if (fresh)
        for (const Ref<uiSprite>& c : home->content->spList) it->second.insert(c.get());
      if (it->second.count(s.get())) kept.push_back(s);
    }
    sel->spList = kept;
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
