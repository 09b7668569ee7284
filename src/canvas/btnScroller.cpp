/*
 * Paints the parts of a scroll bar by cutting library pictures into slices: borders 2 pixels thick
 * are kept and the middle is stretched. drawBackground lays the ends and the groove, either
 * directly through drawGround or by copying a picture kept from an earlier redraw; drawBtn and
 * drawThumb paint the arrows and the thumb. These two read their box from btnXY and btnWH, which
 * must describe that part when they are called. A disabled bar gets only a plain stretched
 * background.
 */
#include "canvas/btnScroller.h"

#include "canvas/uiBitmapLibrary.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"

namespace {
// The picture of an entry, nil when the entry or its picture is missing.
Ref<Picture> picOf(const Ref<bBitmap>& b) {
  return b ? b->pic : nullptr;
}

// Whether every pixel of the picture is drawn fully opaque.
bool opaque(const Ref<Picture>& p) {
  // A nil picture or one with a transparency setting counts as not opaque.
  if (!p || p->Transparent() != 0) return false;
  if (!p->HasMask()) return true;
  Ref<Picture> m = p->Mask();
  Ref<Graphics> g = m ? m->Graphics() : nullptr;
  if (!g) return false;
  // A mask pixel of 0 means full cover, so the first one with a non-zero red part settles the
  // answer. An opaque picture has its whole mask read, a cost drawBackground avoids repeating by
  // keeping its result.
  for (Integer y = 0; y < m->Height(); ++y)
    for (Integer x = 0; x < m->Width(); ++x)
      if ((g->Pixel(x, y).value & 0xFF0000u) != 0) return false;
  return true;
}
}  // namespace

btnScroller::btnScroller(const Ref<scrollABLE>& r, Integer lessEnd, Integer moreEnd, Integer o,
                         const String& kind)
    : uiScroller(r, lessEnd, moreEnd, o) {
  // The kind picks the background, groove and grip; the arrows depend on the orientation alone.
  const bool across = o == 0;
  picFond = uiBitmapLibrary::getAppBmp((across ? "fond scrollerH " : "fond scrollerV ") + kind);
  picCreux = uiBitmapLibrary::getAppBmp((across ? "creux scrollerH " : "creux scrollerV ") + kind);
  picIconThumb = uiBitmapLibrary::getAppBmp((across ? "ico scrollergripH " : "ico scrollergripV ") + kind);
  picIcon[0] = uiBitmapLibrary::getAppBmp(across ? "ico arrowleft" : "ico arrowup");
  picIcon[1] = uiBitmapLibrary::getAppBmp(across ? "ico arrowright" : "ico arrowdown");
}

void btnScroller::drawBackground(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                 const Ref<bGraphics>& finder) {
  if (disabled) {
    drawBackgroundOnly(ev, view, nullptr);
    return;
  }
  // Filled before the picture is looked for, so a bar without its background still catches the
  // pointer.
  if (finder) {
    finder->setFindColor(selfRef(this));
    finder->fillRect(bounds, 0, false);
  }
  Ref<Picture> fond = picOf(picFond), creux = picOf(picCreux);
  if (!fond) return;
  const Integer x = Round(loc->x), y = Round(loc->y), w = Round(wh->x), h = Round(wh->y);
  const Integer fw = fond->Width(), fh = fond->Height();
  const Integer a = m0(), b = m1();
  // The ground is kept where it covers its whole box with opaque pixels, inside the view, drawn one
  // pixel for one.
  Ref<Graphics> g = view->graphics();
  const Integer kw = orientation == 0 ? w : fw, kh = orientation == 0 ? fh : h;
  const Integer along = orientation == 0 ? w : h;
  const Integer px = Round(view->pixX(x)), py = Round(view->pixY(y));
  // Ends of at least 4 leave pieces of 2 or more beside their borders, and the test on the length
  // keeps the groove from being empty. drawGround then covers the whole box, so the kept picture
  // has no unpainted pixel.
  const bool keep = g && creux && !view->forPrinting && view->z() == 1 && g->DevicePixelRatio() == 1 &&
                    a >= 4 && b >= 4 && along - a - b + 4 > 0 && px >= 0 && py >= 0 &&
                    px + kw <= g->Width() && py + kh <= g->Height();
  if (keep) {
    // What the kept picture was built for. px and py are left out, so a bar that has only moved
    // copies the same picture.
    const std::array<Integer, 9> at{kw, kh, a, b, orientation, g->AntiAlias(), fw, fh, creux->Width()};
    if (keptGroundAt_ != at || keptGroundFrom_[0] != fond || keptGroundFrom_[1] != creux) {
      keptGroundAt_ = at;
      keptGroundFrom_[0] = fond;
      keptGroundFrom_[1] = creux;
      // A nil result is remembered too: pictures that are not opaque are examined once for this
      // key, then drawn directly at each redraw.
      keptGround_ = opaque(fond) && opaque(creux) ? Picture::create(kw, kh, 32) : nullptr;
      if (keptGround_) {
        keptGround_->Graphics()->setAntiAlias(g->AntiAlias());
        auto kg = make<bGraphics>();
        kg->use(keptGround_, nullptr, nullptr);
        drawGround(kg, 0, 0, kw, kh);
      }
    }
    if (keptGround_) {
      g->DrawPicture(keptGround_, px, py, kw, kh, 0, 0, kw, kh);
      return;
    }
  }
  drawGround(view, x, y, w, h);
}

