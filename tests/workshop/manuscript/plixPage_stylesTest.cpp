// The manuscript's named paragraph styles: the default set stored with a new page, what a saved page reads
// back, the replacement of unusable stored sets, and the re-styling of the manuscript by a changed set.

#include "foundation/textStyle.h"
#include "foundation/textUtils.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "store/ddDepot.h"
#include "store/ddStuff.h"
#include "store/pTextPresenter.h"
#include "store/storedValueSupport.h"
#include "text/textUtils_parag.h"
#include "workshop/manuscript/manuscriptSupport.h"

using namespace manuscriptTest;

namespace {

// Each test follows the same path: a set or an answer goes into a page, then the page's style
// bags, its styleSaver and the manuscript's runs are compared with it. Many checks compare object
// identity with get(), because whether an object is kept or replaced matters as much as its
// values.
class ManuscriptStyles : public Manuscript {
 protected:
  storedValues::Factories factories;

  // A stored set of paragraphs named as given, each with one run whose size is 10 + its index; the
  // paragraph at noRun (if any) has no run.
  static Ref<pTextPresenter> storedSet(const std::vector<String>& names, Integer noRun = -1) {
    // Sizes rise from 10, so four names give 10, 11, 12 and 13. None of these equals a default
    // size (16 or 32), so a size read later tells which paragraph it came from, or that the
    // defaults took over.
    auto set = make<pTextPresenter>();
    for (size_t i = 0; i < names.size(); ++i) {
      auto p = make<paragStyle>();
      p->name = names[i];
      auto t = make<textStyle>();
      t->tSize = Integer(10 + i);
      set->addQuick("P" + std::to_string(i), p, t);
      // The run is removed after addQuick has appended the paragraph, so the paragraph still
      // counts in chops and only its run is absent. The default of -1 never matches, since i
      // starts at 0.
      if (Integer(i) == noRun) set->chops.back()->tString.clear();
    }
    set->contentChanged();
    return set;
  }
  // A second page bound to the first page's record after the stored set was replaced.
  Ref<plixPage> pageReading(const Ref<pTextPresenter>& set) {
    // The set has to be in the bag before pSTUFF is called, because that call is where the page
    // accepts the set or replaces it.
    auto bag = make<ddStuff>();
    bag->setGather(page->pID());
    bag->setAt("STYLES", Variant(set));
    Ref<plixPage> again = plixPage::create(view);
    again->pSTUFF(bag);
    return again;
  }
  // The dialog's answer: the page's bags as style pairs, with the fourteen keys.
  std::vector<Ref<someParams>> answer() const {
    // The values pass through style objects into new bags, so a test can change its answer without
    // altering page->styles before allStylesChanged is called.
    std::vector<Ref<someParams>> bags;
    for (const Ref<someParams>& s : page->styles) {
      auto p = make<paragStyle>();
      auto t = make<textStyle>();
      textUtils::someParams2paragStyle(s, nullptr, nullptr, p);
      textUtils::someParams2textStyle(s, nullptr, nullptr, t);
      auto bag = make<someParams>();
      p->intoSomeParams(bag);
      t->intoSomeParams(bag);
      bags.push_back(bag);
    }
    return bags;
  }
  // The paragraph gets the style name, and each of its runs a character style of its own.
  void name(Integer paragraph, const String& n) {
    // The paragraph style is renamed in place, so any paragraph sharing that object is renamed
    // too. The run styles are copied first, since a character style shared by two paragraphs can
    // follow only one of their style names.
    const Ref<paragObj>& chop = text()->chops[size_t(paragraph)];
    chop->pStyle->name = n;
    for (const Ref<textString>& run : chop->tString) run->tStyle = make<textStyle>(run->tStyle);
  }
  // The result refers to the manuscript's own style object, so an assignment such as
  // runStyle(0)->tBold = true edits the text itself. The paragraph and the run must exist.
  Ref<textStyle> runStyle(Integer paragraph, Integer run = 0) const {
    return text()->chops[size_t(paragraph)]->tString[size_t(run)]->tStyle;
  }
  // Every paragraph and run style of the manuscript, as text.
  String look() const {
    // Two of these strings are compared to show that a call changed no style. The words of the
    // text are not part of it.
    String out;
    for (const Ref<paragObj>& chop : text()->chops) {
      out += chop->pStyle->toStr() + "|";
      for (const Ref<textString>& run : chop->tString) out += run->tStyle->toStr() + ";";
    }
    return out;
  }
};

}  // namespace

