// Diagram boxes: their store record, the flags list, a box read back, the factory of the page, hooks and
// sides, copies, snap lines, and how boxes and their hook markers look.

#include <algorithm>
#include <cmath>
#include <vector>

#include "diagram/shapes/trovArrowStyle.h"
#include "diagram/trovBoxSupport.h"
#include "foundation/bGContext.h"
#include "foundation/bShape.h"
#include "foundation/mathAndGraphics.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/view/resizer.h"
#include "graphics/bGraphics.h"
#include "graphics/gridSystem.h"
#include "platform/Picture.h"
#include "store/pBitmap.h"
#include "store/pPoint.h"
#include "support/testSupport.h"

using boxTest::expectPoint;

namespace {

// Adds nothing to the shared Boxes fixture; the separate name only groups the tests on a box's
// record and on reading it back.
class BoxRecord : public boxTest::Boxes {};

// Reads the value as a plain Object whatever its real type, so the tests can compare addresses:
// they ask whether box and record hold the same object, not merely equal contents.
Ref<Object> boxRecordValue(const Ref<ddStuff>& bag, const String& key) {
  return bag->at(key).objectAs<Object>();
}

}  // namespace

// Covers a box fresh from place, before and after its first save. Identity is tested first and
// values second, since an equal but separate object would let later changes to the box miss its
// record.
TEST_F(BoxRecord, ANewBoxStoresItsDefaultsAndKeepsTheStoredObjects) {
  Ref<trovBox> box = place(100, 50);
  Ref<ddStuff> bag = box->stuff;
  ASSERT_TRUE(bag);
  EXPECT_EQ(bag->at("CLASS").objectAs<pClassID>()->k4, "TBOX");
  EXPECT_EQ(box->myKind()->k4, "TBOX");
  EXPECT_EQ(box->category, 2);

  // The box works on the very objects of its record.
  EXPECT_EQ(boxRecordValue(bag, "POSITION").get(), static_cast<Object*>(box->loc.get()));
  // Both sides are brought to Object* because the fields have different types; the comparison is
  // then one of plain addresses.
  EXPECT_EQ(boxRecordValue(bag, "MINWH").get(), static_cast<Object*>(box->minWH.get()));
  EXPECT_EQ(boxRecordValue(bag, "MODEANDSCALE").get(), static_cast<Object*>(box->modeAndScale.get()));
  EXPECT_EQ(boxRecordValue(bag, "BOXSTYLENAME").get(), static_cast<Object*>(box->boxStyleName.get()));
  EXPECT_EQ(boxRecordValue(bag, "TEXTDISPOSITION").get(), static_cast<Object*>(box->textDisposition.get()));
  EXPECT_EQ(boxRecordValue(bag, "SAMEWIDTHANDHEIGHT").get(), static_cast<Object*>(box->dataID.get()));
  expectPoint(bag->at("POSITION").objectAs<pPoint>(), 100, 50);
  expectPoint(bag->at("MINWH").objectAs<pPoint>(), 100, 24);
  expectPoint(bag->at("MODEANDSCALE").objectAs<pPoint>(), 4, 10000);
  // The list exists but is still empty here, while the saved record further down has two elements:
  // the flags live in the box's own booleans and go into the list when it is saved.
  EXPECT_FALSE(bag->at("SAMEWIDTHANDHEIGHT").objectAs<ddArray>()->isNotEmpty());
  EXPECT_EQ(bag->at("BOXSTYLENAME").objectAs<pPlainString>()->text, "rect");
  EXPECT_EQ(bag->at("TEXTDISPOSITION").objectAs<pPlainString>()->text, "textBottom");
  ASSERT_TRUE(box->myEditor->src);
  EXPECT_EQ(box->myEditor->src->length(), 0);
  EXPECT_FALSE(bag->at("TEXT").isNil());
  // A box without a picture still stores an image object; the absence shows in its empty pic, so a
  // reader has to test both levels.
  Ref<pBitmap> image = bag->at("IMAGE").objectAs<pBitmap>();
  ASSERT_TRUE(image);
  EXPECT_FALSE(image->pic);
  // The new text wraps, no narrower than the style's minimum text width.
  EXPECT_DOUBLE_EQ(box->myEditor->src->widthMinimum, 16);
  EXPECT_TRUE(box->myEditor->src->wrap);
  EXPECT_EQ(box->myEditor->resp.lock().get(), static_cast<uiSprite*>(box.get()));
  EXPECT_EQ(box->boxPic->resp.lock().get(), static_cast<uiSprite*>(box.get()));

  // The first save writes both flags.
  Ref<ddStuff> saved = savedRecord(box);
  ASSERT_TRUE(saved);
  Ref<ddArray> flags = saved->at("SAMEWIDTHANDHEIGHT").objectAs<ddArray>();
  ASSERT_TRUE(flags);
  // uBound is the last index, so 1 means two elements. The -1 passed in the next two reads differs
  // from both flag values and could not pass for a stored 0.
  EXPECT_EQ(flags->uBound(), 1);
  EXPECT_EQ(flags->a(0, -1), 0);
  EXPECT_EQ(flags->a(1, -1), 0);
}

