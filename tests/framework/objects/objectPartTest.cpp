// The text, number and date parts of page objects: what binding stores in the owner's record and reads
// back, the refreshed flags and placeholder, copies, and the date parsed from what is typed.

#include <gtest/gtest.h>

#include "canvas/canvasSupport.h"
#include "foundation/generalUtils.h"
#include "framework/objects/objectSupport.h"
#include "framework/objects/qelDateObjectPart.h"
#include "framework/objects/qelNumericObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "store/pPoint.h"
#include "store/pTextPresenter.h"
#include "store/storedValueSupport.h"
#include "study/document/globTROV.h"
#include "support/testSupport.h"

namespace {

class Parts : public ::testing::Test {
 protected:
  storedValues::Factories factories;
  Ref<ddDepot> store = make<ddDepot>();
  Ref<objectTest::Thing> owner = objectTest::thing("owner");

  Parts() { generalUtils::theApplicationLanguage = 0; }
  void SetUp() override {
    globTROV::initTROVtranslationDict();
    owner->setPID(store->asID("owner"));
  }
  // A fresh bag over a record of a store.
  static Ref<ddStuff> bagOf(const Ref<ddDepot>& d, const String& name) {
    auto bag = make<ddStuff>();
    bag->setGather(d->asID(name));
    return bag;
  }
  // The owner's record as its file reads back.
  Ref<ddStuff> reread() const { return bagOf(storedValues::storeOf(storedValues::fileOf(store)), "owner"); }
  template <class P>
  Ref<P> part() {
    auto p = make<P>();
    p->resp = owner;
    return p;
  }
  static std::vector<Integer> flags(const Variant& v) {
    auto a = v.objectAs<ddArray>();
    return a ? a->aPRIV : std::vector<Integer>{-999};
  }
};

}  // namespace

TEST_F(Parts, ANewPartStoresItsFourKeysAndTakesTheDefaultText) {
  auto p = part<qelTextObjectPart>();
  p->linkStuff(owner->stuff, "TITLE", "My title", make<bPoint>(5, 6));
  EXPECT_TRUE(p->createdAtLinkStuff);
  EXPECT_EQ(p->text(), "My title");
  EXPECT_EQ(p->loc->x, 5);
  EXPECT_EQ(p->loc->y, 6);
  auto bag = owner->stuff;
  auto text = bag->at("TITLE").objectAs<pTextPresenter>();
  ASSERT_TRUE(text);
  EXPECT_EQ(Ref<textPresenter>(text), p->src);
  EXPECT_TRUE(bag->at("TITLE_MINDIM").objectAs<pPoint>());
  EXPECT_EQ(Ref<bPoint>(bag->at("TITLE_MINDIM").objectAs<pPoint>()), p->minDim);
  ASSERT_TRUE(bag->at("TITLE_EXPLICTXT").objectAs<pPlainString>());
  EXPECT_EQ(bag->at("TITLE_EXPLICTXT").objectAs<pPlainString>()->text, "");
  EXPECT_EQ(flags(bag->at("TITLE_DONTS")), std::vector<Integer>{});

  // Two parts of one object keep to their own keys.
  auto q = part<qelTextObjectPart>();
  q->linkStuff(owner->stuff, "BODY", "text", nullptr);
  EXPECT_EQ(q->loc->x, 0);
  EXPECT_EQ(owner->stuff->at("TITLE").objectAs<pTextPresenter>()->xtractData(""), "My title");
  EXPECT_EQ(owner->stuff->at("BODY").objectAs<pTextPresenter>()->xtractData(""), "text");
}

TEST_F(Parts, APartBoundAgainReadsTheStoredTextFlagsAndPlaceholder) {
  auto p = part<qelTextObjectPart>();
  p->linkStuff(owner->stuff, "TITLE", "Saved words", nullptr);
  p->dontEdit = true;
  p->changeExplicText("Type a title", 12, 1);
  // The owner's record as a save writes it.
  auto again = reread();
  auto opened = make<qelTextObjectPart>();
  opened->resp = owner;
  opened->linkStuff(again, "TITLE", "unused default", nullptr);
  EXPECT_FALSE(opened->createdAtLinkStuff);
  EXPECT_EQ(opened->text(), "Saved words");
  EXPECT_EQ(opened->chBegin->ch, 12);
  EXPECT_TRUE(opened->dontEdit);
  EXPECT_FALSE(opened->dontChange);
  ASSERT_TRUE(opened->explicText);
  EXPECT_EQ(opened->explicText->tData, "Type a title");
  EXPECT_EQ(flags(again->at("TITLE_DONTS")), (std::vector<Integer>{1, 0}));
}