TEST_F(ManuscriptStyles, ANewPageStoresTheThreeDefaultStylesAsTheParagraphsTEC) {
  Ref<pTextPresenter> set = page->stuff->at("STYLES").objectAs<pTextPresenter>();
  ASSERT_TRUE(set);
  // The record holds the very object the page works with, not an equal copy.
  EXPECT_EQ(set.get(), page->styleSaver.get());
  ASSERT_EQ(set->chops.size(), 3u);
  struct Case {
    String label, name;
    Integer size, align;
    double dxFirst, dxLeft, dyBefore, dyLine;
    bool italic, pageFeed;
  };
  // Columns follow the struct: label, name, size, align, dxFirst, dxLeft, dyBefore, dyLine,
  // italic, pageFeed. The second row is thus size 16, align 1, no first-line value, 72 at the
  // left, 12 before, dyLine 6, italic and no page feed.
  const std::vector<Case> cases = {{"T", "texte", 16, 1, 36, 0, 0, 4, false, false},
                                   {"E", "extrait", 16, 1, 0, 72, 12, 6, true, false},
                                   {"C", "chapitre", 32, 2, 0, 0, 32, 0, false, true}};
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const Ref<paragObj>& chop = set->chops[i];
    EXPECT_EQ(chop->xtractData(), c.label);
    EXPECT_EQ(chop->pStyle->name, c.name);
    EXPECT_EQ(chop->pStyle->align, c.align);
    EXPECT_DOUBLE_EQ(chop->pStyle->dxFirst, c.dxFirst);
    EXPECT_DOUBLE_EQ(chop->pStyle->dxLeft, c.dxLeft);
    EXPECT_DOUBLE_EQ(chop->pStyle->dyBefore, c.dyBefore);
    EXPECT_DOUBLE_EQ(chop->pStyle->dyLine, c.dyLine);
    EXPECT_EQ(chop->pStyle->pageFeed, c.pageFeed);
    // This must stop the test on failure, because the lines below read tString[0].
    ASSERT_EQ(chop->tString.size(), 1u);
    EXPECT_EQ(chop->tString[0]->tStyle->tSize, c.size);
    EXPECT_EQ(chop->tString[0]->tStyle->tItalic, c.italic);
    EXPECT_FALSE(chop->tString[0]->tStyle->tBold);
    EXPECT_EQ(chop->tString[0]->tStyle->tFont, generalUtils::theFontWriting);
  }
  // The bags keep their own markers.
  EXPECT_TRUE(page->styles[0]->HasKey("noBIU"));
  // Only the bags of a new page are expected to hold this key and noBIU; bags read back from a
  // stored set have neither.
  for (const Ref<someParams>& bag : page->styles) EXPECT_TRUE(bag->HasKey("pageFeed"));
  // The manuscript's default style is the body text.
  EXPECT_EQ(text()->defaultTextStyle->tSize, 16);
}

TEST_F(ManuscriptStyles, ASavedPageReadsBackBagsOfExactlyTheFourteenKeys) {
  Ref<ddDepot> reopened = storedValues::storeOf(storedValues::fileOf(doc->depot));
  ASSERT_TRUE(reopened);
  auto bag = make<ddStuff>();
  // The page's number is turned into an identifier of the reopened depot, so the second page reads
  // from there and not from the open document's depot.
  bag->setGather(reopened->toID(Variant(page->pID()->no)));
  Ref<plixPage> again = plixPage::create(view);
  again->pSTUFF(bag);
  const std::vector<String> keys = {"dxFirst", "dxLeft", "dxRight", "dyBefore", "dyAfter",
                                    "dyLine",  "align",  "name",    "font",     "size",
                                    "color",   "bold",   "italic",  "underline"};
  const String names[3] = {"texte", "extrait", "chapitre"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    const Ref<someParams>& s = again->styles[i];
    // The count and the loop work together: the fourteen names are distinct, so a count of 14 with
    // each of them present leaves room for no other key.
    EXPECT_EQ(s->Count(), Integer(keys.size()));
    for (const String& k : keys) EXPECT_TRUE(s->HasKey(k)) << k;
    EXPECT_FALSE(s->HasKey("pageFeed"));
    EXPECT_FALSE(s->HasKey("noBIU"));
    EXPECT_EQ(s->Value("name").stringValue(), names[i]);
    // A whole value must not change the kind of a distance: dyLine of the first style is 4 and
    // still has to come back as a Double, while align is an Integer.
    EXPECT_EQ(s->Value("align").kind(), Variant::Kind::Integer);
    EXPECT_EQ(s->Value("dyLine").kind(), Variant::Kind::Double);
  }
  EXPECT_EQ(again->styles[0]->Value("dxFirst").kind(), Variant::Kind::Double);
  EXPECT_DOUBLE_EQ(again->styles[0]->Value("dxFirst").doubleValue(), 36.0);
  // A flag that is off is present with the value false, as the key check above requires; it is not
  // left out.
  for (const char* k : {"bold", "italic", "underline"})
    EXPECT_FALSE(again->styles[0]->Value(k).booleanValue()) << k;
  EXPECT_TRUE(again->styles[1]->Value("italic").booleanValue());
  EXPECT_EQ(again->styles[2]->Value("size").integerValue(), 32);
}

