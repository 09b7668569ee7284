// Cut, copy, paste, duplicate and clear of the page's selected objects. Objects travel only as clones:
// the clipboard keeps clones, and a paste inserts clones of those.

#include <algorithm>
#include <cmath>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/bClipboard.h"
#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelListIndex.h"
#include "framework/objects/qelObject.h"
#include "framework/undo/undoDrag.h"
#include "framework/undo/undoInsert.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

namespace {
void endEdition(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>())
    canvas->activateEditor(ev, nullptr, false);
}

// Each object's offset from (cx, cy) in whole units, as the clipboard keeps it; 0 for one without a place.
void clipOffsets(const std::vector<Ref<qelObject>>& objs, double cx, double cy, std::vector<Integer>& xs,
                 std::vector<Integer>& ys) {
  xs.reserve(xs.size() + objs.size());
  ys.reserve(ys.size() + objs.size());
  for (const Ref<qelObject>& o : objs) {
    const Ref<bPoint>& at = o->loc;
    xs.push_back(at ? toInteger(at->x - cx) : 0);
    ys.push_back(at ? toInteger(at->y - cy) : 0);
  }
}

// The selected objects that may go to the clipboard, in the selection's order.
std::vector<Ref<qelObject>> clippable(const Ref<qelList>& selection) {
  std::vector<Ref<qelObject>> out;
  for (Integer i = 0; i <= selection->uBound(); ++i) {
    Ref<qelObject> o = selection->getObj(i);
    if (o && !o->dontClip) out.push_back(o);
  }
  return out;
}
}  // namespace

Integer qelView::clipOK() {
  if (content().selection->uBound() < 0) return -1;
  for (Integer i = 0; i <= content().selection->uBound(); ++i) {
    Ref<qelObject> o = content().selection->getObj(i);
    if (o && !o->dontClip) return content().selection->uBound();
  }
  trace::beepError();
  return -1;
}

std::vector<Ref<qelObject>> qelView::clipClones(const std::vector<Ref<qelObject>>& objs) {
  contentClonePrepare();
  std::vector<Ref<qelObject>> clones;
  clones.reserve(objs.size());
  for (const Ref<qelObject>& o : objs) {
    clones.push_back(o->clone());
    contentCloneRegister(o, clones.back());
    Wait::backgroundYield();
  }
  contentCloneUpdate();
  return clones;
}

void qelView::clipPutClones(const Ref<bClipboard>& clip, const std::vector<Ref<qelObject>>& objs, double cx,
                            double cy) {
  const std::vector<Ref<qelObject>> clones = clipClones(objs);
  clip->cObj.reserve(clip->cObj.size() + clones.size());
  for (const Ref<qelObject>& c : clones) clip->cObj.push_back(Variant(c));
  clipOffsets(objs, cx, cy, clip->cX, clip->cY);
}

void qelView::clipInsertClones(const Ref<uiEvent>& ev, const Ref<undoInsert>& record,
                               const std::vector<Ref<qelObject>>& clones,
                               const std::vector<Integer>& offsetsX, const std::vector<Integer>& offsetsY,
                               double ax, double ay, const String& key) {
  selectClear(ev);
  std::vector<Ref<qelObject>> inserted;
  inserted.reserve(clones.size());
  record->obj.reserve(record->obj.size() + clones.size());
  record->pos.reserve(record->pos.size() + clones.size());
  for (size_t i = 0; i < clones.size(); ++i) {
    const Ref<qelObject>& copy = clones[i];
    const double dx = i < offsetsX.size() ? offsetsX[i] : 0;
    const double dy = i < offsetsY.size() ? offsetsY[i] : 0;
    // A clone just made is in no page and not selected yet: neither list is searched for it, so that a
    // paste costs what it pastes.
    const Integer at = contentObjectInsertNew(copy, -1);
    if (copy) {
      copy->moveTo(ax + dx, ay + dy);
      selectTake(copy, false);
    }
    record->append(copy, at);
    inserted.push_back(copy);
    Wait::backgroundYield();
  }
  record->undoDescription = countedText(key, inserted.size(), "undoObj?");
  undos::doAdd(ev, record);
  contentPostProcessing(inserted, true);
  mustRedraw(ev, 0);
}

