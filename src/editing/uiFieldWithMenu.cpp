/*
 * Builds, draws and drives a text field with a menu button at the right end of its frame. Drawing
 * also positions the button and paints its hit area into the finder, so that a click there finds
 * the button instead of the field. The flag dontEdit_uiFieldWithMenu decides how wide that area is
 * and whether taking the focus starts an edit or opens the menu. A choice comes back through
 * popupSelect, which replaces the text and then tells the owner.
 */
#include "editing/uiFieldWithMenu.h"

#include <cmath>

#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiEvent.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "menus/btnPopMenu.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"

namespace {
Integer roundedPixels(double v) {
  return Integer(std::round(v));
}
}  // namespace

Ref<uiFieldWithMenu> uiFieldWithMenu::create(const Ref<ActionnABLE>& boss, const Ref<someParams>& params,
                                             Integer width, Integer height, Integer maxLength,
                                             const Ref<menuAnchor>& anchor, const Ref<textMetrics>& label) {
  Ref<uiFieldWithMenu> f = make<uiFieldWithMenu>();
  f->constructFieldWithMenu(boss, params, width, height, maxLength, anchor, label);
  return f;
}

void uiFieldWithMenu::constructFieldWithMenu(const Ref<ActionnABLE>& b, const Ref<someParams>& params,
                                             Integer width, Integer height, Integer maxLength,
                                             const Ref<menuAnchor>& anchor, const Ref<textMetrics>& lbl) {
  constructField(b, params, width, height, maxLength, lbl, 210);
  menuBtn = make<btnPopMenu>(selfRef(this), anchor);
  // Fallback width for a field without an arrow picture: a height of 20 gives 15. A picture
  // replaces it with its own width plus 2, one pixel on each side.
  btnWidth = roundedPixels(double(height) * 0.75);
  popArrow = uiBitmapLibrary::getAppBmpPicture("popArrow");
  if (popArrow) btnWidth = popArrow->Width() + 2;
  dontEdit_uiFieldWithMenu = false;
}

void uiFieldWithMenu::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!view) return;
  const Integer x = roundedPixels(bounds_uiField->x()), y = roundedPixels(bounds_uiField->y());
  const Integer w = roundedPixels(bounds_uiField->w()), h = roundedPixels(bounds_uiField->h());
  drawBorder(ev, view, finder, x, y, w, h);
  if (!inactif) drawInside(ev, view, finder, x, y, w, h);

  const Integer bx = roundedPixels(double(x + w - btnWidth)), by = y, bw = btnWidth, bh = h;
  // With x 100, w 80 and btnWidth 15 the zone starts at 165 and is 15 wide; for a choice-only
  // field it starts at 100 and is 80 wide.
  const Integer zoneX = dontEdit_uiFieldWithMenu ? x : bx;
  const Integer zoneW = dontEdit_uiFieldWithMenu ? w : bw;

  Ref<bGContext> ctx = view->Context();
  const double sx = ctx ? ctx->sx : 0, sy = ctx ? ctx->sy : 0;
  menuBtn->loc->becomes(sx + x + bw / 2.0, sy + by + bh / 2.0);

  // An inactive field paints no zone, so its button cannot be hit. The fill comes after drawInside
  // so that it lies on top in the finder.
  if (!inactif && finder) {
    finder->setFindColor(menuBtn);
    finder->fillRect(zoneX + 2, by + 2, zoneW - 4, bh - 4, 0, false);
  }

  if (!popArrow) {
    const double right = bx + bw - 6, bottom = by + bh - 3;
    // A right-angled triangle whose fourth point repeats the first; index 0 stays unused. With bx
    // 165, by 50, bw 15 and bh 20 the corners are (168, 67), (174, 67) and (174, 58).
    cornerLook[1] = bx + 3;
    cornerLook[2] = bottom;
    cornerLook[3] = right;
    cornerLook[4] = bottom;
    cornerLook[5] = right;
    cornerLook[6] = bottom - (bw - 6);
    cornerLook[7] = bx + 3;
    cornerLook[8] = bottom;
    view->setForeColor(mathAndGraphics::HSB(240, 10, 35));
    view->fillPolygon(cornerLook, -1);
  } else {
    view->drawPicture(popArrow, double(bx + 1), double(by + bh - popArrow->Height()));
  }
}

bool uiFieldWithMenu::focusGetting(const Ref<uiEvent>& ev) {
  if (!uiField::focusGetting(ev)) return false;
  if (!dontEdit_uiFieldWithMenu) {
    inEdition = true;
    cancelPrepare(ev, chBegin->ch);
    mustRedraw(ev, 0);
    return true;
  }
  // The focus taken above stays with the field while its menu is open.
  return menuBtn->tryOpenMenu(ev);
}

void uiFieldWithMenu::popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>&,
                                  const Ref<menuPopupable>& item) {
  Ref<menuPopupText> chosen = cast<menuPopupText>(item);
  if (!chosen) return;
  // The text changes before the owner hears of it, so an owner that reads the field on "MENU"
  // finds the new value.
  forceData(ev, chosen->myKey, true);
  tellBoss(ev, "MENU");
}

bool uiFieldWithMenu::popupShow(const Ref<uiEvent>&, double, double) {
  return true;
}

void uiFieldWithMenu::forceData(const Ref<uiEvent>& ev, const String& text, bool select) {
  changeSrcData(text);
  if (select && !dontEdit_uiFieldWithMenu) selectOnOpening(ev);
}

void uiFieldWithMenu::changeMenuOnTheFly(const Ref<menuAnchor>& anchor) {
  menuBtn->menu = anchor;
}
