/*
 * Draws a tab that switches the document to one view, and marks its clickable area in the finder
 * picture. Each draw first refreshes the inactive state from the canvas, then chooses the layers
 * by it and records where the rollover belongs. A click reaches the document through the event and
 * hands it the view's ID.
 */
#include "framework/documents/btnViewNavigator.h"

#include "canvas/uiCanvas.h"
#include "foundation/bGContext.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "framework/undo/undos.h"
#include "framework/view/bVContext.h"
#include "graphics/bGraphics.h"

btnViewNavigator::btnViewNavigator(const Ref<qelInterface>& chrome, const String& zoneName,
                                   const String& shadowName, const String& tipText)
    : btnTool(PictureButtonOnly{}, nullptr, String(), false, nullptr, 0) {
  // A tab has no button faces of its own.
  for (auto& row : btn)
    for (auto& b : row) b = nullptr;
  rollover = winFactory::ROzoneDisplay;
  rollOverText = tipText;
  canBeToggled = true;
  // With view 0, viewInfo answers nil until a real view is set here.
  viewRepresented = make<bVContext>(0, -999);
  tempLoc = make<bPoint>(0, 0);
  loc = make<bPoint>(0, 0);
  icon[0] = make<uiBitmap>("zone " + zoneName, nullptr, 0);
  icon[1] = make<uiBitmap>("halo " + zoneName, nullptr, 0);
  shadow = make<uiBitmap>("shadow " + shadowName, nullptr, 0);
  const double w = icon[0]->width();
  // The halo's point lies 8 further on both axes than the zone's: for a zone 60 wide, (30, 46)
  // against (38, 54).
  icon[0]->regPoint = make<bPoint>(w / 2, 46);
  shadow->regPoint = make<bPoint>(w / 2, 46);
  regPoint = make<bPoint>(w / 2 + 8, 54);
  // The halo holds the same point object as the tab, so changing it in place affects both.
  icon[1]->regPoint = regPoint;
  calcWH();
  state = 0;
  mOver = 0;
  pressed = false;
  normalyHidden = true;
  inactif = false;
  toolRepresented = 0;
  fastResponse = false;
  myInterface = chrome;
}

void btnViewNavigator::calcWH() {
  width = icon[0] ? icon[0]->width() : 0;
  height = icon[0] ? icon[0]->height() : 0;
}

// Without an event or a live canvas the tab counts as active. State 1 is what makes draw add the
// halo.
void btnViewNavigator::checkInactive(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  inactif = canvas && canvas->theDialog;
  state = inactif ? 1 : 0;
}

void btnViewNavigator::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                            const Ref<bGraphics>& finder) {
  // This must come before the drawing, which reads both inactif and state.
  checkInactive(ev);
  if (view) {
    if (!inactif && shadow) shadow->draw(ev, view, nullptr, nullptr);
    if (icon[0]) icon[0]->draw(ev, view, nullptr, nullptr);
    if (state == 1 && icon[1]) icon[1]->draw(ev, view, nullptr, nullptr);
  }
  Ref<uiBitmap> zone = icon[0];
  if (finder && zone && zone->pic) {
    // The top strip of the tab takes no clicks.
    finder->setFindColor(selfRef(this));
    // A zone 62 high gets a clickable area 46 high, starting 16 below its top.
    finder->fillRect(zone->left(), zone->top() + 16, zone->width(), zone->height() - 16, 0, false);
  }
  if (view && zone && zone->loc()) {
    Ref<bGContext> c = view->Context();
    // The context's horizontal offset is added to the zone's own x; without a context it counts as
    // 0.
    rollOverX = (c ? c->sx : 0) + zone->loc()->xi();
  }
}

void btnViewNavigator::moveTo(Integer x, Integer y) {
  if (loc) loc->becomes(double(x), double(y));
  if (icon[0]) icon[0]->moveTo(x, y);
  if (icon[1]) icon[1]->moveTo(x, y);
  if (shadow) shadow->moveTo(x, y + 2);
}

void btnViewNavigator::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  Ref<qelDocument> doc = undos::getDocument(ev);
  if (!doc || !viewRepresented) return;
  doc->viewActivate(viewRepresented->viewID, nullptr, nullptr, nullptr);
}

// Hands out the tab's own view object, not a copy.
Ref<bVContext> btnViewNavigator::viewInfo() {
  return viewRepresented && viewRepresented->viewID != 0 ? viewRepresented : nullptr;
}
