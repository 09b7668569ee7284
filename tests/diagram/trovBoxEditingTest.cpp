// Editing diagram boxes: the style keys and the links they re-place, picture scaling, the extracted bag,
// text changes and layout, resizing, the order of the editors, the picture chooser, and damaged records.

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <vector>

#include "diagram/trovBoxSupport.h"
#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/picFileUtils.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "graphics/bGraphics.h"
#include "platform/FolderItem.h"
#include "platform/Modal.h"
#include "platform/Picture.h"
#include "store/pBitmap.h"
#include "store/pPoint.h"
#include "study/document/globTROV.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

using boxTest::expectPoint;

namespace {

// Drives boxes on a diagram page through styling, layout, resizing, editing and reopening, and
// checks geometry, hooks, the stored record and the link requests. A box is placed on a fresh
// record, which also empties the page's list of requests, so what is counted afterwards comes from
// the steps of the test. The page records these requests without carrying them out, because
// placesLinks stays false here. A test that writes text before its own step has to empty the list
// again, since the text's report can add a request.
class BoxStyles : public boxTest::Boxes {
 protected:
  // The list alternates keys and values. A key that is left out leaves its setting alone.
  void apply(const Ref<trovBox>& box, std::initializer_list<Variant> pairs) {
    box->styleApply(ev, make<someParams>(pairs));
  }
  static Ref<Picture> boxEditingPicture(Integer w, Integer h) {
    Ref<Picture> pic = Picture::create(w, h, 32);
    mathAndGraphics::fillWithColor(pic, Color(0x55AA77));
    return pic;
  }
};

}  // namespace

TEST_F(BoxStyles, SurfaceHooksAloneKeepTheStyleAndTheLinksHooks) {
  Ref<trovBox> box = place(100, 50);
  // The lock is set directly and laid out first, so that a style bag without its key has something
  // to preserve.
  box->sameWidthAndHeight = true;
  box->recalcIntern();
  apply(box, {"surfaceHook", true});
  EXPECT_TRUE(box->surfaceHook);
  EXPECT_TRUE(box->sameWidthAndHeight);
  EXPECT_EQ(box->boxStyleName->text, "rect");
  // The style and its hooks are still there, but a box in surface mode answers that it has none.
  EXPECT_FALSE(box->hasHooks());
  ASSERT_EQ(topo->calls.size(), 1u);
  EXPECT_EQ(topo->calls[0].box, box.get());
  EXPECT_FALSE(topo->calls[0].relink);
}

TEST_F(BoxStyles, AStyleNameChangesTheHooksAndRelinksAndAnUnknownNameOnlyRelinks) {
  struct Case {
    Variant name;  // nil: no key
    const char* style;
    // Size of PRIVhooks, which is one more than the highest hook number: 13 for rect, whose hooks
    // run from 1 to 12.
    size_t hooks;
    bool relink;
  };
  // An empty name counts like a missing key: nothing changes and relink stays false. "nosuch" and
  // "straight" also end as "rect", but a name was given, so the links are asked to choose hooks
  // again.
  const std::vector<Case> cases = {
      {Variant("ellipse"), "ellipse", 9, true},
      {Variant("DECISION"), "DECISION", 5, true},
      {Variant(""), "rect", 13, false},
      {Variant(), "rect", 13, false},
      {Variant("nosuch"), "rect", 13, true},
      {Variant("straight"), "rect", 13, true},
      {Variant("underline"), "underline", 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.stringValue());
    Ref<trovBox> box = place(100, 50);
    write(box, "Text", ev);
    // Writing text stores a real width in lastW; without it the reset to -1 checked below would
    // prove nothing.
    ASSERT_NE(box->lastW, -1);
    topo->calls.clear();
    Ref<trovBoxStyle> before = box->boxStyle;
    auto bag = make<someParams>();
    if (!c.name.isNil()) bag->setValue("boxStyleName", c.name);
    box->styleApply(ev, bag);
    EXPECT_EQ(box->boxStyleName->text, c.style);
    EXPECT_EQ(box->PRIVhooks.size(), c.hooks);
    EXPECT_EQ(box->boxStyle.get(), globTopoStyle::getBoxStyle(c.style).get());
    // The cases that end on "rect" keep the same style object and are not held to the reset. After
    // a real change, -1 matches no text width, so the next report from the text cannot pass for an
    // unchanged size.
    if (box->boxStyle != before) {
      EXPECT_EQ(box->lastW, -1);
    }
    ASSERT_EQ(topo->calls.size(), 1u);
    EXPECT_EQ(topo->calls[0].relink, c.relink);
  }
}

