// The page factory: each page folder registers the makers of its kinds, and the factory picks one by the
// kind's code.

#include <gtest/gtest.h>

#include "diagram/trovTopoView.h"
#include "foundation/bBitmap.h"
#include "foundation/generalUtils.h"
#include "framework/objects/qelNote.h"
#include "framework/view/qelView.h"
#include "graphics/lowASCII.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "platform/Beep.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "scales/trovNumericView.h"
#include "scales/trovSegmentView.h"
#include "scales/trovTimeView.h"
#include "store/ddID.h"
#include "store/pClassID.h"
#include "study/cards/trovQAview.h"
#include "study/document/globTROV.h"
#include "study/pages/studyPagesSupport.h"
#include "study/pages/trovView.h"
#include "study/records/globPlix.h"

namespace {

// What a maker was given, and the page it made.
struct Call {
  Ref<ddID> privID;
  Ref<pClassID> kind, group;
  String label;
  Ref<qelView> made;
};

// The maker notes its arguments in calls by reference, so that vector must live as long as pages
// of its code may be made. Each test registers codes of its own, as nothing here takes a
// registration back.
globTROV::TROVviewMaker recordingMaker(std::vector<Call>& calls) {
  return [&calls](const Ref<ddID>& privID, const Ref<pClassID>& kind, const Ref<pClassID>& group,
                  const String& label) {
    // The page is left without a name, so a name found on it later was given by the factory.
    auto view = make<trovView>();
    calls.push_back({privID, kind, group, label, view});
    return view;
  };
}

class PageFactory : public ::testing::Test {
 protected:
  void SetUp() override {
    // Language 0 selects the first of the two texts given to MUdef and 1 the second. The language
    // is global, so TearDown puts the earlier value back.
    savedLanguage = generalUtils::theApplicationLanguage;
    generalUtils::theApplicationLanguage = 0;
    generalUtils::MUdef("tsKA", "Test page", "Page d'essai");
    Beep::resetCount();
  }
  void TearDown() override { generalUtils::theApplicationLanguage = savedLanguage; }
  Integer savedLanguage = 0;
};

}  // namespace

TEST_F(PageFactory, ARegisteredMakerMakesThePageNamedByTheKindsLabel) {
  std::vector<Call> calls;
  globTROV::registerTROVviewKind("tsKA", recordingMaker(calls));
  auto id = make<ddID>(Ref<ddDepot>(), 41);
  auto kind = make<pClassID>("tsKA");
  auto group = make<pClassID>("anyv");

  Ref<qelView> view = globTROV::newAnyTROVview(id, kind, group, 7, "");

  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(view, calls[0].made);
  // The maker gets the very objects it is given, and the translated label of the kind.
  EXPECT_EQ(calls[0].privID, id);
  EXPECT_EQ(calls[0].kind, kind);
  EXPECT_EQ(calls[0].group, group);
  EXPECT_EQ(calls[0].label, "Test page");
  EXPECT_EQ(view->nameOfView(), "Test page");

  // The label follows the language of the moment.
  generalUtils::theApplicationLanguage = 1;
  // The name "Plan" does not replace the label: it can only serve the page's title, while
  // nameOfView gives the label of the kind.
  EXPECT_EQ(globTROV::newAnyTROVview(id, kind, group, 0, "Plan")->nameOfView(), "Page d'essai");
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(PageFactory, CodesMatchWithoutRegardToCaseAndALaterMakerReplacesTheFirst) {
  std::vector<Call> first, second;
  globTROV::registerTROVviewKind("tsKB", recordingMaker(first));
  ASSERT_TRUE(globTROV::newAnyTROVview(make<ddID>(Ref<ddDepot>(), 1), make<pClassID>("TSKB"),
                                       make<pClassID>("anyv"), 1, ""));
  EXPECT_EQ(first.size(), 1u);

  // Registered under another spelling of the same code, the second maker takes the first one's
  // place, so a page asked for afterwards leaves first at one call.
  globTROV::registerTROVviewKind("TSkb", recordingMaker(second));
  ASSERT_TRUE(globTROV::newAnyTROVview(make<ddID>(Ref<ddDepot>(), 2), make<pClassID>("tskb"),
                                       make<pClassID>("anyv"), 1, ""));
  EXPECT_EQ(first.size(), 1u);
  EXPECT_EQ(second.size(), 1u);
}

TEST_F(PageFactory, AnUnknownKindGivesNilAndNothingElseHappens) {
  std::vector<Call> calls;
  globTROV::registerTROVviewKind("tsIC", recordingMaker(calls));
  // The registered code with an l for its I, another code, no kind at all, and a code registered with an
  // empty maker.
  globTROV::registerTROVviewKind("tsKE", nullptr);
  const Ref<pClassID> kinds[] = {make<pClassID>("tslC"), make<pClassID>("tsKD"), nullptr,
                                 make<pClassID>("tsKE")};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind ? kind->k4 : String("nil"));
    EXPECT_FALSE(
        globTROV::newAnyTROVview(make<ddID>(Ref<ddDepot>(), 3), kind, make<pClassID>("anyv"), 1, "Plan"));
  }
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Beep::count(), 0);
}

