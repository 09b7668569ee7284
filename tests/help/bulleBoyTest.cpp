// The help bubble: where it lies and how tall it is, its buttons, the back stack, the links it follows,
// the keys it takes, the word it says without help pages, and hostile pages.

#include "help/bulleBoy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "assistantSupport.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "help/btnHelperBoy.h"
#include "platform/Beep.h"
#include "platform/Opener.h"
#include "study/document/globTROV.h"
#include "support/uiDriver.h"

using assistantTest::Assistant;
using assistantTest::LinkRow;

namespace {

class BubbleOfADocument : public Assistant {
 protected:
  Ref<trovDocument> d;
  Ref<btnHelperBoy> boy;
  Ref<bulleBoy> b;
  Ref<uiEvent> ev;
  std::optional<uiDriver::Driver> driver;

  void SetUp() override {
    Assistant::SetUp();
    writeHelpFile(assistantTest::threePages);
    d = newDocument();
    boy = boyOf(d);
    b = bubbleOf(d);
    ev = eventOf(d);
    driver.emplace(d->theCanvas());
    driver->redraw();
  }
  void TearDown() override {
    driver.reset();
    Assistant::TearDown();
  }
  void open(const String& code) {
    boy->startTalking(ev, code);
    driver->redraw();
  }
  void clickRun(const String& text) {
    const auto [x, y] = centreOf(runOf(b, text));
    driver->click(x, y);
    driver->redraw();
  }
  // The top-left corner of the character's silent picture in canvas pixels.
  std::pair<Integer, Integer> character() const {
    return {b->locLast->xi() + boy->icon[0]->left(), b->locLast->yi() + boy->icon[0]->top()};
  }
};

}  // namespace

TEST_F(BubbleOfADocument, TheBubbleGrowsWithItsPageAndStaysAnchoredToTheCharacter) {
  const Integer pictureHeight = globBulle::bulleBackgroundImage->pic->Height();
  const Integer r = Integer(std::lround(0.8 * pictureHeight));
  globBulle::getHelpReady();
  for (Integer lines : {2, 12, 40}) {
    const String code = "T" + Str(lines);
    Ref<hyperPresenter> page = linkPage(code, "I00", {{0, "I00", "index"}}, lines);
    open(code);
    const bulleBoy::Frame f = b->frame();
    const Integer t = Integer(std::lround(page->txtPres->height));
    EXPECT_EQ(f.h, t + r) << lines;
    EXPECT_EQ(b->lastHeight, f.h);
    const auto [ax, ay] = character();
    EXPECT_EQ(f.y + f.h, ay + 16) << lines;
    EXPECT_EQ(f.x + f.w, ax + 32) << lines;
    EXPECT_EQ(f.middle, f.h - pictureHeight + 1);
    // The bubble's own area ends 18 pixels above its bottom; below, the character takes the click.
    EXPECT_EQ(driver->at(f.x + 10, f.y + f.h - 19), b);
    EXPECT_EQ(driver->at(f.x + 10, f.y + f.h - 17), boy);
  }
  testSupport::saveLook(d->theCanvas()->bufferView, "bubble_long_page.png");
}

TEST_F(BubbleOfADocument, APageShorterThanTheBandsKeepsThePictureWhole) {
  // A background 200 pixels high leaves a one-line page shorter than its top and bottom bands.
  auto tall = make<bBitmap>();
  tall->setBitmap(Picture::create(300, 200, 32));
  globBulle::bulleBackgroundImage = tall;
  boy->bulle = bulleBoy::create(boy);
  b = boy->bulle;
  globBulle::getHelpReady();
  Ref<hyperPresenter> page = linkPage("tiny", "I00", {{0, "I00", "one"}});
  open("tiny");
  ASSERT_LT(page->txtPres->height + 160, 199);
  const bulleBoy::Frame f = b->frame();
  EXPECT_EQ(f.middle, 0);
  EXPECT_EQ(f.h, f.pictureHeight - 1);
  EXPECT_EQ(f.y + f.h, character().second + 16);
}