TEST_F(BoxStyles, TheSquareLockAndTheDispositionApplyAsGiven) {
  Ref<trovBox> box = place(100, 50);
  apply(box, {"sameWidthAndHeight", true, "textDisposition", "textLeft"});
  EXPECT_TRUE(box->sameWidthAndHeight);
  EXPECT_DOUBLE_EQ(box->bounds->w(), box->bounds->h());
  EXPECT_EQ(box->textDisposition->text, "textLeft");
  apply(box, {"textDisposition", ""});
  EXPECT_EQ(box->textDisposition->text, "textLeft");
  // Taken unchecked; laid out as the text below the picture.
  apply(box, {"textDisposition", "sideways", "sameWidthAndHeight", false});
  EXPECT_EQ(box->textDisposition->text, "sideways");
  EXPECT_FALSE(box->sameWidthAndHeight);
  // Size under the unknown disposition. Applying textBottom next must leave both numbers as they
  // are, which ties the fallback to that layout.
  const double w = box->bounds->w(), h = box->bounds->h();
  apply(box, {"textDisposition", "textBottom"});
  EXPECT_DOUBLE_EQ(box->bounds->w(), w);
  EXPECT_DOUBLE_EQ(box->bounds->h(), h);
}

TEST_F(BoxStyles, ScalingKeysAreClampedToTheirMode) {
  struct Case {
    // The setting the box starts from; mode and value below are what must remain after the keys
    // are applied.
    double mode0, value0;
    std::vector<Variant> keys;
    double mode, value;
  };
  // The limits depend on the mode: 1000 is cut to 640 in mode 1, 5 is raised to 32 in mode 2, 900
  // is cut to 400 in mode 3 and 10 is raised to 256 in mode 4. The mode itself is held between 1
  // and 4. In the last case mode 0 becomes 1 first and 1e9 is then cut to 640, so the limit is
  // that of the new mode and not of the 4 the box had.
  const std::vector<Case> cases = {
      {4, 10000, {"scaleMode", 7}, 4, 0},  // value: the picture's current area, checked below
      {4, 10000, {"scaleValue", 10}, 4, 256},
      {1, 100, {"scaleValue", 1000}, 1, 640},
      {2, 100, {"scaleValue", 5}, 2, 32},
      {3, 100, {"scaleValue", 900}, 3, 400},
      {4, 10000, {"scaleMode", 0, "scaleValue", 1e9}, 1, 640},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode0 << " " << c.value0);
    Ref<trovBox> box = place(100, 50);
    box->boxPic->directInsertReplace(ev, boxEditingPicture(80, 40));
    // The box's setting and the picture part's scaling are set separately here, so both have to
    // receive the same pair before the layout.
    box->modeAndScale->becomes(c.mode0, c.value0);
    box->boxPic->automaticScaling(Integer(c.mode0), c.value0);
    box->recalcIntern();
    // Measured before the style is applied, since a mode given without a value must take over the
    // size the picture has at that moment.
    const double area = box->boxPic->getCurrentModeValue(4);
    box->styleApply(ev, make<someParams>(c.keys));
    EXPECT_DOUBLE_EQ(box->modeAndScale->x, c.mode);
    EXPECT_DOUBLE_EQ(box->modeAndScale->y, c.value == 0 ? area : c.value);
    EXPECT_EQ(box->boxPic->autoScaleMode, Integer(c.mode));
    // Box and record share one point object, so a change of scaling must alter that point and not
    // put another in its place.
    EXPECT_EQ(box->stuff->at("MODEANDSCALE").objectAs<pPoint>().get(), box->modeAndScale.get());
  }
  // The width mode at 640 gives the picture that width, and the box grows around it.
  Ref<trovBox> wide = place(100, 50);
  wide->boxPic->directInsertReplace(ev, boxEditingPicture(80, 40));
  apply(wide, {"scaleMode", 1, "scaleValue", 640});
  EXPECT_DOUBLE_EQ(wide->boxPic->topW, 640);
  // 640 plus 8 for the margins, the same 8 that separates a box of 200 from its text column of 192
  // in the resize test.
  EXPECT_DOUBLE_EQ(wide->bounds->w(), 648);
}

