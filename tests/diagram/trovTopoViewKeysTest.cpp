// The diagram page's keys and picture paste: the arrows nudge the selection with its links as one undo
// step per press, "t" names the title box, and a picture goes into the selected box or a new box.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QBuffer>
#include <QImage>

#include "app/actionCommands.h"
#include "canvas/printUtils.h"
#include "diagram/trovTopoViewDragSupport.h"
#include "editing/bClipboard.h"
#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/picFileUtils.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/undo/undos.h"
#include "graphics/bGraphics.h"
#include "platform/Beep.h"
#include "platform/FolderItem.h"
#include "platform/Modal.h"
#include "platform/Picture.h"
#include "platform/Printer.h"
#include "platform/Strings.h"
#include "store/pPlainString.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"
#include "tools/buttons/authoringKeys.h"

namespace {

// Fixture for keys and pastes sent straight to the page. Helpers such as box, joined, loose,
// selectOnly and undo are not declared here; they come from topoTest::Drags.
class TopoKeys : public topoTest::Drags {
 protected:
  void SetUp() override {
    Drags::SetUp();
    // Keys reach the page outside any mouse drag.
    ev->target = nullptr;
  }
  // Goes to the page's keyDown directly, past the canvas, so an open text editor gets no chance at
  // the key. The result is whether the page took the key, which it also does when nothing changes.
  bool press(Integer code) { return topo->keyDown(ev, Chr(code)); }
  // The fill colour is not compared by the tests; they tell one picture from another by its width.
  static Ref<Picture> picture(Integer w, Integer h, Color c = Color(0x3366CC)) {
    Ref<Picture> pic = Picture::create(w, h, 32);
    mathAndGraphics::fillWithColor(pic, c);
    return pic;
  }
  // A null picture with a text gives a clipboard of text alone; the default text is empty, for a
  // picture alone.
  static Ref<bClipboard> clipWith(const Ref<Picture>& pic, const String& text = String()) {
    auto clip = make<bClipboard>();
    clip->cPic = pic;
    clip->cString = text;
    return clip;
  }
  // A position past the end throws, and an object that is no box comes back null, so callers check
  // the count before and the result after.
  Ref<trovBox> boxAt(size_t i) const { return cast<trovBox>(topo->content().objects()->spList.at(i)); }
};

}  // namespace

TEST_F(TopoKeys, EachArrowMovesTheSelectionOneUnitOrTenWithAltAndTheLinksFollow) {
  struct Case {
    Integer code;
    bool alt;
    double dx, dy;
  };
  // Codes 28 to 31 are left, right, up and down. The y axis grows downwards, so code 31 adds to y:
  // 100 becomes 101, or 110 with Alt.
  const Case cases[] = {{28, false, -1, 0}, {29, false, 1, 0}, {30, false, 0, -1}, {31, false, 0, 1},
                        {28, true, -10, 0}, {29, true, 10, 0}, {30, true, 0, -10}, {31, true, 0, 10}};
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(400, 100, "B");
  Ref<trovLink> l = joined(a, b);
  // The cases share one box: the undo closing each round puts it back at (100, 100), where the
  // next round expects it.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << (c.alt ? " with Alt" : ""));
    selectOnly({a});
    ev->optionDown = c.alt;
    EXPECT_TRUE(press(c.code));
    EXPECT_DOUBLE_EQ(a->loc->x, 100 + c.dx);
    EXPECT_DOUBLE_EQ(a->loc->y, 100 + c.dy);
    // Box B is not selected and stays, while the link's end 0 goes along with A. The link is not
    // counted in the step's name, which speaks of one object.
    EXPECT_DOUBLE_EQ(b->loc->x, 400);
    expectOnHook(l, 0, a);
    EXPECT_EQ(undoText(), "Move 1 Object(s)");
    // One undo has to bring back the box and the link's end together, as the end is not re-placed
    // by the test.
    undo();
    EXPECT_DOUBLE_EQ(a->loc->x, 100);
    EXPECT_DOUBLE_EQ(a->loc->y, 100);
    expectOnHook(l, 0, a);
  }
}