TEST_F(BubbleOfADocument, TheButtonsReactOnlyInsideTheirHalves) {
  open("C1-05");
  const bulleBoy::Frame f = b->frame();
  EXPECT_EQ(f.bw, globBulle::bulleBtnIndexImage->pic->Width());
  const Integer midY = f.by + f.bh / 2 + 1;
  struct Case {
    Integer x;
    Ref<uiSprite> expected;
  } cases[] = {
      {f.bx + 4, b->btnIndex[0]},
      {f.bx + f.half - 5, b->btnIndex[0]},
      {f.bx + f.half + 4, b->btnIndex[1]},
      {f.bx + 2 * f.half - 5, b->btnIndex[1]},
      {f.bx + 3, nullptr},
      {f.bx + f.half, nullptr},
  };
  for (const Case& c : cases) {
    const Ref<uiSprite> at = driver->at(c.x, midY);
    if (c.expected) {
      EXPECT_EQ(at, c.expected) << c.x - f.bx;
    } else {
      EXPECT_TRUE(at != b->btnIndex[0] && at != b->btnIndex[1]) << c.x - f.bx;
    }
  }
  EXPECT_EQ(driver->at(f.bx + 4, f.by + 3), b);
  EXPECT_EQ(driver->at(f.bx + 4, f.by + 4), b->btnIndex[0]);
  // The index button leads to the page's index page; back to the page left.
  driver->click(f.bx + 2 * f.half - 6, midY);
  EXPECT_EQ(b->helpPage, "I00");
  driver->redraw();
  const bulleBoy::Frame g = b->frame();
  driver->click(g.bx + 6, g.by + g.bh / 2 + 1);
  EXPECT_EQ(b->helpPage, "C1-05");
  EXPECT_TRUE(boy->talking);
}

TEST_F(BubbleOfADocument, BackWalksThePagesLeftAndBeepsWhenThereIsNone) {
  open("I00");
  clickRun("Cards");
  clickRun("The planner");
  EXPECT_EQ(b->helpPage, "I0-0");
  EXPECT_EQ(b->backStack, (std::vector<String>{"I00", "C1-05"}));
  const int beeps = Beep::count();
  struct Step {
    String shown;
    std::vector<String> stack;
  } steps[] = {{"C1-05", {"I00"}}, {"I00", {}}};
  for (const Step& s : steps) {
    EXPECT_TRUE(driver->key("Left"));
    EXPECT_EQ(b->helpPage, s.shown);
    EXPECT_EQ(b->backStack, s.stack);
  }
  EXPECT_EQ(Beep::count(), beeps);
  driver->key("Left");
  EXPECT_EQ(Beep::count(), beeps + 1);
  EXPECT_EQ(b->helpPage, "I00");
  // A link to the page shown pushes nothing.
  linkPage("self", "", {{0, "self", "me"}});
  open("self");
  const std::vector<String> before = b->backStack;
  clickRun("me");
  EXPECT_EQ(b->backStack, before);
  // Without an index code, neither the index button nor the up arrow changes the page.
  driver->key("Up");
  EXPECT_EQ(b->helpPage, "self");
  b->goToIndex(ev);
  EXPECT_EQ(b->helpPage, "self");
  EXPECT_EQ(b->backStack, before);
}

TEST_F(BubbleOfADocument, ALinkIsFollowedOnlyWhenPressedAndReleasedOnIt) {
  open("I00");
  const auto [ax, ay] = centreOf(runOf(b, "Cards"));
  const auto [bx, by] = centreOf(runOf(b, "The planner"));
  driver->press(ax, ay);
  driver->release(bx, by);
  EXPECT_EQ(b->helpPage, "I00");
  driver->press(ax, ay);
  const bulleBoy::Frame f = b->frame();
  driver->release(f.x + 20, f.y + 10);
  EXPECT_EQ(b->helpPage, "I00");
  EXPECT_TRUE(boy->talking);
}

