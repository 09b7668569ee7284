// Cut, copy, paste, duplicate and clear of the page's selected objects. Objects travel only as clones:
// the clipboard keeps clones, and a paste inserts clones of those.

#include <cmath>
#include <unordered_map>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/bClipboard.h"
#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelObject.h"
#include "framework/undo/undoDrag.h"
#include "framework/undo/undoInsert.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

namespace {
// The fraction dropped toward zero.
Integer whole(double v) {
  return Integer(std::trunc(v));
}

std::unordered_map<const uiSprite*, Integer> indexesOf(const Ref<qelList>& list) {
  std::unordered_map<const uiSprite*, Integer> out;
  out.reserve(list->spList.size());
  for (size_t i = 0; i < list->spList.size(); ++i) out.emplace(list->spList[i].get(), Integer(i));
  return out;
}

void endEdition(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>())
    canvas->activateEditor(ev, nullptr, false);
}

std::vector<Ref<qelObject>> selectedObjects(const Ref<qelList>& selection) {
  std::vector<Ref<qelObject>> out;
  for (Integer i = 0; i <= selection->uBound(); ++i)
    if (Ref<qelObject> o = selection->getObj(i)) out.push_back(o);
  return out;
}

// Removes the objects from the page one by one, through the view so that its hooks run.
void removeAll(qelView& view, const std::vector<Ref<qelObject>>& objs) {
  view.contentObjectRemoveMany(objs);
}
}  // namespace

Integer qelView::clipOK() {
  if (selection->uBound() < 0) return -1;
  for (Integer i = 0; i <= selection->uBound(); ++i) {
    Ref<qelObject> o = selection->getObj(i);
    if (o && !o->dontClip) return selection->uBound();
  }
  trace::beepError();
  return -1;
}

bool qelView::clipCut(const Ref<uiEvent>& ev, const Ref<bClipboard>& given) {
  Ref<bClipboard> clip = given ? given : uiEditUtils::theClipboard();
  if (selection->uBound() < 0) return true;
  contentClonePrepare();
  std::vector<Ref<qelObject>> taken;
  auto reference = make<bRect>();
  for (const Ref<qelObject>& o : selectedObjects(selection)) {
    if (o->dontClip) continue;
    taken.push_back(o);
    if (Ref<bRect> r = o->getBounds()) reference->addRect(r);
    Wait::backgroundYield();
  }
  if (taken.empty()) {
    trace::beepError();
    return true;
  }
  reference->normalize();
  const double cx = reference->x() + reference->w() / 2;
  const double cy = reference->y() + reference->h() / 2;

  auto record = make<undoInsert>(Ref<undoABLE>(selfRef(this)));
  record->wasInsertAction = false;
  record->snapView(ev, selfRef(this));
  clip->open();
  clip->cViewID = pID();
  clip->cViewPG = currentPage();
  clip->cViewCode = codeOfView();
  if (ctx) {
    clip->cViewCtx = make<bGContext>();
    clip->cViewCtx->becomes(ctx);
  }
  const auto index = indexesOf(content);
  for (const Ref<qelObject>& o : taken) {
    Ref<qelObject> copy = o->clone();
    auto found = index.find(o.get());
    record->obj.push_back(o);
    record->pos.push_back(found == index.end() ? -1 : found->second);
    contentCloneRegister(o, copy);
    clip->cObj.push_back(Variant(copy));
    clip->cX.push_back(o->loc ? whole(o->loc->x - cx) : 0);
    clip->cY.push_back(o->loc ? whole(o->loc->y - cy) : 0);
    Wait::backgroundYield();
  }
  contentCloneUpdate();
  removeAll(*this, taken);
  selectClear(ev);
  record->undoDescription = countedText("undoObCut", taken.size(), "undoObj?");
  undos::doAdd(ev, record);
  contentRemoveDependances(ev, taken);
  contentPostProcessing(taken, false);
  mustRedraw(ev, 0);
  clip->close();
  return true;
}

bool qelView::clipCopy(const Ref<uiEvent>&, const Ref<bClipboard>& given) {
  Ref<bClipboard> clip = given ? given : uiEditUtils::theClipboard();
  if (clipOK() < 0) return true;
  contentClonePrepare();
  clip->open();
  clip->cViewID = pID();
  clip->cViewPG = currentPage();
  clip->cViewCode = codeOfView();
  if (ctx) {
    clip->cViewCtx = make<bGContext>();
    clip->cViewCtx->becomes(ctx);
  }
  Ref<bRect> reference = globQEL::getMinBoundsOf(selection);
  const double cx = reference ? reference->centerX() : 0;
  const double cy = reference ? reference->centerY() : 0;
  for (const Ref<qelObject>& o : selectedObjects(selection)) {
    if (o->dontClip) continue;
    Ref<qelObject> copy = o->clone();
    contentCloneRegister(o, copy);
    clip->cObj.push_back(Variant(copy));
    clip->cX.push_back(o->loc ? whole(o->loc->x - cx) : 0);
    clip->cY.push_back(o->loc ? whole(o->loc->y - cy) : 0);
    Wait::backgroundYield();
  }
  contentCloneUpdate();
  clip->close();
  return true;
}