TEST_F(TopoKeys, FivePressesAreFiveUndoStepsAndASelectedLinkBringsItsBoxes) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(400, 100, "B");
  Ref<trovLink> l = joined(a, b);
  selectOnly({a});
  ev->optionDown = true;
  // Alt is down, so five presses of 10 units take y from 100 to 150.
  for (int i = 0; i < 5; ++i) press(31);
  EXPECT_DOUBLE_EQ(a->loc->y, 150);
  // After the first undo i is 4 and y must be 140, after the last it is 100. Had the presses been
  // merged into one step, the first undo would already give 100.
  for (int i = 4; i >= 0; --i) {
    undo();
    EXPECT_DOUBLE_EQ(a->loc->y, 100 + 10 * i);
  }
  // The event is shared by all presses of a test; with Alt left down the next arrow would move by
  // 10 instead of 1.
  ev->optionDown = false;
  // Only the link is selected, yet both boxes must move by one unit. The step then counts three
  // objects: the link and its two boxes.
  selectOnly({l});
  const double x0 = l->foot[0]->loc->x;
  press(29);
  EXPECT_DOUBLE_EQ(a->loc->x, 101);
  EXPECT_DOUBLE_EQ(b->loc->x, 401);
  EXPECT_DOUBLE_EQ(l->foot[0]->loc->x, x0 + 1);
  EXPECT_EQ(undoText(), "Move 3 Object(s)");
}

TEST_F(TopoKeys, ArrowsWithNothingToMoveAreTakenAndRecordNothingAndANudgeTakesNoLinkEnd) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovLink> l = loose(101, 100, 300, 300);
  a->dontDrag = true;
  const String before = undoText();
  // The first round has no selection, the second selects a box whose dontDrag is set. In both the
  // key counts as taken, the box stays and the top undo step keeps its name.
  for (bool selected : {false, true}) {
    if (selected) selectOnly({a});
    for (Integer code : {28, 29, 30, 31}) EXPECT_TRUE(press(code));
    EXPECT_DOUBLE_EQ(a->loc->x, 100);
    EXPECT_EQ(undoText(), before);
  }
  a->dontDrag = false;
  // The box moves over the free end; no box leads a nudge, so the end stays free.
  press(29);
  // Has to hold first: had the box not reached x 101, where the loose link begins, the two checks
  // below would pass without proving anything.
  ASSERT_DOUBLE_EQ(a->loc->x, 101);
  EXPECT_FALSE(l->linkedObjectRef[0]);
  EXPECT_FALSE(l->footFlewOverByBox[0]);
}

TEST_F(TopoKeys, WhileABoxsTextIsEditedTheArrowsAndTStayInTheText) {
  Ref<trovBox> a = box(100, 100, "Alpha");
  Ref<trovBox> b = box(400, 100, "Beta");
  Ref<trovLink> l = joined(a, b);
  selectOnly({a});
  // Through the canvas, as keys come: the open editor has them first. Opening the canvas clears its
  // layers.
  canvas->deliverOpen();
  canvas->theWorld = topo;
  // The control for what follows: with no editor open, the same route through the canvas does move
  // the box.
  canvas->keyDownInternal(Chr(29));
  EXPECT_DOUBLE_EQ(a->loc->x, 101) << "no editor open: the page moves the box";
  // Puts the box back at x 100, the place the checks made with the editor open compare with.
  undo();
  topo->selectAndOpenEditor(ev, a, true);
  // The editor must really have the keyboard before the keys are sent. The cast gives the base
  // class pointer that theEditor holds, so that like is compared with like.
  ASSERT_EQ(canvas->theEditor.get(), static_cast<focusABLE*>(a->myEditor.get()));
  // 116 is the character code of a small t, the key that names the title box when no text is being
  // edited.
  for (Integer code : {29, 28, 30, 31, 116}) canvas->keyDownInternal(Chr(code));
  EXPECT_DOUBLE_EQ(a->loc->x, 100);
  EXPECT_DOUBLE_EQ(a->loc->y, 100);
  EXPECT_NE(undoText(), "Move 1 Object(s)") << "the t went into the text, and no move was recorded";
  EXPECT_NE(topo->currentTitleBox.get(), a.get()) << "t was typed into the text";
  expectOnHook(l, 0, a);
}

