// The list-database helpers: the stored text made from a string, and placing a field's editor.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/view/pageSupport.h"
#include "store/pTextPresenter.h"
#include "study/records/globLiDB.h"

TEST(GlobLiDB, NavigatorHeightAndAStoredTextInTheBagsStyle) {
  globLiDB::initGlobLiDB();
  EXPECT_EQ(globLiDB::navigHeight, 23);
  auto style =
      make<someParams>(std::initializer_list<Variant>{"font", String("Verdana"), "size", Integer(17)});
  Ref<pTextPresenter> t = globLiDB::pTP("first\rsecond", style);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->xtractData("\r"), "first\rsecond");
  EXPECT_EQ(t->chops.size(), 2u);
  EXPECT_EQ(t->defaultTextStyle->tSize, 17);
}

TEST(GlobLiDB, PlacingAnEditorTruncatesTheMinimumAndAnswersTheHeightAfterLayout) {
  EXPECT_EQ(globLiDB::moveAndResizeTextEditor(nullptr, 1, 2, 3, 4, true), 0);

  Ref<uiTextEditor> ed = pageTest::textEditor("one two three four five six seven eight nine ten");
  const double h = globLiDB::moveAndResizeTextEditor(ed, 40, 60, 80, 40.9, true);
  EXPECT_EQ(ed->heightMinimum(), 40);
  EXPECT_DOUBLE_EQ(ed->loc->x, 40);
  EXPECT_DOUBLE_EQ(ed->loc->y, 60);
  EXPECT_DOUBLE_EQ(ed->src->width, 80);
  EXPECT_TRUE(ed->src->wrap);
  // Wrapped at 80 the text is taller than the minimum: the answer is the laid-out height.
  EXPECT_GT(h, 40);
  EXPECT_DOUBLE_EQ(h, ed->topH);
  EXPECT_DOUBLE_EQ(h, ed->src->height);

  // 0 keeps the minimum; the same width again keeps the first wrapping mode.
  globLiDB::moveAndResizeTextEditor(ed, 0, 0, 80, 0, false);
  EXPECT_EQ(ed->heightMinimum(), 40);
  EXPECT_TRUE(ed->src->wrap);

  // A tall minimum is what the height answers when the text is shorter; unusable minimums stay usable.
  EXPECT_DOUBLE_EQ(globLiDB::moveAndResizeTextEditor(ed, 0, 0, 900, 300.5, true), 300);
  for (double bad : {std::nan(""), -50.0, std::numeric_limits<double>::infinity(), 1e300}) {
    SCOPED_TRACE(bad);
    const double got = globLiDB::moveAndResizeTextEditor(ed, 0, 0, 900, bad, true);
    EXPECT_TRUE(std::isfinite(got));
    EXPECT_LE(got, 100000);
  }
}
