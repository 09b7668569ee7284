// A study document holding a page of every kind, saved after every page was shown, is opened again in a
// new run of the program and saved with no page shown, then saved again once every page was shown: each
// save writes the very bytes the first one wrote, and so does a save in a third run. Nothing the pupil did
// not change moves in the file: the widths of texts never laid out again, the order of an index's pages,
// the place of the work page's fields, a card page's selection, the window's place, the scroll of a page
// the program centred in a window of another size.
#include <gtest/gtest.h>

#include "e2e/e2eSupport.h"
#include "menus/btnPopMenu.h"
#include "menus/menuPopupText.h"
#include "platform/BinaryStream.h"
#include "platform/Screen.h"
#include "platform/testing/platformTesting.h"
#include "store/pGContext.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

// A named namespace: the test files of a folder are compiled together.
namespace resaveBytes {
class ResaveBytes : public ::testing::TestWithParam<Edition> {};

const String fileName = "every.vyx";

Ref<trovDocument> studyOf(Session& s) {
  return s.frontWindow() ? cast<trovDocument>(s.frontWindow()->theDocument.lock()) : nullptr;
}

// The index of content pages a new document holds.
Ref<qelView> firstIndex(const Ref<trovDocument>& doc) {
  auto row = cast<trovViewObject>(doc->AllGroupView->content().objects()->getObjBlindly(0));
  return row ? row->cocoonedView : nullptr;
}

// Every page of the document shown in turn, the quiz too, then the first content index, where the document
// is left.
void showEveryPage(Session& s) {
  Ref<trovDocument> doc = studyOf(s);
  ASSERT_TRUE(doc);
  std::vector<Ref<qelView>> all;
  globTROV::fillViewList(doc, nullptr, all, true, false);
  ASSERT_GE(all.size(), 9u);
  for (const Ref<qelView>& page : all) {
    doc->viewActivate(page->pID(), nullptr, nullptr, nullptr);
    s.runUntilIdle();
    ASSERT_EQ(s.canvas()->theWorld, Ref<uiLayer>(page));
  }
  auto& d = s.driver();
  ASSERT_TRUE(d.click(d.byTip(s.say("Testing", "Test sur le contenu"))));
  s.runUntilIdle();
  ASSERT_TRUE(d.click(d.byTip(s.say("Content Pages", "Pages de contenu"))));
  s.runUntilIdle();
  // The tab goes back to the content page shown last; the document is left on the first index.
  doc->viewActivate(firstIndex(doc)->pID(), nullptr, nullptr, nullptr);
  s.runUntilIdle();
}

// Saved from the File menu under the file's own name, as the pupil's Save As over the file does.
String saveAs(Session& s) {
  s.dialogs().files.push_back(s.inHome(fileName));
  EXPECT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Save as...", "Enregistrer sous...")}));
  return testSupport::readBytes(s.inHome(fileName));
}

// The file put in the new run's home and opened from the File menu.
void openFile(Session& s, const String& bytes) {
  testSupport::writeBytes(s.inHome(fileName), bytes);
  s.dialogs().files.push_back(s.inHome(fileName));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Open", "Ouvrir")}));
  ASSERT_TRUE(studyOf(s));
  ASSERT_EQ(s.frontWindow()->Title(), "every");
}

// A work step typed (its field stays selected), a page of each of the six kinds in the content index and a
// second index.
void makeEveryPageKind(Session& s) {
  auto& d = s.driver();
  {
    e2e::TextParts texts;
    const uiDriver::Found step = e2e::firstStepText(s);
    ASSERT_TRUE(step) << e2e::describe(d);
    d.click(step);
    d.type(s.say("Read the chapter", "Lire le chapitre"));
    s.runUntilIdle();
  }
  e2e::addContentPages(s, "dIRC", 1);
  for (const char* kind : {"dIQA", "dlDG"}) {
    ASSERT_TRUE(d.click(d.byCommand(kind)));
    s.runUntilIdle();
  }
  for (const char* kind : {"dlSH", "dlSN", "dlSZ"}) {
    ASSERT_TRUE(d.click(d.byKind<btnPopMenu>()));
    s.runUntilIdle();
    ASSERT_TRUE(d.click(d.find([&](const Ref<uiSprite>& sp) {
      auto item = cast<menuPopupText>(sp);
      return item && sameText(item->myKey, kind);
    })));
    s.runUntilIdle();
  }
  ASSERT_TRUE(d.click(d.byTip(s.say("New index", "Nouvel index"))));
  s.runUntilIdle();
}

TEST_P(ResaveBytes, AnUnchangedDocumentWritesTheBytesItReadInEveryRunAndStateOfDrawing) {
  String first;
  {
    Session s(GetParam());
    makeEveryPageKind(s);
    if (HasFatalFailure()) return;
    showEveryPage(s);
    if (HasFatalFailure()) return;
    first = saveAs(s);
    ASSERT_FALSE(first.empty());
  }
  String third;
  {
    // A new run: the document opens on the content index, the work page built but never laid out, the
    // other pages never built.
    Session s(GetParam());
    openFile(s, first);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(first == saveAs(s)) << "saved with no page shown";
    showEveryPage(s);
    if (HasFatalFailure()) return;
    third = saveAs(s);
    EXPECT_TRUE(first == third) << "saved after every page was shown again";
  }
  {
    Session s(GetParam());
    openFile(s, third);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(third == saveAs(s)) << "saved in a third run";
  }
}

// The screens of the test in force while it lives, the former ones after.
class TestScreens {
 public:
  explicit TestScreens(const std::vector<ScreenArea>& s) : former(platformTesting::screenList()) {
    platformTesting::setScreens(s);
  }
  ~TestScreens() { platformTesting::setScreens(former); }

