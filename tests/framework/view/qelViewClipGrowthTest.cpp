// qelView_clip.cpp: pasting costs what it pastes, not the page times the objects pasted.

#include <gtest/gtest.h>

#include "editing/bClipboard.h"
#include "framework/view/pageSupport.h"
#include "support/timeGrowth.h"

using namespace pageTest;

namespace {
class PasteGrowth : public Pages {
 protected:
  Ref<bClipboard> clip = make<bClipboard>();
  // A page of n cards, every one selected and copied; the paste then doubles the page. Styled cards
  // also bind a stored style each.
  void page(int n, bool styled = false) {
    view->content().objects()->removeAll();
    view->content().selection->removeAll();
    for (int i = 0; i < n; ++i) {
      auto c = card("c", 30.0 * (i % 50), 20.0 * (i / 50));
      if (styled) c->paintInfo = make<paintStyle>();
      view->content().objects()->spList.push_back(c);
      view->content().selection->spList.push_back(c);
      c->myView = view;
    }
    view->clipCopy(ev, clip);
  }
};
}  // namespace

TEST_F(PasteGrowth, PastingAPageGrowsWithThePage) {
  view->setCodeOfView("dIRC");
  auto prepare = [&](int n) { page(n); };
  auto job = [&](int n) {
    view->clipPaste(ev, clip);
    ASSERT_EQ(view->content().objects()->uBound(), 2 * n - 1);
    ASSERT_EQ(view->content().selection->uBound(), n - 1);
  };
  // Linear is about 4; a search of the page or of the selection per pasted object would be about 16.
  // The bound leaves room for a loaded machine.
  EXPECT_TRUE(testSupport::growsLessThan(10.0, job, 2000, prepare));
}

TEST_F(PasteGrowth, PastingStyledObjectsGrowsWithThePage) {
  // Each pasted object takes a new identifier, its records and a stored style: the store, which keeps
  // every earlier paste's records, is not searched for them.
  view->setCodeOfView("dIRC");
  auto prepare = [&](int n) { page(n, true); };
  auto job = [&](int n) {
    view->clipPaste(ev, clip);
    ASSERT_EQ(view->content().objects()->uBound(), 2 * n - 1);
  };
  EXPECT_TRUE(testSupport::growsLessThan(10.0, job, 2000, prepare));
}
