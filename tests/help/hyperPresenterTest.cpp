#include "help/hyperPresenter.h"

#include <gtest/gtest.h>

#include "foundation/bRect.h"
#include "helpSupport.h"

namespace {

using helpTest::HelpLibrary;

Ref<hyperString> presenterLink(Integer mode, const String& dest, const String& text, double x, double y) {
  auto link = make<hyperString>(mode, dest, text, make<textStyle>());
  link->zone = make<bRect>(x, y, 40, 10);
  return link;
}

TEST(HyperPresenter, PageNeverDecodedHasNoLinkAndExportsNothing) {
  auto page = make<hyperPresenter>();
  page->pageCode = "C1-05";
  EXPECT_FALSE(page->Loc2Url(0, 0));
  EXPECT_FALSE(page->Loc2Url(5, 5));
  EXPECT_EQ(page->exportAsHTML("x"), "<nothing>");
  // Width, wrap and layout need a text; they make none.
  page->setWidth(200);
  page->setWrap(true);
  page->recalcWrapOrWidth();
  EXPECT_FALSE(page->txtPres);
}

TEST(HyperPresenter, ExportsParagraphsWithTheirStyleClasses) {
  HelpLibrary lib;
  auto empty = make<hyperPresenter>();
  empty->defaultStyle(lib.catalog()->ps[1], lib.catalog()->ts[1]);
  EXPECT_EQ(empty->exportAsHTML("p="), " <p class='bulle0000'></p>\r");

  auto page = make<hyperPresenter>();
  page->addQuick("Title", lib.catalog()->ps[0], nullptr);
  page->addQuick("Body", nullptr, nullptr);
  page->addQuick("Index", lib.catalog()->ps[4], nullptr);
  EXPECT_EQ(page->exportAsHTML("p="),
            "<p class='bulleTITRE'>Title</p>\r<p class='bulle0000'>Body</p>\r"
            "<p class='bulleTITRE-INDEX'>Index</p>\r");
}

TEST(HyperPresenter, ExportsHelpLinksAsAnchorsAndOtherLinksAsSpans) {
  const String prefix = "apprentis.php?D=conseils&H=";
  auto page = make<hyperPresenter>();
  Integer p = page->addPrep(nullptr);
  page->addQuickStr(p, "See ", make<textStyle>());
  page->addQuickTxt(p, make<hyperString>(0, "C1-05", "cards", make<textStyle>()));
  page->addQuickTxt(p, make<hyperString>(3, "www", "web", make<textStyle>()));
  // A destination is escaped inside its attribute.
  page->addQuickTxt(p, make<hyperString>(0, "a'b", "q", make<textStyle>()));
  EXPECT_EQ(page->exportAsHTML(prefix), "<p class='bulle0000'>See <a href='" + prefix +
                                            "C1-05' class='bulleURL'>cards</a>"
                                            "<span class='bulleURL3'>web</span><a href='" +
                                            prefix + "a&#39;b' class='bulleURL'>q</a></p>\r");
}

TEST(HyperPresenter, LinkUnderPointIsTheFirstInTextOrder) {
  auto page = make<hyperPresenter>();
  Integer p0 = page->addPrep(nullptr);
  page->addQuickStr(p0, "plain", make<textStyle>());
  auto first = presenterLink(0, "A", "a", 10, 10);
  auto second = presenterLink(0, "B", "b", 30, 10);
  page->addQuickTxt(p0, first);
  page->addQuickTxt(p0, second);
  Integer p1 = page->addPrep(nullptr);
  auto third = presenterLink(0, "C", "c", 0, 0);
  page->addQuickTxt(p1, third);
  // A link never drawn has no area.
  page->addQuickTxt(p1, make<hyperString>());

  EXPECT_EQ(page->Loc2Url(35, 15), first);   // inside first and second
  EXPECT_EQ(page->Loc2Url(60, 15), second);  // second only
  EXPECT_EQ(page->Loc2Url(5, 5), third);
  EXPECT_FALSE(page->Loc2Url(500, 500));
  // A second area counts too.
  third->zone2 = make<bRect>(200, 200, 10, 10);
  EXPECT_EQ(page->Loc2Url(205, 205), third);
}

TEST(HyperPresenter, ParagraphIndexesCountFromZeroWhateverMadeThem) {
  auto page = make<hyperPresenter>();
  EXPECT_EQ(page->addPrep(nullptr), 0);
  EXPECT_EQ(page->addPrep(nullptr), 1);
  auto other = make<hyperPresenter>();
  other->addQuick("a", nullptr, nullptr);
  EXPECT_EQ(other->addPrep(nullptr), 1);
}

TEST(HyperPresenter, LaysTheTextOutAtTheGivenWidth) {
  HelpLibrary lib;
  auto page = make<hyperPresenter>();
  page->defaultStyle(lib.catalog()->ps[1], lib.catalog()->ts[1]);
  page->setWrap(true);
  page->addQuick("a few words that will need more than one line at a narrow width", lib.catalog()->ps[1],
                 lib.catalog()->ts[1]);
  page->setWidth(400);
  page->recalcWrapOrWidth();
  const double wide = page->txtPres->height;
  page->setWidth(80);
  page->recalcWrapOrWidth();
  EXPECT_EQ(page->txtPres->width, 80);
  EXPECT_GT(page->txtPres->height, 2 * wide);
}

}  // namespace