 private:
  std::vector<ScreenArea> former;
};

// The bytes a page's scroll and zoom are stored as.
String contextBytes(const Ref<bGContext>& c) {
  auto record = make<pGContext>();
  record->becomes(c);
  Ref<BinaryStream> out = BinaryStream::fromBytes(String(), true);
  record->serializeWRITE(nullptr, out);
  return out->bytes().substr(0, size_t(out->Length()));
}

TEST_P(ResaveBytes, AWindowOfAnotherSizeKeepsTheScrollReadUntilThePupilScrolls) {
  String first;
  Integer savedHeight = 0;
  {
    Session s(GetParam());
    makeEveryPageKind(s);
    if (HasFatalFailure()) return;
    showEveryPage(s);
    if (HasFatalFailure()) return;
    savedHeight = s.frontWindow()->Height();
    first = saveAs(s);
    ASSERT_FALSE(first.empty());
  }
  // A smaller screen: the window opens lower than it was saved, and the centred index recentres in it.
  Session s(GetParam());
  TestScreens smaller({{0, 0, 1366, savedHeight * 2 / 3}});
  openFile(s, first);
  if (HasFatalFailure()) return;
  ASSERT_LT(s.frontWindow()->Height(), savedHeight);
  EXPECT_TRUE(first == saveAs(s)) << "saved with no page shown";
  showEveryPage(s);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(first == saveAs(s)) << "saved after every page was shown";

  Ref<qelView> index = firstIndex(studyOf(s));
  ASSERT_EQ(s.canvas()->theWorld, Ref<uiLayer>(index));
  const Integer before = index->ctx->sy;
  // The pupil drags the page with the hand, as the hand tool moves it.
  index->scrollTo(nullptr, index->ctx->sx, before + 40, false);
  s.runUntilIdle();
  ASSERT_NE(index->ctx->sy, before);
  // The pupil's scroll is saved as it stands.
  const String scrolled = saveAs(s);
  EXPECT_NE(scrolled.find(contextBytes(index->ctx)), String::npos);
  EXPECT_FALSE(first == scrolled);
}

INSTANTIATE_TEST_SUITE_P(Pupil, ResaveBytes, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);

// A window the program fitted to a smaller screen, under a frame of each kind.
class FittedWindow : public ::testing::TestWithParam<Edition> {};

// The bytes a window's stored place or size is written as.
String pointBytes(double x, double y) {
  Ref<BinaryStream> out = BinaryStream::fromBytes(String(), true);
  make<pPoint>(x, y)->serializeWRITE(nullptr, out);
  return out->bytes().substr(0, size_t(out->Length()));
}

// The frame the window system draws round every window for the guard's life; the headless platform's
// own (the program sees none) after.
struct SystemFrame {
  explicit SystemFrame(std::optional<FrameMargins> f) { platformTesting::setSystemFrame(f); }
  ~SystemFrame() { platformTesting::setSystemFrame(std::nullopt); }
};

// The window system brings the whole of the window's frame onto the screen, which may move the window
// and make it smaller; nothing when it lies there already.
void frameOnScreen(qelDocWindow& w, const FrameMargins& f, const ScreenArea& a) {
  const Integer bar = w.menuBarHeight();
  const Integer left = std::max(w.Left(), a.left + f.left), top = std::max(w.Top(), a.top + f.top + bar);
  const Integer width = std::min(w.Width(), a.left + a.width - f.right - left);
  const Integer height = std::min(w.Height(), a.top + a.height - f.bottom - top);
  if (left != w.Left() || top != w.Top() || width != w.Width() || height != w.Height())
    platformTesting::windowSystemPlaces(w, left, top, width, height);
}

TEST_P(FittedWindow, AnUnchangedSaveWritesTheStoredPlaceWhateverTheFrameAndScreenUntilThePupilMovesIt) {
  const String storedPlace = pointBytes(6, 48), storedSize = pointBytes(1200, 750);
  String first;
  {
    Session s(GetParam());
    ASSERT_TRUE(s.frontWindow());
    ASSERT_EQ(s.frontWindow()->Left(), 6);
    ASSERT_EQ(s.frontWindow()->Width(), 1200);
    first = saveAs(s);
    ASSERT_NE(first.find(storedPlace), String::npos);
    ASSERT_NE(first.find(storedSize), String::npos);
  }
  Session s(GetParam());
  // The start-up document's window out of the way, so that the document opens where it was stored rather
  // than cascaded off that window.
  s.frontWindow()->setPosition(300, 200);
  const FrameMargins titled{1, 20, 1, 5};
  struct Frame {
    const char* what;
    std::optional<FrameMargins> opened, shown;
  };
  const Frame frames[] = {
      {"no frame", FrameMargins{}, FrameMargins{}},
      {"the headless platform's frame", std::nullopt, std::nullopt},
      {"a frame with a title bar", titled, titled},
      {"a frame come once the window shows", std::nullopt, titled},
  };
  struct Screen {
    const char* what;
    ScreenArea area;
    bool narrower, lower;
  };
  const Screen screens[] = {
      {"a screen it fits", {0, 0, 1600, 1000}, false, false},
      {"a narrower screen", {0, 0, 1000, 1000}, true, false},
      {"a lower screen", {0, 0, 1600, 640}, false, true},
      {"a smaller screen", {0, 0, 1000, 640}, true, true},
  };
  for (const Frame& f : frames) {
    for (const Screen& c : screens) {
      SCOPED_TRACE(String(f.what) + " on " + c.what);
      SystemFrame framed(f.opened);
      TestScreens screen({c.area});
      openFile(s, first);
      if (HasFatalFailure()) return;
      s.runUntilIdle();
      Ref<qelDocWindow> w = s.frontWindow();
      EXPECT_EQ(w->Width() < 1200, c.narrower);
      EXPECT_EQ(w->Height() < 750, c.lower);
      if (f.shown != f.opened) {
        platformTesting::setSystemFrame(f.shown);
        frameOnScreen(*w, *f.shown, c.area);
        s.runUntilIdle();
      }
      EXPECT_TRUE(first == saveAs(s)) << "saved as opened";

      // A panel comes along the top of the screen, and the window system moves the window below it.
      const ScreenArea panelled{c.area.left, c.area.top + 27, c.area.width, c.area.height - 27};
      platformTesting::setScreens({panelled});
      frameOnScreen(*w, f.shown.value_or(FrameMargins{}), panelled);
      s.runUntilIdle();
      EXPECT_TRUE(first == saveAs(s)) << "saved after the screen changed";

      // The pupil drags the window by its title bar, then by its corner: each is saved.
      platformTesting::windowSystemPlaces(*w, 120, 80, w->Width(), w->Height());
      s.runUntilIdle();
      const String moved = saveAs(s);
      EXPECT_NE(moved.find(pointBytes(120, 80)), String::npos);
      EXPECT_EQ(moved.find(storedPlace), String::npos);
      platformTesting::windowSystemPlaces(*w, 120, 80, 800, 560);
      s.runUntilIdle();
      const String sized = saveAs(s);
      EXPECT_NE(sized.find(pointBytes(120, 80)), String::npos);
      EXPECT_NE(sized.find(pointBytes(800, 560)), String::npos);
      EXPECT_EQ(sized.find(storedSize), String::npos);
      w->Close();
      s.runUntilIdle();
      ASSERT_NE(s.frontWindow(), w);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pupil, FittedWindow, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
}  // namespace resaveBytes
