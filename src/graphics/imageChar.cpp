/*
 * Turns a named interface picture into a glyph that stands on a text baseline. setHeight derives
 * size and offsets from the surface's ascent, and vDraw and vDrawBlindly add those offsets to the
 * drawing point, so they draw nothing before a first setHeight. The laid-out and the drawn
 * rectangle are separate objects, so drawing at a point leaves the layout where it was.
 */
#include "graphics/imageChar.h"

#include "canvas/uiBitmapLibrary.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"

imageChar::imageChar(const String& name, Integer pseudo) {
  loadPicture(name);
  pseudoHeight = pseudo;
}

void imageChar::change(const String& name) {
  loadPicture(name);
}

// When the picture is missing, pic is nil and sizing and drawing return early. Otherwise the old
// size stays until the next setHeight.
void imageChar::loadPicture(const String& name) {
  pic = uiBitmapLibrary::getAppBmpPicture(name);
  if (!pic) trace::put("CAN'T LOAD THIS IMAGE: " + name);
}

void imageChar::ensureBounds() {
  if (!bounds) bounds = make<bRect>();
  if (!showBounds) showBounds = make<bRect>();
}

void imageChar::setHeight(const Ref<bGraphics>& g) {
  if (!g || !g->g || !pic) return;
  ensureBounds();
  double A = g->g->TextAscent();
  corrX = 0;
  corrY = 0;
  double pw = pic->Width(), ph = pic->Height();
  double w = pw, h = ph;
  // Without a cell the ascent becomes the height and the proportions are kept: 32 by 16 at ascent
  // 12 becomes 24 by 12.
  if (A > 0 && pseudoHeight <= 0) {
    h = A;
    w = pw * A / ph;
  } else if (A > 0) {
    // The picture is centred in its cell and both scale by k. A 12 by 12 picture in a cell 16 high
    // at ascent 8 gives k = 0.5, size 6 by 6, corrX = 1, and corrY = 1, which ends as -7 once the
    // ascent is taken off.
    double k = A / pseudoHeight;
    w = pw * k;
    h = ph * k;
    double cell = double(pic->Width() * pseudoHeight) / ph;
    corrX = (cell - pw) / 2 * k;
    corrY = (pseudoHeight - ph) / 2 * k;
  }
  corrY -= A;
  // The position returns to (0, 0), so moveTo has to come after setHeight.
  bounds->becomes(0, 0, w, h);
  showBounds->becomes(0, 0, w, h);
}

Integer imageChar::deltaXafter() const {
  return bounds ? Round(bounds->w()) : 0;
}

void imageChar::setBounds(Integer x, Integer y, Integer w, Integer h) {
  if (!bounds)
    bounds = make<bRect>(x, y, w, h);
  else
    bounds->becomes(x, y, w, h);
}

void imageChar::moveTo(Integer x, Integer y) {
  if (!bounds) bounds = make<bRect>();
  bounds->setX(x);
  bounds->setY(y);
}

bool imageChar::placeAt(double x, double y) {
  if (!pic || !showBounds) return false;
  showBounds->setX(x + corrX);
  showBounds->setY(y + corrY);
  return true;
}

void imageChar::vDrawBlindly(const Ref<bGraphics>& g, double x, double y) {
  if (!g || !placeAt(x, y) || !g->g) return;
  g->g->DrawPicture(pic, toInteger(showBounds->x()), toInteger(showBounds->y()), toInteger(showBounds->w()),
                    toInteger(showBounds->h()), 0, 0, pic->Width(), pic->Height());
}

void imageChar::vDraw(const Ref<bGraphics>& g, double x, double y, bool inPixels) {
  if (!g) return;
  if (inPixels) {
    vDrawBlindly(g, x, y);
    return;
  }
  if (!placeAt(x, y)) return;
  g->drawPicture(pic, showBounds->x(), showBounds->y(), showBounds->w(), showBounds->h(), 0, 0, pic->Width(),
                 pic->Height());
}

void imageChar::draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!pic || !bounds) return;
  if (view)
    view->drawPicture(pic, bounds->x(), bounds->y(), bounds->w(), bounds->h(), 0, 0, pic->Width(),
                      pic->Height());
  if (finder) finder->fillRect(bounds, 0, false);
}
