/*
 * Lays a row of buttons out again whenever the canvas crosses a width threshold. draw compares the
 * widths and calls showHide, which places the kept buttons afresh, while drawVisible passes over
 * the hidden ones. The flags run parallel to the child list, so lastIsFacultatif belongs right
 * after each button is added.
 */
#include "tools/buttons/btnGroupSensible.h"

#include "canvas/inFrontAskable.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/trace.h"
#include "platform/Strings.h"

void btnGroupSensible::lastIsFacultatif(bool flag) {
  facultatifs.push_back(flag);
}

void btnGroupSensible::set(Integer threshold) {
  thresholdWidth = threshold;
  montrerQuandPetit = false;
}

void btnGroupSensible::showHide(bool narrow) {
  montrerQuandPetit = narrow;
  trace::put(String(" SHOWHIDE montrerQuandPetit = ") + (narrow ? "True" : "False"));
  const size_t count = size_t(uBound() + 1);
  if (facultatifs.size() != count) {
    trace::put("ERREUR!!! spList.ubound <> facultatifs.ubound ????");
    // Children without a flag count as kept: with three buttons and two flags, the third is never
    // hidden.
    facultatifs.resize(count, false);
  }
  // The pen starts again from the row's start, so that switching back and forth never widens the group.
  renduX = 0;
  biggestWidth = 0;
  for (size_t i = 0; i < count; ++i) {
    Ref<uiButton> b = cast<uiButton>(getBlindly(Integer(i)));
    if (!b) {
      trace::put("HUH?? btnGroupSensible HAVE something OTHER than a uiButton!!!!????");
      // Left out of the layout, but its index is still counted, so the flags of later buttons keep
      // matching.
      continue;
    }
    if (narrow && facultatifs[i]) {
      trace::put("hiding this one!!   i = " + Str(Integer(i)));
      continue;
    }
    addButton(b, false);
  }
}

void btnGroupSensible::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                            const Ref<bGraphics>& finder) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  if (canvas) {
    const Integer w = canvas->Width();
    // Both comparisons are strict, so a width equal to the threshold changes nothing: with 800, a
    // canvas of 799 narrows the group, 801 widens it and 800 keeps it as it is.
    if (montrerQuandPetit && w > thresholdWidth)
      showHide(false);
    else if (!montrerQuandPetit && w < thresholdWidth)
      showHide(true);
  }
  btnGroup::draw(ev, view, finder);
}

void btnGroupSensible::drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                   const Ref<bGraphics>& finder) {
  // Held back and drawn after the others, so that its neighbours do not cover it.
  Ref<uiSprite> inFront;
  for (Integer i = 0; i <= uBound(); ++i) {
    if (hidden(size_t(i))) continue;
    Ref<uiSprite> s = getBlindly(i);
    if (!s) continue;
    Ref<inFrontAskable> asking = cast<inFrontAskable>(s);
    if (asking && asking->asksToBeInFront())
      inFront = s;
    else
      s->draw(ev, view, finder);
  }
  if (inFront) inFront->draw(ev, view, finder);
}