void btnScroller::drawGround(const Ref<bGraphics>& view, Integer x, Integer y, Integer w, Integer h) {
  Ref<Picture> fond = picOf(picFond), creux = picOf(picCreux);
  if (!fond) return;
  const Integer fw = fond->Width(), fh = fond->Height();
  const Integer a = m0(), b = m1();
  if (orientation == 0) {
    // The groove goes first and runs 2 pixels under each end. With w = 200 and a = b = 20 it
    // covers 18 to 182; the left end then covers 0 to 20 and the right end 180 to 200, the inner 2
    // pixels of each being the picture's own border.
    if (creux) view->drawPicture(creux, x + a - 2, y, w - a - b + 4, fh, 2, 0, fw - 4, fh);
    view->drawPicture(fond, x, y, a - 2, fh, 2, 0, fw - 4, fh);
    view->drawPicture(fond, x + a - 2, y, 2, fh, fw - 2, 0, 2, fh);
    const Integer x2 = x + w - b;
    view->drawPicture(fond, x2, y, 2, fh, 0, 0, 2, fh);
    view->drawPicture(fond, x2 + 2, y, b - 2, fh, 2, 0, fw - 4, fh);
  } else {
    if (creux) view->drawPicture(creux, x, y + a - 2, fw, h - a - b + 4, 0, 2, fw, fh - 4);
    view->drawPicture(fond, x, y, fw, a - 2, 0, 2, fw, fh - 4);
    view->drawPicture(fond, x, y + a - 2, fw, 2, 0, fh - 2, fw, 2);
    const Integer y2 = y + h - b;
    view->drawPicture(fond, x, y2, fw, 2, 0, 0, fw, 2);
    view->drawPicture(fond, x, y2 + 2, fw, b - 2, 0, 2, fw, fh - 4);
  }
}

void btnScroller::drawBtnLess(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                              const Ref<bGraphics>& finder) {
  drawBtn(ev, 0, view, finder);
}

void btnScroller::drawBtnMore(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                              const Ref<bGraphics>& finder) {
  drawBtn(ev, 1, view, finder);
}

void btnScroller::drawBtn(const Ref<uiEvent>&, Integer which, const Ref<bGraphics>& view,
                          const Ref<bGraphics>&) {
  if (disabled) return;
  Ref<Picture> p = picOf(picIcon[which == 0 ? 0 : 1]);
  if (!p) return;
  const Integer bx = Round(btnXY->x), by = Round(btnXY->y), bw = Round(btnWH->x), bh = Round(btnWH->y);
  const Integer pw = p->Width(), ph = p->Height();
  Integer px, py;
  if (orientation == 0) {
    // The less arrow sits one pixel inside the far edge of its box, the more arrow one pixel
    // inside the near edge: in a box 20 wide at 0, an arrow 8 wide goes to 11 or to 1.
    px = which == 0 ? bx + bw - pw - 1 : bx + 1;
    py = by;
  } else {
    px = bx + 1;
    py = which == 0 ? by + bh - ph - 1 : by + 1;
  }
  view->drawPicture(p, px, py, pw, ph, 0, 0, pw, ph);
}

void btnScroller::drawThumb(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  if (disabled) return;
  Ref<Picture> fond = picOf(picFond);
  if (!fond) return;
  Ref<Picture> grip = picOf(picIconThumb);
  const Integer bx = Round(btnXY->x), by = Round(btnXY->y), bw = Round(btnWH->x), bh = Round(btnWH->y);
  const Integer fw = fond->Width(), fh = fond->Height();
  if (orientation == 0) {
    view->drawPicture(fond, bx, by, 2, fh, 0, 0, 2, fh);
    // Only this middle slice stretches with the thumb, which must be longer than its two borders
    // of 2.
    view->drawPicture(fond, bx + 2, by, bw - 4, fh, 2, 0, fw - 4, fh);
    view->drawPicture(fond, bx + bw - 2, by, 2, fh, fw - 2, 0, 2, fh);
    // The grip is cut to the background picture's size, not its own, and centred along the thumb:
    // bw = 40 and fw = 18 place it 11 from the thumb's start.
    if (grip) view->drawPicture(grip, bx + bw / 2.0 - fw / 2.0, by + 1, fw, fh, 0, 0, fw, fh);
  } else {
    view->drawPicture(fond, bx, by, fw, 2, 0, 0, fw, 2);
    view->drawPicture(fond, bx, by + 2, fw, bh - 4, 0, 2, fw, fh - 4);
    view->drawPicture(fond, bx, by + bh - 2, fw, 2, 0, fh - 2, fw, 2);
    if (grip) view->drawPicture(grip, bx + 2, by + bh / 2.0 - fh / 2.0, fw, fh, 0, 0, fw, fh);
  }
}

void btnScroller::drawBackgroundOnly(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  Ref<Picture> fond = picOf(picFond);
  if (!fond) return;
  const Integer x = Round(loc->x), y = Round(loc->y), w = Round(wh->x), h = Round(wh->y);
  const Integer fw = fond->Width(), fh = fond->Height();
  // The slice leaves out the 2 pixel borders, so the bar shows as one even band without ends or
  // groove.
  if (orientation == 0)
    view->drawPicture(fond, x, y, w, fh, 2, 0, fw - 4, fh);
  else
    view->drawPicture(fond, x, y, fw, h, 0, 2, fw, fh - 4);
}
