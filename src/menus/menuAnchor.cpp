#include "menus/menuAnchor.h"

#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiCanvas.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/someParams.h"
#include "menus/menuPopupSection.h"
#include "menus/popSystem.h"
#include "platform/Strings.h"

menuAnchor::menuAnchor(const Ref<menuPopupTriggable>& client)
    : items(make<uiList>()), menu(menuPopup::create()), myResp(client), loc(make<bPoint>(100, 100)) {}

bool menuAnchor::keyDown(const Ref<uiEvent>& ev, const String& key) {
  Ref<uiSprite> client = cast<uiSprite>(myResp.lock());
  return client ? client->keyDown(ev, key) : false;
}

void menuAnchor::addStart(const Ref<someParams>& style, bool wantColours) {
  sty = style ? style
              : make<someParams>(std::initializer_list<Variant>{"font", "Verdana", "size", Integer(12)});
  if (wantColours) {
    sty->setValue("color", mathAndGraphics::HSB(214, 75, 55));
    sty->setValue("colorInactif", mathAndGraphics::HSB(214, 35, 65));
  }
  renduY = 0;
  items->removeAll();
  recyclingRendu = Integer(recyclingSimples.size()) - 1;
}

Ref<menuPopupText> menuAnchor::getMeMenuPopupText(const Ref<Picture>& picture, const String& text, double,
                                                  const String& key, const Ref<someParams>&) {
  // Adding before any addStart: an empty pool and a default bag.
  if (!sty) sty = make<someParams>(std::initializer_list<Variant>{"font", "Verdana", "size", Integer(12)});
  if (recyclingRendu < 0 || recyclingRendu >= Integer(recyclingSimples.size())) {
    auto item = make<menuPopupText>(picture, text, renduY, key, sty);
    recyclingSimples.push_back(item);
    return item;
  }
  Ref<menuPopupText> item = recyclingSimples[size_t(recyclingRendu)];
  --recyclingRendu;
  item->recycling(picture, text, renduY, key, sty);
  return item;
}

Ref<menuPopupText> menuAnchor::addSimple(const Ref<Picture>& picture, const String& text, const String& key) {
  Ref<menuPopupText> item = getMeMenuPopupText(picture, text, renduY, key, sty);
  items->add(item);
  renduY += item->getBounds()->h();
  return item;
}

Ref<menuPopupText> menuAnchor::addSimple(const String& text, Integer key) {
  return addSimple(Ref<Picture>(), text, Str(key));
}

Ref<menuPopupText> menuAnchor::addSimple(const String& text, const String& key) {
  return addSimple(Ref<Picture>(), text, key);
}

void menuAnchor::addSimpleAsLast(const String& text, const String& key) {
  last = addSimple(Ref<Picture>(), text, key);
}

void menuAnchor::addSimpleAsLast(const Ref<Picture>& picture, const String& text, const String& key) {
  last = addSimple(picture, text, key);
}

void menuAnchor::addSimpleAsLast(const String& pictureName, const String& text, const String& key) {
  last = addSimple(uiBitmapLibrary::getAppBmpPicture(pictureName), text, key);
}

void menuAnchor::addSimpleAsLast(const String& text, Integer key) {
  last = addSimple(Ref<Picture>(), text, Str(key));
}

void menuAnchor::addSeparator() {
  auto line = make<menuPopupSection>();
  items->add(line);
  const Integer h = Integer(line->getBounds()->h());
  line->y = renduY + h / 2.0;
  renduY += h;
}

Ref<menuPopupText> menuAnchor::getLast() {
  return cast<menuPopupText>(items->get(items->uBound()));
}

void menuAnchor::recalcBounds() {
  menu->items = items;
  menu->recalcBounds();
}

bool menuAnchor::popupShow(const Ref<uiEvent>& ev, double x, double y) {
  popSystem::hidePop(ev);
  loc->becomes(x, y);
  menu->prepare(items, nullptr, cast<menuPopupTriggable>(selfRef(this)));
  menu->show(ev, loc);
  if (Ref<uiCanvas> stage = ev->stage.lock()) stage->showPopup(menu);
  mustRedraw(ev, 0);
  // The drag and the release of the press that opened the menu go to the menu.
  ev->target = menu;
  ev->sp = menu;
  return menu->mouseDown(ev);
}

void menuAnchor::popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>& m,
                             const Ref<menuPopupable>& item) {
  if (Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr) stage->showPopup(nullptr);
  if (Ref<menuPopupTriggable> client = myResp.lock()) client->popupSelect(ev, m, item);
  mustRedraw(ev, 2);
}