namespace {
class PageKinds : public studyPagesTest::StudyPages {};
}  // namespace

// Each row asks the factory for one real kind and checks the class of the page that comes back,
// then the properties common to them all. "DLDG" and "dlsh" show that the case of the code does
// not matter here either.
TEST_F(PageKinds, EachKindMakesItsPageWithLabelTitleAndGlyph) {
  struct Case {
    String code;
    String label, glyph;
    // Lambdas without captures convert to this plain function pointer. The card's row also rules
    // out trovQAview, so a question page cannot pass for a card.
    bool (*isIt)(const Ref<trovView>&);
  } cases[] = {
      {"DLDG", "Diagram", "pageDG", [](const Ref<trovView>& v) { return isA<trovTopoView>(v); }},
      {"dlSN", "Numerical Scale", "pageTL", [](const Ref<trovView>& v) { return isA<trovNumericView>(v); }},
      {"dlsh", "Timeline", "pageTL", [](const Ref<trovView>& v) { return isA<trovTimeView>(v); }},
      {"dlSZ", "Segmented Timeline", "pageTL",
       [](const Ref<trovView>& v) { return isA<trovSegmentView>(v); }},
      {"dIRC", "Card", "pageRC",
       [](const Ref<trovView>& v) { return isA<trovRecordView>(v) && !isA<trovQAview>(v); }},
      {"dIQA", "Question", "pageQA", [](const Ref<trovView>& v) { return isA<trovQAview>(v); }},
      {"anyv", "Index", "folder", [](const Ref<trovView>& v) { return isA<trovGroupView>(v); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    auto kind = make<pClassID>(c.code);
    Ref<trovView> v = globTROV::newAnyTROVview(store()->asIDsystem(), kind, make<pClassID>("tslg"), 7, "");
    ASSERT_TRUE(v);
    EXPECT_TRUE(c.isIt(v));
    EXPECT_EQ(v->nameOfView(), c.label);
    EXPECT_EQ(v->viewClassID, kind);
    // The page keeps its group's code as an integer, not as the object, so a second pClassID of
    // the same text serves for the comparison.
    EXPECT_EQ(v->groupID, make<pClassID>("tslg")->asInteger());
    EXPECT_EQ(v->myDefaultTitle->text, "007");
    EXPECT_EQ(v->myChar, lowASCII::getLowAsciiChar(c.glyph));
    EXPECT_EQ(v->backgroundColor, globPlix::tableColor);
    // Content pages make notes.
    EXPECT_TRUE(cast<qelNote>(v->newAnyObject(make<pClassID>("vNOT"))) || isA<trovGroupView>(v));
  }
  // The question page gets its label as header too; an index follows its group code, not its kind.
  auto qa = cast<trovQAview>(
      globTROV::newAnyTROVview(store()->asIDsystem(), make<pClassID>("dIQA"), make<pClassID>("anyv"), 1, ""));
  EXPECT_EQ(qa->headerText, "Question");
  auto index = cast<trovGroupView>(
      globTROV::newAnyTROVview(store()->asIDsystem(), make<pClassID>("anyv"), make<pClassID>("TSLG"), 1, ""));
  EXPECT_EQ(index->viewAcceptable, (std::vector<String>{"dlSH", "dlSN", "dlSZ"}));
  EXPECT_EQ(index->viewClassID->k4, "anyv");
}

TEST_F(PageKinds, TitlesFromNumbersAndNamesAndCodesThatMakeNothing) {
  struct Case {
    Integer number;
    String name, title;
  } cases[] = {{7, "", "007"}, {0, "Plan", "Plan"}, {1000, "Plan", "1000"}, {-2, "Plan", "Plan"}};
  // A number above zero wins over the name and is padded to three digits: 7 gives "007", and 1000
  // stays "1000" though "Plan" is given. At 0 or below, the name is used.
  for (const auto& c : cases) {
    Ref<trovView> v = globTROV::newAnyTROVview(store()->asIDsystem(), make<pClassID>("DLDG"),
                                               make<pClassID>("anyv"), c.number, c.name);
    EXPECT_EQ(v->myDefaultTitle->text, c.title) << c.number;
  }
  // With neither a positive number nor a name, the title is made of a fixed text and the page's
  // own identifier, which keeps untitled pages apart.
  Ref<trovView> untitled =
      globTROV::newAnyTROVview(store()->asIDsystem(), make<pClassID>("dlDG"), make<pClassID>("anyv"), 0, "");
  EXPECT_EQ(untitled->myDefaultTitle->text, "Sans titre " + untitled->privID->serializeDUMP());
  for (const char* code : {"dlRC", "dlGV", "", "anyw"})
    EXPECT_FALSE(
        globTROV::newAnyTROVview(store()->asIDsystem(), make<pClassID>(code), make<pClassID>("anyv"), 1, ""))
        << code;
}

TEST_F(PageKinds, KindChecksGlyphNamesAndRestrictions) {
  struct Check {
    String kind;
    bool refuse, valid;
  } checks[] = {{"anyv", true, false},  {"anyv", false, true},  {"dlsz", true, true}, {"", true, false},
                {"dlGV", false, false}, {"dlRC", false, false}, {"DIQA", true, true}};
  // The second argument refuses the index kind: "anyv" passes with false and fails with true,
  // while content kinds pass with true whatever the case of their letters. An empty or unknown
  // code fails.
  for (const auto& c : checks) EXPECT_EQ(globTROV::validateTROVviewKind(c.kind, c.refuse), c.valid) << c.kind;
  for (const char* scale : {"dlSN", "dlSH", "dlSZ"}) EXPECT_EQ(globTROV::viewkind2charcode(scale), "pageTL");
  EXPECT_EQ(globTROV::viewkind2charcode("dlGV"), "");
  EXPECT_EQ(globTROV::viewkind2ascii("anyv"), Chr(5));
  EXPECT_EQ(globTROV::viewkind2ascii("dIRC"), Chr(6));
  EXPECT_EQ(globTROV::viewkind2ascii("dIQA"), Chr(7));
  EXPECT_EQ(globTROV::viewkind2ascii("dlSZ"), Chr(9));

  struct Restriction {
    String group;
    std::vector<String> kinds;
  } restrictions[] = {{"tpdg", {"dIRC"}},
                      {"TSLG", {"dlSH", "dlSN", "dlSZ"}},
                      {"ttpg", {"dlDG"}},
                      {"tqac", {"dIQA"}},
                      {"anyv", {"anyv", "dlDG", "dIRC", "dlSH", "dlSN", "dlSZ", "dIQA"}},
                      {"abcd", {}}};
  // An index of an unknown group such as "abcd" accepts no kind, rather than all of them. The
  // comparison covers the order too, which the new-page dialog follows in its list of blank pages,
  // leaving out "anyv".
  for (const auto& r : restrictions) {
    auto index = trovGroupView::create(store()->asIDsystem(), make<pClassID>(r.group));
    EXPECT_EQ(index->viewAcceptable, r.kinds) << r.group;
  }
}

TEST_F(PageKinds, TheDestinationOfALinkedPageIsTheLastSubIndexOfTheContentIndex) {
  doc->top = newTop();
  // Without a sub-index there is no destination: nil is returned rather than the top index.
  EXPECT_FALSE(globTROV::getDestinationIndexForNewPage(ev));
  addPage(doc->top, "dlDG");
  Ref<trovViewObject> a = addPage(doc->top, "anyv");
  addPage(doc->top, "anyv");
  Ref<trovViewObject> c = addPage(doc->top, "anyv");
  // Made after c but one level further down, this index must not be taken. Among those directly in
  // the content index c is the last, even with a card behind it.
  addPage(indexOf(a), "anyv");
  addPage(doc->top, "dIRC");
  EXPECT_EQ(globTROV::getDestinationIndexForNewPage(ev), indexOf(c));
  EXPECT_FALSE(globTROV::getDestinationIndexForNewPage(make<uiEvent>(make<uiCanvas>())));
}

TEST_F(PageKinds, ThePageListWalksTheDocumentDepthFirst) {
  doc->project = qelView::create(store()->asIDsystem());
  doc->top = newTop();
  Ref<trovViewObject> p = addPage(doc->top, "dlDG");
  Ref<trovViewObject> i = addPage(doc->top, "anyv");
  Ref<trovViewObject> q = addPage(indexOf(i), "dIQA");
  // No page can be made for "dlRC", so this object holds none; the walk has to step over it, and
  // it shows up in none of the lists below.
  auto lone = trovViewObject::create(make<pClassID>("dlRC"), doc->top->groupClassID);
  doc->top->contentObjectInsert(lone, -1);
  const Ref<qelView> w = doc->project, top = doc->top, P = p->cocoonedView, I = i->cocoonedView,
                     Q = q->cocoonedView;

  std::vector<Ref<qelView>> list;
  globTROV::fillViewList(doc, nullptr, list, true, true);
  // With both flags set, the project comes three times, then the top index, then each page before
  // what lies inside it: P, I, then Q within I.
  EXPECT_EQ(list, (std::vector<Ref<qelView>>{w, w, w, top, P, I, Q}));
  list.clear();
  globTROV::fillViewList(doc, nullptr, list, false, false);
  // With both flags off the project comes once, and the two indexes, top and I, are left out,
  // though the walk still goes into them to reach P and Q.
  EXPECT_EQ(list, (std::vector<Ref<qelView>>{w, P, Q}));
  // A sub-tree, appended to what the list holds.
  globTROV::fillViewList(doc, I, list, true, false);
  // Starting from a given page, the walk adds that page and what lies below it; the project is not
  // added again.
  EXPECT_EQ(list, (std::vector<Ref<qelView>>{w, P, Q, I, Q}));
  list.clear();
  globTROV::fillViewList(nullptr, nullptr, list, true, true);
  EXPECT_TRUE(list.empty());
}

TEST_F(PageKinds, BigIconsAndTheTimelinesMenu) {
  // The icons start unfetched, whatever page an earlier test drew.
  testSupport::Restore<std::vector<Ref<Picture>>> fetched{globTROV::PRIVicobigGroupView,
                                                          std::vector<Ref<Picture>>(6)};
  // Without a picture library every icon is missing and asked again.
  for (Integer n : {-3, 0, 9}) EXPECT_FALSE(globTROV::getICOBIGforGroupView(n));
  generalUtils::appLibrary = make<Dictionary>();
  auto first = make<bBitmap>(), last = make<bBitmap>();
  first->pic = Picture::create(4, 4);
  last->pic = Picture::create(5, 5);
  generalUtils::appLibrary->setValue("icoBIG newGRP", first);
  generalUtils::appLibrary->setValue("icoBIG choose", last);
  // The number is held within the six icons, so -3 gives the first, "newGRP", and 9 the last,
  // "choose", the same as 5.
  EXPECT_EQ(globTROV::getICOBIGforGroupView(-3), first->pic);
  EXPECT_EQ(globTROV::getICOBIGforGroupView(9), last->pic);
  EXPECT_EQ(globTROV::getICOBIGforGroupView(5), last->pic);
  globTROV::PRIVicobigGroupView.assign(6, nullptr);

  testSupport::Restore<Ref<menuAnchor>> menu{globTROV::PRIVmenu3timelines, nullptr};
  Ref<menuAnchor> timelines = globTROV::menu3timelines();
  ASSERT_TRUE(timelines);
  EXPECT_EQ(globTROV::menu3timelines(), timelines);
  // The menu lists, each after the timeline glyph, the three timeline kinds.
  const String glyph = Chr(9);
  std::vector<std::pair<String, String>> expected;
  for (const auto& [text, kind] :
       std::vector<std::pair<String, String>>{{glyph + "Timeline", "dlSH"},
                                              {glyph + "Numerical Scale", "dlSN"},
                                              {glyph + "Segmented Timeline", "dlSZ"}})
    if (globTROV::isViewKindOffered(kind)) expected.emplace_back(text, kind);
  // Guards the comparison below: were no kind offered, the expected list would be empty and an
  // empty menu would pass.
  EXPECT_EQ(expected.size(), 3u);
  ASSERT_EQ(timelines->items->uBound(), Integer(expected.size()) - 1);
  for (Integer k = 0; k < Integer(expected.size()); ++k) {
    auto item = cast<menuPopupText>(timelines->items->get(k));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->myText, expected[size_t(k)].first);
    EXPECT_EQ(item->myKey, expected[size_t(k)].second);
  }
}

TEST(OfferedKinds, EveryKnownKindIsOffered) {
  const struct {
    const char* kind;
    bool offered;
  } cases[] = {{"dlDG", true}, {"dIRC", true}, {"dIQA", true}, {"anyv", true},  {"DLDG", true},
               {"dlSH", true}, {"dlSN", true}, {"dlsz", true}, {"dlGV", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(globTROV::isViewKindOffered(c.kind), c.offered) << c.kind;
}

TEST(OfferedKinds, TheQuickButtonsAreThoseOfTheKindsOfferedEachWithItsOwnPicture) {
  // A button's place in this list is also the number of its picture below, from 0 for "folder" to
  // 5 for "choose".
  EXPECT_EQ(globTROV::quickNewPageCommands(),
            (std::vector<String>{"folder", "dlDG", "dIRC", "dlSH", "dIQA", "choose"}));
  // The two scales without a button of their own, "dlSN" and "dlSZ", share the picture of "dlSH".
  // The index goes by the command "folder", so its kind code "anyv" gives -1, like an empty
  // command.
  const std::pair<const char*, Integer> numbers[] = {{"folder", 0}, {"dlDG", 1}, {"dIRC", 2}, {"dlSH", 3},
                                                     {"dlSN", 3},   {"dlSZ", 3}, {"dIQA", 4}, {"CHOOSE", 5},
                                                     {"anyv", -1},  {"", -1}};
  for (const auto& [command, number] : numbers)
    EXPECT_EQ(globTROV::quickNewPageNumber(command), number) << command;
}