TEST_F(BoxStyles, TheExtractedBagHoldsTheBoxKeysTheObjectKeysAndTheTextKeys) {
  Ref<trovBox> box = place(100, 50, "bulle");
  box->surfaceHook = true;
  box->modeAndScale->becomes(2, 90);
  Ref<someParams> bag = box->styleExtract(ev, nullptr);
  ASSERT_TRUE(bag);
  EXPECT_EQ(bag->Value("boxStyleName").stringValue(), "bulle");
  EXPECT_EQ(bag->Value("textDisposition").stringValue(), "textBottom");
  EXPECT_EQ(bag->Value("scaleMode").integerValue(), 2);
  EXPECT_DOUBLE_EQ(bag->Value("scaleValue").doubleValue(), 90);
  EXPECT_FALSE(bag->Value("sameWidthAndHeight").booleanValue());
  EXPECT_TRUE(bag->Value("surfaceHook").booleanValue());
  for (const char* key : {"dontQuestion", "fillColor", "drawColor", "lineSize", "size", "font", "align"})
    EXPECT_TRUE(bag->HasKey(key)) << key;
  EXPECT_EQ(bag->Value("size").integerValue(), 12);

  // Into a given bag, replacing what it held; applied to another box it gives the same settings.
  auto given = make<someParams>(std::vector<Variant>{"boxStyleName", "rect", "other", 1});
  // The bag passed in is filled and returned itself. Keys the box does not know, such as "other",
  // survive.
  EXPECT_EQ(box->styleExtract(ev, given).get(), given.get());
  EXPECT_EQ(given->Value("boxStyleName").stringValue(), "bulle");
  EXPECT_EQ(given->Value("other").integerValue(), 1);
  Ref<trovBox> other = place(300, 50);
  other->styleApply(ev, bag);
  EXPECT_EQ(other->boxStyleName->text, "bulle");
  EXPECT_TRUE(other->surfaceHook);
  EXPECT_EQ(other->PRIVhooks.size(), 9u);
}

TEST_F(BoxStyles, TypingThatKeepsTheTextSizeCausesNoLayout) {
  Ref<trovBox> box = place(100, 50);
  write(box, "abc", ev);
  topo->calls.clear();
  // A box moved without layout shows whether the next report lays it out.
  box->moveItem(400, 300);
  box->internalChange(ev, Variant(Ref<Object>(box->myEditor)));
  // Centred on 100 and 100 wide, the box starts at x 50. moveItem shifts the centre but not the
  // bounds, so 50 means no layout took place, while a layout would give 400 - 50 = 350.
  EXPECT_DOUBLE_EQ(box->bounds->x(), 50);
  EXPECT_TRUE(topo->calls.empty());
  // Another cause than the box's parts is ignored.
  box->internalChange(ev, Variant("TEXT"));
  box->internalChange(ev, Variant());
  EXPECT_DOUBLE_EQ(box->bounds->x(), 50);
  // A text that grows lays the box out, and the links follow without choosing new hooks.
  write(box, "a much longer text that wraps over the lines of the box", ev);
  EXPECT_DOUBLE_EQ(box->bounds->x(), 350);
  EXPECT_GT(box->bounds->h(), 24);
  ASSERT_EQ(topo->calls.size(), 1u);
  EXPECT_FALSE(topo->calls[0].relink);
  EXPECT_EQ(box->lastW, toInteger(box->myEditor->topW));
  EXPECT_EQ(box->lastH, toInteger(box->myEditor->topH));
  // The picture part's reports always lay the box out.
  box->moveItem(100, 50);
  box->internalChange(ev, Variant(Ref<Object>(box->boxPic)));
  // The bounds still started at 350 before this report, so 50 shows a layout although the text has
  // kept its size.
  EXPECT_DOUBLE_EQ(box->bounds->x(), 50);
}