TEST_F(TopoKeys, TheTKeyMakesTheLastSelectedBoxTheTitleWithoutUndo) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(400, 100, "B");
  Ref<trovLink> l = joined(a, b);
  const String before = undoText();
  for (Integer code : {Integer('t'), Integer('T')}) {
    // Each round starts without a title box; otherwise the capital T could pass on what the small
    // t had set.
    topo->boxTitleDefine(nullptr);
    // The order of selection decides, not the order on the page: A was made before B but is
    // selected last, so A becomes the title. With the order {a, b} it is B.
    selectOnly({b, l, a});
    EXPECT_TRUE(press(code));
    EXPECT_EQ(topo->currentTitleBox.get(), a.get());
    // The title is kept twice, as a live reference and as the box's number in the page's record,
    // and both must change together.
    EXPECT_EQ(topoTest::Diagrams::titleStored(topo), a->privID->no);
    selectOnly({a, b});
    press(code);
    EXPECT_EQ(topo->currentTitleBox.get(), b.get());
    EXPECT_EQ(undoText(), before);
  }
  // The last round left B as title. Without a selected box the key is still taken, but B stays.
  selectOnly({l});
  EXPECT_TRUE(press('t'));
  EXPECT_EQ(topo->currentTitleBox.get(), b.get()) << "links only change nothing";
  topo->selectClear(ev);
  EXPECT_TRUE(press('t'));
  EXPECT_EQ(topo->currentTitleBox.get(), b.get());
}

TEST_F(TopoKeys, ANewTitleBoxMarksTheDocumentChangedUntilSavedWhateverIsUndone) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(400, 100, "B");
  // A is the title from the start, so that pressing t on B is a real change and not a first
  // choice.
  topo->boxTitleDefine(a);
  selectOnly({a});
  press(29);
  // Saved here: the move is the one step undo can take back.
  doc->setChanged(false);
  selectOnly({b});
  ASSERT_TRUE(press('t'));
  ASSERT_EQ(topo->currentTitleBox.get(), b.get());
  EXPECT_TRUE(doc->changed()) << "Save would not write the new title box";
  // Takes back the move, the only step there is, since the t key records none.
  undos::doUndo(ev);
  EXPECT_DOUBLE_EQ(a->loc->x, 100) << "the move was undone";
  EXPECT_EQ(topo->currentTitleBox.get(), b.get());
  EXPECT_EQ(topoTest::Diagrams::titleStored(topo), b->privID->no);
  // Undo is back before the move, and the title was changed without a step. The changed mark
  // therefore cannot rest on the undo history alone, or the new title would be lost at close.
  EXPECT_TRUE(doc->changed()) << "undoing back to the saved move forgot the new title box";
  // The same title again, or no box selected, changes nothing the file holds.
  doc->setChanged(false);
  // Two selections are tried: B, which already is the title, and none at all. Neither may mark the
  // document as changed.
  for (const std::vector<Ref<qelObject>>& selection : {std::vector<Ref<qelObject>>{b}, {}}) {
    selectOnly(selection);
    press('t');
    EXPECT_FALSE(doc->changed());
  }
}