// Element 0 is the square lock and element 1 the surface hooks. Each case is opened from a record,
// compared with the live flags, then saved again to see what is written back.
TEST_F(BoxRecord, TheFlagsListGivesTheSquareLockAndSurfaceHooksAndIsSavedWithTwoElements) {
  struct Case {
    std::vector<Integer> stored;  // empty with missing: no list at all
    bool missing;
    bool square;
    bool surface;
  };
  // A missing list and an empty one both read as two false flags, and {1} leaves the second flag
  // false. {5, -7} turns both on: a value other than zero counts as set, negative ones included.
  const std::vector<Case> cases = {
      {{}, true, false, false},     {{}, false, false, false}, {{1, 0}, false, true, false},
      {{0, 1}, false, false, true}, {{1}, false, true, false}, {{5, -7}, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.stored) + (c.missing ? " missing" : ""));
    Ref<ddStuff> bag = record();
    if (!c.missing) {
      auto list = make<ddArray>();
      for (Integer v : c.stored) list->append(v);
      bag->setAt("SAMEWIDTHANDHEIGHT", Variant(list));
    }
    Ref<trovBox> box = open(bag);
    EXPECT_EQ(box->sameWidthAndHeight, c.square);
    // isSquare has to agree with the flag for this style, and hasHooks two lines below is the
    // exact opposite of surfaceHook.
    EXPECT_EQ(box->isSquare(), c.square);
    EXPECT_EQ(box->surfaceHook, c.surface);
    EXPECT_EQ(box->hasHooks(), !c.surface);
    if (c.square) {
      EXPECT_DOUBLE_EQ(box->bounds->w(), box->bounds->h());
    }

    // Saving normalises the list whatever its first form: {1} comes back as 1, 0 and {5, -7} as 1,
    // 1, while the missing list comes back as 0, 0.
    Ref<ddArray> saved = savedRecord(box)->at("SAMEWIDTHANDHEIGHT").objectAs<ddArray>();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->uBound(), 1);
    EXPECT_EQ(saved->a(0, -1), c.square ? 1 : 0);
    EXPECT_EQ(saved->a(1, -1), c.surface ? 1 : 0);
  }
}

// Settings are changed directly on the live box, laid out once, and then compared with a second
// box made from the saved record.
TEST_F(BoxRecord, ASavedBoxReadsBackWithItsSettingsAndText) {
  Ref<trovBox> box = place(210, 130, "ellipse");
  write(box, "Water cycle", ev);
  // The points and names are changed in place rather than replaced, because the record holds these
  // very objects. Assigning a new object to the field would break that link.
  box->minWH->becomes(140, 60);
  box->textDisposition->text = "textLeft";
  box->modeAndScale->becomes(1, 120);
  box->sameWidthAndHeight = true;
  // Assigning the fields does not by itself bring the layout up to date, so it is recalculated
  // here before bounds and hooks serve as the reference for the box read back.
  box->recalcIntern();

  Ref<trovBox> again = reopen(box);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->boxStyleName->text, "ellipse");
  EXPECT_EQ(again->boxStyle.get(), globTopoStyle::getBoxStyle("ellipse").get());
  // Hooks are numbered from 1 and slot 0 is not one of them, so a size of 9 means the eight hooks
  // compared in the loop at the end.
  EXPECT_EQ(again->PRIVhooks.size(), 9u);
  EXPECT_EQ(again->textDisposition->text, "textLeft");
  expectPoint(again->loc, 210, 130);
  expectPoint(again->minWH, 140, 60);
  expectPoint(again->modeAndScale, 1, 120);
  EXPECT_TRUE(again->sameWidthAndHeight);
  EXPECT_FALSE(again->myEditor->createdAtLinkStuff);
  EXPECT_EQ(again->myEditor->src->peekAt(1, 20), "Water cycle");
  EXPECT_DOUBLE_EQ(again->bounds->x(), box->bounds->x());
  EXPECT_DOUBLE_EQ(again->bounds->w(), box->bounds->w());
  EXPECT_DOUBLE_EQ(again->bounds->h(), box->bounds->h());
  // Comparing the hooks one by one also catches a layout with the right size but hooks in another
  // order, which would move links to other places on the box.
  for (Integer n = 1; n <= 8; ++n) {
    EXPECT_DOUBLE_EQ(again->hooks(n)->x, box->hooks(n)->x);
    EXPECT_DOUBLE_EQ(again->hooks(n)->y, box->hooks(n)->y);
  }
}

