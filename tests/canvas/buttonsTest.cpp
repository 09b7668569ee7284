// Interface pictures, buttons, tool buttons, big, radio, check and letter buttons, click catchers and
// tools, on a real canvas.
#include <gtest/gtest.h>

#include "buttonSupport.h"
#include "canvas/btnFantom.h"
#include "canvas/btnHandOverToTool.h"
#include "canvas/btnJumbo.h"
#include "canvas/btnLiCircle.h"
#include "canvas/btnRadioCheck.h"
#include "canvas/btnTool.h"
#include "canvas/theTools.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiTool.h"
#include "foundation/traceCapture.h"
#include "graphics/textMetrics.h"
#include "platform/Beep.h"
#include "support/uiDriver.h"

using namespace canvasTest;
using testSupport::ManualClock;
using testSupport::Restore;

namespace {
// A sprite that shows one placed picture, clickable through itself.
class PictureHolder : public uiSprite {
 public:
  // Has to be set before the stage is built, because WidgetStage draws at once and draw uses it
  // unchecked.
  Ref<uiBitmap> picture;
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override {
    // Passes the holder as the sprite to be hit, so a lookup in the finder answers the holder and
    // not the picture.
    picture->draw(ev, view, finder, selfRef(this));
  }
};

// The tool registry as the program starts, for the test's life.
struct FreshTools {
  // Slot 0 holds a null tool that stands for "no tool", so the first registered tool gets index 1.
  // The key list starts with one empty entry to stay parallel to the tool list.
  Restore<std::vector<Ref<uiSprite>>> list{theTools::toolList, {nullptr}};
  Restore<std::vector<String>> keys{theTools::toolAccel, {String()}};
  Restore<Integer> current{theTools::currentTool, 0};
  Restore<Integer> backup{theTools::tempBackup, 0};
};
}  // namespace

TEST(uiBitmap, IsPlacedByItsCentreOrItsRegistrationPoint) {
  PictureLibrary lib;
  lib.add("odd", 21, 11);
  // The picture is 21 by 11, so its corner lies at 100 - 10.5 and 50 - 5.5, which come out as 89
  // and 44.
  auto b = make<uiBitmap>("odd", make<bPoint>(100, 50), 0);
  EXPECT_EQ(b->left(), 89);
  EXPECT_EQ(b->top(), 44);
  EXPECT_EQ(b->width(), 21);
  EXPECT_EQ(b->height(), 11);
  // With a registration point, that point of the picture lands on the location instead of the
  // centre: 100 - 3 = 97 and 50 - 4 = 46. The field is written directly, so recalc has to follow
  // for the corner to change.
  b->regPoint = make<bPoint>(3, 4);
  b->recalc();
  EXPECT_EQ(b->left(), 97);
  EXPECT_EQ(b->top(), 46);
  b->moveBy(3, -2);
  EXPECT_EQ(b->left(), 100);
  EXPECT_EQ(b->top(), 44);
  EXPECT_EQ(b->loc()->xi(), 103);
  EXPECT_EQ(b->loc()->yi(), 48);
  // The caller's point is copied, the location object is kept and moved in place.
  auto where = make<bPoint>(10, 10);
  auto c = make<uiBitmap>("odd", where, 0);
  Ref<bPoint> kept = c->loc();
  c->moveTo(40, 30);
  EXPECT_EQ(kept->xi(), 40);
  EXPECT_EQ(where->xi(), 10);
  c->setForceHeight(5);
  EXPECT_EQ(c->height(), 5);
  // The forced height does not shift the picture: the top is still worked out from its own 11
  // rows, 30 - 5.5 giving 24, where 5 rows would have given 27.
  EXPECT_EQ(c->top(), 24);

  auto missing = make<uiBitmap>("nothing", where, 0);
  EXPECT_EQ(missing->pic, nullptr);
  EXPECT_EQ(missing->width(), 0);
  // Without a picture the forced height is ignored and the size stays 0.
  missing->setForceHeight(7);
  EXPECT_EQ(missing->height(), 0);
}

