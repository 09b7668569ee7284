// The colour button: its swatch, its hit area, the picker and the report.
#include <gtest/gtest.h>

#include "canvas/btnGroup.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "menuSupport.h"
#include "menus/btnColor.h"
#include "menus/menuServices.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

using namespace menusTest;
using testSupport::Restore;

namespace {
// Answers the picker from a queue and records the prompt and the colour it started from.
class Picker : public ScriptedResponder {
 public:
  std::vector<Color> initials;
  bool selectColor(const String& prompt, Color initial, Color& chosen) override {
    initials.push_back(initial);
    return ScriptedResponder::selectColor(prompt, initial, chosen);
  }
};

struct PickerGuard {
  std::shared_ptr<Picker> picker = std::make_shared<Picker>();
  PickerGuard() { Modal::setResponder(picker); }
  ~PickerGuard() { Modal::setResponder(nullptr); }
};

class Owner : public uiSprite {
 public:
  std::vector<String> told;
  void action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant& command) override {
    told.push_back(command.stringValue());
  }
};

// A button of side 20 at (100, 40), hue 210, on the page.
struct ColorStage : public MenuStage {
  ColorStage() {
    owner = make<Owner>();
    button = make<btnColor>(owner, 20, nullptr, 210);
    button->moveTo(100, 40);
    world->setSpriteVisible(button);
    redraw();
  }
  Ref<Owner> owner;
  Ref<btnColor> button;
};
}  // namespace

TEST(BtnColor, DrawsItsFrameBevelAndSwatchCrossOrPaleInside) {
  const Color frame = mathAndGraphics::HSB(210, 20, 50), bevel = mathAndGraphics::HSB(210, 20, 80);
  const Color pale = mathAndGraphics::HSB(210, 3, 97);
  struct Case {
    bool colour, inactive;
    Color inside;
    bool crossed;
  };
  for (Case c : {Case{false, false, pale, true}, Case{true, false, Color(0x00CC33), false},
                 Case{true, true, pale, false}}) {
    ColorStage s;
    if (c.colour) s.button->curColor = make<bColor>(Color(0x00CC33));
    s.button->inactif = c.inactive;
    s.redraw();
    EXPECT_EQ(s.viewPixel(100, 40), frame);
    EXPECT_EQ(s.viewPixel(119, 40), frame);
    EXPECT_EQ(s.viewPixel(101, 41), bevel);
    EXPECT_EQ(s.viewPixel(119, 59), bevel);
    EXPECT_EQ(s.viewPixel(105, 50), c.inside);
    // The diagonals are smoothed: their pixels lie between the cross's colour and the inside's.
    for (auto [x, y] : {std::pair{110, 50}, std::pair{102, 42}, std::pair{117, 42}, std::pair{102, 57}}) {
      const Color p = s.viewPixel(x, y);
      if (c.crossed)
        EXPECT_LT(p.Red() + p.Green() + p.Blue(), pale.Red() + pale.Green() + pale.Blue() - 60)
            << x << "," << y;
      else
        EXPECT_EQ(p, c.inside) << x << "," << y;
    }
    EXPECT_EQ(s.canvas->locateInFinder(119, 59), Ref<uiSprite>(s.button));
    EXPECT_NE(s.canvas->locateInFinder(120, 60), Ref<uiSprite>(s.button));
  }
}

TEST(BtnColor, TheHaloSurroundsAPressedButtonAtThreePixels) {
  ColorStage s;
  std::vector<std::vector<double>> halos;
  Restore<decltype(menuServices::selectionHalo)> hook(
      menuServices::selectionHalo,
      [&](const Ref<bGraphics>&, double x, double y, double w, double h, Integer m) {
        halos.push_back({x, y, w, h, double(m)});
      });
  s.button->pressed = true;
  s.redraw();
  EXPECT_EQ(halos, (std::vector<std::vector<double>>{{100, 40, 20, 20, 3}}));
}

TEST(BtnColor, TheConfirmedColourIsKeptAndReportedAndACancelChangesNothing) {
  PickerGuard guard;
  ColorStage s;
  auto& answers = guard.picker->colors;
  answers = {{true, Color(0xFF8800)}, {true, Color(0xFF8800)}, {false, Color(0)}};
  EXPECT_TRUE(s.click(110, 50));
  ASSERT_TRUE(s.button->curColor);
  EXPECT_EQ(s.button->curColor->c, Color(0xFF8800));
  EXPECT_EQ(s.owner->told, (std::vector<String>{"COLORSELECTED"}));
  // The same colour again is still reported; the picker starts from the colour shown.
  s.click(110, 50);
  EXPECT_EQ(s.owner->told.size(), 2u);
  s.click(110, 50);
  EXPECT_EQ(s.owner->told.size(), 2u);
  EXPECT_EQ(s.button->curColor->c, Color(0xFF8800));
  EXPECT_EQ(guard.picker->initials, (std::vector<Color>{Color(0), Color(0xFF8800), Color(0xFF8800)}));
}

TEST(BtnColor, ThePromptIsInTheInterfacesLanguage) {
  for (auto [language, prompt] : {std::pair<Integer, String>{0, "Color"}, {1, "Couleur"}}) {
    Restore<Integer> lang(generalUtils::theApplicationLanguage, language);
    PickerGuard guard;
    guard.picker->colors = {{false, Color(0)}};
    auto button = make<btnColor>(nullptr, 20, nullptr, 210);
    button->action(nullptr, button, Variant());
    ASSERT_EQ(guard.picker->asked.size(), 1u);
    EXPECT_EQ(guard.picker->asked[0].message, prompt);
  }
}

TEST(BtnColor, WithoutAResponderTheColourIsStillTaken) {
  PickerGuard guard;
  guard.picker->colors = {{true, Color(0x0000FF)}};
  auto button = make<btnColor>(nullptr, 20, nullptr, 210);
  button->action(nullptr, button, Variant());
  ASSERT_TRUE(button->curColor);
  EXPECT_EQ(button->curColor->c, Color(0x0000FF));
}

TEST(BtnColor, ARowPlacesItsTopLeftCorner) {
  auto row = make<btnGroup>(4, 0, 1, 1);
  auto a = make<btnColor>(nullptr, 20, nullptr, 210);
  auto b = make<btnColor>(nullptr, 20, nullptr, 210);
  row->addButton(a, true);
  row->addButton(b, true);
  EXPECT_EQ(a->loc->x, 0);
  EXPECT_EQ(b->loc->x, 24);
  EXPECT_EQ(b->loc->y, 0);
}
