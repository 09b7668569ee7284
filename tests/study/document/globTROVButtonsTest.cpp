// The shared button rows: the tools register the maker of each button code, and a code list becomes one
// entry per code.

#include <gtest/gtest.h>

#include "canvas/btnTool.h"
#include "canvas/rollOverDisplayAble.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiList.h"
#include "foundation/bBitmap.h"
#include "foundation/bPoint.h"
#include "foundation/generalUtils.h"
#include "framework/documents/qelInterface.h"
#include "platform/Dictionary.h"
#include "platform/Picture.h"
#include "study/document/globTROV.h"
#include "support/testSupport.h"

namespace {

// A bare display whose identity can be compared. It stores nothing itself; Made notes which
// display reached a maker.
class RecordingRollOver : public rollOverDisplayAble {
 public:
  void leaveSprite(const Ref<uiEvent>&, bool) override {}
  Integer enterSprite(const Ref<uiEvent>&, const String&, Integer, Integer, Integer count) override {
    return count + 1;
  }
  void prepareRoll(const Ref<uiEvent>&) override {}
};

// Each call makes a new sprite and keeps it with the display it was given.
struct Made {
  std::vector<Ref<uiSprite>> sprites;
  std::vector<Ref<rollOverDisplayAble>> displays;
  // The returned maker holds this, so a Made must stay alive and in place for as long as its code
  // may be asked for.
  globTROV::sharedButtonMaker maker() {
    return [this](const Ref<rollOverDisplayAble>& display) {
      sprites.push_back(make<uiSprite>());
      displays.push_back(display);
      return sprites.back();
    };
  }
};

}  // namespace

TEST(SharedButtons, EachCodeOfTheListGivesItsEntryInOrder) {
  Made a, b;
  // Registration goes through a static function and not through the list, so each test uses code
  // names of its own.
  globTROV::registerSharedButton("tsA+", a.maker());
  globTROV::registerSharedButton("tsB+", b.maker());
  // A tool that is not registered makes no button: its code leaves an empty entry.
  globTROV::registerSharedButton("tsNone", [](const Ref<rollOverDisplayAble>&) { return Ref<uiSprite>(); });
  auto display = make<RecordingRollOver>();
  auto list = make<uiList>();

  // Codes match in either case: TSA+ reaches the maker of tsA+, and space works like SPACE. SPACE
  // and _ leave an empty entry, so the seven codes give seven entries, three with a sprite and
  // four empty.
  globTROV::createSharedButton(list, "tsA+ SPACE tsB+ _ TSA+ tsNone space", display);

  // tsA+ is asked for twice and gives two separate sprites; within a row a button is not reused.
  ASSERT_EQ(a.sprites.size(), 2u);
  ASSERT_EQ(b.sprites.size(), 1u);
  const std::vector<Ref<uiSprite>> expected = {a.sprites[0], nullptr, b.sprites[0], nullptr,
                                               a.sprites[1], nullptr, nullptr};
  EXPECT_EQ(list->spList, expected);
  for (const auto& d : a.displays) EXPECT_EQ(d, display);
  EXPECT_EQ(b.displays[0], display);
}

TEST(SharedButtons, DoubledBlanksAndUnknownCodesAddNothing) {
  Made a;
  globTROV::registerSharedButton("tsC+", a.maker());
  auto list = make<uiList>();

  // bogus has no maker and takes no place in the list. That differs from tsNone above, whose maker
  // exists but returns nil and so leaves an empty entry.
  globTROV::createSharedButton(list, "  tsC+  bogus  ! SELECT ", nullptr);

  ASSERT_EQ(a.sprites.size(), 1u);
  EXPECT_EQ(list->spList, std::vector<Ref<uiSprite>>{a.sprites[0]});

  // Nor does an empty list, and a nil list asks no maker at all.
  globTROV::createSharedButton(list, "", nullptr);
  EXPECT_EQ(list->spList.size(), 1u);
  globTROV::createSharedButton(nullptr, "tsC+ SPACE", nullptr);
  EXPECT_EQ(a.sprites.size(), 1u);
}

TEST(SharedButtons, EachFamilyNamesItsCodesAndEndsWithTheSelectAndTextTools) {
  struct Case {
    String family;
    String codes;
  };
  // The index family has the closing tools alone, with no separator before them. An unknown name
  // is not refused: it stands as the codes itself and gets the same ending, as the last case
  // shows.
  const std::vector<Case> cases = {
      {"recordView", "note+ ! image+ fldima+ fld+ ! SELECT TEXT"},
      {"q&aView", "note+ ! SELECT TEXT"},
      {"TOPOVIEW", "note+ ! image+ link+ box+ linkbox+ ! SELECT TEXT"},
      {"scaleView", "note+ ! image+ flag+ ! SELECT TEXT"},
      {"segmentView", "note+ ! image+ zone+ flag+ ! SELECT TEXT"},
      {"projView", "note+ ! fld+ ! SELECT TEXT"},
      {"index", "SELECT TEXT"},
      {"no such family", "no such family ! SELECT TEXT"},
  };
  for (const Case& c : cases) EXPECT_EQ(globTROV::globBtnReference(c.family), c.codes) << c.family;
}

