/*
 * Exercises a large two-line choice button by drawing it on a recording surface and by clicking it
 * through a simulated mouse. The surface notes the position and colour of what is drawn and then
 * passes the call on, so the tests compare numbers rather than pixels. Drawing tests call draw
 * directly, with a second surface as the finder where hit areas matter. The click test instead
 * puts the button in a layer on a window's canvas, and the responder notes what was sent and which
 * state the button had at that moment.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "canvas/btnGroup.h"
#include "canvas/builtLibrary.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"
#include "dialogs/btnBigCHoice.h"
#include "dialogs/qelDialogWindow.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "support/uiDriver.h"

namespace {

// A surface that notes where pictures and texts go and what is filled and framed in which colour.
class NotingSurface : public bGraphics {
 public:
  explicit NotingSurface(const Ref<Graphics>& g) : bGraphics(g) {}
  struct Shape {
    bool filled;
    Color colour;
    double x, y, w, h;
  };
  std::vector<Shape> shapes;
  std::vector<std::pair<double, double>> pictures;
  std::vector<std::tuple<String, double, double, Color>> texts;
  // The last colour set through setForeColor. The drawing calls do not receive a colour, so each
  // noted shape or text is stamped with this one.
  Color pen{0};

  void setForeColor(Color c) override {
    pen = c;
    bGraphics::setForeColor(c);
  }
  void fillRect(double x, double y, double w, double h, double r, bool oval) override {
    shapes.push_back({true, pen, x, y, w, h});
    bGraphics::fillRect(x, y, w, h, r, oval);
  }
  void drawRect(double x, double y, double w, double h, double r, bool oval) override {
    shapes.push_back({false, pen, x, y, w, h});
    bGraphics::drawRect(x, y, w, h, r, oval);
  }
  void drawPicture(const Ref<Picture>& p, double x, double y) override {
    pictures.emplace_back(x, y);
    bGraphics::drawPicture(p, x, y);
  }
  void drawString(const String& t, double x, double y, double wrap) override {
    texts.emplace_back(t, x, y, pen);
    bGraphics::drawString(t, x, y, wrap);
  }
};

class Responder : public ActionnABLE {
 public:
  std::vector<std::pair<Ref<uiSprite>, String>> heard;
  // Stays -1 until a btnBigCHoice sends a command, which keeps "nothing heard" apart from the real
  // states 0 and 1.
  Integer stateWhenHeard = -1;
  void action(const Ref<uiEvent>&, const Ref<uiSprite>& sender, const Variant& command) override {
    heard.emplace_back(sender, command.stringValue());
    // Read while the command is being delivered: after the click the state would be 1 whether the
    // button was selected before or after the responder was called.
    if (auto b = cast<btnBigCHoice>(sender)) stateWhenHeard = b->state;
  }
};

class BigChoice : public canvasTest::BuiltLibrary {
 protected:
  // The button is 200 wide and, unless told otherwise, 45 high; the layout numbers in the tests
  // depend on both. The text colour 0x224466 is compared again after a faded drawing.
  Ref<btnBigCHoice> button(const String& icon, Integer height = 45) {
    auto b = make<btnBigCHoice>(responder, 2, "big", icon, 200, height);
    auto style = make<textStyle>();
    style->set("System", 13, true, false, false, Color(0x224466));
    b->constructTexts("First line", "Second line", style);
    return b;
  }
  Ref<NotingSurface> surface() { return make<NotingSurface>(Picture::create(400, 200, 32)->Graphics()); }
  // Must stay declared before responder, which is built from it. Both share one object: this
  // pointer gives access to the notes, the other is the type the button takes.
  std::shared_ptr<Responder> responderOwner = std::make_shared<Responder>();
  Ref<ActionnABLE> responder{std::shared_ptr<ActionnABLE>(responderOwner)};
};

TEST_F(BigChoice, LaysOutThePictureAndTheTwoLinesAroundTheMiddleLine) {
  auto b = button("ico GO");
  ASSERT_TRUE(b->icon[0]->pic);
  ASSERT_EQ(b->icon[0]->pic->Height(), 32);
  EXPECT_EQ(b->delta(0), 0);
  EXPECT_EQ(b->delta(1), 0);
  auto group = make<btnGroup>(0, 0, 1, 1);
  group->renduX = 30;
  group->renduY = 40;
  group->addButton(b, true);
  EXPECT_EQ(b->loc->x, 30);
  EXPECT_EQ(b->loc->y, 40);
  // Moves the button off the place the group gave it, so that the drawing below is measured from
  // (10, 20).
  b->moveTo(10, 20);
  auto s = surface();
  b->draw(nullptr, s, nullptr);
  // Height 45, picture 32: margin 6, middle line at y + 22.
  const Integer midY = 20 + 22;
  ASSERT_EQ(s->pictures.size(), 1u);
  // The margin is (45 - 32) / 2 = 6 in whole numbers, so the picture starts at x = 16 and, centred
  // on y = 42, at y = 26.
  EXPECT_EQ(s->pictures[0].first, 10 + 6);
  EXPECT_EQ(s->pictures[0].second, midY - 16);
  ASSERT_EQ(s->texts.size(), 2u);
  // The text starts after the picture with a margin of 6 on either side of it, hence 12.
  const double tx = 10 + 12 + b->icon[0]->pic->Width();
  EXPECT_EQ(std::get<1>(s->texts[0]), tx);
  EXPECT_EQ(std::get<1>(s->texts[1]), tx);
  // The lines meet at the middle line: the first has its bottom there and the second its top. The
  // noted y is the baseline, so the ascent is added to the top of each line.
  EXPECT_EQ(std::get<2>(s->texts[0]), midY - b->text[0]->height + b->text[0]->ascent);
  EXPECT_EQ(std::get<2>(s->texts[1]), midY + b->text[1]->ascent);
  // At rest: neither filled nor framed.
  EXPECT_TRUE(s->shapes.empty());
}

TEST_F(BigChoice, WithoutAPictureTheTextStartsAtTwiceHalfTheHeight) {
  auto b = button("no such picture", 45);
  b->moveTo(10, 20);
  auto s = surface();
  b->draw(nullptr, s, nullptr);
  EXPECT_TRUE(s->pictures.empty());
  ASSERT_EQ(s->texts.size(), 2u);
  // The halving is in whole numbers: 45 / 2 is 22, so the text starts at 10 + 44 = 54, not 55.
  EXPECT_EQ(std::get<1>(s->texts[0]), 10 + 2 * (45 / 2));
}

TEST_F(BigChoice, SelectedHoveredAndInactiveLooksAndTheFinder) {
  const Color fill = mathAndGraphics::HSB(60, 40, 100), frame = mathAndGraphics::HSB(120, 50, 80);
  struct Case {
    Integer state, mOver;
    bool inactif;
    bool filled, framed, inFinder;
  };
  // Selection alone gives both fill and frame, hovering only the frame. Being inactive suppresses
  // both, even when selected and hovered. Only an active, unselected button is drawn into the
  // finder.
  const Case cases[] = {
      {0, 0, false, false, false, true},
      {0, 1, false, false, true, true},
      {1, 0, false, true, true, false},
      {1, 1, true, false, false, false},
  };
  for (const Case& c : cases) {
    auto b = button("ico GO");
    b->state = c.state;
    b->mOver = c.mOver;
    b->inactif = c.inactif;
    auto view = surface(), finder = surface();
    finder->initIDALL();
    b->draw(nullptr, view, finder);
    bool filled = false, framed = false;
    for (const auto& sh : view->shapes) {
      // Colour and full size must both match, so a smaller shape or one in another colour does not
      // count as the button's fill or frame.
      if (sh.filled && sh.colour == fill && sh.w == 200 && sh.h == 45) filled = true;
      if (!sh.filled && sh.colour == frame && sh.w == 200 && sh.h == 45) framed = true;
    }
    EXPECT_EQ(filled, c.filled) << c.state << c.mOver << c.inactif;
    EXPECT_EQ(framed, c.framed) << c.state << c.mOver << c.inactif;
    EXPECT_EQ(!finder->shapes.empty(), c.inFinder) << c.state << c.mOver << c.inactif;
    if (c.inFinder) {
      // The hit area is 4 wider than the button's own 200.
      EXPECT_EQ(finder->shapes[0].w, 204);
    }
    ASSERT_EQ(view->texts.size(), 2u);
    const Color ink = b->text[0]->tColor;
    // An inactive button draws its text in a colour derived from the line's own, so the expected
    // value is computed from tColor instead of being written out.
    EXPECT_EQ(std::get<3>(view->texts[0]), c.inactif ? mathAndGraphics::HSB(ink, 0, -40, 30) : ink);
    // The lines keep their own colour after a faded drawing.
    EXPECT_EQ(b->text[0]->tColor, Color(0x224466));
  }
}

TEST_F(BigChoice, AClickSelectsBeforeTheResponderHearsAndAnInactiveButtonRefusesThePress) {
  auto win = qelDialogWindow::create();
  win->setSize(400, 200);
  auto canvas = win->dialogCanvas();
  auto b = button("ico GO");
  b->moveTo(20, 30);
  auto layer = make<uiLayer>();
  layer->setSpriteVisible(b);
  canvas->theWorld = layer;
  {
    // This block ends the driver's life before the world is taken off the canvas and the window is
    // closed.
    uiDriver::Driver drive(canvas);
    // Pressed on the button, released outside it: nothing is sent.
    drive.press(60, 50);
    drive.moveTo(350, 180);
    drive.release(350, 180);
    EXPECT_TRUE(responderOwner->heard.empty());
    EXPECT_EQ(b->mOver, 0);
    EXPECT_EQ(b->state, 0);
    drive.pause();
    ASSERT_TRUE(drive.click(60, 50));
    ASSERT_EQ(responderOwner->heard.size(), 1u);
    EXPECT_EQ(responderOwner->heard[0].first, b);
    EXPECT_EQ(responderOwner->heard[0].second, "big");
    EXPECT_EQ(responderOwner->stateWhenHeard, 1);
    // Selected: out of the finder, so a second click reaches nothing.
    drive.redraw();
    EXPECT_NE(drive.at(60, 50), b);
    // Back to unselected, so that being inactive is the only reason left for the button to be
    // missing from the finder.
    b->state = 0;
    b->inactif = true;
    drive.redraw();
    // Called directly because a press through the driver would not reach a button that is out of
    // the finder; this checks the button's own refusal.
    EXPECT_FALSE(b->mouseDown(canvas->eventClic));
    EXPECT_NE(drive.at(60, 50), b);
  }
  canvas->theWorld = nullptr;
  win->Close();
}

}  // namespace