bool qelView::clipCut(const Ref<uiEvent>& ev, const Ref<bClipboard>& given) {
  Ref<bClipboard> clip = given ? given : uiEditUtils::theClipboard();
  if (content().selection->uBound() < 0) return true;
  const std::vector<Ref<qelObject>> taken = clippable(content().selection);
  if (taken.empty()) {
    trace::beepError();
    return true;
  }
  // A cut centres on the objects it takes.
  auto reference = make<bRect>();
  for (const Ref<qelObject>& o : taken)
    if (Ref<bRect> r = o->getBounds()) reference->addRect(r);
  reference->normalize();
  const double cx = reference->x() + reference->w() / 2;
  const double cy = reference->y() + reference->h() / 2;

  Ref<undoInsert> record = insertRecord(ev, false);
  const qelListIndex index(content().objects()->spList);
  for (const Ref<qelObject>& o : taken) record->append(o, index.find(o.get()));
  clip->open(pID(), copiedPage(), codeOfView(), ctx);
  clipPutClones(clip, taken, cx, cy);
  contentObjectRemoveMany(taken);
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
  clip->open(pID(), copiedPage(), codeOfView(), ctx);
  // A copy centres on the whole selection, the objects that stay behind included.
  Ref<bRect> reference = globQEL::getMinBoundsOf(content().selection);
  const double cx = reference ? reference->centerX() : 0;
  const double cy = reference ? reference->centerY() : 0;
  clipPutClones(clip, clippable(content().selection), cx, cy);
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
  endEdition(ev);
  Ref<undoInsert> record = insertRecord(ev, true);
  // The clipboard's objects keep their offsets; they gather round a point a third down the free area.
  std::vector<Ref<qelObject>> sources;
  std::vector<Integer> offsetsX, offsetsY;
  sources.reserve(clip->cObj.size());
  offsetsX.reserve(clip->cObj.size());
  offsetsY.reserve(clip->cObj.size());
  for (size_t i = 0; i < clip->cObj.size(); ++i) {
    auto source = clip->cObj[i].objectAs<qelObject>();
    if (!source) continue;
    sources.push_back(source);
    offsetsX.push_back(i < clip->cX.size() ? clip->cX[i] : 0);
    offsetsY.push_back(i < clip->cY.size() ? clip->cY[i] : 0);
  }
  // The copies go in as they are made, without a clipboard of their own to carry them there.
  const std::vector<Ref<qelObject>> fresh = clipClones(sources);
  const double z = ctx && ctx->z != 0 ? ctx->z : 1;
  const Integer sx = ctx ? ctx->sx : 0;
  const Integer sy = ctx ? ctx->sy : 0;
  const double freeW = width - interfaceLeftWidth - interfaceRightWidth;
  const double freeH = height - interfaceTopHeight - interfaceBotHeight;
  double ax = (freeW / 2 - sx + interfaceLeftWidth) / z;
  double ay = (freeH / 3 - sy + interfaceTopHeight) / z;
  if (offsetsRepeatedPastes()) {
    // The same content pasted again steps away from the last copy instead of hiding it; a new content
    // starts again at the anchor.
    const bool again = pastedClip_.lock() == clip && pastedContents_ == clip->contents;
    pastesInARow_ = again ? std::min<Integer>(pastesInARow_ + 1, 1000000) : 0;
    pastedClip_ = clip;
    pastedContents_ = clip->contents;
    const double step = pastesInARow_ * copyStep / z;
    ax += step;
    ay += step;
  }
  clipInsertClones(ev, record, fresh, offsetsX, offsetsY, ax, ay, "undoObPas");
  return true;
}

bool qelView::clipDuplicate(const Ref<uiEvent>& ev) {
  if (clipOK() < 0) return true;
  const double z = ctx && ctx->z != 0 ? ctx->z : 1;
  const double d = copyStep / z;
  endEdition(ev);
  Ref<undoInsert> record = insertRecord(ev, true);
  // The clones keep the places of their objects (in whole units, as the clipboard keeps them), moved down
  // and right by a few units on the screen.
  const std::vector<Ref<qelObject>> taken = clippable(content().selection);
  const std::vector<Ref<qelObject>> clones = clipClones(taken);
  std::vector<Integer> placesX, placesY;
  clipOffsets(taken, 0, 0, placesX, placesY);
  clipInsertClones(ev, record, clones, placesX, placesY, d, d, "undoObDup");
  return true;
}

bool qelView::clipClear(const Ref<uiEvent>& ev) {
  if (clipOK() < 0) return true;
  endEdition(ev);
  Ref<undoInsert> record = insertRecord(ev, false);
  std::vector<Ref<qelObject>> taken;
  const qelListIndex index(content().objects()->spList);
  for (const Ref<qelObject>& o : clippable(content().selection)) {
    const Integer at = index.find(o.get());
    // An object of the selection that has left the page is not removed again.
    if (at < 0) continue;
    taken.push_back(o);
    record->append(o, at);
  }
  contentObjectRemoveMany(taken);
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
