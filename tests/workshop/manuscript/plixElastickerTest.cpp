#include "workshop/manuscript/plixElasticker.h"

#include <gtest/gtest.h>

#include <algorithm>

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
  EXPECT_EQ(edit->content().selection->has(e), -1);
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

TEST_F(Elastickers, AStoredAnchorOutsideItsTextIsBroughtIntoItOnOpening) {
  const Integer end = text()->length() + 1;
  struct Case {
    Integer stored;
    Integer opened;
  };
  const Case cases[] = {{1000000, end}, {end + 1, end}, {-50, 1}, {0, 1}, {12, 12}, {end, end}};
  std::vector<Ref<plixElasticker>> made;
  for (const Case& c : cases) {
    made.push_back(stick(5));
    // The stored anchor is the elasticker's own locator.
    made.back()->attach->ch = c.stored;
  }
  edit->prepareSerialize(edit->content().contentID);
  Ref<plixEditView> again = newEdit(edit->privID);
  ASSERT_EQ(again->elasLIST->uBound() + 1, Integer(std::size(cases)));
  std::vector<Integer> opened;
  for (Integer i = 0; i <= again->elasLIST->uBound(); ++i)
    opened.push_back(cast<plixElasticker>(again->elasLIST->get(i))->attach->ch);
  std::sort(opened.begin(), opened.end());
  std::vector<Integer> expected;
  for (const Case& c : cases) expected.push_back(c.opened);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(opened, expected);
  // A click on the margin tab of the one stored far beyond the end puts the caret where typing and
  // Backspace work: at the end of the text.
  edit = again;
  Ref<plixElasticker> last;
  for (Integer i = 0; i <= again->elasLIST->uBound() && !last; ++i)
    if (auto e = cast<plixElasticker>(again->elasLIST->get(i)); e->attach->ch == end) last = e;
  ASSERT_TRUE(last);
  last->movePage(ev);
  EXPECT_EQ(part()->chBegin->ch, end);
}

}  // namespace
