// The assistant character: the page it opens on, what closes it, the dialog it stands in for, and where
// its two pictures stand in their slot.

#include "help/btnHelperBoy.h"

#include <gtest/gtest.h>

#include "assistantSupport.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiCanvas.h"
#include "help/Hyper.h"
#include "help/bulleBoy.h"
#include "platform/Beep.h"
#include "support/uiDriver.h"
#include "text/hyperString.h"

using assistantTest::Assistant;

namespace {

// Puts a help text of three pages, I00, I0-0 and C1-05, in the application folder before a test
// opens a bubble. A page code outside these three falls back to the index, I00, unless the test
// adds that page itself.
class HelperBoyTalks : public Assistant {
 protected:
  void SetUp() override {
    Assistant::SetUp();
    writeHelpFile(assistantTest::threePages);
  }
};

}  // namespace

TEST_F(HelperBoyTalks, EachDocumentCarriesTheCharacterLastInItsZoneBar) {
  auto d = newDocument();
  auto p = newPlanner();
  for (const Ref<qelDocument>& doc : {Ref<qelDocument>(d), Ref<qelDocument>(p)}) {
    Ref<btnHelperBoy> boy = boyOf(doc);
    ASSERT_TRUE(boy);
    EXPECT_FALSE(boy->talking);
    ASSERT_TRUE(boy->bulle);
    // The bubble refers back to its character through a weak reference, so the pair must be linked
    // both ways: boy to bulle, and bulle to speaker.
    EXPECT_EQ(boy->bulle->speaker.lock(), boy);
    uiDriver::Driver driver(doc->theCanvas());
    driver.redraw();
    const uiDriver::Found found = driver.byKind<btnHelperBoy>();
    ASSERT_TRUE(found);
    EXPECT_EQ(found.bounds.w, boy->icon[0]->width());
    EXPECT_EQ(found.bounds.h, boy->icon[0]->height());
  }
}

// Three documents show three different views, so each must open on a different page. The new study
// document gets I00 because the page that fits it, I0-2, is not among the three.
TEST_F(HelperBoyTalks, AClickOpensThePageThatFitsThePageShown) {
  auto d = newDocument();
  auto p = newPlanner();
  auto q = newDocument();
  globBulle::getHelpReady();
  // Adds a fourth page to the loaded catalog for the quiz view. Without it q would fall back to
  // I00 and could not be told apart from d.
  linkPage("Eff-05", "I00", {{0, "I00", "index"}});
  q->viewOnlyActivate(eventOf(q), q->viewID2index(q->viewByName("z 07")), -999);
  ASSERT_EQ(q->currentView, Ref<qelView>(q->gameGroupView));
  struct Case {
    Ref<qelDocument> doc;
    String code;
  } cases[] = {{d, "I00"}, {p, "I0-0"}, {q, "Eff-05"}};
  for (const Case& c : cases) {
    uiDriver::Driver driver(c.doc->theCanvas());
    clickCharacter(driver, c.doc);
    Ref<btnHelperBoy> boy = boyOf(c.doc);
    EXPECT_TRUE(boy->talking) << c.code;
    EXPECT_EQ(c.doc->theCanvas()->theDialog, boy->bulle);
    // helpPage is the code the bubble stands on and helpPresenter the page it draws. Both are
    // compared, so a code that changes without its page following is caught.
    EXPECT_EQ(boy->bulle->helpPage, c.code);
    ASSERT_TRUE(boy->bulle->helpPresenter);
    EXPECT_EQ(boy->bulle->helpPresenter->pageCode, c.code);
    // Talking, the character shows its second picture and the whole finder outside the bubble is its own.
    EXPECT_EQ(driver.at(2, 2), boy);
  }
}

TEST_F(HelperBoyTalks, WithTheBubbleOpenAClickAnywhereOutsideItClosesItAndDoesNothingElse) {
  auto d = newDocument();
  uiDriver::Driver driver(d->theCanvas());
  Ref<btnHelperBoy> boy = boyOf(d);
  const Integer w = d->theCanvas()->Width(), h = d->theCanvas()->Height();
  enum Where { character, toolbar, page, bubbleFoot };
  // Each pass opens the bubble anew, which works only because the click of the pass before has
  // closed it.
  for (Where where : {character, toolbar, page, bubbleFoot}) {
    clickCharacter(driver, d);
    ASSERT_TRUE(boy->talking) << where;
    // View, tool and beep count are noted after the opening click and before the closing one, so
    // the checks below judge the closing click alone.
    const Ref<qelView> shown = d->currentView;
    const Integer tool = theTools::currentTool;
    const int beeps = Beep::count();
    const bulleBoy::Frame f = boy->bulle->frame();
    switch (where) {
      case character:
        clickCharacter(driver, d);
        break;
      case toolbar:
        driver.click(w / 2, 12);
        break;
      case page:
        driver.click(w / 4, h / 2);
        break;
      // With the frame's bottom at f.y + f.h, this click lands 5 pixels above it. That is inside
      // the picture of the bubble but in the strip where the character, not the bubble, takes the
      // click.
      case bubbleFoot:
        // The lowest 18 pixels, left of the buttons.
        driver.click(f.x + 10, f.y + f.h - 5);
        break;
    }
    EXPECT_FALSE(boy->talking) << where;
    EXPECT_FALSE(d->theCanvas()->theDialog) << where;
    EXPECT_EQ(d->currentView, shown) << where;
    EXPECT_EQ(theTools::currentTool, tool) << where;
    EXPECT_EQ(Beep::count(), beeps) << where;
  }
}

