/*
 * Paints a bar along one edge of a surface, then the groups placed on it. draw sends the
 * simplified look to drawV2; otherwise it composes background and handle line into a cached
 * picture and copies that at each redraw. Both ways wrap the caller's surfaces in BGV and BGF,
 * which share ctx, so changing ctx->sy moves view and finder together. The background goes down
 * first and the groups last, in the finder too, so a group's area lies over the panel's.
 */
#include "canvas/btnPanel.h"

#include <algorithm>

#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiCanvas.h"
#include "foundation/bGContext.h"
#include "foundation/bVeil.h"
#include "foundation/theCursorUTILS.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"

// ---- handle line ----

btnHandleline::btnHandleline(const Ref<ActionnABLE>& responder, const String& k, const String& pictureName)
    : btnSprite(responder, k, false) {
  canBeToggled = false;
  width = 0;
  height = 0;
  Ref<bBitmap> b = uiBitmapLibrary::getAppBmp(pictureName);
  // The height is set only with a picture; btnPanel adds it to its own, so a missing picture takes
  // up no room.
  if (b && b->pic) {
    theLine = make<bVeil>(b->pic, true, false);
    height = b->pic->Height();
  }
  state = 0;
  mOver = 0;
  pressed = false;
  inactif = false;
  normalyHidden = false;
}

void btnHandleline::moveTo(Integer x, Integer y) {
  uiButton::moveTo(x, y);
  posX = x;
  posY = y;
}

Integer btnHandleline::delta(Integer) {
  return 0;
}

void btnHandleline::draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  if (!theLine || !theLine->pH || !view) return;
  // The strip starts dansMargeX left of the origin and is widened by as much, so its right end
  // stays put: a surface 800 wide with a margin of 10 gets a strip from -10, 810 wide.
  const Integer stripW = (limitWidth > 0 ? limitWidth : view->width()) + dansMargeX;
  const Integer lh = theLine->pH->Height();
  const Integer top = toInteger(posY - lh / 2.0);
  theLine->draw(view, -dansMargeX, top, stripW, lh);
}

void btnHandleline::drawFantom(const Ref<uiEvent>&, const Ref<bGraphics>&) {}

void btnHandleline::drawIcone(const Ref<uiEvent>&, const Ref<bGraphics>&) {}

// ---- panel ----

btnPanel::btnPanel(Integer h) {
  bottomAttached = false;
  myLine = make<btnHandleline>(nullptr, "handle", "handle toolbar2");
  Ref<bBitmap> fond = uiBitmapLibrary::getAppBmp("fond toolbar2");
  if (fond && fond->pic) bgVeil = make<bVeil>(fond->pic, true, false);
  makeSurfaces();
  bgHeight = h + myLine->height;
}

btnPanel::btnPanel(Integer h, bool isTop) {
  versionSimplifiee = true;
  navig2007 = make<uiBitmap>(isTop ? "fond topnavig v" : "fond bottomnavig v", nullptr, 0);
  bottomAttached = !isTop;
  makeSurfaces();
  bgHeight = h;
}

void btnPanel::makeSurfaces() {
  bgCache = make<bGraphics>();
  BGV = make<bGraphics>();
  BGF = make<bGraphics>();
  ctx = make<bGContext>();
  btnList = make<uiList>();
}

void btnPanel::add(const Ref<uiSprite>& s) {
  btnList->add(s);
}

Integer btnPanel::height() {
  return bgHeight;
}

