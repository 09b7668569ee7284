// The printing-choices dialog over a study document: the page ranges and the index pages, the answers
// the print job reads, the page-setup button, a fresh start at every showing and the kept window size.

#include <gtest/gtest.h>

#include "canvas/btnJumbo.h"
#include "canvas/btnRadioCheck.h"
#include "dialogs/dialogPrintPreview.h"
#include "dialogs/dialogSupport.h"
#include "foundation/generalUtils.h"
#include "framework/documents/printManager.h"
#include "framework/documents/winFactory.h"
#include "platform/Beep.h"
#include "study/cards/trovGameMasterView.h"
#include "study/pages/studyPagesSupport.h"
#include "support/builtFaceLibrary.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"
#include "support/wiring.h"

namespace {

class PrintChoices : public dialogTest::DialogFixture {
 protected:
  testSupport::Restore<Ref<printManager>> job{winFactory::thePrintMachine, nullptr};
  ScriptedDialogs printerDialogs;
  Ref<studyPagesTest::testStudyDocument> doc;
  Ref<qelDocWindow> window;
  Ref<uiCanvas> canvas;
  Ref<dialogPrintPreview> d;
  // The content index: a page, an index holding two pages, a last page.
  Ref<qelView> top, first, index, inner1, inner2, last;

  void SetUp() override {
    DialogFixture::SetUp();
    testSupport::wireUpTo("cardPages");
    doc = qelDocument::createWindowless<studyPagesTest::testStudyDocument>(Integer(1));
    window = qelDocWindow::create();
    window->setSize(400, 300);
    window->theDocument = doc;
    doc->setTheWindow(window);
    canvas = window->theCanvas();
    doc->project = qelView::create(doc->depot->asIDsystem());
    auto t = trovGroupView::create(doc->depot->asIDsystem(), make<pClassID>("anyv"));
    t->isTopFolder = true;
    doc->top = t;
    top = t;
    first = addPage(t, "dlDG")->cocoonedView;
    Ref<trovViewObject> i = addPage(t, "anyv");
    index = i->cocoonedView;
    inner1 = addPage(cast<trovGroupView>(index), "dlDG")->cocoonedView;
    inner2 = addPage(cast<trovGroupView>(index), "dlDG")->cocoonedView;
    last = addPage(t, "dlDG")->cocoonedView;
    canvas->theWorld = first;
    doc->printerSettings = PrinterSetup::withValues(96, 96, 960, 1200, 1056, 1296, -48, -48);
    d = dialogPrintPreview::create();
    watched = d;
  }
  void TearDown() override {
    canvas->theWorld = nullptr;
    if (!canvas->Closed()) canvas->cleanUpAfterClose();
    doc->hasChanged = false;
    doc->setTheWindow(nullptr);
    window->CloseForQuit();
    DialogFixture::TearDown();
  }
  Ref<trovViewObject> addPage(const Ref<trovGroupView>& in, const String& kind) {
    auto o = trovViewObject::create(make<pClassID>(kind), in->groupClassID);
    o->prepareCreation(doc->studyNextNumber(kind));
    in->contentObjectInsert(o, -1);
    return o;
  }
  Ref<someParams> freshBag() {
    auto bag = make<someParams>();
    bag->setValue("margBetween", 18);
    bag->setValue("doc", Ref<Object>(doc));
    bag->setValue("nCols", 1);
    bag->setValue("nLines", 1);
    return bag;
  }
  static std::vector<Ref<qelView>> listed(const Ref<someParams>& answer) {
    Ref<viewArray> views = answer->Lookup("views", Variant()).objectAs<viewArray>();
    return views ? views->views : std::vector<Ref<qelView>>{};
  }
  static void clickOn(uiDriver::Driver& drive, const Ref<uiSprite>& button) {
    uiDriver::Found f = drive.find([&](const Ref<uiSprite>& s) { return s == button; }, "the button");
    ASSERT_TRUE(f);
    drive.click(f);
  }
};
}  // namespace