// Tests two ways to get a box from a page: by class code on the live page, and by loading a whole
// saved page whose content includes one.
TEST_F(BoxRecord, TheDiagramPageMakesABoxForItsClassCodeAndReadsItBackWithThePage) {
  // The code is given in lower case although the box's own code is TBOX, so the factory must find
  // the class whichever case is used.
  Ref<qelObject> made = topo->newAnyObject(make<pClassID>("tbox"));
  Ref<trovBox> box = cast<trovBox>(made);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->boxStyleName->text, "rect");
  EXPECT_EQ(box->myView.lock().get(), static_cast<qelView*>(topo.get()));
  // This says only that the result is not a box; it does not tell what, if anything, the page
  // makes for that code.
  EXPECT_FALSE(cast<trovBox>(topo->newAnyObject(make<pClassID>("LINK"))));

  Ref<trovBox> placed = place(60, 40, "decision");
  topo->contentObjectInsert(placed, -1);
  write(placed, "Rain?", ev);
  // The depot is turned into a file and opened as a second store, so the page below is built from
  // saved data and shares no objects with the live one.
  Ref<ddDepot> reopened = storedValues::storeOf(storedValues::fileOf(doc->depot));
  ASSERT_TRUE(reopened);
  // The page is looked up by the number it has in the live document, which therefore has to
  // survive the save.
  Ref<ddID> pageID = reopened->toID(Variant(topo->privID->no));
  ASSERT_TRUE(pageID);
  Ref<trovTopoView> page = trovTopoView::create(pageID);
  // A last index of 0 means exactly one object. The box made by the factory above is thus not in
  // the page: making an object and inserting it are separate steps.
  ASSERT_EQ(page->content().objects()->uBound(), 0);
  Ref<trovBox> loaded = cast<trovBox>(page->content().objects()->spList[0]);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->boxStyleName->text, "decision");
  EXPECT_EQ(loaded->PRIVhooks.size(), 5u);
  EXPECT_EQ(loaded->myEditor->src->peekAt(1, 10), "Rain?");
  expectPoint(loaded->loc, 60, 40);
}

namespace {

class BoxHooks : public boxTest::Boxes {};

}  // namespace

// Two lookups with different answers for a bad number: hooks falls back to the centre, while
// autoHooks answers 0. Passing that 0 on to hooks gives the centre again.
TEST_F(BoxHooks, MissingHookNumbersAnswerTheCentreAndSidesOutsideOneToFourNoHook) {
  Ref<trovBox> box = place(100, 50);
  ASSERT_EQ(box->PRIVhooks.size(), 13u);
  EXPECT_FALSE(box->PRIVhooks[0]);
  // 0 meets the empty slot, 13 is the first number past the end, and -1 and 1000 lie well outside.
  // What comes back is loc itself and not a copy, so a caller that changes the point moves the
  // box's centre.
  for (Integer n : {0, 13, -1, 1000}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(box->hooks(n).get(), box->loc.get());
  }
  for (Integer n = 1; n <= 12; ++n) EXPECT_EQ(box->hooks(n).get(), box->PRIVhooks[size_t(n)].get());
  // Sides run clockwise from the top. The closest hook cases in the next test place hook 9 at the
  // top middle, 12 at the right, 10 at the bottom and 11 at the left.
  const std::vector<std::pair<Integer, Integer>> sides = {{0, 0},  {1, 9}, {2, 12}, {3, 10},
                                                          {4, 11}, {5, 0}, {-3, 0}};
  for (const auto& [side, hook] : sides) EXPECT_EQ(box->autoHooks(side), hook) << side;
}