TEST_F(ManuscriptStyles, AnUnusableStoredSetIsReplacedByThePageStylesAndStoredAtOnce) {
  struct Case {
    String what;
    std::vector<String> names;
    Integer noRun;
  };
  // The number is the index of the paragraph without a run: 2 is the third, 0 the first, and -1
  // leaves them all intact. A usable set needs at least three paragraphs, and a missing run at
  // either end of those three is enough to reject it.
  const std::vector<Case> cases = {{"two paragraphs", {"a", "b"}, -1},
                                   {"a third paragraph without run", {"a", "b", "c"}, 2},
                                   {"a first paragraph without run", {"a", "b", "c"}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<pTextPresenter> bad = storedSet(c.names, c.noRun);
    Ref<plixPage> again = pageReading(bad);
    ASSERT_TRUE(again->styleSaver);
    EXPECT_NE(again->styleSaver.get(), bad.get());
    // The replacement must also be in the page's bag; otherwise the rejected set would stay there
    // while the page worked with another.
    EXPECT_EQ(again->stuff->at("STYLES").objectAs<pTextPresenter>().get(), again->styleSaver.get());
    ASSERT_EQ(again->styleSaver->chops.size(), 3u);
    EXPECT_EQ(again->styleSaver->chops[2]->pStyle->name, "chapitre");
    // The rejected sets give only names and sizes, so 36 can come only from the page's own default
    // styles, as can the noBIU marker below.
    EXPECT_EQ(again->styles[0]->Value("dxFirst").integerValue(), 36);
    EXPECT_TRUE(again->styles[0]->HasKey("noBIU"));
  }
  // Something that is not a styled text at all.
  auto bag = make<ddStuff>();
  bag->setGather(page->pID());
  // The key exists but holds a string, so the page has to cope with a value of the wrong type as
  // well as with a malformed set.
  bag->setAt("STYLES", Variant(String("styles")));
  Ref<plixPage> again = plixPage::create(view);
  again->pSTUFF(bag);
  ASSERT_TRUE(again->styleSaver);
  EXPECT_EQ(again->styleSaver->chops.size(), 3u);
}

TEST_F(ManuscriptStyles, AStoredSetOfFourUsesTheFirstThreeAndKeepsTheFourth) {
  Ref<pTextPresenter> four = storedSet({"texte", "extrait", "chapitre", "spare"});
  Ref<plixPage> again = pageReading(four);
  // More than three paragraphs do not make a set unusable: the same object stays in use, and its
  // extra paragraph is not cut off.
  EXPECT_EQ(again->styleSaver.get(), four.get());
  ASSERT_EQ(four->chops.size(), 4u);
  EXPECT_EQ(four->chops[3]->xtractData(), "P3");
  // The sizes 10, 11 and 12 belong to the first three paragraphs; the spare one has 13 and feeds
  // no bag.
  for (Integer i = 0; i < 3; ++i) EXPECT_EQ(again->styles[size_t(i)]->Value("size").integerValue(), 10 + i);
}

TEST_F(ManuscriptStyles, BoldForTheBodyTextIsDroppedWhileBodyRunsKeepTheirOwn) {
  write("Once upon a time\rThere was");
  // This bold is set on the run alone and belongs to no named style, so the change of the body
  // style has to leave it in place.
  runStyle(0)->tBold = true;
  std::vector<Ref<someParams>> bags = answer();
  bags[0]->setValue("bold", true);
  bags[0]->setValue("italic", true);
  bags[0]->setValue("size", Integer(18));
  // Writing the text may already have marked the document, so the flag is cleared to make the
  // later check depend on allStylesChanged alone.
  doc->hasChanged = false;
  page->allStylesChanged(ev, bags);
  // The page takes over the caller's bag itself. The keys found missing below were therefore
  // removed from the object the test filled, and bags[0] no longer holds them either.
  EXPECT_EQ(page->styles[0].get(), bags[0].get());
  EXPECT_FALSE(page->styles[0]->HasKey("bold"));
  EXPECT_FALSE(page->styles[0]->HasKey("italic"));
  EXPECT_TRUE(runStyle(0)->tBold);
  EXPECT_FALSE(runStyle(0)->tItalic);
  EXPECT_EQ(runStyle(0)->tSize, 18);
  EXPECT_FALSE(text()->defaultTextStyle->tBold);
  EXPECT_EQ(text()->defaultTextStyle->tSize, 18);
  // No undo step, but the document knows it changed.
  EXPECT_TRUE(doc->changed());
  // The new size must reach the stored set too, not only the bag and the text.
  EXPECT_EQ(page->styleSaver->chops[0]->tString[0]->tStyle->tSize, 18);
}

TEST_F(ManuscriptStyles, AChangedSetRestylesEachParagraphByItsStyleName) {
  write("plain\rquoted\rheading\rnamed aside\rCapital");
  name(0, "texte");
  name(1, "extrait");
  name(2, "chapitre");
  // An empty name matches none of the three styles, so this paragraph serves as the control that
  // must not change.
  name(3, "");
  // The capital letter is deliberate: names are matched without regard to case, so this paragraph
  // has to follow "chapitre" just as paragraph 2 does.
  name(4, "Chapitre");
  // The quoted paragraph has a second run that is not bold.
  text()->chops[1]->tString.push_back(make<textString>());
  text()->chops[1]->tString.back()->setTData("more");
  // The second run gets a copy, not the same object. If both shared one style, bold on the first
  // would show on the second even if only the first run had been handled.
  text()->chops[1]->tString.back()->tStyle = make<textStyle>(runStyle(1));
  text()->contentChanged();
  const String untouched = text()->chops[3]->pStyle->toStr() + runStyle(3)->toStr();
  std::vector<Ref<someParams>> bags = answer();
  bags[1]->setValue("bold", true);
  bags[2]->setValue("size", Integer(40));
  bags[2]->setValue("align", Integer(3));
  page->allStylesChanged(ev, bags);
  EXPECT_TRUE(runStyle(1, 0)->tBold);
  EXPECT_TRUE(runStyle(1, 1)->tBold);
  for (Integer p : {2, 4}) {
    EXPECT_EQ(runStyle(p)->tSize, 40) << p;
    EXPECT_EQ(text()->chops[size_t(p)]->pStyle->align, 3) << p;
  }
  EXPECT_EQ(text()->chops[3]->pStyle->toStr() + runStyle(3)->toStr(), untouched);

  // Once more with the same answer: nothing moves.
  const String once = look();
  // The bags have already been applied and taken over, so this call also covers an answer made of
  // the page's current bags.
  page->allStylesChanged(ev, bags);
  EXPECT_EQ(look(), once);
}

TEST_F(ManuscriptStyles, AnAnswerOfTwoOrFourBagsChangesNothing) {
  write("plain");
  const Ref<someParams> body = page->styles[0];
  const String before = look();
  // An empty answer is tried as well. Growing to 4 appends bags[0] once more, so each nonempty
  // answer starts with the body bag of size 30, and a partial application would show in look().
  for (size_t n : {size_t(0), size_t(2), size_t(4)}) {
    std::vector<Ref<someParams>> bags = answer();
    bags[0]->setValue("size", Integer(30));
    bags.resize(n, bags[0]);
    page->allStylesChanged(ev, bags);
    EXPECT_EQ(page->styles[0].get(), body.get()) << n;
    EXPECT_EQ(look(), before) << n;
  }
}

TEST_F(ManuscriptStyles, ACharacterStyleSharedByTwoStylesTakesTheFirstParagraphsStyle) {
  write("body\rquote");
  name(0, "texte");
  name(1, "extrait");
  runStyle(1);
  // Both paragraphs now hold one character style, although their names ask for different sizes.
  text()->chops[1]->tString[0]->tStyle = runStyle(0);
  std::vector<Ref<someParams>> bags = answer();
  bags[0]->setValue("size", Integer(20));
  bags[1]->setValue("size", Integer(11));
  page->allStylesChanged(ev, bags);
  // The first paragraph asks for 20 and the second for 11. The shared object is settled by the
  // first one that uses it, so both runs read 20 and the 11 must not overwrite it.
  EXPECT_EQ(runStyle(0)->tSize, 20);
  EXPECT_EQ(runStyle(1)->tSize, 20);
}

TEST_F(ManuscriptStyles, TheStyleMenuOffersTheThreeStylesThePageBreakAndTheDialogInGroups) {
  Ref<menuAnchor> menu = plixPage::buildStyleMenu(nullptr);
  // uBound is the last index, so 4 means five items, numbered from 0 here but keyed "1" to "5".
  ASSERT_EQ(menu->items->uBound(), 4);
  std::vector<double> tops;
  for (Integer i = 0; i <= 4; ++i) {
    auto item = cast<menuPopupText>(menu->items->getBlindly(i));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->myKey, std::to_string(i + 1));
    EXPECT_EQ(item->myText, generalUtils::MU("menuStyl" + std::to_string(i + 1)));
    tops.push_back(item->getBounds()->y());
  }
  // The distance between the first two items is the normal step. Eight units more before the
  // fourth and the fifth item set the page break and the dialog apart as groups of their own.
  const double step = tops[1] - tops[0];
  EXPECT_DOUBLE_EQ(tops[2] - tops[1], step);
  EXPECT_DOUBLE_EQ(tops[3] - tops[2], step + 8);
  EXPECT_DOUBLE_EQ(tops[4] - tops[3], step + 8);
}