TEST_F(HelperBoyTalks, PressingOnTheCharacterAndReleasingElsewhereStillOpens) {
  auto d = newDocument();
  uiDriver::Driver driver(d->theCanvas());
  driver.redraw();
  const uiDriver::Found found = driver.byKind<btnHelperBoy>();
  ASSERT_TRUE(found);
  const auto [x, y] = driver.clickPoint(found);
  // The release falls 200 pixels left of and 150 above the press, off the character. Opening
  // therefore hangs on the press alone, unlike a link in the bubble, which needs press and release
  // on the same run.
  driver.drag(x, y, x - 200, y - 150);
  EXPECT_TRUE(boyOf(d)->talking);
  EXPECT_EQ(bubbleOf(d)->helpPage, "I00");
}

TEST_F(HelperBoyTalks, OpeningAgainShowsTheFittingPageAndBackReturnsToThePageLeft) {
  auto d = newDocument();
  uiDriver::Driver driver(d->theCanvas());
  clickCharacter(driver, d);
  Ref<bulleBoy> b = bubbleOf(d);
  // A run's zone is known only once it has been drawn. The redraw that ends clickCharacter is what
  // makes this centre usable.
  const auto [x, y] = centreOf(runOf(b, "Cards"));
  driver.click(x, y);
  EXPECT_EQ(b->helpPage, "C1-05");
  clickCharacter(driver, d);
  EXPECT_FALSE(boyOf(d)->talking);
  clickCharacter(driver, d);
  EXPECT_EQ(b->helpPage, "I00");
  // Following the link pushed I00. Closing kept both the page and the stack, and reopening on I00
  // pushed C1-05, the page left. Left then pops C1-05 and shows it again.
  EXPECT_EQ(b->backStack, (std::vector<String>{"I00", "C1-05"}));
  driver.key("Left");
  EXPECT_EQ(b->helpPage, "C1-05");
}

TEST_F(HelperBoyTalks, TheBubbleStandsInForADialogAndGivesItBack) {
  auto d = newDocument();
  Ref<uiCanvas> canvas = d->theCanvas();
  auto dialog = make<uiSprite>();
  canvas->showDialog(dialog);
  Ref<btnHelperBoy> boy = boyOf(d);
  Ref<uiEvent> ev = eventOf(d);
  boy->startTalking(ev, String());
  EXPECT_EQ(canvas->theDialog, boy->bulle);
  EXPECT_EQ(boy->oldDialog, dialog);
  // Asked again while open: the page turns, the saved dialog stays the first one.
  boy->startTalking(ev, "C1-05");
  // Were the dialog saved a second time, oldDialog would become the bubble itself, and stopTalking
  // would put the bubble back in place of the caller's dialog.
  EXPECT_EQ(boy->oldDialog, dialog);
  EXPECT_EQ(boy->bulle->helpPage, "C1-05");
  boy->stopTalking(ev);
  EXPECT_EQ(canvas->theDialog, dialog);
  EXPECT_FALSE(boy->talking);
}

TEST_F(HelperBoyTalks, TheCharacterStandsAboveTheCentreOfItsSlot) {
  struct Case {
    Integer lift;
  } cases[] = {{0}, {7}};
  for (const Case& c : cases) {
    Ref<btnHelperBoy> boy = btnHelperBoy::create(c.lift);
    ASSERT_GT(boy->icon[0]->width(), 0);
    EXPECT_EQ(boy->width, boy->icon[0]->width());
    EXPECT_EQ(boy->height, boy->icon[0]->height());
    boy->moveTo(100, 200);
    // The foot of the silent picture stands 22 pixels plus the lift above the slot's y: at 200
    // that gives 178 for lift 0 and 171 for lift 7. The talking picture stands 2 pixels higher, at
    // 176 and 169.
    EXPECT_EQ(boy->icon[0]->top() + boy->icon[0]->height(), 200 - 22 - c.lift) << c.lift;
    EXPECT_EQ(boy->icon[1]->top() + boy->icon[1]->height(), 200 - 24 - c.lift) << c.lift;
    // Centred one pixel right of the slot's centre.
    EXPECT_EQ(boy->icon[0]->left() + boy->icon[0]->width() / 2 - 1, 100);
    EXPECT_FALSE(boy->loc);
  }
}