TEST_F(TopoKeys, ChangesWithoutAStepAreAskedAboutAtCloseOutliveUndoAndAreWrittenBySave) {
  ScriptedDialogs dialogs;
  // The last print settings are a global text which the page setup case compares with the stored
  // one, so the test gives it known contents first.
  testSupport::Restore<String> lastSetup{
      printUtils::LastPrintSettingsText,
      PrinterSetup::withValues(300, 300, 2400, 3300, 2550, 3600, -75, -150)->SetupString()};
  // The document has no file yet, so the first save takes this one from the scripted answers; the
  // later saves write to the same file.
  const Ref<FolderItem> file = make<FolderItem>(testSupport::makeTempFolder("zibnostep") + "/page.vyx");
  dialogs->files.push_back(file);
  ASSERT_TRUE(doc->save());
  // One way to change the document without an undo step, with a test that looks for the change in
  // a file read back.
  struct Case {
    const char* what;
    std::function<void(const Ref<trovBox>&)> change;
    // The change as the file read back holds it.
    std::function<bool(const Ref<ddDepot>&, const Ref<trovBox>&)> stored;
  };
  const std::vector<Case> cases = {
      {"the t key",
       [&](const Ref<trovBox>& b) {
         selectOnly({b});
         press('t');
       },
       [&](const Ref<ddDepot>& store, const Ref<trovBox>& b) {
         Ref<ddStuff> page = recordOf(store, topo->privID->no);
         // A missing page record or a value of another type gives null at one of these steps, and
         // the predicate then answers false instead of failing on a null reference.
         auto id = page ? page->at("TITLEBOX-ID").objectAs<ddID>() : nullptr;
         return id && id->no == b->privID->no;
       }},
      {"a page setup",
       [&](const Ref<trovBox>&) {
         // Answers the coming print dialog with yes; paperSetupInternal then stores the settings
         // in the page.
         dialogs->printAnswers = {true};
         topo->paperSetupInternal(ev);
       },
       [&](const Ref<ddDepot>& store, const Ref<trovBox>&) {
         Ref<ddStuff> page = recordOf(store, topo->privID->no);
         auto setup = page ? page->at("PRINTSETTINGS_OSX").objectAs<pPlainString>() : nullptr;
         return setup && setup->text == printUtils::LastPrintSettingsText;
       }},
      {"an authoring key",
       [&](const Ref<trovBox>& b) {
         selectOnly({b});
         // The key must turn dontClip on from off. An ASSERT inside a lambda leaves the lambda
         // alone, so the test itself goes on after a failure here.
         ASSERT_FALSE(b->dontClip);
         authoringKeys::keyDown(ev, "7");
         ASSERT_TRUE(b->dontClip);
       },
       [&](const Ref<ddDepot>& store, const Ref<trovBox>& b) {
         Ref<ddStuff> box = recordOf(store, b->privID->no);
         auto flags = box ? box->at("OBJECTrestrictions").objectAs<ddArray>() : nullptr;
         return flags && flags->a(1, 0) == 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<trovBox> a = box(100, 100, "A");
    Ref<trovBox> b = box(400, 100, "B");
    // Makes A the title again in every round, so that the t key case has something to change when
    // it selects B.
    topo->boxTitleDefine(a);
    selectOnly({a});
    // Gives the history one step that lies before the save, which the undo further down can take
    // back.
    press(29);
    ASSERT_TRUE(doc->save());
    const String before = testSupport::readBytes(file);
    // If the file held the change already, finding it there after the second save would prove
    // nothing.
    ASSERT_FALSE(c.stored(storedValues::storeOf(before), b));
    const size_t steps = undos()->undoHistory.size();

    c.change(b);
    EXPECT_EQ(undos()->undoHistory.size(), steps) << "no undo step";
    EXPECT_TRUE(doc->changed());
    // Drops the questions of earlier saves and rounds, so that exactly one question can be counted
    // for the close.
    dialogs->asked.clear();
    dialogs->answer("Cancel");
    // A true result means that closing is called off.
    EXPECT_TRUE(doc->winCancelClose(ev)) << "closing asks, and Cancel keeps the window";
    EXPECT_EQ(dialogs->asked.size(), 1u);
    // Undoing the move back to what the file holds leaves the change to save.
    undos::doUndo(ev);
    EXPECT_DOUBLE_EQ(a->loc->x, 100);
    EXPECT_TRUE(doc->changed());

    ASSERT_TRUE(doc->save());
    EXPECT_FALSE(doc->changed());
    const String after = testSupport::readBytes(file);
    EXPECT_NE(after, before);
    EXPECT_TRUE(c.stored(storedValues::storeOf(after), b)) << "Save did not write it";
    // The document is unchanged after the save, so the window may close and no answer has been
    // scripted for a question.
    EXPECT_FALSE(doc->winCancelClose(ev)) << "nothing is left to ask about";
    // Empties the page for the next case; the document, its file and its undo history carry on.
    topo->content().objects()->removeAll();
  }
}

TEST_F(TopoKeys, APictureGoesIntoTheOneSelectedBoxAsAnUndoablePaste) {
  // The step's name is in the language of the application: 0 gives the English name, 1 the French
  // one.
  for (Integer language : {0, 1}) {
    generalUtils::theApplicationLanguage = language;
    topo->content().objects()->removeAll();
    Ref<trovBox> a = box(100, 100, "A");
    // The box has a picture 30 wide before the paste, so undo must bring that one back and not
    // just leave the box empty.
    a->boxPic->directInsertReplace(ev, picture(30, 30, Color(0x00FF00)));
    Ref<Picture> former = a->boxPic->picture();
    selectOnly({a});
    ASSERT_TRUE(topo->clipPaste(ev, clipWith(picture(60, 40))));
    ASSERT_TRUE(a->boxPic->picture());
    EXPECT_EQ(a->boxPic->picture()->Width(), 60);
    EXPECT_EQ(topo->content().objects()->spList.size(), 1u) << "no new box";
    EXPECT_EQ(undoText(), language == 0 ? "Paste Image" : "Coller l'image");
    undo();
    ASSERT_TRUE(a->boxPic->picture());
    EXPECT_EQ(a->boxPic->picture()->Width(), 30);
  }
}

// The picture is scaled to an area of 10,000 with its proportions kept. 200 x 50 has that area
// already; 40 x 40 has 1,600 and grows by the root of 10,000 / 1,600, which is 2.5, to 100 x 100.
TEST_F(TopoKeys, OtherwiseAPictureMakesARectBoxAtTheVisibleCentreScaledToTenThousandSquareUnits) {
  struct Case {
    const char* name;
    Integer w, h;
    Integer selected;  // 0 none, 2 two boxes
    double shownW, shownH;
  };
  const Case cases[] = {
      {"200 x 50, nothing selected", 200, 50, 0, 200, 50},
      {"40 x 40, nothing selected", 40, 40, 0, 100, 100},
      {"40 x 40, two boxes selected", 40, 40, 2, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    topo->selectClear(ev);
    topo->content().objects()->removeAll();
    Ref<trovBox> a = box(100, 100, "A");
    Ref<trovBox> b = box(400, 100, "B");
    if (c.selected == 2) selectOnly({a, b});
    // Asked before the paste, while the page is still as the paste will find it.
    Ref<bPoint> centre = topo->getDefaultLocationForObject(ev);
    ASSERT_TRUE(topo->clipPaste(ev, clipWith(picture(c.w, c.h))));
    // The two boxes of the round plus the new one, which is last, at index 2.
    ASSERT_EQ(topo->content().objects()->spList.size(), 3u);
    Ref<trovBox> made = boxAt(2);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->boxStyleName->text, "rect");
    EXPECT_DOUBLE_EQ(made->loc->x, centre->x);
    EXPECT_DOUBLE_EQ(made->loc->y, centre->y);
    EXPECT_NEAR(made->boxPic->viewerDim->x, c.shownW, 0.5);
    EXPECT_NEAR(made->boxPic->viewerDim->y, c.shownH, 0.5);
    // With two boxes selected there is no single one to take the picture, so it goes into a box of
    // its own.
    EXPECT_FALSE(a->boxPic->picture());
    // Box and picture are one step, named after the box and not after the paste of an image.
    EXPECT_EQ(undoText(), "Add a box");
    undo();
    EXPECT_EQ(topo->content().objects()->spList.size(), 2u) << "the box goes with its picture";
  }
}

TEST_F(TopoKeys, BoxesCopiedFromADiagramPasteAsBoxesEvenWithAPictureBeside) {
  Ref<trovBox> a = box(100, 100, "A");
  selectOnly({a});
  auto clip = make<bClipboard>();
  topo->clipCopy(ev, clip);
  // Added after the copy, so that the clipboard holds both the copied box and a picture; the
  // objects must win.
  clip->cPic = picture(40, 40);
  const int beeps = Beep::count();
  ASSERT_TRUE(topo->clipPaste(ev, clip));
  EXPECT_EQ(Beep::count(), beeps);
  ASSERT_EQ(topo->content().objects()->spList.size(), 2u);
  Ref<trovBox> copy = boxAt(1);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->boxPic->picture()) << "the copy, not a box made for the picture";
  EXPECT_FALSE(a->boxPic->picture());
}

TEST_F(TopoKeys, AClipboardOfTextAloneBeepsAndChangesNothing) {
  Ref<trovBox> a = box(100, 100, "A");
  selectOnly({a});
  const String before = undoText();
  const int beeps = Beep::count();
  // The text is refused even though a box with a text is selected: the paste answers false and
  // beeps once.
  EXPECT_FALSE(topo->clipPaste(ev, clipWith(nullptr, "just words")));
  EXPECT_EQ(Beep::count(), beeps + 1);
  EXPECT_EQ(topo->content().objects()->spList.size(), 1u);
  EXPECT_FALSE(a->boxPic->picture());
  EXPECT_EQ(undoText(), before);
}

TEST_F(TopoKeys, PicturesAsThinAsThePlatformMakesThemArePastedWithoutHarm) {
  // Beyond 32767 pixels a side the platform makes no picture: a clipboard cannot hold one of 1 x 60000.
  EXPECT_FALSE(Picture::create(1, 60000, 32));
  // The longest side the platform allows, upright and lying.
  for (auto [w, h] : std::vector<std::pair<Integer, Integer>>{{1, 32767}, {32767, 1}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    topo->selectClear(ev);
    topo->content().objects()->removeAll();
    ASSERT_TRUE(topo->clipPaste(ev, clipWith(picture(w, h))));
    Ref<trovBox> made = boxAt(0);
    ASSERT_TRUE(made);
    Ref<Picture> view = Picture::create(400, 300, 32);
    // Drawing is part of the test: a box this long and thin has to get through the drawing code
    // too.
    topo->drawVisible(ev, make<bGraphics>(view->Graphics(), make<bGContext>()), nullptr);
    // Scaled to 10,000 square units, but never thinner than one unit.
    const double longSide = std::sqrt(10000.0 * 32767);
    // The factor is the root of 10,000 / 32,767, about 0.55. The long side becomes about 18,102,
    // while the short one would be about 0.55 and is raised to 1.
    EXPECT_NEAR(std::max(made->boxPic->viewerDim->x, made->boxPic->viewerDim->y), longSide, 1);
    EXPECT_GE(std::min(made->boxPic->viewerDim->x, made->boxPic->viewerDim->y), 1);
  }
}

TEST_F(TopoKeys, AddAnImagePastesTheChosenPictureAndBeepsWhenCancelledOrTheFileIsNoPicture) {
  auto dialogs = std::make_shared<ScriptedResponder>();
  // The responder serves the whole program until replaced, which is why the last line of the test
  // puts a fresh one in its place.
  Modal::setResponder(dialogs);
  const String folder = testSupport::makeTempFolder("topokeys");
  // Writes the bytes unchanged, whatever the name claims. The stream closes when the lambda
  // returns, so the file is complete before it is chosen.
  auto file = [&](const char* name, const String& bytes) {
    const String path = folder + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return make<FolderItem>(path);
  };
  // Beyond the platform's size limits: a picture it cannot hold.
  QByteArray thin;
  {
    // QImage accepts this height although Picture::create refuses it, which is how a valid PNG too
    // tall for the platform can be made.
    QImage img(1, 60000, QImage::Format_RGB32);
    img.fill(Qt::red);
    QBuffer buffer(&thin);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
  }
  struct Case {
    const char* what;
    // Null stands for a chooser that was cancelled.
    Ref<FolderItem> chosen;
    bool pasted;
  };
  const Case cases[] = {
      {"cancelled", nullptr, false},
      {"a PNG of 40 x 40", file("leaf.png", picFileUtils::picture2strpng(picture(40, 40), -999)), true},
      {"words under a PNG name", file("notes.png", "just some words"), false},
      {"words under a JPEG name", file("letter.jpg", "just some words"), false},
      {"a PNG of 1 x 60000", file("thin.png", String(thin.constData(), size_t(thin.size()))), false},
      {"a GIF name over the same", file("thin.gif", String(thin.constData(), size_t(thin.size()))), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    topo->selectClear(ev);
    topo->content().objects()->removeAll();
    dialogs->files.push_back(c.chosen);
    const int beeps = Beep::count();
    actionCentral::actionImportImageAndPaste(ev);
    ASSERT_FALSE(dialogs->asked.empty());
    // A paste is silent; a cancelled chooser or an unusable file gives one beep and leaves the
    // page empty.
    EXPECT_EQ(Beep::count(), beeps + (c.pasted ? 0 : 1));
    ASSERT_EQ(topo->content().objects()->spList.size(), c.pasted ? 1u : 0u);
    if (!c.pasted) continue;
    Ref<trovBox> made = boxAt(0);
    ASSERT_TRUE(made);
    EXPECT_NEAR(made->boxPic->viewerDim->x, 100, 0.5);
    EXPECT_NEAR(made->boxPic->viewerDim->y, 100, 0.5);
  }
  // One chooser a time, offering no format the platform cannot read.
  ASSERT_EQ(std::count_if(dialogs->asked.begin(), dialogs->asked.end(),
                          [](const AskedQuestion& q) { return q.kind == "openFile"; }),
            6);
  // Semicolons at both ends let the first and last extensions be found like the others, and as
  // whole entries: looking for ";.jpg;" cannot match a longer name.
  const String filter = ";" + dialogs->asked.front().message + ";";
  for (const char* ext : {".png", ".jpg", ".jpeg", ".gif"})
    EXPECT_NE(filter.find(String(";") + ext + ";"), String::npos) << ext << " in " << filter;
  EXPECT_EQ(filter.find(".pict"), String::npos) << filter;
  Modal::setResponder(std::make_shared<ScriptedResponder>());
}
