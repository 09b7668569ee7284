// The workshop's target marker: made once by the start-up through the maker its layer lends, it jumps to
// the target field on a release over itself only.

#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "framework/undo/undos.h"
#include "study/records/globPlix.h"
#include "support/testSupport.h"
#include "workshop/lists/plixTargetSprite.h"

TEST(PlixTargetSprite, TheStartUpMakesOneMarkerThatJumpsOnAReleaseOverItself) {
  testSupport::Restore<std::function<Ref<uiSprite>()>> maker{globPlix::targetSpriteMaker};
  testSupport::Restore<std::function<bool(const Ref<qelDocument>&, globPlix::projectPage&)>> lent{
      globPlix::projectPageOf};
  plixTargetSprite::initMaker();
  globPlix::initGlobPlix();
  auto marker = cast<plixTargetSprite>(globPlix::theTargetSprite);
  ASSERT_TRUE(marker);

  Integer asked = 0;
  globPlix::projectPageOf = [&asked](const Ref<qelDocument>&, globPlix::projectPage&) {
    ++asked;
    return false;
  };
  auto canvas = make<uiCanvas>();
  auto press = make<uiEvent>(canvas);
  EXPECT_TRUE(marker->mouseDown(press));
  auto release = make<uiEvent>(canvas);
  release->sp = make<uiSprite>();
  marker->mouseUp(press, release);
  release->sp = marker;
  marker->mouseUp(press, release);
  // A canvas outside a document window has no document: the jump asks nothing of a project page.
  EXPECT_EQ(asked, 0);
  globPlix::theTargetSprite = nullptr;
}
