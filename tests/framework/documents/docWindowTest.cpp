// Document windows: where the factory places them, what the window hands its document, which view it
// shows and how a remembered place comes back, the progress box of a long open, and printing.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cmath>
#include <map>

#include "app/globVersionUp.h"
#include "app/initCentral.h"
#include "canvas/btnGroup.h"
#include "canvas/canvasSupport.h"
#include "canvas/uiCanvas.h"
#include "dialogs/dialogPrintPreview.h"
#include "editing/bEContext.h"
#include "editing/uiTextEditor.h"
#include "foundation/generalUtils.h"
#include "foundation/progress.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/closeDocuments.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/printManager.h"
#include "framework/documents/qelBoxWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelObject.h"
#include "framework/undo/undoQEL.h"
#include "graphics/gridSystem.h"
#include "graphics/textMetrics.h"
#include "menus/menuPopup.h"
#include "platform/Beep.h"
#include "platform/Input.h"
#include "platform/MenuBar.h"
#include "platform/ModalLoop.h"
#include "platform/Printer.h"
#include "platform/Screen.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"
#include "store/ddFIleUtils.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

namespace {
void settle() {
  QCoreApplication::processEvents();
}

// Test screens for the guard's life; the former ones afterwards.
struct TestScreens {
  explicit TestScreens(const std::vector<ScreenArea>& s) : former(platformTesting::screenList()) {
    platformTesting::setScreens(s);
  }
  ~TestScreens() { platformTesting::setScreens(former); }
  std::vector<ScreenArea> former;
};

// A page view (which takes clipboard commands) that records being shown and keeps a page number.
class pageView : public qelView {
 public:
  std::vector<String> calls;
  Integer page = 1;
  Ref<someParams> lastStyle;
  void viewEntering(const Ref<uiEvent>&) override { calls.push_back("entering"); }
  void viewLeaving(const Ref<uiEvent>&) override { calls.push_back("leaving"); }
  Integer currentPage() const override { return page; }
  void setCurrentPage(Integer p) override { page = p; }
  bool scrollForEditor(const Ref<uiEvent>&, const Ref<bRect>& r, const Ref<uiEditor>&) override {
    calls.push_back("scroll " + Str(r ? r->w() : -1));
    return false;
  }
  void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) override {
    lastStyle = style;
    qelView::styleApply(ev, style);
  }
  bool clipCopy(const Ref<uiEvent>&, const Ref<bClipboard>&) override { return false; }
  bool clipCut(const Ref<uiEvent>&, const Ref<bClipboard>&) override { return false; }
  bool clipPaste(const Ref<uiEvent>&, const Ref<bClipboard>&) override { return false; }
  bool isSomethingSelected() override { return true; }
  bool isSomethingThere() override { return true; }
  bool clipClear(const Ref<uiEvent>&) override { return false; }
  bool clipDuplicate(const Ref<uiEvent>&) override { return false; }
  void selectAll(const Ref<uiEvent>&) override {}
  void selectClear(const Ref<uiEvent>&) override {}
};

// A document kind with views by identifier (1, 2, ...), the calls of its hooks, and whatever it is asked
// to check while its file is read.
class viewsDocument : public qelDocument {
 public:
  std::map<Integer, Ref<pageView>> views;
  std::vector<String> hooks;
  std::function<void()> whileReading;
  Ref<qelView> viewSelect(Integer id) override {
    auto it = views.find(id);
    return it == views.end() ? nullptr : Ref<qelView>(it->second);
  }
  void initViewContexts(Integer w, Integer h) override {
    hooks.push_back("contexts " + Str(w) + " " + Str(h));
  }
  void firstViewActivation() override { hooks.push_back("first"); }
  void winMovedOrResized(const Ref<qelDocWindow>&, Integer resized) override {
    hooks.push_back(resized ? "resized" : "moved");
  }
  void linkStuffCustom() override {
    if (placeToStore) stuff->setAt("WINLOC", Variant(placeToStore));
    if (sizeToStore) stuff->setAt("WINDIM", Variant(sizeToStore));
    if (whileReading) whileReading();
  }
  // A window place the next documents find stored, as if kept from another screen.
  static inline Ref<pPoint> placeToStore;
  // A window size they find stored, as a damaged file may hold.
  static inline Ref<pPoint> sizeToStore;
};

// A kind that checks, while its file is read, whatever the test asks.
class checkingDocument : public viewsDocument {
 public:
  checkingDocument() { whileReading = check; }
  static inline std::function<void()> check;
};

// A window chrome of known bar heights.
class chrome : public qelInterface {
 public:
  Integer topPanelHeight() const override { return 36; }
  Integer botPanelHeight() const override { return 46; }
};

// A print job and a printing-choices dialog that record what they receive; the dialog confirms or not.
class recordingJob : public printManager {
 public:
  std::vector<Ref<someParams>> printed;
  void print(const Ref<uiEvent>& ev, const Ref<qelDocument>& doc, const Ref<someParams>& params) override {
    printed.push_back(params);
    (void)ev;
    (void)doc;
  }
};
// The printing choices, answered with Print or Cancel as soon as their window is open.
struct choicesAnswer {
  bool confirm = true;
  int shown = 0;
  testSupport::Restore<std::function<void(ModalLoop&)>> hook{platformTesting::modalLoopHook};
  testSupport::Restore<double> limit{platformTesting::modalLoopLimitMilliseconds, 5000};
  choicesAnswer() {
    platformTesting::modalLoopHook = [this](ModalLoop&) {
      Ref<dialogPrintPreview> d = winFactory::printPreviewDialog;
      if (!d || !d->isShown()) return;
      ++shown;
      d->action(nullptr, nullptr, String(confirm ? "OK" : "cancel"));
    };
  }
};

