// The workshop's target marker: made once by the start-up through the maker its layer lends, it opens
// the target field of its window's document on a click completed over itself only.

#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiEditor.h"
#include "foundation/theCursorUTILS.h"
#include "framework/undo/undos.h"
#include "study/records/globPlix.h"
#include "support/testSupport.h"
#include "workshop/lists/plixTargetSprite.h"
#include "workshop/lists/projSupport.h"
#include "workshop/workshopWiring.h"

TEST(PlixTargetSprite, TheStartUpMakesOneMarkerThatJumpsOnAReleaseOverItself) {
  workshopWiring::wire();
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

namespace {

class TargetMarker : public projTest::ProjectCard {
 protected:
  testSupport::Restore<Ref<uiSprite>> marker{globPlix::theTargetSprite};

  void SetUp() override {
    ProjectCard::SetUp();
    workshopWiring::wire();
    globPlix::initGlobPlix();
  }
  // A press on the band of that window, released over what is given (the marker itself: a click).
  static void click(const projTest::cardWindow& w, const Ref<uiSprite>& releasedOver) {
    auto press = make<uiEvent>(w.canvas);
    press->sp = globPlix::theTargetSprite;
    ASSERT_TRUE(globPlix::theTargetSprite->mouseDown(press));
    auto release = make<uiEvent>(w.canvas);
    release->sp = releasedOver;
    globPlix::theTargetSprite->mouseUp(press, release);
  }
  static Ref<qelField> target(const projTest::cardWindow& w) {
    return cast<qelField>(w.record(0)->content->getBlindly(7));
  }
};

TEST_F(TargetMarker, AClickOnTheBandOpensTheTargetFieldOnTheFirstRecord) {
  Ref<plixProjView> card = one->enter();
  ASSERT_EQ(one->doc->theTargetField, target(*one));
  for (Integer shown : {2, 1, 0}) {
    card->showRecord(Integer(shown));
    one->canvas->activateEditor(one->ev, nullptr, false);
    click(*one, globPlix::theTargetSprite);
    EXPECT_EQ(one->canvas->theWorld, Ref<uiSprite>(card));
    EXPECT_EQ(card->currentRecord, one->record(0)) << shown;
    ASSERT_EQ(card->content().selection->uBound(), 0);
    EXPECT_EQ(card->content().selection->getBlindly(0), target(*one));
    EXPECT_EQ(cast<uiEditor>(one->canvas->theEditor), target(*one)->hasEditor());
  }
}

TEST_F(TargetMarker, AReleaseOffTheBandOrADocumentWithoutTargetDoesNothing) {
  Ref<plixProjView> card = one->enter();
  card->showRecord(Integer(2));
  click(*one, make<uiSprite>());
  click(*one, nullptr);
  EXPECT_EQ(card->currentRecord, one->record(2));
  // The target field's label edited away: no target once the card is entered again.
  target(*one)->setLabel("Aim");
  card->viewEntering(one->ev);
  ASSERT_FALSE(one->doc->theTargetField);
  click(*one, globPlix::theTargetSprite);
  EXPECT_EQ(card->currentRecord, one->record(2));
  EXPECT_EQ(card->content().selection->uBound(), -1);
}

TEST_F(TargetMarker, AClickOpensTheCardOfItsOwnWindowsDocumentOnly) {
  projTest::cardWindow two(2);
  Ref<plixProjView> first = one->enter();
  Ref<plixProjView> second = two.enter();
  first->showRecord(Integer(3));
  second->showRecord(Integer(3));
  click(two, globPlix::theTargetSprite);
  EXPECT_EQ(second->currentRecord, two.record(0));
  EXPECT_EQ(second->content().selection->getBlindly(0), target(two));
  EXPECT_EQ(first->currentRecord, one->record(3));
  EXPECT_EQ(first->content().selection->uBound(), -1);
  EXPECT_EQ(one->doc->theTargetField, target(*one));
}

TEST_F(TargetMarker, ThePointerOverTheBandBecomesTheFinger) {
  testSupport::Restore<Ref<MouseCursor>> finger{theCursorUTILS::cursDoigt,
                                                MouseCursor::fromResource("PrivcursDoigt")};
  ASSERT_TRUE(theCursorUTILS::cursDoigt);
  one->canvas->enableInBackground = true;
  globPlix::theTargetSprite->mouseEnter(one->ev);
  EXPECT_EQ(one->canvas->lastCursor, theCursorUTILS::cursDoigt);
}

}  // namespace
