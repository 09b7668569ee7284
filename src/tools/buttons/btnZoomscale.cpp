/*
 * Turns a press on the slider into one of five zoom steps and hands it to the page view. A draw
 * stores where the knob row lies on the canvas, a press is measured against that place to pick the
 * step, and the release sends the step to the page. The step is held in rendu, which a draw also
 * refills when the page view isn't the last one read.
 */
#include "tools/buttons/btnZoomscale.h"

#include <algorithm>

#include "canvas/uiCanvas.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"

namespace {
constexpr Integer kStepWidth = 13;
}  // namespace

btnZoomscale::btnZoomscale(const Ref<rollOverDisplayAble>& display)
    : btnTool(PictureButtonOnly{}, nullptr, "tool", false, nullptr, 0) {
  // Only the slider's own pictures: the faces the picture base looked up are dropped.
  for (auto& row : btn)
    for (auto& b : row) b = nullptr;
  kind = "ico ZOOMSCALE2b";
  tempLoc = make<bPoint>(0, 0);
  icon[0] = make<uiBitmap>("ico ZOOMSCALE2b", nullptr, 0);
  icon[1] = make<uiBitmap>(icon[0], nullptr, 0, 179);
  knob = make<uiBitmap>("cur ZOOMSCALE", nullptr, 0);
  if (icon[0]->pic) {
    regPoint = make<bPoint>(icon[0]->pic->Width() / 2 - 5, icon[0]->pic->Height() / 2 - 3);
    for (auto& i : icon) {
      i->regPoint = regPoint;
      i->recalc();
    }
  }
  sizeFromBackground();
  rollOverText = generalUtils::MU("ro zoom");
  rollover = display;
}

void btnZoomscale::sizeFromBackground() {
  if (!icon[0] || !icon[0]->pic) return;
  width = icon[0]->pic->Width();
  height = icon[0]->pic->Height();
}

void btnZoomscale::calcWH() {
  sizeFromBackground();
}

void btnZoomscale::moveTo(Integer x, Integer y) {
  if (loc) loc->becomes(double(x), double(y));
  for (auto& i : icon)
    if (i) i->moveTo(x, y);
}

void btnZoomscale::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  // While a dialog is shown, the background is drawn without finder or target, and the knob is
  // left out.
  inactif = canvas && canvas->theDialog;
  Ref<uiBitmap> back = inactif && icon[1] ? icon[1] : icon[0];
  Ref<bGContext> ctx = view ? view->Context() : nullptr;
  const Integer sx = ctx ? ctx->sx : 0, sy = ctx ? ctx->sy : 0;
  if (back) {
    back->draw(ev, view, inactif ? nullptr : finder, inactif ? nullptr : selfRef(this));
    rollOverX = sx + back->loc()->xi();
  }
  // locate compares the pointer with these two, so they're stored before the early returns below.
  x0 = loc->xi() + sx - 28;
  by = loc->yi() + sy + 11;
  if (!knob || !knob->pic || inactif) return;
  Ref<qelView> page = canvas ? cast<qelView>(canvas->theWorld) : nullptr;
  // With the mouse button held, the read waits for a later draw: it would overwrite the step
  // picked by the press before mouseUp applies it.
  if (page && page != lastView.lock() && !ev->mousedown) {
    lastView = page;
    rendu = page->zoomDirectGet(false);
  }
  if (!view) return;
  const Integer w = knob->pic->Width(), h = knob->pic->Height();
  view->drawBitmap(knob, x0 + kStepWidth * rendu, by + 2, w, h, 0, 0, w, h);
}

void btnZoomscale::locate(const Ref<uiEvent>& ev) {
  const Integer dx = Integer(ev->mousex) - x0;
  const Integer dy = Integer(ev->mousey) - by;
  // Above the row the step moves by one and stops at 0 or 4; from 23 to 43 pixels it stays as it
  // is.
  if (dy <= 0) {
    if (dx <= 22)
      rendu = std::max<Integer>(0, rendu - 1);
    else if (dx >= 44)
      rendu = std::min<Integer>(4, rendu + 1);
    return;
  }
  // Inside the row, 30 pixels give 30 / 13 = 2; 70 give 5, clamped to 4.
  rendu = std::clamp<Integer>(dx / kStepWidth, 0, 4);
}

bool btnZoomscale::mouseDown(const Ref<uiEvent>& ev) {
  if (rollover) rollover->leaveSprite(ev, true);
  locate(ev);
  return true;
}

// The step picked at the press stands until the release, wherever the pointer goes.
void btnZoomscale::mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>&) {}

void btnZoomscale::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& evNow) {
  action(evNow, selfRef(this), Variant());
}

void btnZoomscale::nextFrame(const Ref<uiEvent>&) {}

void btnZoomscale::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  if (Ref<qelView> page = canvas ? cast<qelView>(canvas->theWorld) : nullptr) page->zoomDirectSet(ev, rendu);
}
