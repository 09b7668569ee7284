/*
 * Checks what a booklet keeps and how it is made again from its record: layout settings, pages,
 * selection, printer setup and the text copy it lays out. The tests change the fixture's booklet,
 * build a second one on the same record and compare the two. Settings live in the record itself,
 * while pages and selection must be serialized first. Stored values that cannot be used have to
 * give way to defaults or to nothing, so that a later layout computes with real numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "editing/uiField.h"
#include "store/ddStuff.h"
#include "store/pBitmap.h"
#include "store/pClassID.h"
#include "store/pLayoutInfo.h"
#include "workshop/booklet/bookletSupport.h"

namespace {

class BookletModel : public bookletTest::Booklet {
 protected:
  // The booklet made again on its record, as a reopened document makes it.
  Ref<plixLayoutView> reopened() {
    // pagesCount() is the index of the last page, -1 when there is none, hence the <=. Pages,
    // content and selection are all written before the new booklet reads the record; one left out
    // would come back with its old state.
    for (Integer i = 0; i <= booklet->pagesCount(); ++i) booklet->pages(i)->prepareSerialize(nullptr);
    booklet->prepareSerialize(booklet->content().contentID);
    booklet->prepareSerialize(booklet->content().selectionID);
    return newBooklet();
  }
};

}  // namespace

TEST_F(BookletModel, ANewBookletStoresTheDefaultLayoutSettings) {
  const Ref<layoutInfo>& info = booklet->infoLayout;
  EXPECT_DOUBLE_EQ(info->editingRes, 96);
  EXPECT_DOUBLE_EQ(info->margHoriz[0], 120);
  EXPECT_DOUBLE_EQ(info->margHoriz[1], 72);
  EXPECT_DOUBLE_EQ(info->margVerti[0], 72);
  EXPECT_DOUBLE_EQ(info->margVerti[1], 96);
  EXPECT_DOUBLE_EQ(info->margBetween, 24);
  EXPECT_EQ(info->pagesBySheet, 1);
  EXPECT_FALSE(info->rectoVerso);
  EXPECT_FALSE(info->withCover);
  EXPECT_FALSE(info->withBack);
  EXPECT_DOUBLE_EQ(info->fontScale, 1);
  // The very value of the record: a change is saved with the document.
  EXPECT_EQ(booklet->stuff->at("LAYOUTINFO").objectAs<pLayoutInfo>(), info);
  EXPECT_EQ(booklet->phase, 0);
  EXPECT_FALSE(booklet->textFormated);
  EXPECT_TRUE(booklet->sheets.empty());
}

TEST_F(BookletModel, SavedPagesComeBackInOrderWithTheirValues) {
  struct Stored {
    Integer style;
    bool onTop;
    Integer frame;
    bool picture;
  };
  // Neighbouring pages differ in style and frame, so pages that came back swapped or with default
  // values would show.
  const std::vector<Stored> stored = {{0, false, 15, false},
                                      {2, true, 30, true},
                                      {4, false, 0, true},
                                      {1, false, 120, false},
                                      {3, true, 5, false}};
  for (const Stored& s : stored) {
    Ref<layoutPage> p = booklet->gimmeFreshPage();
    p->layStyle = s.style;
    p->textOnTop = s.onTop;
    p->withImaBorder = s.frame;
    if (s.picture) p->myImage->pic = solidPicture(8, 4, Color(0x336699));
  }
  booklet->selectPage(ev, 3);
  // Nothing serializes this explicitly: the settings object is the record's own value, so the
  // change is already stored.
  booklet->infoLayout->pagesBySheet = 2;

  Ref<plixLayoutView> again = reopened();
  ASSERT_EQ(again->pagesCount(), 4);
  for (Integer i = 0; i <= again->pagesCount(); ++i) {
    SCOPED_TRACE(i);
    const Stored& s = stored[size_t(i)];
    Ref<layoutPage> p = again->pages(i);
    EXPECT_EQ(p->privID->no, booklet->pages(i)->privID->no);
    EXPECT_EQ(p->layStyle, s.style);
    EXPECT_EQ(p->textOnTop, s.onTop);
    EXPECT_EQ(p->withImaBorder, s.frame);
    EXPECT_EQ(bool(p->myImage->pic), s.picture);
    EXPECT_EQ(p->myView.lock(), again);
  }
  EXPECT_EQ(again->workPage(), 3);
  EXPECT_EQ(again->infoLayout->pagesBySheet, 2);
}

TEST_F(BookletModel, PageCountsAndTheWorkPage) {
  EXPECT_EQ(booklet->pagesCount(), -1);
  EXPECT_EQ(booklet->workPage(), -1);
  addPages({0});
  EXPECT_EQ(booklet->pagesCount(), 0);
  // Adding a page does not select it: the work page stays -1 until a selection is made.
  EXPECT_EQ(booklet->workPage(), -1);
  addPages({0, 2});
  booklet->selectAdd(booklet->pages(2));
  EXPECT_EQ(booklet->workPage(), 2);
  // The field counts from 1 and the work page from 0, so page 2 reads "3".
  EXPECT_EQ(booklet->s1_noPage->text(), "3");
  EXPECT_EQ(booklet->justSelectedByTool, booklet->pages(2));
  booklet->selectAddAlone(booklet->pages(1));
  EXPECT_EQ(booklet->workPage(), 1);
  EXPECT_EQ(booklet->s1_noPage->text(), "2");
}

TEST_F(BookletModel, TheFactoryMakesPagesOnly) {
  // The code is matched whatever its case, yet the page always reports its kind as "layP".
  for (const char* code : {"layP", "LAYP", "layp"}) {
    SCOPED_TRACE(code);
    Ref<layoutPage> p = cast<layoutPage>(booklet->newAnyObject(make<pClassID>(code)));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->myView.lock(), booklet);
    EXPECT_EQ(p->myKind()->k4, "layP");
  }
  EXPECT_FALSE(booklet->newAnyObject(make<pClassID>("mPAG")));
  EXPECT_FALSE(booklet->newAnyObject(make<pClassID>("vNOT")));
  EXPECT_FALSE(booklet->newAnyObject(nullptr));
}

TEST_F(BookletModel, ComingBackAfterEditingTheManuscriptShowsTheNewText) {
  write("Il était une fois.");
  enterAndLayOut();
  ASSERT_TRUE(booklet->textFormated);
  EXPECT_EQ(booklet->textFormated->xtractData(""), "Il était une fois.");
  // Leaving drops the formatted copy, which forces the next entry to take the manuscript as it is
  // then. Without that the old text would be laid out again.
  leave();
  EXPECT_FALSE(booklet->textFormated);
  write("Un loup affamé.");
  enter();
  runLayout();
  ASSERT_TRUE(booklet->textFormated);
  EXPECT_EQ(booklet->textFormated->xtractData(""), "Un loup affamé.");
  // The booklet works on its copy: the manuscript keeps its own layout width.
  EXPECT_NE(text().get(), booklet->textFormated.get());
  EXPECT_EQ(text()->xtractData(""), "Un loup affamé.");
}

TEST_F(BookletModel, DamagedStoredSettingsGiveWayToTheDefaults) {
  struct Case {
    const char* what;
    double res;
    double pageWidth;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Case> cases = {{"resolution 0", 0, 100},
                                   {"resolution NaN", nan, 100},
                                   {"page width NaN", 96, nan},
                                   {"page width infinite", 96, std::numeric_limits<double>::infinity()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto damaged = make<pLayoutInfo>(96);
    damaged->editingRes = c.res;
    damaged->pageWidth = c.pageWidth;
    // The 2 is valid but not the default. Finding 1 afterwards proves that the whole damaged
    // object was replaced, not just the number that could not be used.
    damaged->pagesBySheet = 2;
    booklet->stuff->setAt("LAYOUTINFO", damaged);
    Ref<plixLayoutView> again = newBooklet();
    EXPECT_NE(again->infoLayout, damaged);
    EXPECT_DOUBLE_EQ(again->infoLayout->editingRes, 96);
    EXPECT_EQ(again->infoLayout->pagesBySheet, 1);
    EXPECT_EQ(again->stuff->at("LAYOUTINFO").objectAs<pLayoutInfo>(), again->infoLayout);
    // Laid out on a page setup: the sizes are numbers, nothing was divided by zero.
    booklet = again;
    givePrinter();
    booklet->recalcZoomPaperLayout(ev);
    EXPECT_DOUBLE_EQ(booklet->infoPaper->realWidth, 816);
    // The page width is the paper less the default side margins: 816 - 120 - 72 = 624.
    EXPECT_DOUBLE_EQ(booklet->infoLayout->pageWidth, 624);
  }
}

TEST_F(BookletModel, ASetupTextThatDoesNotReadGivesNoPrinterSettings) {
  booklet->printerSettingsSaved->text = "not a setup";
  Ref<plixLayoutView> again = newBooklet();
  EXPECT_FALSE(again->printerSettings);
  // A real one is kept.
  booklet->printerSettingsSaved->text = bookletTest::letterSetup()->SetupString();
  again = newBooklet();
  ASSERT_TRUE(again->printerSettings);
  // Letter paper is 8.5 inches wide, which makes 8.5 * 96 = 816 at 96 units an inch.
  EXPECT_EQ(again->printerSettings->PageWidth(), 816);
}
