/*
 * Shows a divider between tools, either as a picture cropped to a given height or as bare space.
 * The constructor and calcWH both size it through sizeFromHandle, which caps the height at
 * limitHeight, so that must be set first. Drawing leaves the finder alone and mouseDown answers
 * false, so the separator takes no click.
 */
#include "canvas/btnSeparTool.h"

#include <algorithm>

#include "foundation/bGContext.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"

btnSeparTool::btnSeparTool(Integer h, Integer w)
    : btnTool(PictureButtonOnly{}, nullptr, "|", false, nullptr, 0) {
  // The picture base looks up faces that a separator never has: only the handle is kept.
  for (auto& row : btn)
    for (auto& b : row) b = nullptr;
  height = h;
  if (w < 1) {
    width = 12;
    btn[0][0] = make<uiBitmap>("handle BETWEENZONES", nullptr, 0);
  } else {
    width = w;
  }
  limitHeight = h;
  if (btn[0][0]) btn[0][0]->setForceHeight(limitHeight);
  sizeFromHandle();
  normalyHidden = false;
  inactif = true;
}

void btnSeparTool::sizeFromHandle() {
  const Ref<uiBitmap>& b = btn[0][0];
  if (!b || !b->pic) return;
  // The width only grows and the height is capped: a separator 12 wide with limitHeight 40 and a
  // picture of 14 by 60 becomes 14 by 40.
  width = std::max(width, b->pic->Width());
  height = std::min(limitHeight, b->pic->Height());
}

void btnSeparTool::calcWH() {
  sizeFromHandle();
}

void btnSeparTool::draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  Ref<bGContext> ctx = view ? view->Context() : nullptr;
  // Noted before the picture test, so it is kept even when nothing is drawn; 0 without a view or a
  // context.
  keepCtxX = ctx ? ctx->sx : 0;
  const Ref<uiBitmap>& b = btn[0][0];
  if (!b || !b->pic || !view) return;
  // Cropped to the separator's height, never stretched.
  view->drawPicture(b->pic, b->left(), b->top() + 2, b->width(), height, 0, 0, b->width(), height);
}

bool btnSeparTool::mouseDown(const Ref<uiEvent>&) {
  if (const Ref<uiBitmap>& b = btn[0][0]) {
    trace::put(" btn(0,0).width/height = " + Str(b->width()) + " / " + Str(b->height()));
    trace::put(" btn(0,0).left/top = " + Str(b->left()) + " / " + Str(b->top()));
  }
  return false;
}

void btnSeparTool::mouseEnter(const Ref<uiEvent>&) {}

void btnSeparTool::mouseLeave(const Ref<uiEvent>&) {}
