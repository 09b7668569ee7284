// The shared button rows: the tools register the maker of each button code, and a code list becomes one
// entry per code.

#include <gtest/gtest.h>

#include "canvas/rollOverDisplayAble.h"
#include "canvas/uiList.h"
#include "study/document/globTROV.h"

namespace {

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
  globTROV::registerSharedButton("tsA+", a.maker());
  globTROV::registerSharedButton("tsB+", b.maker());
  // A tool that is not registered makes no button: its code leaves an empty entry.
  globTROV::registerSharedButton("tsNone", [](const Ref<rollOverDisplayAble>&) { return Ref<uiSprite>(); });
  auto display = make<RecordingRollOver>();
  auto list = make<uiList>();

  globTROV::createSharedButton(list, "tsA+ SPACE tsB+ _ TSA+ tsNone space", display);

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

  globTROV::createSharedButton(list, "  tsC+  bogus  ! SELECT ", nullptr);

  ASSERT_EQ(a.sprites.size(), 1u);
  EXPECT_EQ(list->spList, std::vector<Ref<uiSprite>>{a.sprites[0]});

  // Nor does an empty list, and a nil list asks no maker at all.
  globTROV::createSharedButton(list, "", nullptr);
  EXPECT_EQ(list->spList.size(), 1u);
  globTROV::createSharedButton(nullptr, "tsC+ SPACE", nullptr);
  EXPECT_EQ(a.sprites.size(), 1u);
}