TEST_F(ManuscriptStyles, StylesSharedLikeThoseOfAReadFileAreReplacedInThisTextAlone) {
  // A file read back gives equal styles one object, in this text and in any other.
  write("first\rsecond\rthird");
  // Naming has to come before the sharing below, because name() gives each run a style of its own
  // and would undo it.
  for (Integer p : {0, 1, 2}) name(p, "chapitre");
  // Paragraphs 0 and 1 share a paragraph style, and paragraphs 0 and 2 share a character style.
  // Each kind of sharing is thus tested next to a paragraph with an object of its own.
  text()->chops[1]->pStyle = text()->chops[0]->pStyle;
  text()->chops[2]->tString[0]->tStyle = runStyle(0);
  text()->chops[0]->pStyle->ID = 4;
  text()->chops[0]->pStyle->pageFeed = true;
  runStyle(0)->ID = 6;
  auto other = make<pTextPresenter>();
  other->addQuick("elsewhere", text()->chops[0]->pStyle, runStyle(0));
  // Assigned directly, so that both texts certainly hold the same paragraph style object.
  other->chops[0]->pStyle = text()->chops[0]->pStyle;
  const String otherBefore = other->chops[0]->pStyle->toStr() + other->chops[0]->tString[0]->tStyle->toStr();
  std::vector<Ref<someParams>> bags = answer();
  bags[2]->setValue("size", Integer(40));
  bags[2]->setValue("align", Integer(3));
  page->allStylesChanged(ev, bags);
  for (Integer p : {0, 1, 2}) {
    EXPECT_EQ(runStyle(p)->tSize, 40) << p;
    EXPECT_EQ(text()->chops[size_t(p)]->pStyle->align, 3) << p;
  }
  // What the bags do not hold stays: the identifiers stored with the styles, the page feed.
  EXPECT_EQ(text()->chops[0]->pStyle->ID, 4);
  EXPECT_TRUE(text()->chops[0]->pStyle->pageFeed);
  EXPECT_EQ(runStyle(0)->ID, 6);
  // Shared before, they stay shared with one another.
  EXPECT_EQ(text()->chops[0]->pStyle.get(), text()->chops[1]->pStyle.get());
  EXPECT_EQ(runStyle(0).get(), runStyle(2).get());
  // Had the new values been written into the shared objects, size 40 and align 3 would show up
  // here too. The manuscript must therefore receive new style objects, one for each shared one.
  EXPECT_EQ(other->chops[0]->pStyle->toStr() + other->chops[0]->tString[0]->tStyle->toStr(), otherBefore);
}