TEST_F(BoxHooks, TheClosestHookTakesTheLowerNumberOnATie) {
  // A "rect" box 100 x 24 with its top left corner at (50, 38).
  Ref<trovBox> box = place(100, 50);
  // The cases below are worked out for these bounds. If the default size of a box changes, the
  // test stops here instead of failing on each point.
  ASSERT_DOUBLE_EQ(box->bounds->x(), 50);
  ASSERT_DOUBLE_EQ(box->bounds->y(), 38);
  struct Case {
    double x, y;
    Integer hook;
  };
  // (75, 30) is 8 above hook 1 at (75, 38). No distance is too great: (-500, 50) is 550 from hook
  // 11 in the middle of the left side, just nearer than hook 5 at (50, 44).
  const std::vector<Case> cases = {
      {75, 30, 1},    {130, 36, 2}, {151, 50, 12},
      {100, 70, 10},  {49, 57, 6},  {100, 50, 9},  // 9 and 10 are as far: the lower wins
      {100, 38, 9},   {50, 38, 5},                 // 1 is 25 away, 5 is 6 away
      {62.5, 38, 1},                               // 1 (75, 38) at 12.5 and 5 (50, 44) at about 13.9
      {-500, 50, 11},
  };
  for (const Case& c : cases) EXPECT_EQ(box->calcTheClosestHook(c.x, c.y), c.hook) << c.x << "," << c.y;

  // Hooks placed on the same point: the first of them.
  box->PRIVhooks[7]->becomes(box->PRIVhooks[3]);
  // Hooks 3 and 7 are now both at distance 0, so a later hook must be strictly nearer to replace
  // an earlier one.
  EXPECT_EQ(box->calcTheClosestHook(box->PRIVhooks[3]->x, box->PRIVhooks[3]->y), 3);
}

// The answer is one of the codes UB, DB, RB and LB, for the top, bottom, right and left side.
TEST_F(BoxHooks, TheNearestSideGoesTopThenBottomThenRightOnATie) {
  Ref<trovBox> box = place(100, 50);  // bounds (50, 38, 100, 24)
  struct Case {
    double x, y;
    const char* side;
  };
  // For (40, 28) the top line y = 38 and the left line x = 50 are both 10 away, and the top wins.
  // For (-40, 500) the left line is 90 away, the right 190, the bottom 438 and the top 462, though
  // the point is far below the box.
  const std::vector<Case> cases = {
      {100, 39, "UB"},  {100, 61, "DB"}, {149, 50, "RB"},
      {51, 50, "LB"},   {40, 28, "UB"},  // as far from the top as from the left
      {160, 72, "DB"},                   // as far from the bottom as from the right
      {100, 200, "RB"},                  // as far from the right as from the left, the others farther
      {100, 50, "UB"},                   // top and bottom 12 away, the sides 50
      {-40, 500, "LB"},                  // only the distance to each side's line counts
  };
  for (const Case& c : cases) EXPECT_EQ(box->whichBounds(c.x, c.y), c.side) << c.x << "," << c.y;
}

// The flag hides the hooks from the lookups but does not remove them. Note the two different
// answers for no hook: -1 from calcTheClosestHook and 0 from autoHooks.
TEST_F(BoxHooks, ABoxWithSurfaceHooksOffersNoHookThoughItsStylePlacesThem) {
  Ref<trovBox> box = place(100, 50);
  box->surfaceHook = true;
  box->recalcIntern();
  EXPECT_FALSE(box->hasHooks());
  EXPECT_EQ(box->calcTheClosestHook(75, 38), -1);
  for (Integer side = 1; side <= 4; ++side) EXPECT_EQ(box->autoHooks(side), 0);
  ASSERT_EQ(box->PRIVhooks.size(), 13u);
  // Hook 1 is still laid out, so code that reads PRIVhooks directly bypasses the flag and has to
  // ask hasHooks itself.
  expectPoint(box->PRIVhooks[1], 75, 38);
}

