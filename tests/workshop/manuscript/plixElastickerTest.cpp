#include "workshop/manuscript/plixElasticker.h"

#include <gtest/gtest.h>

#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "store/pColor.h"
#include "workshop/manuscript/editSupport.h"

namespace {

class Elastickers : public editTest::Edit {
 protected:
  Ref<Picture> shown = Picture::create(1200, 900, 32);
  Ref<bGraphics> g;

  void SetUp() override {
    Edit::SetUp();
    auto ctx = make<bGContext>();
    ctx->sx = 600;
    ctx->sy = 100;
    g = make<bGraphics>(shown->Graphics(), ctx);
    // Three lines of text: the anchors are laid out when the page draws.
    write("Premier paragraphe.\rDeuxième paragraphe.\rTroisième.");
  }
  void drawPage() { page()->draw(ev, g, nullptr); }
};

TEST_F(Elastickers, TheConnectorShowsWhileTheCaretIsOnTheAnchorsLine) {
  Ref<plixElasticker> first = stick(3), second = stick(8), other = stick(25);
  select(5, 5);
  drawPage();
  ASSERT_EQ(first->attach->y, second->attach->y);
  ASSERT_NE(first->attach->y, other->attach->y);
  // Two tabs of one line lie on top of each other on the page.
  EXPECT_DOUBLE_EQ(first->loc->y, second->loc->y);
  EXPECT_DOUBLE_EQ(first->loc->x, second->loc->x);
  struct {
    Ref<plixElasticker> e;
    bool connected;
  } cases[] = {{first, true}, {second, true}, {other, false}};
  for (auto& c : cases) {
    c.e->titligne = {};
    c.e->draw(ev, g, nullptr);
    EXPECT_EQ(c.e->titligne[1] != 0, c.connected);
  }
  // The caret moves to the third line: the line goes.
  select(45, 45);
  drawPage();
  first->titligne = {};
  first->draw(ev, g, nullptr);
  EXPECT_EQ(first->titligne[1], 0);
}

TEST_F(Elastickers, TheSelectionNeverTakesAnElasticker) {
  Ref<plixElasticker> e = stick(3);
  drawPage();
  EXPECT_FALSE(e->isTouchedBy(make<bRect>(-1000, -1000, 3000, 3000)));
  EXPECT_FALSE(e->isTouchedBy(make<bPoint>(e->loc->x, e->loc->y)));
  edit->selectAll(ev);
  EXPECT_EQ(edit->selection->has(e), -1);
}

TEST_F(Elastickers, ATiedOneNeverColouredIsBlackAndReopensAsStored) {
  auto planItem = make<ddID>();
  planItem->no = 42;
  Ref<plixElasticker> tied = plixElasticker::create(edit, planItem);
  tied->prepareNew(page(), nullptr);
  edit->newIDforObject(tied);
  EXPECT_EQ(tied->myColor(), Color(0x000000));
  EXPECT_EQ(tied->stuff->at("COLOR").objectAs<pColor>()->c, Color(0x000000));
  EXPECT_EQ(tied->stuff->at("PLANID").objectAs<ddID>()->no, 42);
  Ref<plixElasticker> free = stick(9);
  EXPECT_EQ(free->myColor(), mathAndGraphics::HSB(210, 70, 70));
}

}  // namespace
