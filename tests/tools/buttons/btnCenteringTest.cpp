// The buttons that do their one command themselves: centring the page, printing the document and
// inserting a picture, each with its own rule for when it can act.

#include "tools/buttons/btnCentering.h"

#include "platform/Beep.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovView.h"
#include "tools/buttons/btnInsertImage.h"
#include "tools/buttons/btnPrintNow.h"
#include "tools/buttons/buttonsSupport.h"
#include "tools/buttons/toolbarActions.h"

using namespace buttonsTest;

namespace {
// Fixture with the three command buttons in one row on an open page. The tests work them through
// the driver, so a click takes the same path as the mouse, and call mouseDown directly where a
// button has to refuse.
class CommandButtons : public Buttons {
 protected:
  Ref<btnGroup> row = make<btnGroup>(4, 0, 1, 1);
  Ref<btnCentering> centre;
  Ref<btnPrintNow> print;
  Ref<btnInsertImage> image;

  void SetUp() override {
    openPage();
    centre = make<btnCentering>(nullptr);
    print = make<btnPrintNow>(nullptr);
    image = make<btnInsertImage>(nullptr, "tool", "ico INSERTIMAGE", false, false, nullptr, nullptr, "tip");
    row->setMarges(300, 10);
    for (const Ref<uiButton>& b : std::vector<Ref<uiButton>>{centre, print, image}) row->addButton(b, true);
    show(row);
  }
  // Asks the finder afresh at each call, since the box changes with the button's state: it is
  // empty while the button cannot be clicked.
  uiDriver::Box box(const Ref<uiSprite>& b) { return driver->boundsOf(b); }
};
}  // namespace

TEST_F(CommandButtons, CentringScrollsThePageOriginBackToTheMiddleInAnAnimatedScroll) {
  // The origin starts far from the middle, so the scroll is still under way right after the click:
  // a jump straight to W / 2 would fail the check on sx below.
  place(-3000, -2000, 1);
  driver->click(box(centre).centreX(), box(centre).centreY());
  EXPECT_TRUE(view->panAnimated);
  EXPECT_NE(view->ctx->sx, W / 2);
  driver->wait(1000);
  EXPECT_FALSE(view->panAnimated);
  EXPECT_EQ(view->ctx->sx, W / 2);
  EXPECT_EQ(view->ctx->sy, H / 2);
  // Without a page view nothing changes.
  canvas->theWorld = make<uiLayer>();
  driver->redraw();
  driver->click(box(centre).centreX(), box(centre).centreY());
  driver->wait(100);
  canvas->theWorld = view;
  EXPECT_EQ(view->ctx->sx, W / 2);
}

TEST_F(CommandButtons, PrintRunsTheDocumentsPrintAndIsFadedWhileADialogShows) {
  // Taken while the button is active, because the finder gives an empty box once the dialog shows.
  // The same point serves the last click of the test.
  const uiDriver::Box where = box(print);
  ASSERT_FALSE(where.empty());
  driver->click(where.centreX(), where.centreY());
  EXPECT_EQ(doc->prints, 1);
  canvas->theDialog = make<uiSprite>();
  driver->redraw();
  EXPECT_TRUE(print->inactif);
  EXPECT_TRUE(box(print).empty());
  // With an empty box there is nothing for the driver to click, so the refusal is asked of the
  // button itself.
  EXPECT_FALSE(print->mouseDown(canvas->eventClic));
  canvas->theDialog = nullptr;
  driver->redraw();
  EXPECT_FALSE(print->inactif);
  // The shell's print command takes over once it is there.
  Integer shell = 0;
  // The lambda holds shell by reference, so the counter is declared before the hook: locals are
  // destroyed in reverse order and the counter outlives its user.
  testSupport::Restore<decltype(toolbarActions::printNow)> hook{toolbarActions::printNow,
                                                                [&](const Ref<uiEvent>&) { ++shell; }};
  driver->click(where.centreX(), where.centreY());
  EXPECT_EQ(shell, 1);
  // Still 1 from the first click: the shell's command replaces the document's own print and does
  // not run beside it.
  EXPECT_EQ(doc->prints, 1);
}

// Both halves press on the button and let go 60 px below it. What differs is the time between:
// none in the first half, which runs the command, and 500 in the second, which gives one beep and
// no command.
TEST_F(CommandButtons, AQuickReleaseOffPrintOrCentringStillCountsAndASlowOneBeeps) {
  for (const Ref<btnTool>& b : std::vector<Ref<btnTool>>{print, centre}) {
    const uiDriver::Box where = box(b);
    // The count runs on across the whole test, so each pass compares with its own start: 0 for
    // print.
    const Integer before = doc->prints;
    place(-500, -500, 1);
    driver->pause();
    driver->press(where.centreX(), where.centreY());
    driver->release(where.centreX(), where.bottom() + 60);
    // Gives the centring scroll time to end before the origin is read.
    driver->wait(1000);
    if (b == print) {
      EXPECT_EQ(doc->prints, before + 1);
    } else {
      EXPECT_EQ(view->ctx->sx, W / 2);
    }

    // The quick release has just centred the page in the second pass, so the origin is moved away
    // again; otherwise a slow release that wrongly centred could not be told from one that did
    // nothing.
    place(-500, -500, 1);
    const int beeps = Beep::count();
    driver->pause();
    driver->press(where.centreX(), where.centreY());
    driver->moveTo(where.centreX(), where.bottom() + 60);
    driver->wait(500);
    driver->release(where.centreX(), where.bottom() + 60);
    driver->wait(1000);
    EXPECT_EQ(Beep::count() - beeps, 1);
    if (b == print) {
      // The one print is the quick release's; the slow one added none.
      EXPECT_EQ(doc->prints, before + 1);
    } else {
      EXPECT_EQ(view->ctx->sx, -500);
    }
  }
}

TEST_F(CommandButtons, InsertPictureIsActiveOnAContentPageOnlyAndBeepsWithoutTheShell) {
  // The active state follows the page as frames go by, so each change of page needs a short wait
  // before inactif is read.
  driver->wait(60);
  EXPECT_TRUE(image->inactif);
  Ref<trovView> card = qelView::createKind<trovView>(doc->depot->asIDsystem());
  Ref<trovGroupView> index = trovGroupView::create(doc->depot->asIDsystem(), make<pClassID>("anyv"));
  canvas->theWorld = card;
  driver->wait(60);
  EXPECT_FALSE(image->inactif);
  canvas->theWorld = index;
  driver->wait(60);
  EXPECT_TRUE(image->inactif);
  EXPECT_FALSE(image->mouseDown(canvas->eventClic));
  canvas->theWorld = card;
  driver->wait(60);
  driver->redraw();
  const int beeps = Beep::count();
  driver->click(box(image).centreX(), box(image).centreY());
  // No import action is set yet, so the active button answers the click with a single beep. Once
  // the hook below is set, the same click calls it.
  EXPECT_EQ(Beep::count() - beeps, 1);
  Integer asked = 0;
  testSupport::Restore<decltype(toolbarActions::importImageAndPaste)> hook{
      toolbarActions::importImageAndPaste, [&](const Ref<uiEvent>&) { ++asked; }};
  driver->click(box(image).centreX(), box(image).centreY());
  EXPECT_EQ(asked, 1);
  canvas->theWorld = view;
}