TEST_F(BoxStyles, AResizeBelowTheContentsKeepsTheTopLeftCornerAndStoresTheSmallestSize) {
  Ref<trovBox> box = place(100, 50);
  write(box, "Evaporation\rCondensation", ev);
  // The smallest height the contents allow at the present width. It has to exceed 24, the height
  // of a box with little text, for the resize to be limited by the text.
  const double minH = box->realMinWH->y;
  ASSERT_GT(minH, 24);
  topo->calls.clear();
  // Too low: exactly as high as the contents, from the rectangle's top.
  box->adjustDimensions(ev, make<bRect>(40, 30, 200, 3));
  expectPoint(box->minWH, 200, minH);
  expectPoint(box->stuff->at("MINWH").objectAs<pPoint>(), 200, minH);
  EXPECT_DOUBLE_EQ(box->bounds->x(), 40);
  EXPECT_DOUBLE_EQ(box->bounds->y(), 30);
  EXPECT_DOUBLE_EQ(box->bounds->w(), 200);
  EXPECT_DOUBLE_EQ(box->bounds->h(), minH);
  // The record stores the centre, not the corner: 40 + 200 / 2 = 140 across, and half the
  // corrected height below 30. Correcting the height without moving the centre would shift the top
  // edge.
  expectPoint(box->stuff->at("POSITION").objectAs<pPoint>(), 140, 30 + minH / 2);
  ASSERT_EQ(topo->calls.size(), 1u);
  EXPECT_FALSE(topo->calls[0].relink);
  // The text column follows the width.
  EXPECT_DOUBLE_EQ(box->myEditor->src->width, 192);

  // Too narrow: the margins and the text's minimum width.
  const double minW = box->realMinWH->x;
  EXPECT_DOUBLE_EQ(minW, 24);
  // Each dimension is limited on its own: the width 5 is raised to 24, while 300 is kept because
  // it still holds the text wrapped in the narrow column.
  box->adjustDimensions(ev, make<bRect>(20, 10, 5, 300));
  expectPoint(box->minWH, minW, 300);
  EXPECT_DOUBLE_EQ(box->bounds->x(), 20);
  EXPECT_DOUBLE_EQ(box->bounds->y(), 10);
  EXPECT_DOUBLE_EQ(box->bounds->w(), minW);
  EXPECT_DOUBLE_EQ(box->bounds->h(), 300);
}

TEST_F(BoxStyles, TheNextEditorGoesFromTheTextToThePictureEvenEmptyThenOut) {
  Ref<trovBox> box = place(100, 50);
  EXPECT_EQ(box->hasEditor().get(), static_cast<uiEditor*>(box->myEditor.get()));
  EXPECT_EQ(box->hasNextEditor(nullptr, false).get(), static_cast<uiEditor*>(box->myEditor.get()));
  // The picture must be missing here, or the next line would not show that an empty picture part
  // still gets its turn.
  ASSERT_FALSE(box->boxPic->picture());
  EXPECT_EQ(box->hasNextEditor(box->myEditor, false).get(), static_cast<uiEditor*>(box->boxPic.get()));
  EXPECT_FALSE(box->hasNextEditor(box->boxPic, false));
  Ref<trovBox> other = place(300, 50);
  // An editor belonging to another box has no successor in this one.
  EXPECT_FALSE(box->hasNextEditor(other->myEditor, true));
}