TEST_F(Parts, AnEmptyStoredPlaceholderKeepsTheOwnersAndTheSaveWritesIt) {
  auto p = part<qelTextObjectPart>();
  p->changeExplicText("From the owner", 12, 1);
  p->linkStuff(owner->stuff, "LABEL", "", nullptr);
  EXPECT_EQ(p->explicText->tData, "From the owner");
  EXPECT_EQ(reread()->at("LABEL_EXPLICTXT").objectAs<pPlainString>()->text, "From the owner");
  // The flags set by the owner stay when the stored array is empty, and are written.
  auto q = part<qelTextObjectPart>();
  q->dontChange = true;
  q->linkStuff(owner->stuff, "OTHER", "", nullptr);
  EXPECT_TRUE(q->dontChange);
  EXPECT_EQ(flags(reread()->at("OTHER_DONTS")), (std::vector<Integer>{0, 1}));
}

TEST_F(Parts, AStyledPartKeepsItsOwnEmptyTextAndIgnoresTheDefault) {
  auto style = make<someParams>();
  auto p = qelTextObjectPart::create(style, make<bPoint>(1, 2));
  EXPECT_EQ(style->Value("align").integerValue(), 1);
  EXPECT_EQ(p->align, 1);
  p->resp = owner;
  Ref<textPresenter> own = p->src;
  ASSERT_TRUE(cast<pTextPresenter>(own));
  p->linkStuff(owner->stuff, "NAME", "default", make<bPoint>(1, 2));
  EXPECT_FALSE(p->createdAtLinkStuff);
  EXPECT_EQ(p->src, own);
  EXPECT_EQ(p->text(), "");
  EXPECT_EQ(Ref<textPresenter>(owner->stuff->at("NAME").objectAs<pTextPresenter>()), own);
  // A stored value that is not a styled text is replaced by a new one.
  owner->stuff->setAt("BROKEN", Variant(Integer(4)));
  auto q = part<qelTextObjectPart>();
  q->linkStuff(owner->stuff, "BROKEN", "fresh", nullptr);
  EXPECT_TRUE(q->createdAtLinkStuff);
  EXPECT_EQ(q->text(), "fresh");
  EXPECT_TRUE(owner->stuff->at("BROKEN").objectAs<pTextPresenter>());
  // Binding through the owner needs a bound page object.
  auto orphan = make<qelTextObjectPart>();
  orphan->linkStuff("X", nullptr);
  EXPECT_FALSE(orphan->src);
  auto viaOwner = part<qelTextObjectPart>();
  viaOwner->linkStuff("VIA", nullptr);
  EXPECT_TRUE(owner->stuff->at("VIA").objectAs<pTextPresenter>());
}

TEST_F(Parts, CopiesKeepTheirClassAndAreNotBound) {
  auto n = part<qelNumericObjectPart>();
  n->linkStuff(owner->stuff, "COUNT", "42", nullptr);
  auto copy = n->clone();
  ASSERT_TRUE(cast<qelNumericObjectPart>(copy));
  EXPECT_EQ(copy->text(), "42");
  EXPECT_NE(copy->src, n->src);
  EXPECT_FALSE(cast<qelNumericObjectPart>(copy)->explic);
  EXPECT_FALSE(cast<qelNumericObjectPart>(copy)->saveRestrictionsID);
  auto t = part<qelTextObjectPart>();
  auto tc = t->clone();
  EXPECT_TRUE(cast<qelTextObjectPart>(tc));
  EXPECT_FALSE(cast<qelNumericObjectPart>(tc));
}

// --- dates