TEST(SharedButtons, PagesOfOneFamilyInOneWindowHoldTheVerySameRow) {
  Made tools;
  globTROV::registerSharedButton("tsRow+", tools.maker());
  auto chrome = make<qelInterface>();
  auto other = make<qelInterface>();
  const String codes = "tsRow+ SPACE fld+";
  // The first argument is the row a page already holds, nil when it has none. The window's chrome
  // and the code text then decide which row is returned.
  Ref<uiList> first = globTROV::createSharedButtonsList(nullptr, chrome, codes);
  ASSERT_TRUE(first);
  ASSERT_EQ(first->spList.size(), 3u);
  EXPECT_FALSE(first->spList[1]) << "SPACE leaves a gap";
  // fld+ gets its button here without the test registering a maker, and the button carries its
  // command in doThisPlease.
  auto plain = cast<btnTool>(first->spList[2]);
  ASSERT_TRUE(plain) << "fld+ is a plain button";
  EXPECT_FALSE(plain->resp.lock()) << "its click goes to the page view";
  EXPECT_EQ(plain->doThisPlease, "NEWFIELD");
  // A second page of the family in the same window, and a page that holds its row already.
  EXPECT_EQ(globTROV::createSharedButtonsList(nullptr, chrome, codes), first);
  auto own = make<uiList>();
  // A row already held wins, even though this chrome has one stored for the same codes.
  EXPECT_EQ(globTROV::createSharedButtonsList(own, chrome, codes), own);
  // A historic timeline and a numerical scale both use the scale family's row.
  Ref<uiList> timeline =
      globTROV::createSharedButtonsList(nullptr, chrome, globTROV::globBtnReference("scaleView"));
  EXPECT_EQ(globTROV::createSharedButtonsList(nullptr, chrome, globTROV::globBtnReference("scaleView")),
            timeline);
  // Another window builds its own.
  EXPECT_NE(globTROV::createSharedButtonsList(nullptr, other, codes), first);
  // The maker ran twice, once for each chrome. The repeated request and the page with its own row
  // built nothing, and the scale family's codes do not include tsRow+.
  EXPECT_EQ(tools.sprites.size(), 2u);
}

TEST(SharedButtons, TheSeparatorCodeUsesItsMakerAndTheRowsHeight) {
  // The height is static and shared by all rows, so it is set through Restore for this test alone.
  testSupport::Restore<Integer> height{globTROV::globSEPARTOOLheight, 34};
  std::vector<Integer> heights;
  globTROV::registerSharedButton("!", [&](const Ref<rollOverDisplayAble>&) {
    // Read when the maker is called, not when it is registered, so it shows the height in force
    // while the row is being built.
    heights.push_back(globTROV::globSEPARTOOLheight);
    return make<uiSprite>();
  });
  auto list = make<uiList>();
  // Gives a separator, a gap and a separator. The unknown code adds nothing, so there are three
  // entries and the maker notes 34 twice.
  globTROV::createSharedButton(list, "! _  ! unknown", nullptr);
  ASSERT_EQ(list->spList.size(), 3u);
  EXPECT_TRUE(list->spList[0]);
  EXPECT_FALSE(list->spList[1]);
  EXPECT_TRUE(list->spList[2]);
  EXPECT_EQ(heights, (std::vector<Integer>{34, 34}));
  // The maker above refers to the local heights, so it is replaced before that vector goes out of
  // scope; otherwise a later "!" would write into a dead object.
  globTROV::registerSharedButton("!", [](const Ref<rollOverDisplayAble>&) { return Ref<uiSprite>(); });
}

TEST(SharedButtons, TheTabBitmapAndTheInformationPicture) {
  generalUtils::appLibrary = make<Dictionary>();
  auto pic = Picture::create(6, 4, 32);
  auto entry = make<bBitmap>();
  entry->pic = pic;
  // The tab's picture is looked up as "btn tab " followed by the given name, so "1" finds this
  // entry.
  generalUtils::appLibrary->setValue("btn tab 1", Variant(entry));
  generalUtils::appLibrary->setValue("sic textsize", Variant(entry));
  Ref<uiBitmap> tab = globTROV::getToolUnderTabBitmap("1", make<bPoint>(5, 7), "tab");
  ASSERT_TRUE(tab);
  EXPECT_EQ(tab->pic, pic);
  // "0" has no entry in the library. A bitmap is still returned, only without a picture, so
  // callers have to check pic and not just the bitmap.
  EXPECT_FALSE(globTROV::getToolUnderTabBitmap("0", make<bPoint>(5, 7), "tab")->pic);

  auto button = make<btnTool>(nullptr, "tool", "ico NEWFIELD", false, false, nullptr);
  globTROV::setInfoPic(button, "sic missing");
  // A name the library does not hold leaves the button without an information picture.
  EXPECT_FALSE(button->infopic);
  globTROV::setInfoPic(button, "sic textsize");
  EXPECT_EQ(button->infopic, pic);
  auto other = make<uiSprite>();
  // A plain sprite is no button and has no infopic to read back, so the check is simply that the
  // call returns.
  globTROV::setInfoPic(other, "sic textsize");  // left alone
}