TEST_F(BoxStyles, ReturnInThePictureOpensTheChooserAndCancelChangesNothing) {
  auto dialogs = std::make_shared<ScriptedResponder>();
  Modal::setResponder(dialogs);
  Ref<trovBox> box = place(100, 50);
  const double h = box->bounds->h();

  // Return typed into the picture part being edited reaches the box as its command.
  box->boxPic->inEdition = true;
  // Answers are queued before the dialog opens; a null file stands for Cancel.
  dialogs->files.push_back(nullptr);
  box->boxPic->keyDown(ev, String(1, char(13)));
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].kind, "openFile");
  EXPECT_FALSE(box->boxPic->picture());
  EXPECT_DOUBLE_EQ(box->bounds->h(), h);

  // Another sender asks nothing.
  box->action(ev, box->myEditor, Variant("ENTER"));
  EXPECT_EQ(dialogs->asked.size(), 1u);

  // A chosen PNG takes the picture's place, as an edit that can be undone, and the box grows around it.
  const String path = testSupport::makeTempFolder("boxpic") + "/leaf.png";
  {
    const String bytes = picFileUtils::picture2strpng(boxEditingPicture(50, 50), -999);
    // The stream closes at the end of this block, so the whole PNG is on disk before the box reads
    // it.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
  }
  dialogs->files.push_back(make<FolderItem>(path));
  box->action(ev, box->boxPic, Variant("ENTER"));
  EXPECT_EQ(dialogs->asked.size(), 2u);
  ASSERT_TRUE(box->boxPic->picture());
  EXPECT_EQ(box->boxPic->picture()->Width(), 50);
  EXPECT_EQ(box->stuff->at("IMAGE").objectAs<pBitmap>()->pic.get(), box->boxPic->picture().get());
  // The growth exceeds 90 although the picture is only 50 high, so the box is laid out around the
  // scaled picture and not its own pixels.
  EXPECT_GT(box->bounds->h(), h + 90);
  EXPECT_FALSE(undoText().empty());
  // The responder is shared by the whole program, so an empty one replaces this test's script.
  Modal::setResponder(std::make_shared<ScriptedResponder>());
}