TEST_F(PrintChoices, TheFirstShowingPrintsTheCurrentPageOnePerSheet) {
  bool dimmed = false, checked = false;
  Integer range = -1;
  Ref<someParams> answer = ask(d, nullptr, freshBag(), [&](uiDriver::Driver& drive) {
    dimmed = d->chkIndex->inactif;
    checked = d->chkIndex->state == 1;
    range = d->getRadioSelected(d->radioWhichPages, 2);
    drive.redraw();
    testSupport::saveLook(drive.canvas()->bufferView, "dialog_print_choices.png");
    drive.key("Return");
  });
  EXPECT_EQ(range, 0);
  EXPECT_TRUE(dimmed);
  EXPECT_TRUE(checked);
  EXPECT_TRUE(answer->OK());
  EXPECT_EQ(listed(answer), (std::vector<Ref<qelView>>{first}));
  EXPECT_EQ(answer->Lookup("nCols", 0).integerValue(), 1);
  EXPECT_EQ(answer->Lookup("nLines", 0).integerValue(), 1);
  EXPECT_EQ(answer->Lookup("margBetween", 0).integerValue(), 18);
  EXPECT_EQ(answer->Lookup("doc", Variant()).objectAs<qelDocument>(), doc);

  // Cancel still answers the list and the grid, with "OK" false.
  auto bag = freshBag();
  bag->Remove("nCols");
  answer = ask(d, nullptr, bag, [&](uiDriver::Driver& drive) { drive.key("Escape"); });
  EXPECT_FALSE(answer->OK());
  EXPECT_TRUE(answer->HasKey("views"));
  EXPECT_EQ(answer->Lookup("nCols", 0).integerValue(), 1);
  EXPECT_EQ(answer->Lookup("nLines", 0).integerValue(), 1);
}