TEST(uiBitmap, FadedCopyAndFinderArea) {
  PictureLibrary lib;
  lib.add("square", 24, 24, Color(0x204080));
  auto source = make<uiBitmap>("square", nullptr, 0);
  // A fade of 0 shares the source's picture object. Any change to that picture would show in both.
  auto same = make<uiBitmap>(source, nullptr, 0, 0);
  EXPECT_EQ(same->pic.get(), source->pic.get());
  // A real fade makes a picture of its own, so the source keeps its look. The name records the
  // number as it was passed.
  auto faded = make<uiBitmap>(source, nullptr, 0, 179);
  ASSERT_TRUE(faded->pic);
  EXPECT_NE(faded->pic.get(), source->pic.get());
  EXPECT_EQ(faded->debugRememberName, "square SHADED(179%)");
  EXPECT_GT(faded->pic->Mask()->Graphics()->Pixel(5, 5).Red(), 150);

  auto holder = make<PictureHolder>();
  holder->picture = make<uiBitmap>("square", make<bPoint>(60, 60), 2);
  WidgetStage s({holder});
  // The picture covers 48..71; the finder area is 2 pixels in from each side.
  EXPECT_EQ(s.canvas->locateInFinder(50, 50), holder);
  EXPECT_EQ(s.canvas->locateInFinder(69, 69), holder);
  // Columns 49 and 70 belong to the picture but lie outside the finder area, which runs from 50 to
  // 69 after the inset of 2 given to the constructor.
  EXPECT_EQ(s.canvas->locateInFinder(49, 60), nullptr);
  EXPECT_EQ(s.canvas->locateInFinder(70, 60), nullptr);
  EXPECT_EQ(s.viewPixel(48, 48), Color(0x204080));
}

TEST(uiButton, AClickReportsItsCommandAndTogglesBeforeTheReport) {
  PictureLibrary lib;
  // One colour for each combination of state and highlight, so a single pixel tells which picture
  // was drawn: grey and red for off, green and blue for on, the second of each pair while pressed.
  lib.add("btn face 0", 20, 20);
  lib.add("hi face 0", 20, 20, Color(0xFF0000));
  lib.add("btn face 1", 20, 20, Color(0x00FF00));
  lib.add("hi face 1", 20, 20, Color(0x0000FF));
  auto resp = make<Responder>();
  auto button = make<btnSprite>(resp, "face", true, nullptr, 0);
  button->doThisPlease = "GO";
  button->moveTo(50, 50);
  WidgetStage s({button});

  s.canvas->deliverMouseDown(50, 50);
  EXPECT_TRUE(button->pressed);
  s.redraw();
  EXPECT_EQ(s.viewPixel(50, 50), Color(0xFF0000));
  s.canvas->deliverMouseUp(50, 50);
  ASSERT_EQ(resp->calls.size(), 1u);
  EXPECT_EQ(resp->calls[0].sender, button);
  EXPECT_EQ(resp->calls[0].command, Variant("GO"));
  // The responder noted the state at the moment of the call. A 1 here proves that the button had
  // toggled before it reported.
  EXPECT_EQ(resp->calls[0].senderState, 1);
  s.redraw();
  EXPECT_EQ(s.viewPixel(50, 50), Color(0x00FF00));
  s.click(50, 50);
  EXPECT_EQ(button->state, 0);
  // State 2 set by the owner counts as on.
  button->state = 2;
  s.click(50, 50);
  EXPECT_EQ(button->state, 0);
  // Three reports so far: the first press and release, and the two clicks after it.
  EXPECT_EQ(resp->calls.size(), 3u);

  // Released elsewhere: no report and the pointer is known to be away.
  s.redraw();
  s.canvas->deliverMouseDown(50, 50);
  s.canvas->deliverMouseMove(150, 120);
  EXPECT_EQ(button->mOver, 0);
  s.canvas->deliverMouseUp(150, 120);
  EXPECT_EQ(resp->calls.size(), 3u);
  EXPECT_FALSE(button->pressed);
  EXPECT_EQ(button->mOver, 0);

  // Out and back in before the release reports it.
  s.redraw();
  s.canvas->deliverMouseDown(50, 50);
  s.canvas->deliverMouseMove(150, 120);
  s.canvas->deliverMouseMove(52, 52);
  EXPECT_EQ(button->mOver, 1);
  s.canvas->deliverMouseUp(52, 52);
  EXPECT_EQ(resp->calls.size(), 4u);

  button->inactif = true;
  s.redraw();
  // An inactive button is left out of the finder when drawn, so the click finds nothing to deliver
  // to.
  EXPECT_FALSE(s.click(50, 50));
  EXPECT_EQ(resp->calls.size(), 4u);
}

TEST(btnSprite, SizesFromTheFirstPictureThereIs) {
  PictureLibrary lib;
  // With no picture at all under the name, the width falls back to 20.
  EXPECT_EQ(make<btnSprite>(nullptr, "none", true, nullptr, 0)->width, 20);
  // Only the highlighted picture of state 0 exists, and the size is taken from it. The deltas are
  // the halves, 15 and 7.
  lib.add("hi only 0", 30, 14);
  auto b = make<btnSprite>(nullptr, "only", false, make<bPoint>(40, 30), 0);
  EXPECT_EQ(b->width, 30);
  EXPECT_EQ(b->height, 14);
  EXPECT_EQ(b->delta(0), 15);
  EXPECT_EQ(b->delta(1), 7);
  EXPECT_EQ(b->loc->xi(), 0);
  // The point given to the constructor places the pictures, 40 - 15 = 25, while the button's own
  // loc stays at 0. The indices of btn are the state first and then the highlight.
  EXPECT_EQ(b->btn[0][1]->left(), 25);
  EXPECT_EQ(b->btn[1][0], nullptr);
  lib.add("btn odd 0", 21, 20);
  EXPECT_EQ(make<btnSprite>(nullptr, "odd", false, nullptr, 0)->delta(0), 10);
}