bool qelView::clipPaste(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  if (!clip) {
    trace::beepError();
    return false;
  }
  const bool compatible = sameText(clip->cViewCode, codeOfView()) && !clip->cObj.empty();
  if (!compatible) {
    if (clipPasteSpecial(ev, clip)) return true;
    trace::beepError();
    trace::put("qelView.clipPaste: the clipboard's objects come from \"" + clip->cViewCode +
               "\", this page is \"" + codeOfView() + "\"");
    return false;
  }
  contentClonePrepare();
  endEdition(ev);
  auto record = make<undoInsert>(Ref<undoABLE>(selfRef(this)));
  record->wasInsertAction = true;
  record->snapView(ev, selfRef(this));
  const double z = ctx && ctx->z != 0 ? ctx->z : 1;
  const Integer sx = ctx ? ctx->sx : 0;
  const Integer sy = ctx ? ctx->sy : 0;
  const double freeW = width - interfaceLeftWidth - interfaceRightWidth;
  const double freeH = height - interfaceTopHeight - interfaceBotHeight;
  const double ax = (freeW / 2 - sx + interfaceLeftWidth) / z;
  const double ay = (freeH / 3 - sy + interfaceTopHeight) / z;
  selectClear(ev);
  std::vector<Ref<qelObject>> clones;
  for (size_t i = 0; i < clip->cObj.size(); ++i) {
    auto source = clip->cObj[i].objectAs<qelObject>();
    if (!source) continue;
    Ref<qelObject> copy = source->clone();
    contentCloneRegister(source, copy);
    const double dx = i < clip->cX.size() ? clip->cX[i] : 0;
    const double dy = i < clip->cY.size() ? clip->cY[i] : 0;
    Integer at = contentObjectInsertThere(copy, ax + dx, ay + dy, -1);
    selectAdd(copy);
    record->obj.push_back(copy);
    record->pos.push_back(at);
    clones.push_back(copy);
    Wait::backgroundYield();
  }
  contentCloneUpdate();
  record->undoDescription = countedText("undoObPas", record->obj.size(), "undoObj?");
  undos::doAdd(ev, record);
  contentPostProcessing(clones, true);
  mustRedraw(ev, 0);
  return true;
}

bool qelView::clipDuplicate(const Ref<uiEvent>& ev) {
  if (clipOK() < 0) return true;
  contentClonePrepare();
  const double z = ctx && ctx->z != 0 ? ctx->z : 1;
  const double d = 32 / z;
  endEdition(ev);
  auto record = make<undoInsert>(Ref<undoABLE>(selfRef(this)));
  record->wasInsertAction = true;
  record->snapView(ev, selfRef(this));
  auto priv = make<bClipboard>();
  for (const Ref<qelObject>& o : selectedObjects(selection)) {
    if (o->dontClip) continue;
    Ref<qelObject> copy = o->clone();
    contentCloneRegister(o, copy);
    priv->cObj.push_back(Variant(copy));
    priv->cX.push_back(o->loc ? whole(o->loc->x) : 0);
    priv->cY.push_back(o->loc ? whole(o->loc->y) : 0);
    Wait::backgroundYield();
  }
  contentCloneUpdate();
  selectClear(ev);
  std::vector<Ref<qelObject>> clones;
  for (size_t i = 0; i < priv->cObj.size(); ++i) {
    auto copy = priv->cObj[i].objectAs<qelObject>();
    Integer at = contentObjectInsertThere(copy, priv->cX[i] + d, priv->cY[i] + d, -1);
    selectAdd(copy);
    record->obj.push_back(copy);
    record->pos.push_back(at);
    clones.push_back(copy);
    Wait::backgroundYield();
  }
  record->undoDescription = countedText("undoObDup", clones.size(), "undoObj?");
  undos::doAdd(ev, record);
  contentPostProcessing(clones, true);
  mustRedraw(ev, 0);
  return true;
}

bool qelView::clipClear(const Ref<uiEvent>& ev) {
  if (clipOK() < 0) return true;
  endEdition(ev);
  auto record = make<undoInsert>(Ref<undoABLE>(selfRef(this)));
  record->wasInsertAction = false;
  record->snapView(ev, selfRef(this));
  std::vector<Ref<qelObject>> taken;
  const auto index = indexesOf(content);
  for (const Ref<qelObject>& o : selectedObjects(selection)) {
    if (o->dontClip) continue;
    auto found = index.find(o.get());
    // An object of the selection that has left the page is not removed again.
    if (found == index.end()) continue;
    taken.push_back(o);
    record->obj.push_back(o);
    record->pos.push_back(found->second);
  }
  removeAll(*this, taken);
  selectClear(ev);
  if (!taken.empty()) {
    record->undoDescription = countedText("undoObCle", taken.size(), "undoObj?");
    undos::doAdd(ev, record);
  }
  contentRemoveDependances(ev, taken);
  contentPostProcessing(taken, false);
  mustRedraw(ev, 0);
  return true;
}