TEST_F(PrintChoices, TheRangesListPagesDepthFirstWithOrWithoutTheIndexes) {
  struct Case {
    Integer radio;
    bool indexes;
    Ref<qelView> current;
    std::vector<Ref<qelView>> expected;
  };
  const Case cases[] = {
      {2, true, first, {top, first, index, inner1, inner2, last}},
      {1, true, inner2, {index, inner1, inner2}},
      {1, true, last, {top, first, index, inner1, inner2, last}},
      {2, false, first, {first, inner1, inner2, last}},
      {1, false, inner1, {inner1, inner2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.radio << (c.indexes ? " with" : " without") << " indexes");
    canvas->theWorld = c.current;
    bool active = false;
    Ref<someParams> answer = ask(d, nullptr, freshBag(), [&](uiDriver::Driver& drive) {
      clickOn(drive, d->radioWhichPages[size_t(c.radio)]);
      active = !d->chkIndex->inactif;
      if (!c.indexes) {
        // The box was dimmed at the last frame: the pupil sees it active at the next one.
        drive.redraw();
        clickOn(drive, d->chkIndex);
      }
      drive.key("Return");
    });
    EXPECT_TRUE(active);
    EXPECT_TRUE(answer->OK());
    EXPECT_EQ(listed(answer), c.expected);
  }
  // Every showing starts again on the current page, indexes checked.
  bool again = false;
  ask(d, nullptr, freshBag(), [&](uiDriver::Driver& drive) {
    again = d->radioWhichPages[0]->state == 1 && d->chkIndex->state == 1 && d->chkIndex->inactif;
    drive.key("Escape");
  });
  EXPECT_TRUE(again);
}

// Dimmed while only the current page prints, "Include the indexes" still shows its mark: ticked and
// unticked look apart, so that a ticked box never reads as unticked.
TEST_F(PrintChoices, TheDimmedIndexesBoxStillShowsWhetherItIsTicked) {
  // Built with the program's pictures, the box's marks among them.
  testSupport::Restore<Ref<Dictionary>> pictures{generalUtils::appLibrary, testSupport::builtFaceLibrary()};
  ASSERT_TRUE(generalUtils::appLibrary) << ZIB_FACELIB;
  d = dialogPrintPreview::create();
  watched = d;
  std::vector<uint32_t> ticked, unticked;
  ask(d, nullptr, freshBag(), [&](uiDriver::Driver& drive) {
    ASSERT_TRUE(d->chkIndex->inactif);
    // Where the box shows: found while it takes clicks, its picture the left end of its area.
    d->chkIndex->inactif = false;
    drive.redraw();
    const uiDriver::Found box =
        drive.find([&](const Ref<uiSprite>& s) { return s == d->chkIndex; }, "the box");
    ASSERT_TRUE(box);
    const uiDriver::Box picture{box.bounds.x, box.bounds.y, 2 * d->chkIndex->topX + 4, box.bounds.h};
    d->chkIndex->inactif = true;
    drive.redraw();
    ticked = drive.pixels(picture).values;
    d->chkIndex->state = 0;
    drive.redraw();
    unticked = drive.pixels(picture).values;
    drive.key("Escape");
  });
  EXPECT_NE(ticked, unticked);
}

TEST_F(PrintChoices, TheQuizPageAndAMissingDocumentGiveNothing) {
  canvas->theWorld = trovGameMasterView::create(doc->depot->asIDsystem());
  Ref<someParams> answer = ask(d, nullptr, freshBag(), [&](uiDriver::Driver& drive) { drive.key("Return"); });
  EXPECT_TRUE(listed(answer).empty());
  Beep::resetCount();
  auto noDoc = make<someParams>();
  EXPECT_FALSE(d->askUser(nullptr, noDoc)->OK());
  EXPECT_TRUE(noDoc->HasKey("OK"));
  EXPECT_EQ(Beep::count(), 1);
}

TEST_F(PrintChoices, TheSettingsButtonOpensThePageSetupEveryTime) {
  printerDialogs->printAnswers = {true, false};
  ask(d, nullptr, freshBag(), [&](uiDriver::Driver& drive) {
    clickOn(drive, d->btnPageSetup);
    clickOn(drive, d->btnPageSetup);
    drive.key("Escape");
  });
  size_t setups = 0;
  for (const auto& q : printerDialogs->asked) setups += q.kind == "pageSetupDialog";
  EXPECT_EQ(setups, 2u);
  EXPECT_TRUE(doc->printerSettings);
}

TEST_F(PrintChoices, AnEnlargedWindowReopensAtItsSize) {
  ask(d, nullptr, freshBag(), [&](uiDriver::Driver& drive) {
    lastWindow->setSize(600, 300);
    drive.redraw();
    drive.key("Escape");
  });
  EXPECT_EQ(d->winWidth, 600);
  EXPECT_EQ(d->winHeight, 300);
  Integer w = 0, h = 0, minW = 0;
  ask(d, nullptr, freshBag(), [&](uiDriver::Driver& drive) {
    w = lastWindow->Width();
    h = lastWindow->Height();
    minW = lastWindow->MinWidth();
    drive.key("Escape");
  });
  EXPECT_EQ(w, 600);
  EXPECT_EQ(h, 300);
  EXPECT_EQ(minW, 600);
}

// The choices and the OK button stand on the grid, the bottom band fills the margin under them only.
TEST_F(PrintChoices, TheGroundReachesDownToTheBottomMargin) {
  ask(d, nullptr, freshBag(), [&](uiDriver::Driver& drive) {
    dialogTest::expectGroundDownToTheBottomMargin(drive, d);
    drive.key("Escape");
  });
}

TEST_F(PrintChoices, ACommandWithoutAnEventStillLeavesTheDialogWorking) {
  // A command sent with no event record (a script, a menu) must not break the dialog's run.
  Ref<someParams> answer = ask(d, nullptr, freshBag(), [&](uiDriver::Driver& drive) {
    d->action(nullptr, d->radioWhichPages[2], Variant(String()));
    d->chkIndex->state = 0;
    d->action(nullptr, d->chkIndex, Variant(String()));
    drive.key("Return");
  });
  EXPECT_TRUE(answer->OK());
  EXPECT_EQ(listed(answer), (std::vector<Ref<qelView>>{first, inner1, inner2, last}));
}