TEST(btnTool, CommandFromTheIconNameAndFadedIcon) {
  PictureLibrary lib;
  lib.add("ico PAGEVIEW index", 16, 16);
  struct Case {
    String icon, command;
  };
  // The command is the second word of the icon's name, and a name of one word gives none. It comes
  // from the name alone: there is no picture for "ico UNDO" in this library, yet the command is
  // there.
  for (const Case& c :
       std::vector<Case>{{"ico PAGEVIEW index", "PAGEVIEW"}, {"ico UNDO", "UNDO"}, {"single", ""}}) {
    auto b = make<btnTool>(nullptr, "tool", c.icon, true, false, nullptr);
    EXPECT_EQ(b->doThisPlease, c.command) << c.icon;
    EXPECT_EQ(b->kind, c.icon);
    EXPECT_TRUE(b->normalyHidden);
    EXPECT_TRUE(b->fastResponse);
    EXPECT_EQ(b->toolRepresented, -1);
    EXPECT_FALSE(b->dontShow);
  }
  auto b = make<btnTool>(nullptr, "tool", "ico PAGEVIEW index", false, false, nullptr);
  ASSERT_TRUE(b->icon[1]);
  EXPECT_NE(b->icon[1]->pic, nullptr);
  // With the sixth argument true, no faded icon is made, so icon[1] may be null and has to be
  // checked before use.
  EXPECT_EQ(make<btnTool>(nullptr, "tool", "ico PAGEVIEW index", false, true, nullptr)->icon[1], nullptr);
}

TEST(btnTool, AQuickReleaseOutsideCountsAndASlowOneBeeps) {
  PictureLibrary lib;
  lib.add("btn tool 0", 24, 24);
  lib.add("hi tool 0", 24, 24);
  lib.add("ico UNDO", 16, 16, Color(0x112233));
  auto resp = make<Responder>();
  auto button = make<btnTool>(resp, "tool", "ico UNDO", false, false, nullptr);
  button->moveTo(50, 50);
  WidgetStage s({button});
  // The clock counts in microseconds, so the start is ten seconds and the cases' seconds are
  // multiplied by a million.
  ManualClock clock(10'000'000);
  struct Case {
    double seconds;
    bool reported;
  };
  double start = 10'000'000;
  Integer away = 130;
  // A release outside the button still counts when it follows the press quickly, which forgives a
  // slip of the hand. The limit lies between the 0.35 seconds that are reported and the 0.5 that
  // beep.
  for (const Case& c : std::vector<Case>{{0.35, true}, {0.5, false}}) {
    // Each press far from the last one: no double click.
    start += 10'000'000;
    away += 10;
    clock.set(start);
    resp->calls.clear();
    Beep::resetCount();
    s.redraw();
    ASSERT_TRUE(s.canvas->deliverMouseDown(50, 50));
    // While pressed, the icon sits one pixel lower. It goes back up as soon as the pointer leaves,
    // before the release.
    EXPECT_EQ(button->icon[0]->loc()->yi(), 51);
    s.canvas->deliverMouseMove(away, 120);
    EXPECT_EQ(button->icon[0]->loc()->yi(), 50);
    clock.set(start + c.seconds * 1'000'000);
    s.canvas->deliverMouseUp(away, 120);
    EXPECT_EQ(resp->calls.size(), c.reported ? 1u : 0u) << c.seconds;
    EXPECT_EQ(Beep::count(), c.reported ? 0 : 1) << c.seconds;
    EXPECT_EQ(button->mOver, 0);
    EXPECT_EQ(button->icon[0]->loc()->yi(), 50);
    // The release is over the button for the report only.
    EXPECT_EQ(s.canvas->eventOver->sp, nullptr);
  }
  // Released over the button after any time: reported without a beep.
  Beep::resetCount();
  resp->calls.clear();
  s.redraw();
  // The press is ten seconds after the last one and is held for twenty, far beyond the limit for a
  // release outside. Over the button the time does not matter.
  clock.set(start + 10'000'000);
  s.canvas->deliverMouseDown(50, 50);
  clock.set(start + 30'000'000);
  s.canvas->deliverMouseUp(50, 50);
  EXPECT_EQ(resp->calls.size(), 1u);
  EXPECT_EQ(Beep::count(), 0);
}

