/*
 * Draws one button made of three picture menus side by side: left end, line shape and right end of
 * a link. The constructor builds the menus, draw shows the chosen picture of each and gives each
 * third its own area in the finder, and popupSelect stores a new choice and tells the responder
 * which menu it came from. The arrays for menus, menu buttons and choices share one index, 0 to 2
 * from left to right.
 */
#include "tools/buttons/btnLine3menus.h"

#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiList.h"
#include "foundation/bGContext.h"
#include "foundation/bVeil.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "menus/btnPopMenu.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "platform/Strings.h"

namespace {
// The place in a row serves as the item's key and as the stored choice, so "link L circle" is 2.
// Reordering a row changes what a stored choice shows.
const std::vector<const char*> kMenus[3] = {
    {"link L none", "link L arrow", "link L circle", "link L lozange"},
    {"link strait", "link curve", "link ortho"},
    {"link R none", "link R arrow", "link R circle", "link R lozange"},
};
}  // namespace

btnLine3menus::btnLine3menus(const Ref<ActionnABLE>& responder, Integer w, Integer h,
                             const Ref<rollOverDisplayAble>&, const String&) {
  resp = responder;
  loc = make<bPoint>(0, 0);
  width = w;
  height = h;
  setHue(210);
  inactiveVeil = make<bVeil>(Color(0xF0F0F0), 70);
  popArrow = uiBitmapLibrary::getAppBmpPicture("popArrow");
  for (size_t i = 0; i < 3; ++i) {
    auto anchor = make<menuAnchor>(nullptr);
    anchor->addStart(nullptr, true);
    // The key is the item's index written as text; popupSelect turns it back into a number.
    for (size_t k = 0; k < kMenus[i].size(); ++k)
      anchor->addSimple(uiBitmapLibrary::getAppBmpPicture(kMenus[i][k]), String(), Str(Integer(k)));
    troisMenus[i] = anchor;
    troisBtnMenus[i] = make<btnPopMenu>(Ref<uiSprite>(), anchor);
  }
}

// drawBorder takes these by position: the outer edge, the inner edge, and the ground while
// inactive.
void btnLine3menus::setHue(Integer hue) {
  colors = {mathAndGraphics::HSB(hue, 20, 50), mathAndGraphics::HSB(hue, 20, 80),
            mathAndGraphics::HSB(hue, 3, 95)};
}

Integer btnLine3menus::delta(Integer) {
  return 0;
}

Ref<Picture> btnLine3menus::chosenPicture(size_t i) const {
  const Ref<menuAnchor>& anchor = troisMenus[i];
  if (!anchor || !anchor->items) return nullptr;
  // The stored choice is used directly as the index in the menu's list. When no text item is found
  // there, the result is nil and draw counts that third as zero wide.
  Ref<menuPopupText> item = cast<menuPopupText>(anchor->items->getBlindly(troisChoix[i]));
  return item ? item->myImage : nullptr;
}

void btnLine3menus::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!view) return;
  const Integer x = loc->xi(), y = loc->yi(), w = width, h = height;
  Ref<bGContext> ctx = view->Context();
  const Integer sx = ctx ? ctx->sx : 0, sy = ctx ? ctx->sy : 0;
  drawBorder(ev, view, x, y, w, h);
  std::array<Ref<Picture>, 3> pics;
  Integer total = 0;
  for (size_t i = 0; i < 3; ++i) {
    pics[i] = chosenPicture(i);
    total += pics[i] ? pics[i]->Width() : 0;
  }
  // Centres the three pictures, the 2 standing for the one-pixel gaps between them. With x 10, w
  // 100 and pictures 24 wide, total is 72 and x1 starts at 23; the thirds then lie at 23, 48 and
  // 73.
  Integer x1 = Integer(x + (w - total - 2) / 2.0);
  for (size_t i = 0; i < 3; ++i) {
    const Integer pw = pics[i] ? pics[i]->Width() : 0;
    if (pics[i]) view->drawPicture(pics[i], x1, y);
    // The menu's own button opens from this third, in canvas pixels, with this button as the menu's
    // client (it cannot be named while it is being made).
    troisBtnMenus[i]->resp = selfRef(this);
    troisBtnMenus[i]->loc->becomes(double(x1 + sx), double(y + sy));
    if (!inactif && finder) {
      // The area takes the colour of the menu's own button, not of this one, so the finder tells
      // the thirds apart. An inactive button paints no area.
      finder->setFindColor(troisBtnMenus[i]);
      finder->fillRect(x1 + 2, y + 2, pw - 4, h - 4, 0, false);
    }
    if (popArrow) view->drawPicture(popArrow, x1 + pw - popArrow->Width() - 1, y + h - popArrow->Height());
    x1 += pw + 1;
  }
  // Comes last so that it covers pictures and arrows alike, leaving only the one-pixel rim.
  if (inactif) inactiveVeil->draw(view, x + 1, y + 1, w - 2, h - 2);
}

void btnLine3menus::drawBorder(const Ref<uiEvent>& ev, const Ref<bGraphics>& g, Integer x, Integer y,
                               Integer w, Integer h) {
  // Each fill covers most of the one before, and what stays visible forms the edge: one pixel of
  // the first colour at the top and left, then one pixel of the second on all four sides.
  g->setForeColor(colors[0]);
  g->fillRect(x, y, w, h, 0, false);
  g->setForeColor(colors[1]);
  g->fillRect(x + 1, y + 1, w - 1, h - 1, 0, false);
  g->setForeColor(inactif ? colors[2] : Color(0xFFFFFF));
  g->fillRect(x + 2, y + 2, w - 3, h - 3, 0, false);
  drawInfo(ev, g, x, y);
}

void btnLine3menus::drawInfo(const Ref<uiEvent>&, const Ref<bGraphics>& g, Integer x, Integer y) {
  // Lies to the left of the button, outside its own rectangle.
  if (infopic) g->drawPicture(infopic, x - infopic->Width(), y);
}

void btnLine3menus::popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>& popup,
                                const Ref<menuPopupable>& item) {
  Integer which = -1;
  // The popup is recognised by comparing it with the menu each anchor holds. An unknown popup, or
  // an item that is not a text item, leaves the choices alone and the responder uncalled.
  for (size_t i = 0; i < 3 && which < 0; ++i)
    if (popup && troisMenus[i] && troisMenus[i]->menu == popup) which = Integer(i);
  Ref<menuPopupText> text = cast<menuPopupText>(item);
  if (which < 0 || !text) return;
  lastClicked = which;
  // Stored before the responder is called, so that it can read the new choice from the sender. The
  // command carries the menu's number, not the item's: key "2" in the right-hand menu stores 2 and
  // sends 2, while key "1" there stores 1 and still sends 2.
  troisChoix[size_t(which)] = Integer(Val(text->myKey));
  if (Ref<ActionnABLE> r = resp.lock()) r->action(ev, selfRef(this), Variant(which));
}

bool btnLine3menus::popupShow(const Ref<uiEvent>&, double, double) {
  return true;
}