// Each setting gets a value other than the default before cloning, so that a field the copy forgot
// would show up as a default.
TEST_F(BoxHooks, ACopyKeepsTheTitleMarkFlagsSizesScalingStyleAndDispositionWithPartsOfItsOwn) {
  Ref<trovBox> box = place(120, 90, "flower");
  write(box, "Photosynthesis", ev);
  box->minWH->becomes(130, 70);
  box->modeAndScale->becomes(3, 50);
  box->textDisposition->text = "textTop";
  box->sameWidthAndHeight = true;
  box->surfaceHook = true;
  box->iWillBeTheTitle = true;
  box->dontQuestion = true;
  box->recalcIntern();

  Ref<trovBox> copy = cast<trovBox>(box->clone());
  ASSERT_TRUE(copy);
  // A fresh copy has no store record; it gets one when it is inserted in the page further down.
  EXPECT_FALSE(copy->stuff);
  EXPECT_TRUE(copy->iWillBeTheTitle);
  EXPECT_TRUE(copy->sameWidthAndHeight);
  EXPECT_TRUE(copy->surfaceHook);
  EXPECT_TRUE(copy->dontQuestion);
  // The style object is shared between box and copy, unlike the parts below, which must be
  // separate so that editing one box leaves the other alone.
  EXPECT_EQ(copy->boxStyle.get(), box->boxStyle.get());
  EXPECT_EQ(copy->boxStyleName->text, "flower");
  EXPECT_EQ(copy->textDisposition->text, "textTop");
  expectPoint(copy->minWH, 130, 70);
  expectPoint(copy->modeAndScale, 3, 50);
  expectPoint(copy->loc, 120, 90);
  EXPECT_NE(copy->myEditor.get(), box->myEditor.get());
  EXPECT_NE(copy->boxPic.get(), box->boxPic.get());
  EXPECT_NE(copy->minWH.get(), box->minWH.get());
  EXPECT_NE(copy->boxStyleName.get(), box->boxStyleName.get());
  // The copied text and picture must name the copy as their responder. Left pointing at the
  // original, they would answer to the wrong box.
  EXPECT_EQ(copy->myEditor->resp.lock().get(), static_cast<uiSprite*>(copy.get()));
  EXPECT_EQ(copy->boxPic->resp.lock().get(), static_cast<uiSprite*>(copy.get()));
  EXPECT_EQ(copy->myEditor->src->peekAt(1, 30), "Photosynthesis");
  EXPECT_EQ(copy->PRIVhooks.size(), 9u);
  EXPECT_DOUBLE_EQ(copy->bounds->w(), box->bounds->w());
  EXPECT_DOUBLE_EQ(copy->bounds->h(), box->bounds->h());
  for (Integer n = 1; n <= 8; ++n) {
    // The hooks are separate points at the same places, so laying out the copy again cannot shift
    // the original's hooks.
    EXPECT_NE(copy->hooks(n).get(), box->hooks(n).get());
    EXPECT_DOUBLE_EQ(copy->hooks(n)->x, box->hooks(n)->x);
  }

  // Inserted in the page, the copy stores what it copied; the title mark is not stored.
  topo->contentObjectInsert(copy, -1);
  ASSERT_TRUE(copy->stuff);
  EXPECT_EQ(copy->stuff->at("BOXSTYLENAME").objectAs<pPlainString>()->text, "flower");
  expectPoint(copy->stuff->at("MINWH").objectAs<pPoint>(), 130, 70);
  EXPECT_FALSE(copy->myEditor->createdAtLinkStuff);
  EXPECT_EQ(copy->myEditor->src->peekAt(1, 30), "Photosynthesis");
  Ref<trovBox> again = reopen(copy);
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->iWillBeTheTitle);
  // Unlike the title mark, these two flags survive, since they travel in the record's
  // SAMEWIDTHANDHEIGHT list.
  EXPECT_TRUE(again->sameWidthAndHeight);
  EXPECT_TRUE(again->surfaceHook);
}

// Each axis gets both edges and the centre. An ellipse reaches beyond its bounds and adds the two
// extremes of its outline, which makes five lines instead of three.
TEST_F(BoxHooks, SnapLinesAreTheBoundsAndCentrePlusTheEllipseOutline) {
  // Compares exactly, without tolerance, so the snap lines have to be the very whole numbers
  // listed.
  auto has = [](const std::vector<double>& lines, double v) {
    return std::find(lines.begin(), lines.end(), v) != lines.end();
  };
  Ref<trovBox> oval = place(200, 100, "ellipse");
  oval->minWH->becomes(100, 50);
  oval->recalcIntern();
  ASSERT_DOUBLE_EQ(oval->bounds->w(), 100);
  ASSERT_DOUBLE_EQ(oval->bounds->h(), 50);
  // The ellipse through the corners of a 100 x 50 rectangle is larger by the square root of 2:
  // 141.4 x 70.7, cut down and not rounded, hence 70 and not 71.
  EXPECT_EQ(oval->bigW, 141);
  EXPECT_EQ(oval->bigH, 70);
  auto grid = make<gridSystem>(5, false);
  oval->addSnapPoints(grid);
  // The outline lines come from whole halves of these sizes: 141 gives 70, so 200 - 70 = 130 and
  // 200 + 70 = 270; 70 gives 35, so 65 and 135.
  for (double x : {150.0, 250.0, 200.0, 130.0, 270.0}) EXPECT_TRUE(has(grid->gridX, x)) << x;
  for (double y : {75.0, 125.0, 100.0, 65.0, 135.0}) EXPECT_TRUE(has(grid->gridY, y)) << y;
  EXPECT_EQ(grid->gridX.size(), 5u);
  EXPECT_EQ(grid->gridY.size(), 5u);

  Ref<trovBox> rect = place(100, 50);
  auto plain = make<gridSystem>(5, false);
  rect->addSnapPoints(plain);
  // Comparing whole vectors also fixes the order, which is first edge, second edge, then centre,
  // and excludes extra lines.
  EXPECT_EQ(plain->gridX, (std::vector<double>{50, 150, 100}));
  EXPECT_EQ(plain->gridY, (std::vector<double>{38, 62, 50}));
}