TEST(btnTool, BehindADialogItDrawsFadedAndCannotBeHit) {
  PictureLibrary lib;
  lib.add("btn tool 0", 24, 24, Color(0x808080));
  lib.add("ico PRINT2", 16, 16, Color(0x000000));
  auto button = make<btnTool>(make<Responder>(), "tool", "ico PRINT2", false, false, nullptr);
  button->moveTo(50, 50);
  WidgetStage s({button});
  EXPECT_EQ(s.canvas->locateInFinder(50, 50), button);
  EXPECT_EQ(s.viewPixel(50, 50), Color(0x000000));
  auto dialog = make<Box>("dialog", &s.log, 150, 100, 20, 20);
  s.canvas->showDialog(dialog);
  // The sprites enter the finder while they are drawn, so a change such as an open dialog shows in
  // the hit test only after a redraw. The same holds for the flags set below.
  s.redraw();
  EXPECT_EQ(s.canvas->locateInFinder(50, 50), nullptr);
  EXPECT_NE(s.viewPixel(50, 50), Color(0x000000));
  // A button that belongs to the dialog sets this flag to stay clickable while the dialog is open.
  button->iWorkForADialog = true;
  s.redraw();
  EXPECT_EQ(s.canvas->locateInFinder(50, 50), button);
  button->iWorkForADialog = false;
  s.canvas->showDialog(nullptr);
  s.redraw();
  EXPECT_EQ(s.viewPixel(50, 50), Color(0x000000));
  EXPECT_EQ(s.canvas->locateInFinder(50, 50), button);
  // A hidden button leaves the finder as well as the view.
  button->dontShow = true;
  s.redraw();
  EXPECT_EQ(s.canvas->locateInFinder(50, 50), nullptr);
}

TEST(btnTool, AToolButtonFollowsTheRegistryAndParksTheToolWhilePressed) {
  FreshTools tools;
  PictureLibrary lib;
  lib.add("btn tool 0", 24, 24);
  lib.add("btn tool 1", 24, 24);
  auto select = make<uiTool>(), text = make<uiTool>();
  // Slot 0 is taken by "no tool", so select gets index 1 and text index 2. The toolRepresented
  // values below must match this order of registration.
  theTools::registerTool(select, "01s");
  theTools::registerTool(text, "2t");
  theTools::theToolSelecting = select;
  theTools::theToolEditing = text;

  // The shared tool changer: a click chooses the button's tool.
  class Changer : public uiSprite {
   public:
    Integer indexWhilePressed = -1;
    void action(const Ref<uiEvent>&, const Ref<uiSprite>& sender, const Variant&) override {
      theTools::setUnsetTool(cast<btnTool>(sender)->toolRepresented);
    }
  };
  auto changer = make<Changer>();
  auto textButton = make<btnTool>(changer, "tool", "mode TEXT", true, false, nullptr);
  textButton->toolRepresented = 2;
  textButton->moveTo(30, 30);
  auto selectButton = make<btnTool>(changer, "tool", "mode SELECT", true, false, nullptr);
  selectButton->toolRepresented = 1;
  selectButton->moveTo(80, 30);
  // Made after both buttons are placed, since building the stage also draws them once.
  WidgetStage s({textButton, selectButton});
  uiDriver::Driver d(s.canvas);
  // Found by their commands, where they were placed.
  uiDriver::Found textFound = d.byCommand("TEXT"), selectFound = d.byCommand("SELECT");
  ASSERT_TRUE(textFound && selectFound);
  EXPECT_EQ(textFound.sprite, Ref<uiSprite>(textButton));
  EXPECT_EQ(selectFound.sprite, Ref<uiSprite>(selectButton));
  EXPECT_TRUE(textFound.bounds.contains(30, 30));
  EXPECT_TRUE(selectFound.bounds.contains(80, 30));

  d.click(textFound);
  EXPECT_EQ(theTools::curToolIndex(), 2);
  d.redraw();
  EXPECT_EQ(textButton->state, 1);
  EXPECT_EQ(selectButton->state, 0);
  // Held down: no tool, and no button shows as current.
  auto [x, y] = d.clickPoint(selectFound);
  d.pause();
  d.press(x, y);
  // The press parks the current tool, so the index is 0 until the release. The text button, whose
  // tool was current, therefore draws as off.
  EXPECT_EQ(theTools::curToolIndex(), 0);
  d.redraw();
  EXPECT_EQ(textButton->state, 0);
  d.release(x, y);
  EXPECT_EQ(theTools::curToolIndex(), 1);
  // The current text tool's button again: the select tool.
  d.click(textFound);
  // The first click takes text and the second, on the tool now current, goes back to select. This
  // works only if the parked tool is restored before the changer runs: choosing 2 from index 0
  // would simply give 2 again.
  d.click(textFound);
  EXPECT_EQ(theTools::curToolIndex(), 1);
  d.redraw();
  EXPECT_EQ(textButton->state, 0);
  EXPECT_EQ(selectButton->state, 1);
}