class DocWindows : public FolderTest {
 protected:
  testSupport::Restore<Integer> bigVersion{globVersionUp::appVersionBigInt, 10203};
  testSupport::Restore<bool> quitting{docManagement::duringApplicationQuitting, false};
  testSupport::Restore<std::vector<Ref<qelDocument>>> registry{docManagement::documentList, {}};
  testSupport::Restore<Ref<printManager>> job{winFactory::thePrintMachine, nullptr};
  testSupport::Restore<Ref<Picture>> progressPicture{initCentral::progressPic, Picture::create(372, 102)};
  ScriptedDialogs dialogs;
  TestScreens screens{{{0, 0, 1600, 1000}}};

  DocWindows() {
    generalUtils::theApplicationLanguage = 0;
    generalUtils::theApplicationVersion = "1.2.3";
    documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
    winFactory::printPreviewDialog = nullptr;
  }
  void SetUp() override { FolderTest::SetUp(); }
  void TearDown() override {
    closeEveryDocument();
    FolderTest::TearDown();
  }

  Ref<FolderItem> item(const String& name) const { return make<FolderItem>(root + "/" + name); }
  Ref<viewsDocument> newDocument(Integer number = 1) {
    auto d = qelDocument::create<viewsDocument>(number);
    docManagement::documentRegister(d);
    return d;
  }
  Ref<viewsDocument> open(const String& name) {
    auto d = qelDocument::create<viewsDocument>(item(name));
    if (d->errorReadingDoc) return nullptr;
    docManagement::documentRegister(d);
    return d;
  }
  // A saved document, as a new one named so writes it.
  void saveNew(const String& name, const std::function<void(const Ref<viewsDocument>&)>& before) {
    auto d = newDocument();
    if (before) before(d);
    dialogs->files.push_back(item(name));
    d->setChanged(true);
    ASSERT_TRUE(d->save());
    d->privWin->Close();
  }
};

struct Place {
  Integer left, top, width, height;
  bool operator==(const Place&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Place& p) {
  return o << "(" << p.left << ", " << p.top << ") " << p.width << " x " << p.height;
}
Place placeOf(const Ref<Window>& w) {
  return {w->Left(), w->Top(), w->Width(), w->Height()};
}
}  // namespace

TEST(WindowFactory, StartUpSetsColoursFontsTipStylesAndSnapGuides) {
  generalUtils::theFontSystem = "";
  generalUtils::theFontWriting = "";
  testSupport::Restore<Ref<gridSystem>> snap{winFactory::theSnapSystem, nullptr};
  testSupport::Restore<Integer> drag{winFactory::margeDragOut, 0};
  winFactory::init();
  EXPECT_EQ(winFactory::theSelectionColor, mathAndGraphics::HSB(55, 50, 100));
  EXPECT_EQ(winFactory::theSelectionColorDK, mathAndGraphics::HSB(50, 90, 100));
  EXPECT_EQ(winFactory::margeDragOut, 24);
  EXPECT_EQ(winFactory::spaceBetweenTools, 16);
  // The fonts fall back as far as "System", never to nothing.
  EXPECT_EQ(generalUtils::theFontSystem, generalUtils::checkIfFontAvailable("Verdana", "System"));
  EXPECT_FALSE(generalUtils::theFontWriting.empty());
  ASSERT_TRUE(winFactory::ROzoneMetrics && winFactory::ROtoptoolMetrics);
  EXPECT_EQ(winFactory::ROzoneMetrics->tSize, 24);
  EXPECT_TRUE(winFactory::ROzoneMetrics->tItalic);
  EXPECT_EQ(winFactory::ROtoptoolMetrics->tSize, 16);
  EXPECT_FALSE(winFactory::ROtoptoolMetrics->tItalic);
  EXPECT_TRUE(winFactory::ROtoptoolMetrics->tBold);
  EXPECT_EQ(winFactory::ROtoptoolMetrics->tFont, generalUtils::theFontWriting);
  EXPECT_TRUE(winFactory::theSnapSystem);
  EXPECT_EQ(winFactory::decorationDimension->h(), 22);
}