TEST_F(BubbleOfADocument, WebUserGuideAndDocumentLinksFollowTheOneLinkRule) {
  globBulle::getHelpReady();
  linkPage("links", "I00",
           {{3, "https://example.org", "web"},
            {3, "mailto:a@b.example", "mail"},
            {3, "javascript:alert(1)", "script"},
            {3, "file:///etc/passwd", "file"},
            {3, "/usr/bin/env", "path"},
            {3, "HTTPS://example.org/Up", "upper"},
            {2, "Guide.pdf", "guide"},
            {1, "no such page", "page"}});
  open("links");
  struct Case {
    String run;
    std::vector<String> opened;
    int beeps;
    size_t messages;
  } cases[] = {
      {"web", {"https://example.org"}, 0, 0},
      {"mail", {"mailto:a@b.example"}, 0, 0},
      {"script", {}, 1, 1},
      {"file", {}, 1, 1},
      {"path", {}, 1, 1},
      {"upper", {"HTTPS://example.org/Up"}, 0, 0},
      // No "pdf" folder beside the program: nothing at all.
      {"guide", {}, 0, 0},
  };
  for (const Case& c : cases) {
    Opener::startRecording();
    dialogs->asked.clear();
    const int beeps = Beep::count();
    clickRun(c.run);
    std::vector<String> opened;
    for (const auto& r : Opener::recorded()) opened.push_back(r.target);
    EXPECT_EQ(opened, c.opened) << c.run;
    EXPECT_EQ(Beep::count() - beeps, c.beeps) << c.run;
    ASSERT_EQ(dialogs->asked.size(), c.messages) << c.run;
    if (c.messages) {
      EXPECT_NE(dialogs->asked[0].message.find(generalUtils::MU("linkRefused")), String::npos);
    }
    EXPECT_TRUE(boy->talking) << c.run;
    EXPECT_EQ(b->helpPage, "links");
  }
  // With the folder but without the guide: the document is said to be missing.
  ASSERT_TRUE(appFolder()->Child("pdf")->CreateAsFolder());
  testSupport::writeBytes(appFolder()->Child("pdf")->Child("Other.pdf"), "%PDF-1.4");
  dialogs->asked.clear();
  clickRun("guide");
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].message, generalUtils::MU("docNotFound") + EndOfLine() + "[Guide.pdf]");
  // A page of the document that does not exist: the bubble closes all the same.
  const Ref<qelView> shown = d->currentView;
  clickRun("page");
  EXPECT_FALSE(boy->talking);
  EXPECT_EQ(d->currentView, shown);
}

TEST_F(BubbleOfADocument, EveryKeyIsTakenAndEscapeCloses) {
  open("C1-05");
  const int beeps = Beep::count();
  // Tracing off: the authors' letters do nothing, and still no key goes further.
  for (Integer i = 0; i < 100; ++i) EXPECT_TRUE(b->keyDown(ev, String(1, char('a' + i % 26))));
  EXPECT_TRUE(boy->keyDown(ev, "x"));
  EXPECT_FALSE(b->snapMode);
  EXPECT_FALSE(globBulle::DEBOG_EDIT_BULLES);
  EXPECT_EQ(b->helpPage, "C1-05");
  EXPECT_EQ(Beep::count(), beeps);
  // A hundred keys through the canvas before the next frame: each one stops at the bubble.
  const Ref<qelView> shown = d->currentView;
  for (Integer i = 0; i < 100; ++i) EXPECT_TRUE(driver->key(String(1, char('a' + i % 26)))) << i;
  EXPECT_TRUE(driver->key("Return"));
  EXPECT_FALSE(d->changed());
  EXPECT_EQ(d->currentView, shown);
  EXPECT_EQ(b->helpPage, "C1-05");
  EXPECT_TRUE(boy->talking);
  driver->key("Up");
  EXPECT_EQ(b->helpPage, "I00");
  driver->key("Escape");
  EXPECT_FALSE(boy->talking);
  EXPECT_FALSE(d->theCanvas()->theDialog);
  EXPECT_FALSE(boy->keyDown(ev, "a"));
}

TEST_F(BubbleOfADocument, WithoutTheHelpFileTheBubbleSaysSoInEitherLanguage) {
  appFolder()->Child(generalUtils::MU("helpFile"))->Delete();
  struct Case {
    Integer language;
    String notice;
  } cases[] = {{0, "The help pages could not be found: help_zqlc.u8"},
               {1, "Les pages d'aide sont introuvables\u00A0: aide_zqla.u8"}};
  for (const Case& c : cases) {
    testSupport::Restore<Integer> lang(generalUtils::theApplicationLanguage, c.language);
    open(String());
    EXPECT_TRUE(boy->talking);
    EXPECT_FALSE(b->helpPresenter);
    EXPECT_EQ(b->missingNotice(), c.notice);
    boy->stopTalking(ev);
  }
  // Some text is drawn in the text area.
  open(String());
  const bulleBoy::Frame f = b->frame();
  const uiDriver::Probe probe = driver->probe({f.x + 18, f.y + 31, f.w - 32, 20});
  EXPECT_GT(probe.countOtherThan(probe.dominant()), 10);
  testSupport::saveLook(d->theCanvas()->bufferView, "bubble_without_help.png");
  boy->stopTalking(ev);
  // The file in place: the next opening reads it.
  writeHelpFile(assistantTest::threePages);
  open(String());
  EXPECT_EQ(b->helpPage, "I00");
  EXPECT_TRUE(b->missingNotice().empty());
}