TEST(theTools, RegistryChoicesAndParking) {
  FreshTools tools;
  auto select = make<uiTool>(), text = make<uiTool>(), pan = make<uiTool>(), stranger = make<uiTool>();
  EXPECT_EQ(theTools::curToolIndex(), 0);
  EXPECT_EQ(theTools::curTool(), nullptr);
  EXPECT_EQ(theTools::isToolRegistered(stranger), -1);
  theTools::registerTool(select, "01s");
  theTools::registerTool(text, "2t");
  theTools::registerTool(pan, "v");
  // A second registration does not move the tool: it keeps index 1, and the two lists stay equally
  // long.
  theTools::registerTool(select, "again");
  EXPECT_EQ(theTools::isToolRegistered(select), 1);
  EXPECT_EQ(theTools::toolAccel.size(), theTools::toolList.size());
  theTools::theToolSelecting = select;
  theTools::theToolEditing = text;

  // Neither null nor an unregistered tool changes the current index.
  theTools::setTool(nullptr);
  theTools::setTool(stranger);
  EXPECT_EQ(theTools::curToolIndex(), 0);
  theTools::setTool(pan);
  EXPECT_EQ(theTools::curTool(), pan);

  struct Case {
    Integer current, chosen, expected;
  };
  // Choosing another tool takes it. Choosing the current one leaves it: select (1) goes to text
  // (2), text goes to select, and any other tool, here pan (3), goes to text.
  for (const Case& c : std::vector<Case>{{0, 3, 3}, {2, 2, 1}, {1, 1, 2}, {3, 3, 2}, {2, 3, 3}}) {
    theTools::currentTool = c.current;
    theTools::setUnsetTool(c.chosen);
    EXPECT_EQ(theTools::curToolIndex(), c.expected) << c.current << " " << c.chosen;
  }

  theTools::currentTool = 3;
  theTools::temporaryNone();
  EXPECT_EQ(theTools::curToolIndex(), 0);
  theTools::temporaryBack();
  EXPECT_EQ(theTools::curToolIndex(), 3);
  theTools::temporaryNone();
  // A choice made while a tool is parked replaces it, so the call of temporaryBack keeps 1 and
  // does not bring back 3.
  theTools::setUnsetTool(1);
  theTools::temporaryBack();
  EXPECT_EQ(theTools::curToolIndex(), 1);
  theTools::temporaryNone();
  // There is only one place for the parked tool. The second call parks the "no tool" of the first,
  // the earlier index is lost, and the way back ends at 0. Calls must therefore come in pairs.
  theTools::temporaryNone();
  theTools::temporaryBack();
  EXPECT_EQ(theTools::curToolIndex(), 0);
}

TEST(btnJumbo, LabelUnderTheIconCentredTogether) {
  PictureLibrary lib;
  lib.add("btn Jumbo 0", 80, 60, Color(0xDDDDDD));
  lib.add("ico GO", 32, 32);
  auto resp = make<Responder>();
  auto big = make<btnJumbo>(resp, "OK", "ico GO", "Jumbo", 10);
  const Integer th = big->tMet->height, ta = big->tMet->ascent, tw = big->tMet->width;
  ASSERT_GT(th, 0);
  EXPECT_EQ(big->tMet->tSize, 10);
  EXPECT_TRUE(big->tMet->tBold);
  // The icon and the label are centred as one block, and icoY is how far the icon's centre lies
  // above the button's. With a label 12 high the block is 44, its top 22 above the centre, and the
  // icon's middle 22 - 16 = 6 above it.
  EXPECT_EQ(big->icoY, Integer((32 + th) / 2.0 - 16));
  EXPECT_EQ(big->deltaTX, Integer(tw / 2.0));
  // From the icon's centre down to the baseline of the label: the lower half of the icon, 16, plus
  // the ascent, less one pixel.
  EXPECT_EQ(big->deltaTY, 16 + ta - 1);
  EXPECT_FALSE(big->normalyHidden);
  EXPECT_FALSE(big->canBeToggled);
  big->moveTo(100, 50);
  EXPECT_EQ(big->icon[0]->loc()->yi(), 50 - big->icoY);
  // The face is 80 wide, so its left edge is 100 - 40 = 60.
  EXPECT_EQ(big->btn[0][0]->left(), 60);

  WidgetStage s({big});
  EXPECT_EQ(s.viewPixel(62, 22), Color(0xDDDDDD));  // the face always shows
  s.click(100, 50);
  ASSERT_EQ(resp->calls.size(), 1u);
  EXPECT_EQ(resp->calls[0].command, Variant("OK"));

  auto noIcon = make<btnJumbo>(resp, "Cancel", "ico none");
  // A missing icon counts as height 0, which leaves half the label's height. Size and face were
  // not given here, so the defaults 9 and "jumbo+" apply.
  EXPECT_EQ(noIcon->icoY, Integer(noIcon->tMet->height / 2.0));
  EXPECT_EQ(noIcon->deltaTY, noIcon->tMet->ascent - 1);
  EXPECT_EQ(noIcon->tMet->tSize, 9);
  EXPECT_EQ(noIcon->btn[0][0]->debugRememberName, "btn jumbo+ 0");
}