void btnPanel::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (versionSimplifiee) {
    drawV2(ev, view, finder);
    return;
  }
  if (!view) return;
  // The line reports to its panel; a constructor cannot hand out the panel itself.
  if (!myLine->resp.lock()) myLine->resp = Ref<ActionnABLE>(selfRef(this));
  const Integer W = view->width(), H = view->height();
  const Integer lh = myLine->height;
  // Kept at the density of the view, so that its pictures stay sharp on a high-density screen.
  const double ratio = view->graphics() ? view->graphics()->DevicePixelRatio() : 1.0;
  // Only the width and the density are compared: bgHeight must stay as constructed for the cached
  // picture to fit.
  const bool rebuild =
      !bgCache || bgCache->width() != W || (bgPicture && bgPicture->DevicePixelRatio() != ratio);
  Integer panelTop = 0, contentOffset = 0, veilTop = 0, lineY = toInteger(bgHeight - lh / 2.0);
  if (bottomAttached) {
    panelTop = H - bgHeight;
    contentOffset = lh;
    veilTop = lh;
    lineY = toInteger(lh / 2.0);
  }
  ctx->sy = panelTop;
  BGV->use(view, ctx);
  BGF->use(finder, ctx);
  BGV->trickWidth = W;
  BGV->trickHeight = bgHeight - lh;
  if (rebuild) {
    if (!bgCache) bgCache = make<bGraphics>();
    bgPicture = W > 0 && bgHeight > 0 ? Picture::create(W, bgHeight, 32, ratio) : nullptr;
    bgCache->use(bgPicture, nullptr, nullptr);
    if (bgPicture) {
      if (bgVeil) bgVeil->draw(bgCache, 0, veilTop, W, bgHeight - lh);
      myLine->moveTo(toInteger(W / 2.0), lineY);
      myLine->draw(ev, bgCache, nullptr);
    }
  }
  if (finder) {
    BGF->setFindColor(selfRef(this));
    BGF->fillRect(0, 0, W, bgHeight, 0, false);
    myLine->drawFantom(ev, BGF);
  }
  if (bgPicture) BGV->drawPicture(bgPicture, 0, 0);
  myLine->drawIcone(ev, BGV);
  ctx->sy = panelTop + contentOffset;
  btnList->draw(ev, BGV, BGF);
}

void btnPanel::drawV2(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!view) return;
  const Integer W = view->width(), H = view->height();
  // In this look the groups' origin lies 9 above the panel's top edge for a top bar, and 11 below
  // it for a bottom bar.
  Integer panelTop = 0, contentOffset = -9;
  if (bottomAttached) {
    panelTop = H - bgHeight;
    contentOffset = 11;
  }
  ctx->sy = panelTop;
  BGV->use(view, ctx);
  BGF->use(finder, ctx);
  BGV->trickWidth = W;
  BGV->trickHeight = bgHeight;
  Ref<Picture> p = navig2007 ? navig2007->pic : nullptr;
  if (p) {
    const Integer pw = p->Width();
    const Integer w = toInteger(std::min<double>(pw, W));
    // A surface narrower than the picture shows a slice at its natural width: with a picture 1600
    // wide and W = 1000, the top bar takes the columns from 600 on, the bottom bar those from 0. A
    // wider surface gets the whole width, stretched.
    const Integer x0 = toInteger(std::max<double>(0, pw - w));
    if (bottomAttached)
      BGV->drawPicture(p, 0, 0, W, 76, 0, 0, w, 76);
    else
      BGV->drawPicture(p, 0, 0, W, 51, x0, 0, w, 51);
  } else if (backgroundImage[0] && backgroundImage[0]->pic) {
    BGV->drawPicture(backgroundImage[0]->pic, 0, 0);
  } else {
    BGV->setForeColor(Color(0x000000));
    BGV->drawRect(0, 0, W, bgHeight, 0, false);
  }
  if (finder) {
    BGF->setFindColor(selfRef(this));
    BGF->fillRect(0, 0, W, bgHeight, 0, false);
  }
  ctx->sy = panelTop + contentOffset;
  btnList->draw(ev, BGV, BGF);
}

void btnPanel::mouseEnter(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr) stage->cursor(theCursorUTILS::cursFleche);
}

void btnPanel::nextFrame(const Ref<uiEvent>& ev) {
  btnList->nextFrame(ev);
}

void btnPanel::action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant&) {
  trace::put("panel is actionned by handleLine");
}