TEST_F(BoxHooks, ABoxMovedAsAWholeIsLaidOutAgainOnlyByMoveTo) {
  Ref<trovBox> box = place(100, 50);
  // moveItem changes loc alone. The bounds keep their left edge at 50, so the distance from centre
  // to edge reads 300 - 50 = 250 until the next layout.
  box->moveItem(300, 200);
  expectPoint(box->loc, 300, 200);
  EXPECT_DOUBLE_EQ(box->bounds->x(), 50);
  EXPECT_DOUBLE_EQ(box->getDistLocBoundsX(), 250);
  // loc already holds this point, yet the box must still be laid out: a shortcut for an unchanged
  // position would leave the bounds behind. The new corner is 300 - 50 = 250 and 200 - 12 = 188.
  box->moveTo(300, 200);
  EXPECT_DOUBLE_EQ(box->bounds->x(), 250);
  EXPECT_DOUBLE_EQ(box->bounds->y(), 188);
  EXPECT_DOUBLE_EQ(box->getDistLocBoundsX(), 50);
  EXPECT_DOUBLE_EQ(box->getDistLocBoundsY(), 12);
  expectPoint(box->getCenter(), 300, 200);
  // getCenter hands out a new point the caller may change, whereas getBounds and
  // getMinimalDimensions below return the box's live objects.
  EXPECT_NE(box->getCenter().get(), box->loc.get());
  expectPoint(box->hooks(1), 275, 188);
  EXPECT_EQ(box->getBounds().get(), box->bounds.get());
  EXPECT_EQ(box->getMinimalDimensions().get(), box->realMinWH.get());
  // The resize frame is made only when asked for, then follows the new bounds.
  EXPECT_FALSE(box->theResizer);
  Ref<resizer> frame = box->resizeFrame();
  ASSERT_TRUE(frame);
  // A second request returns the same frame, so handles held by a caller stay the ones in use.
  EXPECT_EQ(box->resizeFrame(), frame);
  EXPECT_TRUE(frame->handlesArePositionned);
  // Top left handle: 8 units out from the corner on each axis, less half its size.
  EXPECT_DOUBLE_EQ(frame->defHandles[0]->loc->x, 250 - 8 - 4);
  EXPECT_DOUBLE_EQ(frame->defHandles[0]->loc->y, 188 - 8 - 4);
  // The frame is not asked for again: moveTo itself has to re-place the handles of an existing
  // frame. The box now starts at (350, 288), which puts handle 2, at the bottom right, at (454,
  // 316).
  box->moveTo(400, 300);
  EXPECT_DOUBLE_EQ(frame->defHandles[2]->loc->x, 350 + 100 + 8 - 4);
  EXPECT_DOUBLE_EQ(frame->defHandles[2]->loc->y, 288 + 24 + 8 - 4);
}

namespace {

// The markers' blue, whatever the smoothing of their one-pixel rings left of it.
bool boxLookBluish(Color c) {
  // Blue must lead both other channels by more than 40. White, black and greys have equal channels
  // and cannot pass, while a ring pixel blended with its background still can.
  return c.Blue() > c.Red() + 40 && c.Blue() > c.Green() + 40;
}

class BoxLook : public boxTest::Boxes {
 protected:
  // A picture of a few colour bands, as a pupil's photo would have.
  static Ref<Picture> bands(Integer w, Integer h) {
    Ref<Picture> pic = Picture::create(w, h, 32);
    Ref<Graphics> g = pic->Graphics();
    const Color colours[] = {Color(0x3366CC), Color(0x66AA33), Color(0xDD8822)};
    for (Integer i = 0; i < 3; ++i) {
      g->setForeColor(colours[i]);
      // The extra row closes the gaps left by whole division. With h = 40 the bands start at 0, 13
      // and 26 and are 14 high, so the last ends exactly at 40 and each later band covers the
      // spare row of the one before.
      g->FillRect(0, i * h / 3, w, h / 3 + 1);
    }
    return pic;
  }
};

}  // namespace