TEST_F(Parts, TypedDatesAreParsedAsTheyAreWritten) {
  struct Case {
    const char* text;
    bool valid;
    Integer year, month, day;
  };
  const Case cases[] = {
      {"2008-9-1", true, 2008, 9, 1}, {"2008/09/01", true, 2008, 9, 1}, {"1.9.2008", true, 2008, 9, 1},
      {"2008 9 1", true, 2008, 9, 1}, {"2008-9", true, 2008, 9, 1},     {"2008", true, 2008, 1, 1},
      {"9-1-08", false, 0, 0, 0},     {"2008-9-1-5", false, 0, 0, 0},   {"", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto d = qelDateObjectPart::create(c.text);
    EXPECT_EQ(d->text(), c.text);
    EXPECT_EQ(d->isValidDate(), c.valid);
    if (!c.valid || c.year < 0) continue;
    EXPECT_EQ(Integer(d->myDate->Year()), c.year);
    EXPECT_EQ(d->myDate->Month(), c.month);
    EXPECT_EQ(d->myDate->Day(), c.day);
  }
  auto fresh = make<qelDateObjectPart>();
  EXPECT_EQ(fresh->text(), "");
  EXPECT_FALSE(fresh->isValidDate());
  EXPECT_TRUE(fresh->singleLineOnly);
}

TEST_F(Parts, ADateWrittenIntoThePartTakesItsCompactForm) {
  auto d = make<qelDateObjectPart>();
  d->changeDate(make<bDate>(1, 9, 2008));
  EXPECT_EQ(d->text(), "2008/9/1");
  EXPECT_TRUE(d->isValidDate());
  EXPECT_EQ(d->myDate->Month(), 9);
  // A copy keeps the date and the text, as a date part.
  auto copy = cast<qelDateObjectPart>(d->clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->text(), "2008/9/1");
  EXPECT_EQ(copy->myDate->Day(), 1);
  EXPECT_NE(copy->myDate, d->myDate);
  EXPECT_FALSE(d->popupShow(nullptr, 0, 0));
}

TEST_F(Parts, ABoundDatePartParsesItsStoredTextAndShowsTheExpectedForm) {
  auto first = part<qelDateObjectPart>();
  first->linkStuff(owner->stuff, "BEGIN", "2008-09-01", nullptr);
  first->changeExplicText("stored placeholder", 12, 1);
  // A save writes that placeholder into the record.
  reread();
  struct Case {
    Integer lang;
    const char* form;
  };
  for (const Case& c : {Case{0, "YYYY-MM-DD"}, Case{1, "AAAA-MM-JJ"}}) {
    SCOPED_TRACE(c.form);
    generalUtils::theApplicationLanguage = c.lang;
    auto d = part<qelDateObjectPart>();
    d->linkStuff("BEGIN", nullptr);
    EXPECT_EQ(d->text(), "2008-09-01");
    EXPECT_TRUE(d->isValidDate());
    EXPECT_EQ(d->myDate->Month(), 9);
    ASSERT_TRUE(d->explicText);
    EXPECT_EQ(d->explicText->tData, c.form);
    EXPECT_EQ(generalUtils::MU("errDATEformat"),
              c.lang == 0 ? "Use this format: YYYY-MM-DD" : "Utiliser le format\u00A0: AAAA-MM-JJ");
  }
}

TEST_F(Parts, ADatePartsBoundsFollowItsText) {
  auto d = part<qelDateObjectPart>();
  d->linkStuff(owner->stuff, "WHEN", "", make<bPoint>(10, 50));
  d->recalcIntern();
  Ref<bRect> empty = d->getBounds();
  EXPECT_EQ(empty->w(), d->topW);
  EXPECT_EQ(empty->x(), 10);
  d->changeDateString("2008/9/1");
  d->recalcIntern();
  EXPECT_EQ(d->getBounds()->w(), d->src->biggestWidth);
  EXPECT_GT(d->getBounds()->w(), 0);
  EXPECT_EQ(d->getBounds()->y(), 50 - d->topA);
  // Typing re-parses the date.
  d->changeDateString("abc");
  d->recalc(nullptr);
  EXPECT_FALSE(d->isValidDate());
}

TEST_F(Parts, AClickAnywhereInADatePartsBoxReachesIt) {
  canvasTest::Stage stage(300, 120);
  auto page = make<qelView>();
  page->ctx = make<bGContext>();
  stage.canvas->theWorld = page;
  auto d = part<qelDateObjectPart>();
  d->linkStuff(owner->stuff, "WHEN", "", make<bPoint>(20, 60));
  d->changeDateString("2008/9/1");
  d->recalcIntern();
  page->spriteContent[0] = d;
  stage.redraw();
  const Integer left = Integer(d->topX) + 1, right = Integer(d->topX + d->topW) - 1;
  const Integer top = Integer(d->topY) + 1, bottom = Integer(d->topY + d->topH) - 1;
  ASSERT_GT(right, left + 10);
  for (auto [x, y] : {std::pair{left, top}, std::pair{right, bottom}, std::pair{(left + right) / 2, bottom}})
    EXPECT_EQ(stage.canvas->locateInFinder(x, y), Ref<uiSprite>(d)) << x << "," << y;
  EXPECT_NE(stage.canvas->locateInFinder(right + 4, bottom), Ref<uiSprite>(d));
  stage.canvas->theWorld = nullptr;
}
