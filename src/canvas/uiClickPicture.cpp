/*
 * Shows a picture or a line of text at its own rectangle, pic deciding which at each draw; each
 * constructor sets bounds, which moveTo and draw use without a nil test.
 */
#include "canvas/uiClickPicture.h"

#include "canvas/uiBitmapLibrary.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"

uiClickPicture::uiClickPicture(const String& name, Integer x, Integer y) {
  change(uiBitmapLibrary::getAppBmpPicture(name), x, y);
  icoName = name;
}

uiClickPicture::uiClickPicture(const Ref<Picture>& picture, Integer x, Integer y) {
  change(picture, x, y);
}

uiClickPicture::uiClickPicture(const String& text, Integer x, Integer y, Integer w, Integer h) {
  curColor = 0;
  colors[0] = Color(0x000044);
  colors[1] = Color(0xEEEEFF);
  bounds = make<bRect>(double(x), double(y), double(w), double(h));
  icoName = text;
}

void uiClickPicture::change(const Ref<Picture>& picture, Integer x, Integer y) {
  pic = picture;
  // A new rectangle replaces the old one, so a reference taken earlier from getBounds no longer
  // moves the item.
  bounds =
      make<bRect>(double(x), double(y), pic ? double(pic->Width()) : 0.0, pic ? double(pic->Height()) : 0.0);
  txtmarg = 5;
}

void uiClickPicture::moveTo(Integer x, Integer y) {
  bounds->setX(double(x));
  bounds->setY(double(y));
}

Ref<bRect> uiClickPicture::getBounds() {
  return bounds;
}

void uiClickPicture::draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (view) {
    if (pic) {
      view->drawPicture(pic, bounds->x(), bounds->y());
    } else {
      // A missing picture leaves a 0 x 0 item: no font that small is readable, so it shows nothing.
      const double size = bounds->h() - 4;
      // A 20 high item gets text of size 16; below a height of 5 nothing is drawn.
      if (size >= 1) {
        view->textSettings("verdana", size, false, false, false);
        // Any curColor other than 1 picks colors[0], which keeps the index inside the array.
        view->setForeColor(colors[curColor == 1 ? 1 : 0]);
        view->drawString(icoName, bounds->x() + txtmarg, bounds->y() + view->textAscent() + 1, -999);
      }
    }
  }
  if (finder && clickable) {
    finder->setFindColor(selfRef(this));
    finder->fillRect(bounds, 0, false);
  }
}