// Draws the same boxes at two zooms into a view and a finder picture, then reads single pixels of
// both: the view for looks, the finder for what a click would hit.
TEST_F(BoxLook, EveryShapeWithItsTextAPictureBoxAndTheArrowHeadsAtZoomOneAndTwo) {
  const std::vector<String> styles = {"rect",    "rounded", "underline", "decision",
                                      "ellipse", "flower",  "bulle"};
  std::vector<Ref<trovBox>> boxes;
  for (size_t i = 0; i < styles.size(); ++i) {
    // Four boxes to a row, 170 apart: i = 0 to 3 stand at x = 90, 260, 430 and 600 in the upper
    // row, i = 4 to 6 start the lower one. The eighth place, (600, 200), is left for the box with
    // the picture.
    const double x = 90 + 170 * double(i % 4);
    const double y = i < 4 ? 70 : 200;
    Ref<trovBox> box = place(x, y, styles[i]);
    write(box, styles[i] + " box\rsecond line", ev);
    boxes.push_back(box);
  }
  Ref<trovBox> pictured = place(600, 200);
  write(pictured, "With a picture", ev);
  pictured->boxPic->directInsertReplace(ev, bands(60, 40));
  boxes.push_back(pictured);
  // The ellipse shows its hook markers, as under a dragged link end sitting on hook 3.
  boxes[4]->flewedOver = true;
  // Index 4 is the ellipse in the styles list; reordering that list would put the markers on
  // another shape and break the ring counts at the end.
  boxes[4]->flewedFarIndex = 3;
  boxes[0]->isSelected = true;

  for (double zoom : {1.0, 2.0}) {
    SCOPED_TRACE(zoom);
    const Integer w = Integer(760 * zoom), h = Integer(290 * zoom);
    Ref<Picture> pic = Picture::create(w, h, 32);
    mathAndGraphics::fillWithColor(pic, Color(0xF4F1EA));
    Ref<Picture> findPic = Picture::create(w, h, 32);
    // Black stands for nothing found. The finder picture receives each part's activeColor as a
    // flat colour, which is why the tests below can compare exactly.
    mathAndGraphics::fillWithColor(findPic, Color(0x000000));
    Ref<bGContext> ctx = make<bGContext>();
    ctx->z = zoom;
    Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), ctx);
    Ref<bGraphics> finder = make<bGraphics>(findPic->Graphics(), ctx);
    for (const Ref<trovBox>& box : boxes) box->draw(ev, g, finder);

    // The three heads at the end of a line arriving from the left.
    const std::vector<String> heads = {"std", "rhombus", "circle"};
    for (size_t i = 0; i < heads.size(); ++i) {
      const double ex = 730, ey = 40 + 40 * double(i);
      auto line = make<bShape>();
      line->append(make<bPoint>(ex - 50, ey));
      line->append(make<bPoint>(ex, ey));
      line->adjustAsIs(1);
      g->setPen(1);
      g->setForeColor(Color(0x000000));
      g->drawShape(line);
      Ref<trovArrowStyle> head = globTopoStyle::getArrowStyle(heads[i]);
      ASSERT_TRUE(head) << heads[i];
      auto shape = make<bShape>();
      head->calcArrowShape(shape);
      shape->adjust(0);
      shape->moveTo(ex, ey);
      g->setForeColor(Color(0x000000));
      g->fillShape(shape);
    }
    testSupport::saveLook(pic, zoom == 1 ? "boxes_zoom1.png" : "boxes_zoom2.png");

    auto at = [&](double x, double y) {
      // Callers give diagram units; the point is scaled by the zoom and cut to a whole pixel, so
      // the same sample points serve both passes.
      return pic->Graphics()->Pixel(Integer(x * zoom), Integer(y * zoom));
    };
    auto found = [&](double x, double y) {
      return findPic->Graphics()->Pixel(Integer(x * zoom), Integer(y * zoom));
    };
    for (const Ref<trovBox>& box : boxes) {
      SCOPED_TRACE(box->boxStyleName->text);
      Ref<qelTextObjectPart> text = box->myEditor;
      // The text's frame finds the text part; a point inside the outline beside the text finds the box.
      EXPECT_EQ(found(text->topX + text->topW / 2, text->topY + text->topH / 2), text->activeColor(false));
      Ref<bRect> r = box->bounds;
      if (!sameText(box->boxStyleName->text, "underline")) {
        // The point is one unit left of the bounds at mid height, so the clickable outline of
        // these shapes has to reach beyond the bounds.
        EXPECT_EQ(found(r->x() - 1, box->loc->y), box->activeColor(false));
      }
      // Some ink of the text.
      Integer ink = 0;
      // Samples every half unit, which is each pixel once at zoom 2 but up to four times at zoom
      // 1. The limit of 20 therefore counts samples, and at zoom 1 about six inked pixels can
      // satisfy it.
      for (double x = text->topX; x < text->topX + text->topW; x += 0.5)
        for (double y = text->topY; y < text->topY + text->topH; y += 0.5)
          if (at(x, y) != Color(0xFFFFFF) && at(x, y) != Color(0xF4F1EA)) ++ink;
      EXPECT_GT(ink, 20);
    }
    // The picture stands above the text and finds its part.
    Ref<qelBitmapObjectPart> part = pictured->boxPic;
    // Two units below the top edge is still within the first band, which also shows that the
    // picture is not drawn upside down.
    EXPECT_EQ(at(part->topX + part->topW / 2, part->topY + 2), Color(0x3366CC));
    EXPECT_EQ(found(part->topX + part->topW / 2, part->topY + part->topH / 2), part->activeColor(false));
    EXPECT_LT(part->topY + part->topH, pictured->myEditor->topY);
    // A hook marker ring on each of the ellipse's hooks, and none on the other boxes.
    auto ringAround = [&](const Ref<bPoint>& p) {
      // The window is 17 x 17 pixels round the hook at both zooms, because the offsets are added
      // after scaling.
      Integer blue = 0;
      for (Integer dx = -8; dx <= 8; ++dx)
        for (Integer dy = -8; dy <= 8; ++dy)
          if (boxLookBluish(pic->Graphics()->Pixel(Integer(p->x * zoom) + dx, Integer(p->y * zoom) + dy)))
            ++blue;
      return blue;
    };
    for (Integer n = 1; n <= 8; ++n) EXPECT_GT(ringAround(boxes[4]->hooks(n)), 4) << n;
    // The rounded box has flewedOver unset, so not a single bluish pixel may appear round its
    // first hook.
    EXPECT_EQ(ringAround(boxes[1]->hooks(1)), 0);
  }
}

