// The navigator tab: its size from the label, the raised tab of the page shown, and its clicks.

#include <gtest/gtest.h>

#include <cmath>

#include "canvas/uiCanvas.h"
#include "graphics/bGraphics.h"
#include "recordsSupport.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/plixLiDBnavigator.h"

namespace {

// A minimal view for the tabs to talk to: they read the page and palette from it and report clicks
// to it. Taking the clicked page as its own lets the next drawing see the change.
class TabsView : public Object, public plixLiDBViewABLE {
 public:
  Integer page = -1;
  Integer clicks = 0;
  Ref<LiDBcolorPalette> palette() override { return LiDB::newLiDBcolorPalette("zon1"); }
  Integer currentRecIndex() override { return page; }
  void actionNavig(const Ref<uiEvent>&, const Ref<uiSprite>&, Integer p) override {
    ++clicks;
    page = p;
  }
  void showRecord(const Ref<qelRecord>&) override {}
};

class NavigatorTabs : public recordsTest::Fields {
 protected:
  Ref<TabsView> cardView = make<TabsView>();
};

}  // namespace

TEST_F(NavigatorTabs, AnEmptyLabelGivesATab22UnitsWideAndTheLabelWidensIt) {
  auto empty = plixLiDBnavigator::create(cardView, "", -1);
  EXPECT_EQ(empty->getBounds()->toStr(), make<bRect>(0, 0, 22, 23)->toStr());
  // The very same rectangle object, so moving a tab through its bounds, as the next test does,
  // moves what getBounds() returns.
  EXPECT_EQ(empty->getBounds().get(), empty->bounds.get());
  auto index = plixLiDBnavigator::create(cardView, "INDEX", -1);
  EXPECT_GT(index->bounds->w(), 40);
  EXPECT_EQ(index->bounds->w(), std::floor(index->bounds->w()));
  // A new tab starts active even if its page is the one shown; drawing is what sets this state.
  EXPECT_FALSE(index->inactif);
}

TEST_F(NavigatorTabs, TheTabOfThePageShownIsRaisedAndTakesNoClick) {
  Ref<LiDBcolorPalette> p = cardView->palette();
  auto index = plixLiDBnavigator::create(cardView, "INDEX", -1);
  auto record = plixLiDBnavigator::create(cardView, "Card", 0);
  // Both tabs span 40 to 63 in height. Raised by 4, the index tab starts at 36, so row 37 is
  // coloured for it and still white above the other.
  index->bounds->becomes(10, 40, 80, 23);
  record->bounds->becomes(100, 40, 80, 23);
  Ref<Picture> pic = filled(200, 80, Color(0xFFFFFF));
  Ref<Picture> finderPic = filled(200, 80, Color(0xFFFFFF));
  auto finder = make<bGraphics>(finderPic->Graphics(), make<bGContext>());
  finder->initIDALL();
  auto view = make<bGraphics>(pic->Graphics(), make<bGContext>());
  index->draw(ev, view, finder);
  record->draw(ev, view, finder);
  EXPECT_TRUE(index->inactif);
  EXPECT_FALSE(record->inactif);
  Ref<Graphics> g = pic->Graphics();
  // Raised by 4 and in the light colour; the other in the dark colour at its place.
  EXPECT_EQ(g->Pixel(12, 37), p->indexColor);
  EXPECT_EQ(g->Pixel(102, 37), Color(0xFFFFFF));
  EXPECT_EQ(g->Pixel(102, 42), p->cardColorDK);
  // No lower border on the raised tab.
  EXPECT_EQ(g->Pixel(40, 63), p->indexColor);
  // The finder maps a pixel's colour back to the sprite drawn there. The raised tab leaves nothing
  // to find, while a point inside the other leads to it.
  EXPECT_FALSE(finder->findColor(finderPic->Graphics()->Pixel(40, 50)));
  EXPECT_EQ(dynamic_cast<plixLiDBnavigator*>(finder->findColor(finderPic->Graphics()->Pixel(140, 50)).get()),
            record.get());

  index->mouseUp(ev, ev);
  EXPECT_EQ(cardView->clicks, 0);
  record->mouseUp(ev, ev);
  EXPECT_EQ(cardView->clicks, 1);
  EXPECT_EQ(cardView->page, 0);
  // At the next drawing the roles change over.
  index->draw(ev, view, finder);
  EXPECT_FALSE(index->inactif);
  index->mouseUp(ev, ev);
  EXPECT_EQ(cardView->page, -1);
}