TEST(btnRadioCheck, SizeAnchorsAndHitArea) {
  PictureLibrary lib;
  lib.add("btn little 0", 16, 16);
  lib.add("btn litRound 0", 16, 16);
  lib.add("ico checked 0", 10, 10, Color(0xFFFFFF));
  lib.add("ico checked 1", 10, 10, Color(0x000000));
  auto resp = make<Responder>();
  auto box = make<btnRadioCheck>(resp, "Pages", "little", "ico checked", false, nullptr, true);
  const Integer lw = box->tMet->width, lh = box->tMet->height, la = box->tMet->ascent;
  // The box, a gap of 3 and the label. The anchor stays at the centre of the box, not of the
  // whole, so the label starts 8 + 3 = 11 to its right.
  EXPECT_EQ(box->width, 16 + 3 + lw);
  EXPECT_EQ(box->height, std::max(16, lh));
  EXPECT_EQ(box->delta(0), 8);
  EXPECT_EQ(box->delta(1), 8);
  EXPECT_EQ(box->deltaTX, 11);
  EXPECT_EQ(box->deltaTY, Integer(la - lh / 2.0));
  EXPECT_EQ(box->doThisPlease, "");
  EXPECT_EQ(box->kind, "Pages");

  auto radio = make<btnRadioCheck>(resp, "One", "litRound", "ico radio", true, nullptr, true);
  box->moveTo(40, 40);
  radio->moveTo(40, 100);
  WidgetStage s({box, radio});
  EXPECT_EQ(s.viewPixel(40, 40), Color(0xFFFFFF));
  // The hit area is larger than the picture: the box reaches 8 pixels from its centre, and a point
  // 10 away still hits.
  EXPECT_EQ(s.canvas->locateInFinder(40 - 10, 40 - 10), box);
  // A check box goes on and off, reporting the new state each time.
  s.click(40, 40);
  s.redraw();
  EXPECT_EQ(s.viewPixel(40, 40), Color(0x000000));
  s.click(40, 40);
  ASSERT_EQ(resp->calls.size(), 2u);
  EXPECT_EQ(resp->calls[0].senderState, 1);
  EXPECT_EQ(resp->calls[1].senderState, 0);
  // A radio button that is on is not hit.
  s.redraw();
  // A click turns the radio button on, and once redrawn it is gone from the finder. It can thus
  // not be clicked off again; that is left to other code.
  s.click(40, 100);
  EXPECT_EQ(radio->state, 1);
  s.redraw();
  EXPECT_EQ(s.canvas->locateInFinder(40, 100), nullptr);
  // Inactive: no icon, pale label, not hit.
  box->inactif = true;
  s.redraw();
  EXPECT_EQ(s.canvas->locateInFinder(40, 40), nullptr);
  EXPECT_NE(s.viewPixel(40, 40), Color(0xFFFFFF));

  // The other constructor takes the icon of each state by its own name. It has to arrive at the
  // same label colours as the first.
  auto second = make<btnRadioCheck>(resp, "x", "little", "ico checked 0", "ico checked 1", -5, true, nullptr);
  EXPECT_EQ(second->tCol[0], box->tCol[0]);
  EXPECT_EQ(second->tCol[1], box->tCol[1]);
  EXPECT_TRUE(second->normalyHidden);
  EXPECT_FALSE(second->isRadio);
}

