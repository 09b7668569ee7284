// qelView_content.cpp: removing many objects at once costs what the page holds, not the page times the
// objects removed.

#include <gtest/gtest.h>

#include "framework/objects/qelListLayered.h"
#include "framework/view/pageSupport.h"
#include "support/timeGrowth.h"

using namespace pageTest;

namespace {
class PageGrowth : public Pages {
 protected:
  std::vector<Ref<qelObject>> cards;
  // A page of n cards, every one selected; the selection is filled straight, as a page load does.
  void page(int n) {
    view->content().objects()->removeAll();
    view->content().selection->removeAll();
    cards.clear();
    for (int i = 0; i < n; ++i) {
      auto c = card("c", 30.0 * (i % 50), 20.0 * (i / 50));
      view->content().objects()->spList.push_back(c);
      view->content().selection->spList.push_back(c);
      c->myView = view;
      cards.push_back(c);
    }
    // The layered content files every object in its layer too.
    if (auto layered = cast<qelListLayered>(view->content().objects()))
      for (const auto& c : cards) layered->layer(0)->spList.push_back(c);
  }
};
}  // namespace

TEST_F(PageGrowth, RemovingAWholePageGrowsWithThePage) {
  struct Case {
    const char* name;
    std::function<void()> remove;
  };
  const std::vector<Case> cases = {
      {"actionRemoveMany", [&] { view->actionRemoveMany(ev, cards, ""); }},
      {"clipClear", [&] { view->clipClear(ev); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto prepare = [&](int n) { page(n); };
    auto job = [&](int) {
      c.remove();
      EXPECT_EQ(view->content().objects()->uBound(), -1);
    };
    // Linear is about 4; one search of the page per removed object would be about 16. A page of 2000
    // came off in a few milliseconds, short enough for one pause of a loaded machine to swamp it.
    EXPECT_TRUE(testSupport::growsLessThan(10.0, job, 4000, prepare));
  }
}

namespace {
// A card that counts the changes of selection asked of it.
class selectionCountingCard : public Card {
 public:
  static inline long asked = 0;
  using Card::Card;
  void setSelected(bool on) override {
    ++asked;
    Card::setSelected(on);
  }
};
}  // namespace

TEST_F(PageGrowth, SelectingOneObjectAloneAsksOnlyTheSelectedOnesToGiveUpWhateverThePageHolds) {
  // Three cards selected on a page of n: each of them and the new one are asked, the rest are not, and
  // afterwards the new one alone is selected.
  for (int n : {50, 800}) {
    SCOPED_TRACE(n);
    view->selectClear(ev);
    view->content().objects()->removeAll();
    std::vector<Ref<selectionCountingCard>> all;
    for (int i = 0; i < n; ++i) {
      all.push_back(make<selectionCountingCard>("c", 30.0 * (i % 50), 20.0 * (i / 50)));
      view->contentObjectInsert(all.back(), -1);
    }
    for (int i = 0; i < 3; ++i) view->selectAdd(all[size_t(i)]);
    selectionCountingCard::asked = 0;
    view->selectAddAlone(all.back());
    EXPECT_EQ(selectionCountingCard::asked, 4);
    ASSERT_EQ(view->content().selection->uBound(), 0);
    EXPECT_EQ(view->content().selection->getBlindly(0), Ref<uiSprite>(all.back()));
    for (const auto& c : all) EXPECT_EQ(c->isSelected, c == all.back());
  }
}