TEST_F(HelperBoyTalks, HelpRequestsOfTheDocumentReachTheCharacter) {
  auto p = newPlanner();
  p->help(nullptr, String());
  EXPECT_TRUE(boyOf(p)->talking);
  EXPECT_EQ(bubbleOf(p)->helpPage, "I0-0");
  // Asked while the bubble is already open, the request turns the page in place, and the bubble
  // remains the canvas's dialog.
  p->help(nullptr, "I00");
  EXPECT_EQ(bubbleOf(p)->helpPage, "I00");
  EXPECT_EQ(p->theCanvas()->theDialog, bubbleOf(p));
}

TEST_F(HelperBoyTalks, TheShippedHelpShowsOverAStudyPageAndOverThePlannerInBothEditions) {
  struct Case {
    Integer language;
    const char* edition;
  } cases[] = {{0, "en"}, {1, "fr"}};
  for (const Case& c : cases) {
    // The language must be set before the file name is looked up, since the name differs by
    // edition. Restore gives the old language back at the end of each pass.
    testSupport::Restore<Integer> lang(generalUtils::theApplicationLanguage, c.language);
    const String name = generalUtils::MU("helpFile");
    testSupport::writeBytes(
        appFolder()->Child(name),
        testSupport::readBytes(make<FolderItem>(String(ZIB_TEST_DATA) + "/../../../data/help/" + name)));
    // Each edition reads its own file.
    globBulle::bullePages->pageDict->Clear();
    auto d = newDocument();
    auto p = newPlanner();
    for (const Ref<qelDocument>& doc : {Ref<qelDocument>(d), Ref<qelDocument>(p)}) {
      uiDriver::Driver driver(doc->theCanvas());
      driver.redraw();
      // Silent, the whole character can be clicked.
      const uiDriver::Found silent = driver.byKind<btnHelperBoy>();
      // The height is measured before the click because a talking character claims the whole
      // window outside the bubble, not just its picture.
      EXPECT_EQ(silent.bounds.h, boyOf(doc)->icon[0]->height());
      testSupport::saveLook(
          doc->theCanvas()->bufferView,
          String("assistant_") + c.edition + (doc == d ? "_study" : "_planner") + "_silent.png");
      clickCharacter(driver, doc);
      Ref<bulleBoy> b = bubbleOf(doc);
      ASSERT_TRUE(b->helpPresenter) << c.edition;
      // The shipped text does hold I0-2, so the study document opens on its own page here instead
      // of falling back to I00 as with the three-page text.
      EXPECT_EQ(b->helpPage, doc == d ? "I0-2" : "I0-0");
      testSupport::saveLook(doc->theCanvas()->bufferView,
                            String("assistant_") + c.edition + (doc == d ? "_study.png" : "_planner.png"));
      clickCharacter(driver, doc);
      EXPECT_FALSE(boyOf(doc)->talking);
    }
  }
}

TEST_F(HelperBoyTalks, AHelpLinkInTheTextOpensItsPageOrTheOneThatFits) {
  auto p = newPlanner();
  struct Case {
    String dest;
    String shown;
  } cases[] = {{"C1-05", "C1-05"}, {"", "I0-0"}};
  for (const Case& c : cases) {
    Hyper::hyperAction(eventOf(p), make<hyperString>(4, c.dest, "help", nullptr), nullptr);
    EXPECT_TRUE(boyOf(p)->talking) << c.dest;
    EXPECT_EQ(bubbleOf(p)->helpPage, c.shown) << c.dest;
    EXPECT_EQ(p->theCanvas()->theDialog, bubbleOf(p));
    // Closes the bubble so that the next case has to open it again; left open, its check on
    // talking would pass whatever the link did.
    boyOf(p)->stopTalking(eventOf(p));
  }
}

TEST_F(HelperBoyTalks, APageTheHelpTextLacksOpensTheIndexInstead) {
  auto d = newDocument();
  auto q = newDocument();
  // The three pages of the help text have none for the quiz.
  q->viewOnlyActivate(eventOf(q), q->viewID2index(q->viewByName("z 07")), -999);
  ASSERT_EQ(q->currentView, Ref<qelView>(q->gameGroupView));
  uiDriver::Driver driver(q->theCanvas());
  clickCharacter(driver, q);
  EXPECT_TRUE(boyOf(q)->talking);
  // The same view opened Eff-05 once that page had been added. Here the bubble's code itself
  // becomes I00, not just the page drawn, so the two stay in step.
  EXPECT_EQ(bubbleOf(q)->helpPage, "I00");
  ASSERT_TRUE(bubbleOf(q)->helpPresenter);
  EXPECT_EQ(bubbleOf(q)->helpPresenter->pageCode, "I00");
  // A help link to a page that is not there, followed from a document's text.
  Hyper::hyperAction(eventOf(d), make<hyperString>(4, "C9-99", "help", nullptr), nullptr);
  EXPECT_EQ(bubbleOf(d)->helpPage, "I00");
  ASSERT_TRUE(bubbleOf(d)->helpPresenter);
  EXPECT_EQ(bubbleOf(d)->helpPresenter->pageCode, "I00");
}