TEST(btnLiCircle, ReleaseAnywhereTellsTheOwnerAndInactiveStaysOutOfTheFinder) {
  class Note : public uiSprite {
   public:
    Ref<btnLiCircle> button;
    std::vector<Ref<uiSprite>> senders;
    void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override {
      // The button has no place of its own here: its owner gives the centre at each drawing.
      button->drawAt(ev, view, finder, 50, 50);
    }
    void action(const Ref<uiEvent>&, const Ref<uiSprite>& sender, const Variant& command) override {
      // The command is empty, so an owner with several such buttons has to tell them apart by the
      // sender.
      EXPECT_TRUE(command.isNil());
      senders.push_back(sender);
    }
  };
  auto note = make<Note>();
  note->button = make<btnLiCircle>(note, 3, 14, "-", -1, -1);
  EXPECT_EQ(note->button->textSize, 10);
  WidgetStage s({note});
  EXPECT_EQ(s.viewPixel(45, 45), Color(0xFFFFFF));
  // The click area reaches 2 pixels beyond the square.
  EXPECT_EQ(s.canvas->locateInFinder(41, 41), note->button);
  EXPECT_EQ(s.canvas->locateInFinder(40, 50), nullptr);
  s.canvas->deliverMouseDown(50, 50);
  s.canvas->deliverMouseMove(150, 120);
  s.canvas->deliverMouseUp(150, 120);
  // Unlike a uiButton, this one reports a release that happens away from it, whatever the time.
  ASSERT_EQ(note->senders.size(), 1u);
  EXPECT_EQ(note->senders[0], note->button);
  EXPECT_FALSE(note->button->isDown);
  note->button->inactif = true;
  s.redraw();
  EXPECT_EQ(s.canvas->locateInFinder(50, 50), nullptr);
  // Called directly, past the finder, to show that the button itself also refuses the press when
  // inactive.
  EXPECT_FALSE(note->button->mouseDown(s.canvas->eventClic));
}

TEST(ClickCatchers, PassCallsToTheOwnerWhileActive) {
  Log log;
  auto owner = make<Box>("owner", &log, 0, 0, 0, 0);
  auto catcher = make<btnFantom>(owner, 7);
  auto ev = make<uiEvent>();
  auto now = make<uiEvent>();
  EXPECT_TRUE(catcher->mouseDown(ev));
  catcher->mouseDrag(ev, now);
  now->still = true;
  // The second drag is marked still and does not reach the owner, nor do the double release and
  // the move that follow leave an entry. The log therefore has one drag for two calls.
  catcher->mouseDrag(ev, now);
  catcher->mouseUp(ev, now);
  catcher->mouseUpDouble(ev, now);
  catcher->mouseMove(ev);
  EXPECT_EQ(log.calls, (std::vector<String>{"owner.down", "owner.drag", "owner.up"}));
  log.clear();
  catcher->inactif = true;
  now->still = false;
  EXPECT_FALSE(catcher->mouseDown(ev));
  // Drags go through even while inactive, whereas the press, the release and the entering are held
  // back.
  catcher->mouseDrag(ev, now);
  catcher->mouseUp(ev, now);
  catcher->mouseEnter(ev);
  EXPECT_EQ(log.calls, (std::vector<String>{"owner.drag"}));
  EXPECT_EQ(catcher->lequel, 7);
}

TEST(ClickCatchers, AHandOverGivesTheClickToTheToolNamingTheResponder) {
  Log log;
  auto note = make<Box>("note", &log, 0, 0, 0, 0);
  auto tool = make<Box>("tool", &log, 0, 0, 0, 0);
  auto hand = make<btnHandOverToTool>(note, tool);
  auto ev = make<uiEvent>();
  ev->sp = hand;
  tool->takesPress = false;
  // The result is the tool's own answer, here a refusal. The event is rewritten all the same: the
  // target is the tool, and sp names the note in place of the catcher.
  EXPECT_FALSE(hand->mouseDown(ev));
  EXPECT_EQ(ev->target, tool);
  EXPECT_EQ(ev->sp, note);
  hand->mouseEnter(ev);
  EXPECT_EQ(log.calls, (std::vector<String>{"tool.down", "note.enter", "tool.enter"}));

  // A plain tool lets the sprite under the pointer take the click, and gives the release to whatever is
  // under the pointer then.
  auto plain = make<uiTool>();
  auto other = make<Box>("other", &log, 0, 0, 0, 0);
  log.clear();
  ev->sp = note;
  ev->target = nullptr;
  EXPECT_TRUE(plain->mouseDown(ev));
  EXPECT_EQ(ev->target, note);
  auto now = make<uiEvent>();
  now->sp = other;
  // The release goes to the sprite in the second event, not to the one that took the press.
  plain->mouseUp(ev, now);
  note->takesPress = false;
  ev->target = nullptr;
  EXPECT_FALSE(plain->mouseDown(ev));
  // The target is set only when the sprite accepts the press, so a refusal leaves it null.
  EXPECT_EQ(ev->target, nullptr);
  ev->sp = nullptr;
  EXPECT_FALSE(plain->mouseDown(ev));
  EXPECT_EQ(log.calls, (std::vector<String>{"note.down", "other.up", "note.down"}));
}