TEST_F(BoxStyles, DamagedRecordsOpenDrawAndSaveWithoutHarm) {
  struct Case {
    const char* what;
    // Puts one kind of damage into a fresh record before a box is bound to it.
    std::function<void(const Ref<ddStuff>&)> fill;
  };
  const double huge = 1e300;
  const std::vector<Case> cases = {
      {"unknown style",
       [](const Ref<ddStuff>& r) { r->setAt("BOXSTYLENAME", Variant(make<pPlainString>("NoSuch"))); }},
      {"sideways",
       [](const Ref<ddStuff>& r) { r->setAt("TEXTDISPOSITION", Variant(make<pPlainString>("sideways"))); }},
      {"huge size", [huge](const Ref<ddStuff>& r) { r->setAt("MINWH", Variant(make<pPoint>(huge, -5))); }},
      {"nan size",
       [](const Ref<ddStuff>& r) {
         r->setAt("MINWH", Variant(make<pPoint>(std::numeric_limits<double>::quiet_NaN(), 1e-300)));
       }},
      {"bad scaling", [](const Ref<ddStuff>& r) { r->setAt("MODEANDSCALE", Variant(make<pPoint>(99, -1))); }},
      {"huge scaling",
       [huge](const Ref<ddStuff>& r) { r->setAt("MODEANDSCALE", Variant(make<pPoint>(-huge, huge))); }},
      {"one flag",
       [](const Ref<ddStuff>& r) {
         auto list = make<ddArray>();
         list->append(1);
         r->setAt("SAMEWIDTHANDHEIGHT", Variant(list));
       }},
      {"wrong kinds",
       [](const Ref<ddStuff>& r) {
         // Values of another type than the box stores under these keys: a string for a point, a
         // number for a point, a point for a name, a name for the list of flags.
         r->setAt("POSITION", Variant("here"));
         r->setAt("MINWH", Variant(12));
         r->setAt("BOXSTYLENAME", Variant(make<pPoint>(1, 2)));
         r->setAt("SAMEWIDTHANDHEIGHT", Variant(make<pPlainString>("x")));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<ddStuff> bag = record();
    c.fill(bag);
    Ref<trovBox> box = open(bag);
    topo->contentObjectInsert(box, -1);
    // The picture and the text make the box lay itself out with the damaged settings, so the
    // limits below apply to computed sizes and not only to values read.
    box->boxPic->directInsertReplace(ev, boxEditingPicture(30, 30));
    write(box, "Still here", ev);
    // Every box lays out and hooks as some shape, and stays of a drawable size.
    EXPECT_TRUE(box->boxStyle);
    // Either is enough, because a box in surface mode reports no hooks.
    EXPECT_TRUE(box->hasHooks() || box->surfaceHook);
    EXPECT_GT(box->bounds->w(), 0);
    EXPECT_LE(box->bounds->w(), 100000);
    EXPECT_LE(box->bounds->h(), 100000);
    EXPECT_GE(box->modeAndScale->x, 1);
    EXPECT_LE(box->modeAndScale->x, 4);
    EXPECT_LT(box->boxPic->topW, 1000);
    Ref<Picture> pic = Picture::create(200, 120, 32);
    Ref<Picture> findPic = Picture::create(200, 120, 32);
    auto ctx = make<bGContext>();
    box->flewedOver = true;
    // No pixels are compared; drawing only has to finish with the sizes that came out of the
    // record.
    box->draw(ev, make<bGraphics>(pic->Graphics(), ctx), make<bGraphics>(findPic->Graphics(), ctx));
    Ref<trovBox> again = reopen(box);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->myEditor->src->peekAt(1, 20), "Still here");
  }
  // The unknown name is laid out as "rect" and kept as it was written.
  Ref<ddStuff> bag = record();
  bag->setAt("BOXSTYLENAME", Variant(make<pPlainString>("NoSuch")));
  Ref<trovBox> box = open(bag);
  topo->contentObjectInsert(box, -1);
  EXPECT_EQ(box->boxStyle.get(), globTopoStyle::getBoxStyle("rect").get());
  EXPECT_EQ(box->PRIVhooks.size(), 13u);
  EXPECT_EQ(box->autoHooks(1), 9);
  // Opening a record does not rewrite a name it cannot find, whereas styleApply replaces such a
  // name with "rect".
  EXPECT_EQ(savedRecord(box)->at("BOXSTYLENAME").objectAs<pPlainString>()->text, "NoSuch");
}

TEST_F(BoxStyles, UnderlineKeepsThreeHooksAndRectGivesTwelveAgain) {
  Ref<trovBox> box = place(100, 50);
  apply(box, {"boxStyleName", "underline"});
  ASSERT_EQ(box->PRIVhooks.size(), 4u);
  // The box is 100 by 24 around (100, 50), so its bottom edge lies at 50 + 12 = 62 and the three
  // hooks sit at its left end, middle and right end.
  expectPoint(box->hooks(1), 50, 62);
  expectPoint(box->hooks(2), 100, 62);
  expectPoint(box->hooks(3), 150, 62);
  // A number past the last hook gives the box's own centre point, so a link that still holds an
  // old number gets a position.
  EXPECT_EQ(box->hooks(4).get(), box->loc.get());
  apply(box, {"boxStyleName", "rect"});
  ASSERT_EQ(box->PRIVhooks.size(), 13u);
  expectPoint(box->hooks(12), 150, 50);
}

TEST_F(BoxStyles, TwoEllipseBoxesLaidOutInTurnKeepHooksOnTheirOwnEllipse) {
  Ref<trovBox> first = place(100, 100, "ellipse");
  first->minWH->becomes(100, 50);
  Ref<trovBox> second = place(400, 300, "ellipse");
  second->minWH->becomes(200, 80);
  // Both boxes use the same ellipse style object. Laying out the second after the first would
  // expose any frame that the style remembered from its last box.
  first->recalcIntern();
  second->recalcIntern();
  // Hooks placed again without a layout in between still come from the box's own frame.
  first->recalcHooks();
  for (const Ref<trovBox>& box : {first, second}) {
    const Ref<bRect> r = box->bounds;
    const double cx = r->x() + r->w() / 2, cy = r->y() + r->h() / 2;
    expectPoint(box->hooks(1), r->x(), r->y());
    expectPoint(box->hooks(5), r->x() + r->w(), r->y() + r->h());
    // The ellipse runs through the corners of the frame, so its half axes are w / 2 and h / 2
    // times the root of 2, which is w / √2 and h / √2. For the first box, 100 wide around 100,
    // hook 4 lies at about 170.71, outside the frame.
    EXPECT_NEAR(box->hooks(4)->x, cx + r->w() / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(box->hooks(6)->y, cy + r->h() / std::sqrt(2.0), 1e-9);
  }
  EXPECT_DOUBLE_EQ(first->bounds->w(), 100);
  EXPECT_DOUBLE_EQ(second->bounds->w(), 200);
}

TEST_F(BoxStyles, ThePageAppliesAStyleToTheSelectedBoxAsOneChangeThatUndoes) {
  Ref<trovBox> box = place(100, 50);
  topo->contentObjectInsert(box, -1);
  write(box, "Cloud", ev);
  // The page's selection list and the box's own flag are set separately, so the test sets both.
  topo->content().selection->add(box);
  box->setSelected(true);
  topo->styleApply(ev,
                   make<someParams>(std::vector<Variant>{"boxStyleName", "ellipse", "surfaceHook", true}));
  EXPECT_EQ(box->boxStyleName->text, "ellipse");
  EXPECT_TRUE(box->surfaceHook);
  EXPECT_FALSE(undoText().empty());
  // A single undo has to take back both keys, and also rebuild the twelve hooks of "rect" instead
  // of only restoring the name.
  undo();
  EXPECT_EQ(box->boxStyleName->text, "rect");
  EXPECT_FALSE(box->surfaceHook);
  EXPECT_EQ(box->PRIVhooks.size(), 13u);
  EXPECT_TRUE(box->hasHooks());
}

TEST_F(BoxStyles, WhileItsTextIsEditedTheTextKeysAreLeftToTheEditor) {
  Ref<trovBox> box = place(100, 50);
  topo->contentObjectInsert(box, -1);
  write(box, "Cloud", ev);
  canvas->activateEditor(ev, box->myEditor, false);
  // The rest depends on this state: without a text in edition the box would supply and apply the
  // text keys itself.
  ASSERT_TRUE(globTROV::isRealEditorInEdition(ev));
  Ref<someParams> bag = box->styleExtract(ev, nullptr);
  EXPECT_FALSE(bag->HasKey("size"));
  EXPECT_TRUE(bag->HasKey("boxStyleName"));
  EXPECT_TRUE(bag->HasKey("dontQuestion"));
  const Ref<someParams> before = box->myEditor->src->styleExtract(1, nullptr);
  // 30 differs from the size the text has, so a text key that slipped through would show, while
  // the box key in the same bag must still take effect.
  box->styleApply(ev, make<someParams>(std::vector<Variant>{"size", 30, "textDisposition", "textTop"}));
  EXPECT_EQ(box->textDisposition->text, "textTop");
  EXPECT_EQ(box->myEditor->src->styleExtract(1, nullptr)->Value("size").integerValue(),
            before->Value("size").integerValue());
  // Ends the edition so that no editor is active when the page is taken down.
  canvas->activateEditor(ev, nullptr, false);
}
