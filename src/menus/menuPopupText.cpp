#include "menus/menuPopupText.h"

#include <algorithm>

#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/someParams.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "menus/menuPopup.h"
#include "platform/Screen.h"
#include "platform/Strings.h"

namespace {
// No menu is wider than all the screens side by side: a longer label (a damaged title of millions of
// characters) is measured and drawn only as far as they show.
double widestMenu() {
  Integer w = 0;
  for (Integer i = 0; i < Screen::ScreenCount(); ++i) w += Screen::availableArea(i).width;
  return double(w);
}
}  // namespace

menuPopupText::menuPopupText(const Ref<Picture>& picture, const String& text, double y, const String& key,
                             const Ref<someParams>& style)
    : btnFantom(nullptr, 0) {
  myImaAlign = 3;
  recycling(picture, text, y, key, style);
}

void menuPopupText::recycling(const Ref<Picture>& picture, const String& text, double y, const String& key,
                              const Ref<someParams>& style) {
  myImage = picture;
  myText = text;
  myY = y;
  myKey = key;
  sty = style ? style : make<someParams>();
  sty->def("color", Color(0x000000));
  const String font = sty->def("font", generalUtils::theFontSystem).stringValue();
  const Integer size = sty->def("size", Integer(12)).integerValue();
  const bool bold = generalUtils::asBool(sty->def("bold", true));
  auto label = make<textMetrics>();
  label->set(myText, font, size, bold, false);
  Ref<bGraphics> helper = mathAndGraphics::bGraphicsHelper();
  label->applyTo(helper);
  shownText = helper->shownWithin(myText, widestMenu());
  label->recalc(shownText);
  const Integer interline = sty->def("interln", Integer(2)).integerValue();
  myYtxt = myY + label->ascent + interline / 2.0;
  double w = label->width, h = label->height;
  if (myImage) {
    w = label->width + myImage->Width() + 2;
    h = std::max<double>(myImage->Height(), label->height);
  }
  bounds = make<bRect>(0, myY, w, h + interline);
}

void menuPopupText::answersTo(const Ref<menuPopup>& menu) {
  resp = menu;
  myMenu = menu;
}

Ref<bRect> menuPopupText::getBounds() {
  return bounds;
}

bool menuPopupText::isDeactivated() {
  return false;
}

bool menuPopupText::byKeydown(const String& key) {
  return sameText(key, myKey);
}

void menuPopupText::deltaDraw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                              const Ref<bRect>& content, const Ref<bPoint>& margins, Color highlight,
                              bool selected) {
  const double x0 = bounds->x() + content->x(), y0 = bounds->y() + content->y();
  const double mx = margins->x, rowH = bounds->h();
  if (finder && !inactif) {
    finder->setFindColor(selfRef(this));
    finder->fillRect(x0 - mx, y0, content->w() + 2 * mx, rowH, 0, false);
  }
  if (!view) return;
  Color textColour;
  if (selected || wasSelected) {
    view->setForeColor(selected ? highlight : mathAndGraphics::HSB(58, 69, 90));
    view->fillRect(x0 - mx + 1, y0, content->w() + 2 * mx - 2, rowH, 0, false);
    textColour = Color(0xFFFFFF);
  } else if (!inactif) {
    textColour = sty->Lookup("color", Color(0x000000)).colorValue();
  } else {
    textColour = sty->Lookup("colorInactif", Color(0x000000)).colorValue();
  }
  double labelX = x0;
  if (myImage) {
    labelX = x0 + myImage->Width() + 2;
    const double ph = myImage->Height();
    bool shown = true;
    double top = 0;
    switch (myImaAlign) {
      case 1:
        top = y0;
        break;
      case 2:
        top = y0 + (rowH - ph) / 2;
        break;
      case 3:
        top = y0 + rowH - ph;
        break;
      case 4:
        top = content->y() + myYtxt - ph + 1;
        break;
      default:
        shown = false;
        break;
    }
    if (shown) view->drawPicture(myImage, x0, top);
  }
  view->textSettings(sty->Lookup("font", generalUtils::theFontSystem).stringValue(),
                     sty->Lookup("size", Integer(12)).doubleValue(),
                     generalUtils::asBool(sty->Lookup("bold", true)), false, false);
  view->setForeColor(textColour);
  view->drawString(shownText, labelX, content->y() + myYtxt, -999);
}