TEST(ClickCatchers, AHandOverWithoutItsToolOrItsResponderDoesNothing) {
  Log log;
  auto note = make<Box>("note", &log, 0, 0, 0, 0);
  auto tool = make<Box>("tool", &log, 0, 0, 0, 0);
  auto other = make<Box>("other", &log, 0, 0, 0, 0);
  auto gone = make<Box>("gone", &log, 0, 0, 0, 0);
  struct Case {
    const char* what;
    Ref<btnHandOverToTool> hand;
  };
  const std::vector<Case> cases = {{"no tool", make<btnHandOverToTool>(note, nullptr)},
                                   {"no responder", make<btnHandOverToTool>(gone, tool)}};
  // Drops the last reference held by the test. The hand-over does not keep its responder alive, so
  // it has to cope with one that has gone.
  gone.reset();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto ev = make<uiEvent>();
    ev->sp = other;
    ev->target = other;
    EXPECT_FALSE(c.hand->mouseDown(ev));
    c.hand->mouseEnter(ev);
    c.hand->mouseLeave(ev);
    // The event is left as it came.
    EXPECT_EQ(ev->sp, other);
    EXPECT_EQ(ev->target, other);
  }
  EXPECT_TRUE(log.calls.empty());
}

TEST(btnTool, TipCountsAndTheInfoPicture) {
  class Display : public Object, public rollOverDisplayAble {
   public:
    std::vector<Integer> counts;
    std::vector<bool> leaves;
    void leaveSprite(const Ref<uiEvent>&, bool now) override { leaves.push_back(now); }
    Integer enterSprite(const Ref<uiEvent>&, const String& text, Integer, Integer, Integer count) override {
      EXPECT_EQ(text, "Undo the last change");
      counts.push_back(count);
      // The button hands this result back as the count at the next entering, which gives 0, 1 and
      // 2 for three visits.
      return count + 1;
    }
    void prepareRoll(const Ref<uiEvent>&) override {}
  };
  PictureLibrary lib;
  lib.add("btn tool 0", 24, 24);
  lib.add("ico UNDO", 16, 16);
  auto display = make<Display>();
  auto button =
      make<btnTool>(nullptr, "tool", "ico UNDO", false, false, nullptr, display, "Undo the last change");
  button->moveTo(50, 50);
  button->infopic = Picture::create(12, 10, 32);
  button->infopic->Graphics()->setForeColor(Color(0xFF00FF));
  button->infopic->Graphics()->FillRect(0, 0, 12, 10);
  WidgetStage s({button});
  EXPECT_EQ(button->rollOverX, 50);
  // Drawn with its right edge at the icon's centre and its middle on it.
  EXPECT_EQ(s.viewPixel(38, 45), Color(0xFF00FF));
  EXPECT_NE(s.viewPixel(37, 45), Color(0xFF00FF));
  for (int i = 0; i < 3; ++i) {
    s.canvas->deliverMouseMove(50, 50);
    s.canvas->deliverMouseMove(150, 120);
  }
  EXPECT_EQ(display->counts, (std::vector<Integer>{0, 1, 2}));
  EXPECT_EQ(display->leaves, (std::vector<bool>{false, false, false}));
  s.canvas->deliverMouseMove(50, 50);
  s.canvas->deliverMouseDown(50, 50);
  ASSERT_EQ(display->leaves.size(), 4u);
  // The flag is false when the pointer merely leaves and true when a press ends the tip.
  EXPECT_TRUE(display->leaves.back());
  s.canvas->deliverMouseUp(50, 50);
}

TEST(uiBitmap, AForcedHeightShowsTheTopRowsOrStretches) {
  PictureLibrary lib;
  auto entry = lib.add("bands", 10, 10, Color(0xFF0000));
  entry->pic->Graphics()->setForeColor(Color(0x0000FF));
  entry->pic->Graphics()->FillRect(0, 5, 10, 5);
  auto holder = make<PictureHolder>();
  holder->picture = make<uiBitmap>("bands", make<bPoint>(50, 50), 0);
  WidgetStage s({holder});
  // Placed at (45, 45): red rows 45 to 49, blue rows 50 to 54.
  EXPECT_EQ(s.viewPixel(47, 52), Color(0x0000FF));
  holder->picture->setForceHeight(5);
  // The top stays at 45 because the placing still uses the picture's own 10 rows.
  EXPECT_EQ(holder->picture->top(), 45);
  s.redraw();
  EXPECT_EQ(s.viewPixel(47, 47), Color(0xFF0000));
  // Forced below its own height, the picture is cut and not squeezed: the five red rows fill 45 to
  // 49 and the blue ones are not drawn.
  EXPECT_NE(s.viewPixel(47, 52), Color(0x0000FF));
  // Above its own height it is stretched: each row doubles, red covers 45 to 54 and blue 55 to 64,
  // so row 52 turns from blue to red.
  holder->picture->setForceHeight(20);
  s.redraw();
  EXPECT_EQ(s.viewPixel(47, 52), Color(0xFF0000));
  EXPECT_EQ(s.viewPixel(47, 62), Color(0x0000FF));
}
