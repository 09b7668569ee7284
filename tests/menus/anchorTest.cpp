// Menu anchors (filling, the item pool, opening and the client's outcome) and menu buttons.
#include <gtest/gtest.h>

#include "foundation/mathAndGraphics.h"
#include "menuSupport.h"
#include "menus/btnPopMenu.h"
#include "menus/menuAnchor.h"

using namespace menusTest;

namespace {
// A client that records each outcome, and the points it was asked to open at.
class Client : public uiSprite, public menuPopupTriggable {
 public:
  explicit Client(String name = "client") : name(std::move(name)) {}
  String name;
  std::vector<String> outcomes;
  std::vector<std::pair<double, double>> shows;
  bool showAnswer = true;
  bool takesKeys = false;
  void popupSelect(const Ref<uiEvent>&, const Ref<menuPopup>&, const Ref<menuPopupable>& item) override {
    Ref<menuPopupText> text = cast<menuPopupText>(item);
    outcomes.push_back(text ? text->myKey : String("nil"));
  }
  bool popupShow(const Ref<uiEvent>&, double x, double y) override {
    shows.emplace_back(x, y);
    return showAnswer;
  }
  bool keyDown(const Ref<uiEvent>&, const String&) override { return takesKeys; }
};

// A page whose opener sprite opens an anchor's menu at a point.
struct AnchorStage : public MenuStage {
  AnchorStage() {
    client = make<Client>();
    anchor = make<menuAnchor>(client);
    opener->onPress = [this](const Ref<uiEvent>& ev) { return anchor->popupShow(ev, 300, 200); };
  }
  Ref<Client> client;
  Ref<menuAnchor> anchor;
};
}  // namespace

TEST(MenuAnchor, RefillingReusesThePoolLastCreatedFirst) {
  auto anchor = make<menuAnchor>(nullptr);
  anchor->addStart(nullptr, false);
  std::vector<Ref<menuPopupText>> first;
  for (int i = 0; i < 3; ++i) first.push_back(anchor->addSimple("Item " + Str(i), Integer(i)));
  anchor->addStart(nullptr, false);
  std::vector<Ref<menuPopupText>> second;
  for (int i = 0; i < 5; ++i) second.push_back(anchor->addSimple("New " + Str(i), Integer(i)));
  EXPECT_EQ(anchor->recyclingSimples.size(), 5u);
  EXPECT_EQ(second[0], first[2]);
  EXPECT_EQ(second[1], first[1]);
  EXPECT_EQ(second[2], first[0]);
  EXPECT_EQ(anchor->items->uBound(), 4);
  // A reused item is measured again at the running height.
  EXPECT_EQ(second[0]->myText, "New 0");
  EXPECT_EQ(second[0]->getBounds()->y(), 0);
  EXPECT_EQ(second[1]->getBounds()->y(), second[0]->getBounds()->h());
  EXPECT_EQ(second[3]->myKey, "3");
}

TEST(MenuAnchor, TheStyleBagAndItsColours) {
  auto anchor = make<menuAnchor>(nullptr);
  anchor->addStart(nullptr, false);
  EXPECT_EQ(anchor->sty->Lookup("font", "").stringValue(), "Verdana");
  EXPECT_EQ(anchor->sty->Lookup("size", 0).integerValue(), 12);
  EXPECT_FALSE(anchor->sty->HasKey("color"));
  EXPECT_FALSE(anchor->sty->HasKey("colorInactif"));
  // The items measure and draw bold by default, and store it.
  anchor->addSimple("Bold", "B");
  EXPECT_TRUE(anchor->sty->Lookup("bold", false).booleanValue());
  auto own = make<someParams>(std::initializer_list<Variant>{"color", Color(0x123456)});
  anchor->addStart(own, true);
  EXPECT_EQ(anchor->sty, own);
  EXPECT_EQ(own->Lookup("color", 0).colorValue(), mathAndGraphics::HSB(214, 75, 55));
  EXPECT_EQ(own->Lookup("colorInactif", 0).colorValue(), mathAndGraphics::HSB(214, 35, 65));
}

TEST(MenuAnchor, TheAddFormsAndTheSeparator) {
  auto anchor = make<menuAnchor>(nullptr);
  anchor->addStart(nullptr, false);
  EXPECT_FALSE(anchor->getLast());
  anchor->addSimpleAsLast("Cut", "X");
  EXPECT_EQ(anchor->last, anchor->getLast());
  EXPECT_EQ(anchor->last->myKey, "X");
  anchor->addSimpleAsLast("Five", Integer(5));
  EXPECT_EQ(anchor->last->myKey, "5");
  auto pic = Picture::create(16, 16, 32);
  anchor->addSimpleAsLast(pic, "With picture", "P");
  EXPECT_EQ(anchor->last->myImage, pic);
  anchor->addSimpleAsLast(String("no such picture"), "Named", "N");
  EXPECT_FALSE(anchor->last->myImage);
  Ref<menuPopupText> kept = anchor->last;
  auto returned = anchor->addSimple("Returned", "R");
  EXPECT_EQ(anchor->last, kept);
  EXPECT_EQ(anchor->getLast(), returned);
  const double before = anchor->renduY;
  anchor->addSeparator();
  EXPECT_DOUBLE_EQ(anchor->renduY, before + 9);
  auto line = cast<menuPopupSection>(anchor->items->get(anchor->items->uBound()));
  ASSERT_TRUE(line);
  EXPECT_DOUBLE_EQ(line->y, before + 4.5);
  EXPECT_FALSE(anchor->getLast());
  // Sized without opening.
  anchor->recalcBounds();
  EXPECT_DOUBLE_EQ(anchor->menu->bounds->h(), before + 9 + 4.5);
}

