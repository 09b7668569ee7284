#pragma once
// A page on an 800 x 600 canvas with a sprite that opens a pop-up menu when pressed, and a receiver that
// records what each opening reports.

#include <functional>

#include "../canvas/canvasSupport.h"
#include "foundation/someParams.h"
#include "menus/menuPopup.h"
#include "menus/menuPopupSection.h"
#include "menus/menuPopupText.h"
#include "menus/menuPopupTriggable.h"
#include "platform/Strings.h"

namespace menusTest {

using canvasTest::Log;

// A clickable rectangle that runs onPress at each press and answers its result.
class Opener : public uiSprite {
 public:
  Opener(double x, double y, double w, double h) : x(x), y(y), w(w), h(h) {}
  double x, y, w, h;
  std::function<bool(const Ref<uiEvent>&)> onPress;
  void draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override {
    view->setForeColor(Color(0xCCCCCC));
    view->fillRect(x, y, w, h, 0, false);
    if (finder) {
      finder->setFindColor(selfRef(this));
      finder->fillRect(x, y, w, h, 0, false);
    }
  }
  bool mouseDown(const Ref<uiEvent>& ev) override { return onPress ? onPress(ev) : false; }
};

// Opens its menu as an anchor does and records every outcome ("nil" or the chosen entry's label).
class Receiver : public uiSprite, public menuPopupTriggable {
 public:
  Ref<menuPopup> menu = menuPopup::create();
  Ref<uiList> items = make<uiList>();
  std::vector<String> outcomes;
  bool takesTab = false;
  std::vector<String> keys;

  void popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>&, const Ref<menuPopupable>& item) override {
    if (Ref<uiCanvas> stage = ev->stage.lock()) stage->showPopup(nullptr);
    Ref<menuPopupText> text = cast<menuPopupText>(item);
    outcomes.push_back(!item ? String("nil") : text ? text->myText : String("section"));
  }
  bool popupShow(const Ref<uiEvent>& ev, double x, double y) override {
    menu->prepare(items, nullptr, cast<menuPopupTriggable>(selfRef(this)));
    menu->show(ev, make<bPoint>(x, y));
    ev->stage.lock()->showPopup(menu);
    ev->target = menu;
    ev->sp = menu;
    return menu->mouseDown(ev);
  }
  bool keyDown(const Ref<uiEvent>&, const String& key) override {
    keys.push_back(key);
    return takesTab;
  }
};

// Entries stacked as an anchor stacks them.
struct Filling {
  Ref<uiList> list;
  Ref<someParams> style =
      make<someParams>(std::initializer_list<Variant>{"font", "Verdana", "size", Integer(12)});
  double y = 0;
  Ref<menuPopupText> text(const String& label, const String& key = "") {
    auto item = make<menuPopupText>(nullptr, label, y, key, style);
    list->add(item);
    y += item->getBounds()->h();
    return item;
  }
  Ref<menuPopupSection> section() {
    auto line = make<menuPopupSection>();
    list->add(line);
    line->y = y + 4.5;
    y += 9;
    return line;
  }
};

struct MenuStage : public canvasTest::Stage {
  MenuStage() : Stage(800, 600) {
    world = make<canvasTest::Root>("world", &log);
    opener = make<Opener>(100, 100, 60, 20);
    receiver = make<Receiver>();
    opener->onPress = [this](const Ref<uiEvent>& ev) { return receiver->popupShow(ev, openAt.x, openAt.y); };
    world->setSpriteVisible(opener);
    canvas->theWorld = world;
    redraw();
  }
  Filling fill() { return Filling{receiver->items}; }
  // A quick press and release on the opener: the menu stays open.
  void open() {
    canvas->deliverMouseDown(110, 110);
    canvas->deliverMouseUp(110, 110);
    redraw();
  }
  Ref<menuPopup> menu() const { return receiver->menu; }
  bool shown() const { return canvas->thePopup == Ref<uiSprite>(receiver->menu); }
  // Canvas point in the middle of an entry's row, dx from the content's left edge.
  std::pair<Integer, Integer> rowPoint(const Ref<menuPopupable>& entry, double dx = 5) const {
    Ref<bRect> r = entry->getBounds();
    return {Integer(menu()->bounds->x() + dx), Integer(menu()->bounds->y() + r->y() + r->h() / 2)};
  }

  Log log;
  Ref<canvasTest::Root> world;
  Ref<Opener> opener;
  Ref<Receiver> receiver;
  struct {
    double x = 300, y = 200;
  } openAt;
};

}  // namespace menusTest