TEST_F(BoxLook, HookMarkersOnlyWhileSomethingHoversThatLetsTheHookBeChosen) {
  struct Case {
    bool flewedOver, flyAround, surface;
    Integer farMode;
    bool markers;
  };
  // The first row shows markers and the next four each change one condition that hides them:
  // nothing over the box, the box itself being carried, surface hooks, or mode 1. Mode -1 shows
  // them just as 0 does.
  const std::vector<Case> cases = {
      {true, false, false, 0, true}, {false, false, false, 0, false}, {true, true, false, 0, false},
      {true, false, true, 0, false}, {true, false, false, 1, false},  {true, false, false, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.flewedOver << c.flyAround << c.surface << c.farMode);
    Ref<trovBox> box = place(100, 50);
    box->flewedOver = c.flewedOver;
    box->flyAround = c.flyAround;
    box->surfaceHook = c.surface;
    box->flewedFarMode = c.farMode;
    Ref<Picture> pic = Picture::create(200, 100, 32);
    mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
    Ref<Picture> findPic = Picture::create(200, 100, 32);
    mathAndGraphics::fillWithColor(findPic, Color(0x000000));
    auto ctx = make<bGContext>();
    // drawHooks is called alone, without the outline and text, so a coloured pixel in either
    // picture can only come from the markers.
    box->drawHooks(ev, make<bGraphics>(pic->Graphics(), ctx), make<bGraphics>(findPic->Graphics(), ctx));
    Integer blue = 0, hit = 0;
    for (Integer x = 0; x < 200; ++x)
      for (Integer y = 0; y < 100; ++y) {
        if (boxLookBluish(pic->Graphics()->Pixel(x, y))) ++blue;
        if (findPic->Graphics()->Pixel(x, y) != Color(0x000000)) ++hit;
      }
    EXPECT_EQ(blue > 0, c.markers);
    // Markers are never clickable.
    EXPECT_EQ(hit, 0);
  }
}
