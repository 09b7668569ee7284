// The page factory: each page folder registers the makers of its kinds, and the factory picks one by the
// kind's code.

#include <gtest/gtest.h>

#include "foundation/generalUtils.h"
#include "framework/view/qelView.h"
#include "platform/Beep.h"
#include "store/ddID.h"
#include "store/pClassID.h"
#include "study/document/globTROV.h"
#include "study/pages/trovView.h"

namespace {

// What a maker was given, and the page it made.
struct Call {
  Ref<ddID> privID;
  Ref<pClassID> kind, group;
  String label;
  Ref<qelView> made;
};

globTROV::TROVviewMaker recordingMaker(std::vector<Call>& calls) {
  return [&calls](const Ref<ddID>& privID, const Ref<pClassID>& kind, const Ref<pClassID>& group,
                  const String& label) {
    auto view = make<trovView>();
    calls.push_back({privID, kind, group, label, view});
    return view;
  };
}

class PageFactory : public ::testing::Test {
 protected:
  void SetUp() override {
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
  EXPECT_EQ(globTROV::newAnyTROVview(id, kind, group, 0, "Plan")->nameOfView(), "Page d'essai");
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(PageFactory, CodesMatchWithoutRegardToCaseAndALaterMakerReplacesTheFirst) {
  std::vector<Call> first, second;
  globTROV::registerTROVviewKind("tsKB", recordingMaker(first));
  ASSERT_TRUE(globTROV::newAnyTROVview(make<ddID>(Ref<ddDepot>(), 1), make<pClassID>("TSKB"),
                                       make<pClassID>("anyv"), 1, ""));
  EXPECT_EQ(first.size(), 1u);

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