TEST(MenuAnchor, AChoiceReachesTheClientOnceAndClosesThePopupLayer) {
  AnchorStage s;
  s.anchor->addStart(nullptr, true);
  s.anchor->addSimple("One", "1");
  auto two = s.anchor->addSimple("Two", "2");
  s.canvas->deliverMouseDown(110, 110);
  EXPECT_EQ(s.canvas->thePopup, Ref<uiSprite>(s.anchor->menu));
  EXPECT_EQ(s.anchor->loc->x, 300);
  s.redraw();
  Ref<menuPopup> m = s.anchor->menu;
  const Integer x = Integer(m->bounds->x() + 5), y = Integer(m->bounds->y() + two->getBounds()->y() + 5);
  s.canvas->deliverMouseMove(x, y);
  s.canvas->deliverMouseUp(x, y);
  EXPECT_EQ(s.client->outcomes, (std::vector<String>{"2"}));
  EXPECT_FALSE(s.canvas->thePopup);
}

TEST(MenuAnchor, OpeningWhileAMenuIsOpenFirstClosesItWithoutAChoice) {
  AnchorStage s;
  s.anchor->addStart(nullptr, false);
  s.anchor->addSimple("One", "1");
  auto otherClient = make<Client>("other");
  auto other = make<menuAnchor>(otherClient);
  other->addStart(nullptr, false);
  other->addSimple("Else", "E");
  s.open();
  ASSERT_EQ(s.canvas->thePopup, Ref<uiSprite>(s.anchor->menu));
  // The same anchor again: its client hears nil, then the menu reopens.
  s.anchor->popupShow(s.canvas->eventClic, 50, 60);
  EXPECT_EQ(s.client->outcomes, (std::vector<String>{"nil"}));
  EXPECT_EQ(s.canvas->thePopup, Ref<uiSprite>(s.anchor->menu));
  EXPECT_EQ(s.anchor->menu->outBounds->x(), 50);
  // Another anchor: this one's client hears nil before the other menu shows.
  EXPECT_TRUE(other->popupShow(s.canvas->eventClic, 400, 300));
  EXPECT_EQ(s.client->outcomes, (std::vector<String>{"nil", "nil"}));
  EXPECT_EQ(s.canvas->thePopup, Ref<uiSprite>(other->menu));
  EXPECT_TRUE(otherClient->outcomes.empty());
}

TEST(MenuAnchor, ANilClientDropsTheOutcomeAndKeysGoToASpriteClient) {
  AnchorStage s;
  auto lone = make<menuAnchor>(nullptr);
  lone->addStart(nullptr, false);
  lone->addSimple("One", "1");
  s.opener->onPress = [&](const Ref<uiEvent>& ev) { return lone->popupShow(ev, 300, 200); };
  s.open();
  s.canvas->deliverKey(Chr(13));
  EXPECT_FALSE(s.canvas->thePopup);
  EXPECT_FALSE(lone->keyDown(s.canvas->eventDraw, Chr(9)));
  s.client->takesKeys = true;
  EXPECT_TRUE(s.anchor->keyDown(s.canvas->eventDraw, Chr(9)));
}

TEST(BtnPopMenu, APressOpensTheAnchorsMenuBelowAndLeftOfItsPoint) {
  struct Case {
    double x, y;
  };
  for (Case c : {Case{200, 50}, Case{200.7, 50.9}}) {
    MenuStage s;
    auto client = make<Client>();
    auto anchor = make<menuAnchor>(nullptr);
    anchor->addStart(nullptr, false);
    anchor->addSimple("One", "1");
    auto button = make<btnPopMenu>(client, anchor);
    button->loc->becomes(c.x, c.y);
    s.opener->onPress = [&](const Ref<uiEvent>& ev) { return button->mouseDown(ev); };
    EXPECT_TRUE(s.canvas->deliverMouseDown(110, 110));
    EXPECT_EQ(anchor->loc->x, 196);
    EXPECT_EQ(anchor->loc->y, 60);
    EXPECT_FALSE(button->pressed);
    // The responder became the anchor's client.
    s.canvas->deliverMouseUp(110, 110);
    s.canvas->deliverKey(Chr(13));
    EXPECT_EQ(client->outcomes, (std::vector<String>{"nil"}));
  }
}

TEST(BtnPopMenu, TheResponderPlacesTheMenuOnlyWhenItIsAReceiver) {
  MenuStage s;
  auto client = make<Client>();
  client->showAnswer = false;
  auto anchor = make<menuAnchor>(nullptr);
  anchor->addStart(nullptr, false);
  auto button = make<btnPopMenu>(client, anchor);
  button->patchBecauseBadDesign = true;
  EXPECT_FALSE(button->mouseDown(s.canvas->eventClic));
  EXPECT_EQ(client->shows, (std::vector<std::pair<double, double>>{{0, 0}}));
  EXPECT_FALSE(s.canvas->thePopup);
  // A responder that is no receiver: the flag does nothing and the menu opens at the point.
  auto plain = make<canvasTest::Box>("plain", &s.log, 0, 0, 1, 1);
  auto other = make<btnPopMenu>(plain, anchor);
  other->patchBecauseBadDesign = true;
  other->loc->becomes(300, 300);
  EXPECT_TRUE(other->mouseDown(s.canvas->eventClic));
  EXPECT_EQ(anchor->loc->x, 296);
  EXPECT_EQ(s.canvas->thePopup, Ref<uiSprite>(anchor->menu));
  // An inactive button refuses the press.
  button->inactif = true;
  button->patchBecauseBadDesign = false;
  EXPECT_FALSE(button->mouseDown(s.canvas->eventClic));
  EXPECT_EQ(client->shows.size(), 1u);
}