TEST(WindowFactory, BoxesAreCentredOneThirdDownOrCutToTheAvailableArea) {
  struct Case {
    const char* what;
    ScreenArea screen;
    Integer w, h;
    Place expected;
  };
  const Case cases[] = {
      // (1600 - 372) / 2 and 22 + (978 - 102) / 3
      {"large screen", {0, 0, 1600, 1000}, 372, 102, {614, 314, 372, 102}},
      {"panel at the top", {0, 30, 1600, 970}, 404, 294, {598, 52 + (948 - 294) / 3, 404, 294}},
      {"small screen", {0, 0, 300, 80}, 372, 102, {0, 22, 300, 58}},
      {"second screen's origin", {100, 50, 1000, 700}, 200, 100, {100 + 400, 72 + (678 - 100) / 3, 200, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestScreens screens({c.screen});
    auto w = make<Window>();
    winFactory::initialLocAndDim(w, c.w, c.h);
    EXPECT_EQ(placeOf(w), c.expected);
  }
}

TEST(WindowFactory, AStoredPlaceAndSizeAreFittedToTheScreens) {
  struct Case {
    const char* what;
    std::vector<ScreenArea> screens;
    Place stored;
    Place expected;
  };
  const Case cases[] = {
      {"fits", {{0, 0, 1600, 1000}}, {6, 48, 1200, 750}, {6, 48, 1200, 750}},
      {"too wide: cut, at the left edge", {{0, 0, 1024, 768}}, {6, 48, 1200, 700}, {0, 48, 1024, 700}},
      {"exactly as wide: not cut, at the left edge",
       {{0, 0, 1200, 1000}},
       {6, 48, 1200, 700},
       {0, 48, 1200, 700}},
      {"too high: cut to the height less 22", {{0, 0, 1600, 600}}, {6, 48, 1200, 750}, {6, 22, 1200, 578}},
      {"both", {{0, 0, 800, 600}}, {6, 48, 1200, 750}, {0, 22, 800, 578}},
      {"off every screen: back onto the main one",
       {{0, 0, 1600, 1000}},
       {2500, 1400, 800, 500},
       {800, 500, 800, 500}},
      {"left of every screen", {{0, 0, 1600, 1000}}, {-3000, 100, 800, 500}, {0, 100, 800, 500}},
      {"partly off the right edge: brought in",
       {{0, 0, 1600, 1000}},
       {1500, 48, 800, 500},
       {800, 48, 800, 500}},
      {"under a dock on the left: beside it", {{72, 27, 1294, 741}}, {6, 48, 1200, 700}, {72, 49, 1200, 700}},
      {"under a panel on the right: beside it",
       {{0, 0, 1300, 768}},
       {200, 48, 1200, 700},
       {100, 48, 1200, 700}},
      {"partly off the second screen: inside it",
       {{0, 0, 1600, 1000}, {1600, 0, 1280, 1024}},
       {2400, 100, 800, 500},
       {2080, 100, 800, 500}},
      {"on the second screen: kept",
       {{0, 0, 1600, 1000}, {1600, 0, 1280, 1024}},
       {2000, 100, 800, 500},
       {2000, 100, 800, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestScreens screens(c.screens);
    auto loc = make<bPoint>(c.stored.left, c.stored.top);
    auto dim = make<bPoint>(c.stored.width, c.stored.height);
    auto w = make<Window>();
    w->setPosition(1, 2);
    w->setSize(300, 200);
    winFactory::adjustWindowLocDim(w, loc, dim, false);
    EXPECT_EQ((Place{loc->xi(), loc->yi(), dim->wi(), dim->hi()}), c.expected);
    // Not applied: the window stays where it was.
    EXPECT_EQ(placeOf(w), (Place{1, 2, 300, 200}));
    winFactory::adjustWindowLocDim(w, loc, dim, true);  // nothing left to change
    EXPECT_EQ(placeOf(w), (Place{1, 2, 300, 200}));

    auto loc2 = make<bPoint>(c.stored.left, c.stored.top);
    auto dim2 = make<bPoint>(c.stored.width, c.stored.height);
    winFactory::adjustWindowLocDim(w, loc2, dim2, true);
    if (c.expected != c.stored) {
      EXPECT_EQ(placeOf(w), c.expected);
    } else {
      EXPECT_EQ(placeOf(w), (Place{1, 2, 300, 200}));
    }
  }
}

TEST_F(DocWindows, WindowsOpenAtTheirDefaultPlacesWithTheCanvasAndTheApplicationMenuBar) {
  auto first = newDocument(1);
  EXPECT_EQ(placeOf(first->privWin), (Place{6, 48, 1200, 750}));
  // The next ones would open nearly over the one before: each opens a title bar lower and to the right.
  auto second = newDocument(2);
  EXPECT_EQ(placeOf(second->privWin), (Place{28, 70, 1200, 750}));
  auto third = newDocument(3);
  EXPECT_EQ(placeOf(third->privWin), (Place{50, 92, 1200, 750}));
  // A new document stores its defaults, until it is saved from where its window is.
  EXPECT_EQ(third->stuff->at("WINLOC").objectAs<pPoint>().get(), third->winLoc.get());
  EXPECT_EQ(third->winLoc->xi(), 14);

  // Creation tells the kind the window size, then shows the first page.
  ASSERT_GE(first->hooks.size(), 2u);
  EXPECT_EQ(first->hooks[0], "contexts 1200 750");
  EXPECT_EQ(first->hooks[1], "first");

  auto w = first->privWin;
  EXPECT_EQ(w->Title(), first->f->docName);
  EXPECT_EQ(w->MinWidth(), 778);
  EXPECT_EQ(w->MinHeight(), 550);
  EXPECT_EQ(w->theDocument.lock(), first);
  ASSERT_TRUE(w->theCanvas());
  EXPECT_EQ(w->theCanvas(), cast<uiCanvas>(w->controlNamed("THECANVAS")));
  // The canvas covers the content and follows every resize.
  EXPECT_EQ(w->theCanvas()->Width(), 1200);
  EXPECT_EQ(w->theCanvas()->Height(), 750);
  w->setSize(900, 600);
  EXPECT_EQ(w->theCanvas()->Width(), 900);
  EXPECT_EQ(w->theCanvas()->Height(), 600);
  EXPECT_EQ(w->menuBar(), MenuBar::applicationBar());
}

TEST_F(DocWindows, AStoredPlaceComesBackAndOneTooLargeIsCutAndStoredCut) {
  saveNew("moved.vyx", [&](const Ref<viewsDocument>& d) {
    d->privWin->setPosition(120, 90);
    d->privWin->setSize(1000, 640);
  });
  auto d = open("moved.vyx");
  ASSERT_TRUE(d);
  EXPECT_EQ(placeOf(d->privWin), (Place{120, 90, 1000, 640}));
  d->privWin->Close();

  saveNew("wide.vyx", [&](const Ref<viewsDocument>& d2) {
    d2->privWin->setPosition(300, 90);
    d2->privWin->setSize(1500, 640);
  });
  {
    TestScreens small({{0, 0, 1280, 1000}});
    auto cut = open("wide.vyx");
    ASSERT_TRUE(cut);
    EXPECT_EQ(placeOf(cut->privWin), (Place{0, 90, 1280, 640}));
    EXPECT_EQ(cut->winDim->wi(), 1280);
    EXPECT_EQ(cut->winLoc->xi(), 0);
    EXPECT_EQ(cut->stuff->at("WINDIM").objectAs<pPoint>()->wi(), 1280);
    cut->privWin->Close();
  }

  // A place kept from a bigger screen comes back onto this one, keeping the size that fits.
  testSupport::Restore<Ref<pPoint>> stored{viewsDocument::placeToStore, make<pPoint>(3000, 2000)};
  auto far = newDocument();
  EXPECT_EQ(placeOf(far->privWin), (Place{400, 250, 1200, 750}));
  EXPECT_EQ(far->winLoc->xi(), 400);
  EXPECT_EQ(far->stuff->at("WINLOC").objectAs<pPoint>()->yi(), 250);
}

namespace {
// The frame a window system draws round every window for the guard's life, as the headless one draws none.
struct FramedWindows {
  explicit FramedWindows(FrameMargins f) { platformTesting::setSystemFrame(f); }
  ~FramedWindows() { platformTesting::setSystemFrame(std::nullopt); }
};

// An application menu bar with a menu, so that document windows show a bar of some height.
struct BarWithAMenu {
  BarWithAMenu() : former(MenuBar::applicationBar()) {
    auto bar = make<MenuBar>();
    bar->Append("File");
    MenuBar::setApplicationBar(bar);
  }
  ~BarWithAMenu() { MenuBar::setApplicationBar(former); }
  Ref<MenuBar> former;
};

// The window with its frame and menu bar.
Place framedPlaceOf(const Ref<Window>& w, const FrameMargins& f) {
  const Integer top = f.top + w->menuBarHeight();
  return {w->Left() - f.left, w->Top() - top, w->Width() + f.left + f.right, w->Height() + top + f.bottom};
}

bool inside(const Place& p, const ScreenArea& a) {
  return p.left >= a.left && p.top >= a.top && p.left + p.width <= a.left + a.width &&
         p.top + p.height <= a.top + a.height;
}
}  // namespace

TEST_F(DocWindows, AWindowFitsTheScreenWithItsFrameAndMenuBar) {
  BarWithAMenu bar;
  {
    const ScreenArea laptop{0, 0, 1366, 768};
    TestScreens small({laptop});
    struct Case {
      const char* what;
      std::optional<FrameMargins> frame;
    };
    // Before the window system framed any window, the title bar is taken to be 22 high.
    const Case cases[] = {{"framed", FrameMargins{1, 24, 1, 5}}, {"not framed yet", std::nullopt}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      platformTesting::setSystemFrame(c.frame);
      const FrameMargins f = c.frame.value_or(FrameMargins{0, 22, 0, 0});
      auto d = newDocument();
      const Ref<Window> w = d->privWin;
      ASSERT_GT(w->menuBarHeight(), 0);
      const Place framed = framedPlaceOf(w, f);
      EXPECT_TRUE(inside(framed, laptop)) << framed;
      // Too high for the screen: as high as fits, at the top; its width fits and is kept, as is its left.
      EXPECT_EQ(framed.top, 0);
      EXPECT_EQ(framed.top + framed.height, 768);
      EXPECT_EQ(w->Width(), 1200);
      EXPECT_EQ(w->Left(), 6);
      // Boxes too.
      auto box = make<Window>();
      winFactory::initialLocAndDim(box, 404, 294);
      EXPECT_TRUE(inside(framedPlaceOf(box, f), laptop)) << framedPlaceOf(box, f);
      w->Close();
      box->Close();
      settle();
    }
    platformTesting::setSystemFrame(std::nullopt);
  }

  // On a screen where the size fits: a stored place whose title bar would be above the screen comes down,
  // one below the top stays.
  const FrameMargins f{1, 24, 1, 5};
  FramedWindows framed(f);
  struct Stored {
    Integer top;
    bool comesDown;
  };
  for (const Stored& c : {Stored{10, true}, Stored{-300, true}, Stored{200, false}}) {
    SCOPED_TRACE(c.top);
    testSupport::Restore<Ref<pPoint>> stored{viewsDocument::placeToStore, make<pPoint>(300, c.top)};
    auto d = newDocument();
    const Place p = framedPlaceOf(d->privWin, f);
    EXPECT_EQ(d->privWin->Left(), 300);
    EXPECT_EQ(d->privWin->Height(), 750);
    if (c.comesDown) {
      EXPECT_EQ(p.top, 0) << p;
    } else {
      EXPECT_EQ(d->privWin->Top(), 200);
    }
    d->privWin->Close();
    settle();
  }
}

TEST_F(DocWindows, AStoredSizeOfNothingNegativeOrWithoutEndStillPutsTheWholeFrameOnTheScreen) {
  const FrameMargins f{1, 24, 1, 5};
  FramedWindows framed(f);
  const ScreenArea screen{0, 0, 1600, 1000};
  TestScreens one({screen});
  const double inf = HUGE_VAL, nan = std::nan("");
  struct Case {
    const char* what;
    double x, y, width, height;
  };
  const Case cases[] = {
      {"far away, 0 x 0", 3000, 2000, 0, 0},
      {"near the right edge, 0 x 0", 1590, 48, 0, 0},
      {"far away, negative", 3000, 2000, -500, -300},
      {"without end", 300, 200, inf, -inf},
      {"placed and sized without end", inf, -inf, inf, -inf},
      {"no numbers", nan, nan, nan, nan},
      {"below the least size, at the bottom right corner", 1599, 999, 100, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testSupport::Restore<Ref<pPoint>> place{viewsDocument::placeToStore, make<pPoint>(c.x, c.y)};
    testSupport::Restore<Ref<pPoint>> size{viewsDocument::sizeToStore, make<pPoint>(c.width, c.height)};
    auto d = newDocument();
    const Ref<Window> w = d->privWin;
    const Place p = framedPlaceOf(w, f);
    EXPECT_TRUE(inside(p, screen)) << p;
    EXPECT_GE(w->Width(), w->MinWidth());
    EXPECT_GE(w->Height(), w->MinHeight());
    // What the document keeps and tells its kind is a size the window takes.
    if (!(c.width >= 1) || !std::isfinite(c.width)) {
      EXPECT_EQ(d->winDim->wi(), w->Width());
      EXPECT_EQ(d->winDim->hi(), w->Height());
      ASSERT_FALSE(d->hooks.empty());
      EXPECT_EQ(d->hooks[0], "contexts " + Str(w->Width()) + " " + Str(w->Height()));
    }
    w->Close();
    settle();
  }
}

TEST_F(DocWindows, NewWindowsCascadeByTheTitleBarFromTheFrontOneAndWrapRoundInsideTheScreen) {
  const ScreenArea laptop{0, 0, 1366, 768};
  TestScreens small({laptop});
  const FrameMargins f{1, 24, 1, 5};
  FramedWindows framed(f);
  BarWithAMenu bar;
  std::vector<Ref<viewsDocument>> docs;
  docs.push_back(newDocument(1));
  const Integer top = docs[0]->privWin->Top();
  bool wrapped = false;
  for (Integer i = 2; i <= 12; ++i) {
    SCOPED_TRACE(i);
    const Ref<Window> front = docs.back()->privWin;
    docs.push_back(newDocument(i));
    const Ref<Window> w = docs.back()->privWin;
    const Place p = framedPlaceOf(w, f);
    EXPECT_TRUE(inside(p, laptop)) << p;
    // The size it asks for where that fits, else what fits, not below its smallest.
    EXPECT_GE(w->Height(), w->MinHeight());
    EXPECT_GE(w->Width(), w->MinWidth());
    EXPECT_EQ(w->Width(), std::min<Integer>(1200, laptop.width - f.right - w->Left()));
    EXPECT_EQ(w->Left(), front->Left() + 24);
    if (w->Top() == top) {
      // Its smallest size no longer fitted below the front one: the cascade went back up.
      wrapped = true;
    } else {
      EXPECT_EQ(w->Top(), front->Top() + 24);
    }
    // It hides no other window's title bar.
    for (size_t k = 0; k + 1 < docs.size(); ++k) {
      const Ref<Window> o = docs[k]->privWin;
      EXPECT_FALSE(std::abs(o->Left() - w->Left()) < 24 && std::abs(o->Top() - w->Top()) < 24) << k;
    }
  }
  EXPECT_TRUE(wrapped);

  // A stored place clear of the open windows is kept (its top cut to the screen's with its height).
  testSupport::Restore<Ref<pPoint>> stored{viewsDocument::placeToStore, make<pPoint>(140, 120)};
  auto kept = newDocument();
  EXPECT_EQ(kept->privWin->Left(), 140);
  EXPECT_EQ(kept->privWin->Top(), top);
}

// A window fitted to a smaller screen keeps the document's stored place wherever the window system then
// puts it by itself (inside a frame of its own, making room for a frame come late, onto a screen that
// changed), until the pupil moves or sizes it; a place the program gives it later is its own too.
TEST_F(DocWindows, AFittedWindowKeepsTheStoredPlaceUntilThePupilMovesOrSizesIt) {
  BarWithAMenu bar;
  const FrameMargins openbox{1, 20, 1, 5};
  // The window system brings a frame come late onto the screen: below the top, clear of the bottom.
  auto makeRoom = [&](qelDocWindow& w) {
    platformTesting::setSystemFrame(openbox);
    platformTesting::windowSystemPlaces(w, w.Left() + 1, w.Top() + 20, w.Width(), w.Height() - 25);
  };
  // A panel comes along the top of the screen, and the window system moves the window below it.
  auto panel = [&](qelDocWindow& w) {
    platformTesting::setScreens({{0, 27, 1000, 613}});
    platformTesting::windowSystemPlaces(w, w.Left(), w.Top() + 27, w.Width(), w.Height() - 27);
  };
  auto pupilMoves = [](qelDocWindow& w) {
    platformTesting::windowSystemPlaces(w, 120, 60, w.Width(), w.Height());
  };
  auto pupilSizes = [](qelDocWindow& w) {
    platformTesting::windowSystemPlaces(w, w.Left(), w.Top(), 800, 560);
  };
  struct Case {
    const char* what;
    std::function<void(qelDocWindow&)> then;
    bool keepsStored;
  };
  const Case cases[] = {
      {"shown", [](qelDocWindow&) {}, true},
      {"a frame came late", makeRoom, true},
      {"the screen changed", panel, true},
      {"a frame came late, then the screen changed",
       [&](qelDocWindow& w) {
         makeRoom(w);
         settle();
         panel(w);
       },
       true},
      {"the pupil moved it", pupilMoves, false},
      {"the pupil sized it", pupilSizes, false},
      {"the pupil moved it, then the screen changed",
       [&](qelDocWindow& w) {
         pupilMoves(w);
         settle();
         panel(w);
       },
       false},
      {"the screen changed, then the pupil sized it",
       [&](qelDocWindow& w) {
         panel(w);
         settle();
         pupilSizes(w);
       },
       false},
      {"the program moved it, then a frame came late",
       [&](qelDocWindow& w) {
         w.setPosition(100, 80);
         settle();
         makeRoom(w);
       },
       false},
  };
  testSupport::Restore<Ref<pPoint>> place{viewsDocument::placeToStore, nullptr};
  testSupport::Restore<Ref<pPoint>> size{viewsDocument::sizeToStore, nullptr};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestScreens small({{0, 0, 1000, 640}});
    platformTesting::setSystemFrame(std::nullopt);
    viewsDocument::placeToStore = make<pPoint>(6, 48);
    viewsDocument::sizeToStore = make<pPoint>(1200, 750);
    auto d = newDocument();
    const Ref<qelDocWindow> w = d->privWin;
    ASSERT_LT(w->Width(), 1200);
    ASSERT_LT(w->Height(), 750);
    d->winShow();
    settle();
    c.then(*w);
    settle();
    const qelDocWindow::Place p = w->placeToStore();
    const Place stored{Integer(p.left), Integer(p.top), Integer(p.width), Integer(p.height)};
    if (c.keepsStored) {
      EXPECT_EQ(stored, (Place{6, 48, 1200, 750}));
    } else {
      EXPECT_EQ(stored, placeOf(w));
      EXPECT_NE(stored, (Place{6, 48, 1200, 750}));
    }
    w->Close();
    settle();
    platformTesting::setSystemFrame(std::nullopt);
  }
}

TEST_F(DocWindows, TheFrontDocumentWindowSkipsBoxesAndDialogs) {
  EXPECT_FALSE(winFactory::frontDocWindow());
  auto box = winFactory::progressTaskBegins("Opening [x]", "Reading", false);
  settle();
  EXPECT_FALSE(winFactory::frontDocWindow());
  winFactory::progressTaskEnds(box);

  auto a = newDocument(1);
  auto b = newDocument(2);
  a->winShow();
  b->winShow();
  settle();
  EXPECT_EQ(winFactory::frontDocWindow(), b->privWin);
  auto dialog = make<Window>();
  dialog->Show();
  settle();
  EXPECT_EQ(winFactory::frontDocWindow(), b->privWin);
  a->winShow();
  settle();
  EXPECT_EQ(winFactory::frontDocWindow(), a->privWin);
  a->privWin->Close();
  settle();
  EXPECT_EQ(winFactory::frontDocWindow(), b->privWin);
  dialog->Close();
}

// Menu commands act on the front document window: a window just made is that one, also before any
// window system reports its activation (the headless one never does).
TEST_F(DocWindows, ANewDocumentWindowIsInFrontUntilAnotherComesForward) {
  auto a = qelDocWindow::create();
  EXPECT_EQ(winFactory::frontDocWindow(), a);
  auto b = qelDocWindow::create();
  EXPECT_EQ(winFactory::frontDocWindow(), b);
  a->Show();
  settle();
  EXPECT_EQ(winFactory::frontDocWindow(), a);
  a->Close();
  settle();
  EXPECT_EQ(winFactory::frontDocWindow(), b);
  b->Close();
  EXPECT_FALSE(winFactory::frontDocWindow());
}

TEST_F(DocWindows, TitlesGiveOnlyDocumentWindowsAMenuBarAndKeepTheirOwn) {
  auto box = make<qelBoxWindow>();
  winFactory::updateTitle(box, "Credits", nullptr);
  EXPECT_EQ(box->Title(), "Credits");
  EXPECT_FALSE(box->menuBar());

  auto d = newDocument();
  auto own = make<MenuBar>();
  auto w = qelDocWindow::create();
  EXPECT_EQ(w->Title(), "Untitled");
  w->setMenuBar(nullptr);
  winFactory::updateTitle(w, "Mine", own);
  EXPECT_EQ(w->menuBar(), own);
  winFactory::updateTitle(w, "Again", make<MenuBar>());
  EXPECT_EQ(w->menuBar(), own);
  EXPECT_EQ(w->Title(), "Again");
  w->Close();
}

TEST_F(DocWindows, TheClipboardParticipantIsTheEditorTheViewOrTheRefusingEditor) {
  auto d = newDocument();
  auto w = d->privWin;
  // No page view: the empty editor, with nothing selected and nothing there.
  Ref<clipABLE> none = w->theClipable();
  EXPECT_EQ(none.get(), static_cast<clipABLE*>(w->phonyCliper.get()));
  EXPECT_FALSE(none->isSomethingSelected());
  EXPECT_FALSE(none->isSomethingThere());
  EXPECT_FALSE(none->clipClear(nullptr));
  EXPECT_FALSE(w->setAlignment(2));

  auto view = make<pageView>();
  d->views[1] = view;
  ASSERT_EQ(d->viewChange(w->evDraw(), 1), view);
  EXPECT_EQ(w->theView(), view);
  EXPECT_EQ(w->theClipable().get(), static_cast<clipABLE*>(view.get()));

  auto canvas = w->theCanvas();
  auto editor = make<uiTextEditor>();
  canvas->theEditor = editor;
  EXPECT_EQ(w->theClipable().get(), static_cast<clipABLE*>(editor.get()));
  // A page object takes the focus but no clipboard commands.
  canvas->theEditor = make<qelObject>();
  EXPECT_EQ(w->theClipable().get(), static_cast<clipABLE*>(view.get()));

  // The alignment goes to the view's selection as a bag with the one key.
  EXPECT_TRUE(w->setAlignment(3));
  ASSERT_TRUE(view->lastStyle);
  EXPECT_EQ(view->lastStyle->Lookup("align", 0).integerValue(), 3);
  EXPECT_EQ(view->lastStyle->Count(), 1);
}

TEST_F(DocWindows, ResizingClosesAPopupMovingDoesNotAndNeitherMarksTheDocument) {
  auto d = newDocument();
  auto w = d->privWin;
  d->winShow();
  settle();
  auto canvas = w->theCanvas();
  Ref<uiSprite> popup = menuPopup::create();
  canvas->showPopup(popup);
  d->hooks.clear();
  w->setPosition(w->Left() + 25, w->Top() + 10);
  settle();
  EXPECT_EQ(canvas->thePopup, popup);
  EXPECT_NE(std::find(d->hooks.begin(), d->hooks.end(), "moved"), d->hooks.end());
  w->setSize(1000, 700);
  settle();
  EXPECT_FALSE(canvas->thePopup);
  EXPECT_NE(std::find(d->hooks.begin(), d->hooks.end(), "resized"), d->hooks.end());
  EXPECT_FALSE(d->changed());
  EXPECT_FALSE(w->Modified());
}

TEST_F(DocWindows, CancellingTheSaveQuestionKeepsEverythingAndClosingUnlinksEverything) {
  auto d = newDocument();
  auto w = d->privWin;
  d->winShow();
  settle();
  d->setChanged(true);
  dialogs->buttons.push_back(DialogButton::Cancel);
  docManagement::duringApplicationQuitting = true;
  w->Close();
  settle();
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->theDocument.lock(), d);
  EXPECT_EQ(d->privWin, w);
  EXPECT_EQ(docManagement::documentList.size(), 1u);
  EXPECT_FALSE(docManagement::duringApplicationQuitting);

  d->setChanged(false);
  auto canvas = w->theCanvas();
  w->theClipable();
  w->Close();
  settle();
  EXPECT_FALSE(w->Visible());
  EXPECT_TRUE(docManagement::documentList.empty());
  EXPECT_FALSE(w->theDocument.lock());
  EXPECT_FALSE(w->phonyCliper);
  EXPECT_FALSE(d->privWin);
  EXPECT_FALSE(canvas->eventDraw);
  EXPECT_FALSE(canvas->theWorld);
  EXPECT_FALSE(winFactory::frontDocWindow());
}

TEST_F(DocWindows, ChangingTheViewShownAndOnlyWhenItChanges) {
  auto d = newDocument();
  auto canvas = d->theCanvas();
  auto one = make<pageView>(), two = make<pageView>();
  d->views[1] = one;
  d->views[2] = two;
  auto ev = d->privWin->evDraw();
  EXPECT_FALSE(d->viewChange(ev, 0));
  EXPECT_FALSE(d->viewChange(ev, 9));
  EXPECT_FALSE(d->currentView);

  EXPECT_EQ(d->viewChange(ev, 1), one);
  EXPECT_EQ(canvas->theWorld, one);
  EXPECT_EQ(one->calls, (std::vector<String>{"entering"}));
  EXPECT_TRUE(canvas->redrawNeeded);

  // Asking for the view shown does nothing, not even a redraw.
  canvas->redrawNeeded = false;
  canvas->emptyRefresh = 0;
  EXPECT_EQ(d->viewChange(ev, 1), one);
  EXPECT_FALSE(canvas->redrawNeeded);
  EXPECT_EQ(one->calls.size(), 1u);

  EXPECT_EQ(d->viewChange(ev, 2), two);
  EXPECT_EQ(one->calls, (std::vector<String>{"entering", "leaving"}));
  EXPECT_EQ(two->calls, (std::vector<String>{"entering"}));
  EXPECT_EQ(d->currentView, two);
  EXPECT_EQ(canvas->theWorld, two);
  // Unknown identifiers leave the view shown.
  EXPECT_FALSE(d->viewChange(ev, 7));
  EXPECT_EQ(d->currentView, two);
}

TEST_F(DocWindows, ARecordedPlaceComesBackPageZoomSelectionAndCaret) {
  auto d = newDocument();
  auto canvas = d->theCanvas();
  auto one = make<pageView>(), two = make<pageView>();
  d->views[1] = one;
  d->views[2] = two;
  d->viewChange(d->privWin->evDraw(), 1);
  two->page = 4;

  // Page -999 keeps the view's page; nothing else given, nothing else changes.
  d->viewActivate(2, nullptr, nullptr, nullptr);
  EXPECT_EQ(d->currentView, two);
  EXPECT_EQ(two->page, 4);

  auto ctx = make<bGContext>();
  ctx->z = 2;
  ctx->sx = -40;
  ctx->sy = -300;
  auto a = make<qelObject>(), b = make<qelObject>(), c = make<qelObject>();
  // A restored selection keeps only objects of the page.
  for (const auto& o : {a, b, c}) two->contentObjectInsert(o, -1);
  two->content().selection->add(a);
  a->isSelected = true;
  auto sel = make<qelList>();
  sel->add(b);
  sel->add(c);
  auto editor = make<uiTextEditor>();
  editor->topW = 120;
  auto place = make<bEContext>(editor);

  canvas->redrawNeeded = false;
  d->viewActivate(1, 0, nullptr, nullptr, nullptr);
  EXPECT_EQ(one->page, 0);
  d->viewActivate(2, 7, ctx, sel, place);
  EXPECT_EQ(d->currentView, two);
  EXPECT_EQ(two->page, 7);
  ASSERT_TRUE(two->ctx);
  EXPECT_EQ(two->ctx->z, 2);
  EXPECT_EQ(two->ctx->sy, -300);
  EXPECT_NE(two->ctx.get(), ctx.get());  // a copy
  EXPECT_EQ(two->content().selection->spList, (std::vector<Ref<uiSprite>>{b, c}));
  EXPECT_FALSE(a->isSelected);
  EXPECT_TRUE(b->isSelected && c->isSelected);
  EXPECT_EQ(canvas->theEditor.get(), static_cast<focusABLE*>(editor.get()));
  EXPECT_EQ(two->calls.back(), "scroll 120");
  EXPECT_TRUE(canvas->redrawNeeded);
  EXPECT_EQ(canvas->emptyRefresh, 3);

  // From an undo record, through the event's window.
  auto record = [](Integer viewID, Integer pageID) {
    auto r = make<undoQEL>(nullptr);
    r->viewID = viewID;
    r->pageID = pageID;
    return r;
  };
  winFactory::doViewActivate(d->privWin->evDraw(), record(1, 5));
  EXPECT_EQ(d->currentView, one);
  EXPECT_EQ(one->page, 5);
  // An event of a window that is no document window changes nothing.
  canvasTest::Stage other{100, 100};
  winFactory::doViewActivate(make<uiEvent>(other.canvas), record(2, 9));
  EXPECT_EQ(d->currentView, one);
  EXPECT_EQ(two->page, 7);
}

TEST_F(DocWindows, ChromeBarHeightsAndTheSnappingSwitch) {
  auto d = newDocument();
  auto ev = d->privWin->evDraw();
  // The window carries the document's own chrome, built for the document's zone height of 46.
  auto own = cast<qelInterface>(d->winInterface);
  ASSERT_TRUE(own);
  EXPECT_EQ(d->theCanvas()->theInterface, Ref<uiLayer>(own));
  EXPECT_EQ(winFactory::getInterfaceTopBottom(ev, 0), own->topPanelHeight());
  EXPECT_EQ(winFactory::getInterfaceTopBottom(ev, 1), own->botPanelHeight());
  EXPECT_EQ(own->botPanelHeight(), 46 + 4 + own->botLineHandleHeight());
  // The zone bar's right group keeps the room of the assistant's button.
  EXPECT_EQ(own->funkyGroup->outMargeX, 14);
  EXPECT_EQ(own->funkyGroup->outMargeY, 1);
  // A canvas without chrome has no bars.
  d->theCanvas()->theInterface = nullptr;
  EXPECT_EQ(winFactory::getInterfaceTopBottom(ev, 0), 0);
  d->theCanvas()->theInterface = make<chrome>();
  struct Case {
    Integer which, height;
  };
  for (const Case& c : {Case{0, 36}, Case{1, 46}, Case{5, 46}, Case{-1, 46}})
    EXPECT_EQ(winFactory::getInterfaceTopBottom(ev, c.which), c.height) << c.which;
  EXPECT_EQ(winFactory::getInterfaceTopBottom(nullptr, 0), 0);

  InputState held;
  held.shift = true;
  platformTesting::setInputState(held);
  EXPECT_FALSE(winFactory::theSnapGridIsOn());
  platformTesting::setInputState(InputState{});
  EXPECT_TRUE(winFactory::theSnapGridIsOn());
  platformTesting::useRealInputState();
}

TEST_F(DocWindows, TheProgressBoxShowsALongOpenAndRefusesToCloseUntilItEnds) {
  saveNew("long.vyx", nullptr);
  struct Seen {
    String title, info;
    bool shown = false, stillShownAfterClose = false;
  } seen;
  checkingDocument::check = [&] {
    Ref<qelBoxWindow> box;
    for (Integer i = 0; i < Window::WindowCount() && !box; ++i) box = cast<qelBoxWindow>(Window::WindowAt(i));
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->myViewerProgress);
    seen.title = box->myViewerProgress->littleTitle;
    seen.info = box->myViewerProgress->info;
    seen.shown = box->Visible();
    box->Close();
    settle();
    seen.stillShownAfterClose = box->Visible();
  };
  auto doc = qelDocument::create<checkingDocument>(item("long.vyx"));
  checkingDocument::check = nullptr;
  ASSERT_FALSE(doc->errorReadingDoc);
  EXPECT_EQ(seen.title, generalUtils::MU("docOpen") + "long]");
  EXPECT_TRUE(seen.info.find(generalUtils::MU("docRebuild")) == 0) << seen.info;
  EXPECT_TRUE(seen.shown);
  EXPECT_TRUE(seen.stillShownAfterClose);
  // Once the open is over the box is gone and no progress display is left.
  for (Integer i = 0; i < Window::WindowCount(); ++i) EXPECT_FALSE(cast<qelBoxWindow>(Window::WindowAt(i)));
  EXPECT_FALSE(progress::theProgressDisplay);
}

TEST_F(DocWindows, PrintingUsesOneJobAndOneDialogWithFreshChoicesEachTime) {
  auto recorder = make<recordingJob>();
  choicesAnswer asked;
  winFactory::thePrintMachine = recorder;
  auto a = newDocument(1);
  auto b = newDocument(2);
  a->printerUserSettings->text = "kept as it is";

  // Without a page setup: the page setup dialog first; cancelling it beeps, and no choices are asked.
  int beeps = Beep::count();
  dialogs->printAnswers.push_back(false);
  a->print();
  EXPECT_EQ(Beep::count(), beeps + 1);
  EXPECT_EQ(asked.shown, 0);
  EXPECT_FALSE(a->printerSettings);

  dialogs->printAnswers.push_back(true);
  a->print();
  ASSERT_EQ(recorder->printed.size(), 1u);
  EXPECT_TRUE(a->printerSettings);
  Ref<someParams> answer = recorder->printed[0];
  EXPECT_EQ(answer->Lookup("nCols", 0).integerValue(), 1);
  EXPECT_EQ(answer->Lookup("nLines", 0).integerValue(), 1);
  EXPECT_EQ(answer->Lookup("margBetween", 0).integerValue(), 18);
  EXPECT_EQ(answer->Lookup("Doc", Variant()).objectAs<qelDocument>(), a);
  EXPECT_TRUE(answer->Lookup("views", Variant()).objectAs<viewArray>());
  EXPECT_EQ(a->printerUserSettings->text, "kept as it is");

  // File > Print Setup opens the page setup every time, also on a document that has one; the same job
  // and dialog serve every document.
  dialogs->printAnswers.push_back(true);
  b->paperSetup();
  Ref<PrinterSetup> bSetup = b->printerSettings;
  ASSERT_TRUE(bSetup);
  size_t questions = dialogs->asked.size();
  dialogs->printAnswers.push_back(false);
  b->paperSetup();
  EXPECT_EQ(dialogs->asked.size(), questions + 1);
  EXPECT_EQ(b->printerSettings, bSetup);  // cancelled: kept
  EXPECT_EQ(winFactory::thePrintMachine, recorder);
  EXPECT_NE(bSetup.get(), a->printerSettings.get());  // each document keeps its own
  Ref<dialogPrintPreview> dialog = winFactory::printPreviewDialog;
  b->print();
  EXPECT_EQ(dialogs->asked.size(), questions + 1);  // a document with its setup goes to the choices
  ASSERT_EQ(recorder->printed.size(), 2u);
  EXPECT_EQ(winFactory::printPreviewDialog, dialog);
  EXPECT_EQ(b->printerSettings, bSetup);

  // Cancelled choices print nothing.
  asked.confirm = false;
  b->print();
  EXPECT_EQ(asked.shown, 3);
  EXPECT_EQ(recorder->printed.size(), 2u);
}
