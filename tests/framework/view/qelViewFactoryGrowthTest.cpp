// Copying a page costs what the page holds, not the page times itself.

#include <gtest/gtest.h>

#include "framework/view/pageSupport.h"
#include "support/timeGrowth.h"

using namespace pageTest;

namespace {
class CopyGrowth : public Pages {
 protected:
  Ref<qelList> source;
  Ref<qelView> page;
  void prepare(int n) {
    source = make<qelList>();
    // The objects of another page, as a copied page's are.
    for (int i = 0; i < n; ++i) {
      auto c = card("c", 30.0 * (i % 50), 20.0 * (i / 50));
      c->myView = view;
      source->spList.push_back(c);
    }
    page = qelView::create(doc->depot->asIDsystem());
  }
  void TearDown() override {
    page = nullptr;
    Pages::TearDown();
  }
};
}  // namespace

TEST_F(CopyGrowth, CopyingAPageGrowsWithThePage) {
  auto prepared = [&](int n) { prepare(n); };
  auto absorb = [&](int n) {
    page->cloneAbsorbContent(source);
    EXPECT_EQ(page->content().objects()->uBound(), n - 1);
  };
  // Linear is about 4, a search of the page for each copied object about 16.
  EXPECT_TRUE(testSupport::growsLessThan(10.0, absorb, 1000, prepared));
  auto extract = [&](int n) {
    auto target = make<qelList>();
    page->content().setObjects(source);
    page->cloneExtractContent(target);
    EXPECT_EQ(target->uBound(), n - 1);
  };
  EXPECT_TRUE(testSupport::growsLessThan(10.0, extract, 1000, prepared));
}
