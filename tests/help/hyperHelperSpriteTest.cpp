// The link spy of a drawn text: one sprite over every link drawn, the hit test in drawing order, the
// hover and press colours, a click followed only for the pressed link and only when released over the
// text's links, and undo that takes check-box records only.

#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bGContext.h"
#include "foundation/bPoint.h"
#include "framework/undo/undoQEL.h"
#include "help/Hyper.h"
#include "help/hyperHelperSprite.h"
#include "help/undoHyperCheck.h"
#include "hyperSupport.h"
#include "platform/Strings.h"
#include "text/hyperHelper.h"
#include "text/hyperString.h"

namespace {

using hyperTest::zonedLink;

class LinkSpy : public ::testing::Test {
 protected:
  hyperTest::LinkLayer links;
  Ref<uiCanvas> canvas = make<uiCanvas>();
  Ref<hyperHelper> list = make<hyperHelper>();
  Ref<hyperHelperSprite> spy = hyperHelperSprite::of(list);

  // An event at a pixel; the finder was drawn at zoom 2, scrolled by 10 and 20 pixels.
  Ref<uiEvent> at(double x, double y, bool overSpy = true) {
    auto ev = make<uiEvent>(canvas);
    ev->mousex = x;
    ev->mousey = y;
    if (overSpy) ev->sp = spy;
    return ev;
  }
  void SetUp() override {
    spy->lastCtx = make<bGContext>();
    spy->lastCtx->sx = 10;
    spy->lastCtx->sy = 20;
    spy->lastCtx->z = 2;
  }
  // The world point (x, y) in canvas pixels.
  static double px(double x) { return x * 2 + 10; }
  static double py(double y) { return y * 2 + 20; }
};

}  // namespace

TEST_F(LinkSpy, AWrappedLinkIsListedOnceAndAnswersOnBothPiecesAndOverlapsGoToTheFirstDrawn) {
  // One run drawn in two segments on two lines, then a second run over the end of its first piece.
  Ref<hyperString> wrapped = zonedLink(1, "-5", "two lines", 100, 0, 50, 10, 0, 12, 40);
  Ref<hyperString> later = zonedLink(3, "https://example.org", "web", 140, 0, 60, 10);
  list->add(wrapped);
  list->add(wrapped);
  list->add(later);
  ASSERT_EQ(list->agents.size(), 2u);
  EXPECT_EQ(hyperHelperSprite::of(list), spy);

  struct Case {
    double x, y;
    Ref<hyperString> expected;
  } cases[] = {
      {120, 5, wrapped}, {20, 16, wrapped}, {145, 5, wrapped},
      {180, 5, later},   {60, 16, nullptr}, {5, 5, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(spy->enterOne(at(px(c.x), py(c.y))), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(spy->whichOne(nullptr, make<bPoint>(c.x + 0.9, c.y + 0.9)), c.expected) << c.x << "," << c.y;
  }
}

TEST_F(LinkSpy, HoverShowsTheOverColourAndLeavingGivesBackTheNormalOneAndPictureFour) {
  Ref<hyperString> a = zonedLink(1, "-5", Chr(5) + "page", 0, 0, 50, 10);
  list->add(a);
  spy->mouseEnter(at(px(10), py(5)));
  EXPECT_EQ(spy->overWhich, a);
  EXPECT_EQ(a->hypColor, Hyper::hyperlinkOverColor);
  spy->mouseMove(at(px(200), py(5)));
  EXPECT_EQ(spy->overWhich, a) << "a move that finds no link changes nothing";
  spy->mouseLeave(at(px(200), py(5)));
  EXPECT_EQ(spy->overWhich, nullptr);
  EXPECT_EQ(a->hypColor, Hyper::hyperlinkNormalColor);
  EXPECT_EQ(a->tData(), Chr(4) + "page");
}

TEST_F(LinkSpy, OnlyThePressedLinkIsFollowedAndOnlyWhenReleasedOverTheLinks) {
  // Check boxes show whether a link was followed: following one ticks its box.
  Ref<hyperString> a = zonedLink(0, "check", Chr(28) + "A", 0, 0, 50, 10);
  Ref<hyperString> b = zonedLink(0, "check", Chr(28) + "B", 100, 0, 50, 10);
  list->add(a);
  list->add(b);

  Ref<uiEvent> down = at(px(10), py(5));
  EXPECT_TRUE(spy->mouseDown(down));
  EXPECT_EQ(a->hypColor, Hyper::hyperlinkDownColor);
  spy->mouseDrag(down, at(px(120), py(5)));
  EXPECT_EQ(spy->overWhich, nullptr) << "no highlight over another link";
  EXPECT_EQ(a->hypColor, Hyper::hyperlinkNormalColor);
  EXPECT_EQ(b->hypColor, Hyper::hyperlinkNormalColor);
  spy->mouseDrag(down, at(px(20), py(5)));
  EXPECT_EQ(a->hypColor, Hyper::hyperlinkDownColor) << "back on the pressed link";
  spy->mouseDrag(down, at(px(120), py(5)));
  spy->mouseUp(down, at(px(120), py(5)));
  EXPECT_EQ(a->tData(), Chr(29) + "A");
  EXPECT_EQ(b->tData(), Chr(28) + "B");
  EXPECT_EQ(spy->clickWhich, nullptr);

  // Released away from every link: nothing is followed and the link is at rest again.
  down = at(px(110), py(5));
  spy->mouseDown(down);
  spy->mouseUp(down, at(px(400), py(300), false));
  EXPECT_EQ(b->tData(), Chr(28) + "B");
  EXPECT_EQ(b->hypColor, Hyper::hyperlinkNormalColor);
  EXPECT_EQ(spy->overWhich, nullptr);

  // A press on the spy that misses every zone follows nothing.
  down = at(px(75), py(5));
  spy->mouseDown(down);
  spy->mouseUp(down, at(px(75), py(5)));
  EXPECT_EQ(a->tData(), Chr(29) + "A");
  EXPECT_EQ(b->tData(), Chr(28) + "B");
}

TEST_F(LinkSpy, UndoTakesOnlyCheckBoxRecords) {
  auto other = make<undoQEL>(Ref<undoABLE>(spy));
  EXPECT_EQ(spy->undo(at(0, 0), other), nullptr);
  EXPECT_EQ(spy->undo(at(0, 0), nullptr), nullptr);
}

TEST_F(LinkSpy, ASpyLivesAsLongAsItsList) {
  const size_t before = hyperHelperSprite::kept();
  {
    auto passing = make<hyperHelper>();
    ASSERT_TRUE(hyperHelperSprite::of(passing));
    EXPECT_EQ(hyperHelperSprite::kept(), before + 1);
  }
  EXPECT_EQ(hyperHelperSprite::kept(), before);
}