TEST_F(BubbleOfADocument, WithoutItsPicturesTheBubbleDrawsAPlainOne) {
  globBulle::bulleBackgroundImage = nullptr;
  globBulle::bulleBtnIndexImage = nullptr;
  auto bare = bulleBoy::create(boy);
  boy->bulle = bare;
  b = bare;
  open("C1-05");
  const bulleBoy::Frame f = b->frame();
  EXPECT_TRUE(f.plain);
  EXPECT_EQ(f.w - 32, 268);
  EXPECT_EQ(f.y + f.h, character().second + 16);
  EXPECT_EQ(driver->at(f.x + f.w / 2, f.y + 30), b);
  EXPECT_EQ(driver->at(f.bx + 6, f.by + f.bh / 2), b->btnIndex[0]);
}

TEST_F(BubbleOfADocument, HostilePagesLinksAndBackStacksNeitherCrashNorHang) {
  globBulle::getHelpReady();
  // A page of 10,000 lines.
  std::vector<String> lines{"huge/0/I00", "1/1"};
  for (Integer i = 0; i < 10000; ++i) lines.push_back("Q/1/1/line " + Str(i));
  globBulle::bullePages->pageSet("huge", globBulle::decodeFromTxt(helpTest::crLines(lines)));
  open("huge");
  EXPECT_EQ(b->helpPage, "huge");
  EXPECT_GT(b->frame().h, 10000);
  // Destinations a megabyte long, to a help page and to the web.
  const String longCode(1 << 20, 'A');
  linkPage("long", "I00", {{0, longCode, "far"}, {3, "https://example.org/" + longCode, "wide"}});
  open("long");
  clickRun("far");
  EXPECT_EQ(b->helpPage, "long");
  Opener::startRecording();
  clickRun("wide");
  EXPECT_TRUE(boy->talking);
  // A back stack of 10,000 pages.
  b->backStack.assign(10000, "I00");
  for (Integer i = 0; i < 10000; ++i) b->goBack(ev);
  EXPECT_TRUE(b->backStack.empty());
  EXPECT_EQ(b->helpPage, "I00");
}

TEST_F(BubbleOfADocument, TheHelpStoreReadAgainReplacesThePageShownAndATallPageKeepsTheBubbleInRange) {
  const Integer pictureHeight = globBulle::bulleBackgroundImage->pic->Height();
  globBulle::getHelpReady();
  linkPage("T1", "I00", {{0, "I00", "index"}}, 40);
  globBulle::bullePages->saveInto("helpLib");
  globBulle::bullePages->readFrom("helpLib");
  open("T1");
  const Ref<hyperPresenter> first = b->helpPresenter;
  ASSERT_TRUE(first);
  const Integer long40 = b->frame().h;
  // The same code holds a shorter page in the store read next: the bubble shows that one.
  linkPage("T1", "I00", {{0, "I00", "index"}}, 2);
  globBulle::bullePages->saveInto("helpLib");
  globBulle::bullePages->readFrom("helpLib");
  driver->redraw();
  EXPECT_NE(b->helpPresenter, first);
  EXPECT_EQ(b->helpPresenter, globBulle::bullePages->pageGet("T1"));
  EXPECT_LT(b->frame().h, long40);
  // A page far taller than any screen draws a bubble of the tallest height.
  b->helpPresenter->txtPres->height = 1e12;
  driver->redraw();
  const bulleBoy::Frame f = b->frame();
  EXPECT_EQ(f.h, 100000);
  EXPECT_EQ(f.middle, f.h - pictureHeight + 1);
}

TEST_F(BubbleOfADocument, ThePagesCodeIsDrawnForTheHelpsAuthorsOnly) {
  open("C1-05");
  const uiDriver::Found f = driver->byKind<bulleBoy>();
  ASSERT_TRUE(f);
  // The band above the page's text, where the code stands centred: the bubble's ground alone, or ink.
  const uiDriver::Box above{f.bounds.x + 10, f.bounds.y + 4, f.bounds.w - 20, 26};
  struct Case {
    bool tracing;
    bool drawn;
  } cases[] = {{false, false}, {true, true}};
  for (const Case& c : cases) {
    testSupport::Restore<bool> tracing(trace::PUTTRACEOFF, !c.tracing);
    driver->redraw();
    const uiDriver::Probe band = driver->probe(above);
    EXPECT_EQ(band.countOtherThan(band.dominant()) > 0, c.drawn) << c.tracing;
  }
}
