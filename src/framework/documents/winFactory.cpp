#include "framework/documents/winFactory.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiCanvas.h"
#include "foundation/debugWindow.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/progress.h"
#include "foundation/textUtils.h"
#include "foundation/trace.h"
#include "framework/documents/qelBoxWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelStylePanel.h"
#include "framework/view/qelView.h"
#include "graphics/gridSystem.h"
#include "graphics/textMetrics.h"
#include "menus/menuServices.h"
#include "menus/optionalPanel.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/MenuBar.h"
#include "platform/Screen.h"
#include "platform/Strings.h"

namespace winFactory {

namespace {
// The application whose end releases the list.
Application* releasedBy = nullptr;

Ref<textMetrics> tipMetrics(Integer size, bool italic) {
  auto m = make<textMetrics>();
  m->set("", generalUtils::theFontWriting, size, true, italic);
  return m;
}

// The frame round the window's content: the window system's title bar and borders, or the decoration kept
// free while the window system has framed no window yet; the window's menu bar counts in its top.
FrameMargins frameOf(const Ref<Window>& w) {
  FrameMargins f;
  if (auto drawn = w ? w->systemFrame() : std::nullopt) {
    f = *drawn;
  } else {
    Ref<bPoint> d = decorationDimension ? decorationDimension : make<bPoint>(0, 22);
    const Integer dw = toInteger(d->w()), hdw = dw / 2, dh = toInteger(d->h());
    f = {hdw, dh, dw - hdw, hdw};
  }
  if (w) f.top += w->menuBarHeight();
  return f;
}

// The height of the window system's title bar: what a new window is cascaded by.
double titleBarHeight(const Ref<Window>& w) {
  if (auto drawn = w ? w->systemFrame() : std::nullopt)
    if (drawn->top > 0) return double(drawn->top);
  return decorationDimension && decorationDimension->h() > 0 ? decorationDimension->h() : 22.0;
}

// The main screen's available area less the window's frame: where its content may lie.
struct FreeArea {
  double left, top, width, height;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
};

// The available area of that screen less the window's frame.
FreeArea freeArea(const Ref<Window>& w, Integer screen = 0) {
  const ScreenArea a = Screen::availableArea(screen);
  const FrameMargins f = frameOf(w);
  return {double(a.left + f.left), double(a.top + f.top), double(a.width - f.left - f.right),
          double(a.height - f.top - f.bottom)};
}

// The screen whose available area the rectangle overlaps most; the main screen when it overlaps none.
Integer screenUnder(double x, double y, double w, double h) {
  Integer best = 0;
  double most = 0;
  for (Integer i = 0; i < Screen::ScreenCount(); ++i) {
    const ScreenArea a = Screen::availableArea(i);
    const double across =
        std::min(x + std::max(w, 1.0), double(a.left + a.width)) - std::max(x, double(a.left));
    const double down = std::min(y + std::max(h, 1.0), double(a.top + a.height)) - std::max(y, double(a.top));
    if (across > 0 && down > 0 && across * down > most) {
      most = across * down;
      best = i;
    }
  }
  return best;
}

// A new document window that would open over another one, hiding it, opens a title bar's height right of
// and below the front one instead, its size cut to what fits from there; on an axis where even its
// smallest size no longer fits, the cascade starts again at the free area's edge.
void cascade(const Ref<Window>& w, const Ref<bPoint>& loc, const Ref<bPoint>& dim) {
  std::vector<Ref<Window>> others;
  for (Integer i = 0; i < Window::WindowCount(); ++i) {
    Ref<Window> o = Window::WindowAt(i);
    if (o && o != w && isA<qelDocWindow>(o)) others.push_back(o);
  }
  const double step = titleBarHeight(w);
  // Whether a window at x, y would lie over another one's title bar, less than reach from its place.
  auto hides = [&](double x, double y, double reach) {
    return std::any_of(others.begin(), others.end(), [&](const Ref<Window>& o) {
      return std::abs(double(o->Left()) - x) < reach && std::abs(double(o->Top()) - y) < reach;
    });
  };
  // A place just one step off another window's still leaves too little of that one's title bar to see.
  if (others.empty() || !hides(loc->x, loc->y, step + 1)) return;
  const FreeArea a = freeArea(w);
  // The least room the window needs, leaving one step for the cascade to move by.
  const double needW = std::max(1.0, std::min({dim->w(), double(w->MinWidth()), a.width - step}));
  const double needH = std::max(1.0, std::min({dim->h(), double(w->MinHeight()), a.height - step}));
  double x = double(others.front()->Left()), y = double(others.front()->Top());
  for (size_t tries = 0; tries <= others.size(); ++tries) {
    x += step;
    y += step;
    // On an axis where even its smallest size no longer fits, the cascade starts again at the area's edge.
    if (x < a.left || x + needW > a.right()) x = a.left;
    if (y < a.top || y + needH > a.bottom()) y = a.top;
    if (!hides(x, y, step)) break;
  }
  loc->x = x;
  loc->y = y;
  dim->setW(std::min(dim->w(), a.right() - x));
  dim->setH(std::min(dim->h(), a.bottom() - y));
  trace::put("<newDocWindow> cascaded to " + Str(x) + ", " + Str(y));
}
}  // namespace

void init() {
  theSelectionColor = mathAndGraphics::HSB(55, 50, 100);
  theSelectionColorDK = mathAndGraphics::HSB(50, 90, 100);
  margeDragOut = 24;

  generalUtils::theFontSystem = generalUtils::checkIfFontAvailable("Verdana", "System");
  trace::put("<winFactory.init> interface font: " + generalUtils::theFontSystem);
  String writing = generalUtils::checkIfFontAvailable("Times New Roman", "");
  if (writing.empty()) writing = generalUtils::checkIfFontAvailable("Times", "");
  if (writing.empty()) writing = generalUtils::checkIfFontAvailable("Serif", "System");
  generalUtils::theFontWriting = writing;
  trace::put("<winFactory.init> writing font: " + writing);

  uiBitmapLibrary::btnWtxtMetrics =
      textUtils::getTextMetrics("annule", generalUtils::theFontSystem, 12, true, false);
  spaceBetweenTools = 16;
  ROzoneMetrics = tipMetrics(24, true);
  ROtoptoolMetrics = tipMetrics(16, false);
  theSnapSystem = make<gridSystem>(10.0, true);
  decorationDimension = make<bPoint>(0, 22);
}

void wire() {
  // The panel tabs of the menus layer reach their window's side bands and its layout through these (every
  // kind of chrome answers the same way).
  menuServices::getOptionalInternalPanel = [](const Ref<uiEvent>& ev, Integer i) -> Ref<optionalPanelSlot> {
    Ref<qelInterface> chrome = qelInterface::of(ev);
    if (!chrome || i < 0 || i > 3) return nullptr;
    return chrome->optionalPanels[size_t(i)];
  };
  menuServices::synchronizeScrollers = [](const Ref<uiEvent>& ev) {
    Ref<qelInterface> chrome = qelInterface::of(ev);
    Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
    if (chrome && canvas) chrome->synchronizeScrollers(cast<qelView>(canvas->theWorld), false);
  };
  // The style tab's panel while no higher floor gives its own.
  menuServices::newBaseStylePanel = []() -> Ref<optionalPanel> { return qelStylePanel::create(); };
  trace::addCommand("windim", [](const std::vector<String>& words) {
    if (words.size() != 3) return;
    auto w = frontDocWindow();
    if (!w) {
      trace::put("windim: no document window");
      return;
    }
    w->setSize(toInteger(Val(words[1])), toInteger(Val(words[2])));
  });
}

Ref<qelDocWindow> frontDocWindow() {
  for (Integer i = 0; i < Window::WindowCount(); ++i)
    if (auto w = cast<qelDocWindow>(Window::WindowAt(i))) return w;
  return nullptr;
}

void windowOpened(const Ref<qelDocWindow>& w) {
  if (!w) return;
  Application* app = Application::instance();
  if (app && app != releasedBy) {
    releasedBy = app;
    app->atEnd([] {
      releaseAll();
      releasedBy = nullptr;
    });
  }
  if (std::none_of(docWindows.begin(), docWindows.end(), [&](const auto& d) { return d.get() == w.get(); }))
    docWindows.push_back(w);
}

void windowClosed(const qelDocWindow* w) {
  std::erase_if(docWindows, [&](const Ref<qelDocWindow>& d) { return d.get() == w; });
}

void releaseAll() {
  // Taken out of the list first: a window's teardown may look at the list.
  std::vector<Ref<qelDocWindow>> windows;
  windows.swap(docWindows);
  windows.clear();
}

Ref<qelDocWindow> newDocWindow(const Ref<qelDocument>& doc, const String& title, const Ref<bPoint>& loc,
                               const Ref<bPoint>& dim) {
  auto w = qelDocWindow::create();
  updateTitle(w, title, nullptr);
  if (loc && dim) {
    const qelDocWindow::Place stored{loc->x, loc->y, dim->w(), dim->h()};
    adjustWindowLocDim(w, loc, dim, false);
    // Only the window moves on: the document keeps the place it stored until it is saved from there.
    auto place = make<bPoint>(loc->x, loc->y);
    auto size = make<bPoint>(dim->w(), dim->h());
    cascade(w, place, size);
    updatePosition(w, place);
    updateDimension(w, size);
    w->givePlace(stored);
  } else {
    if (loc) updatePosition(w, loc);
    if (dim) updateDimension(w, dim);
  }
  if (auto canvas = w->theCanvas()) {
    if (doc) canvas->theInterface = cast<uiLayer>(doc->winInterface);
  }
  w->theDocument = doc;
  return w;
}

void updateTitle(const Ref<Window>& w, const String& title, const Ref<MenuBar>& menuBar) {
  if (!w) return;
  w->setTitle(title);
  if (isA<qelDocWindow>(w) && !w->menuBar()) w->setMenuBar(menuBar ? menuBar : MenuBar::applicationBar());
}

void updatePosition(const Ref<Window>& w, const Ref<bPoint>& p) {
  if (w && p) w->setPosition(p->xi(), p->yi());
}

void updateDimension(const Ref<Window>& w, const Ref<bPoint>& p) {
  if (w && p) w->setSize(p->wi(), p->hi());
}

namespace {
// The size a window really gets on one axis for the one asked: no less than its least size, no more than
// its greatest; a size that is no number gives the least.
double sizeTaken(double asked, Integer least, Integer most) {
  const double lo = double(std::max<Integer>(0, least));
  const double hi = most > 0 ? std::max(lo, double(most)) : HUGE_VAL;
  if (!(asked >= lo)) return lo;
  return std::min(asked, hi);
}
}  // namespace

void adjustWindowLocDim(const Ref<Window>& w, const Ref<bPoint>& loc, const Ref<bPoint>& dim, bool apply) {
  if (!loc || !dim) return;
  const FreeArea a = freeArea(w);
  const Integer minW = w ? w->MinWidth() : 0, minH = w ? w->MinHeight() : 0;
  const Integer maxW = w ? w->MaxWidth() : 0, maxH = w ? w->MaxHeight() : 0;
  bool changed = false;
  // A stored size of nothing, below nothing or without end (a damaged file) is no size: the window gets
  // the size it really takes, and so does the document.
  if (!(dim->w() >= 1) || !std::isfinite(dim->w())) {
    dim->setW(sizeTaken(dim->w(), minW, maxW));
    changed = true;
  }
  if (!(dim->h() >= 1) || !std::isfinite(dim->h())) {
    dim->setH(sizeTaken(dim->h(), minH, maxH));
    changed = true;
  }
  // A place that is no number is the area's corner; one without end comes in from the side it points to.
  if (std::isnan(loc->x) || std::isnan(loc->y)) {
    if (std::isnan(loc->x)) loc->x = a.left;
    if (std::isnan(loc->y)) loc->y = a.top;
    changed = true;
  }
  if (a.width < dim->w()) {
    loc->x = a.left;
    dim->setW(a.width);
    changed = true;
    trace::put("<adjustWindowLocDim> width cut to " + Str(a.width));
  }
  if (a.height < dim->h()) {
    loc->y = a.top;
    dim->setH(a.height);
    changed = true;
    trace::put("<adjustWindowLocDim> height cut to " + Str(a.height));
  }
  // The whole frame lies inside the available area of the screen the window is on (the main one when it
  // is on none): no edge under a dock or a panel, nor off the screen. The frame is the one of the size the
  // window really gets, which its least size may make larger than the one stored.
  const double width = sizeTaken(dim->w(), minW, maxW), height = sizeTaken(dim->h(), minH, maxH);
  const FreeArea on = freeArea(w, screenUnder(loc->x, loc->y, width, height));
  const double x = std::clamp(loc->x, on.left, std::max(on.left, on.right() - width));
  const double y = std::clamp(loc->y, on.top, std::max(on.top, on.bottom() - height));
  if (x != loc->x || y != loc->y) {
    loc->x = x;
    loc->y = y;
    changed = true;
    trace::put("<adjustWindowLocDim> place brought inside the screen");
  }
  if (changed && apply) {
    updateDimension(w, dim);
    updatePosition(w, loc);
  }
}

Ref<qelBoxWindow> getSplashWindow(bool isCredits) {
  auto box = make<qelBoxWindow>();
  box->Init("", splashPic, 29, 52, isCredits);
  box->genPic = generiquePic;
  initialLocAndDim(box, 404, 294);
  return box;
}

Ref<qelBoxWindow> getProgressWindow() {
  auto box = make<qelBoxWindow>();
  box->Init("", progressPic, 14, 23, false);
  initialLocAndDim(box, 372, 102);
  return box;
}

void initialLocAndDim(const Ref<Window>& w, Integer width, Integer height) {
  const FreeArea a = freeArea(w);
  const double fw = std::min(a.width, double(width)), fh = std::min(a.height, double(height));
  const double x = a.left + (a.width - fw) / 2, y = a.top + (a.height - fh) / 3;
  updateDimension(w, make<bPoint>(fw, fh));
  updatePosition(w, make<bPoint>(x, y));
}

Ref<qelBoxWindow> progressTaskBegins(const String& title, const String& message, bool useSplash,
                                     bool withCancel) {
  Ref<qelBoxWindow> box = useSplash ? getSplashWindow(false) : getProgressWindow();
  progress::progressInit(box->myViewerProgress);
  box->showAndWake(false);
  box->myViewerProgress->littleTitle = title;
  // Before the message puts the box on the screen, which lets the window system's events in.
  if (withCancel) box->offerCancel();
  progress::progressStart(message, -1);
  return box;
}

void progressTaskEnds(const Ref<qelBoxWindow>& box) {
  progress::progressStart("", -1);
  progress::progressStop();
  if (!box) {
    trace::put("<progressTaskEnds> no box");
    return;
  }
  if (Ref<splashViewer> viewer = box->myViewerProgress) {
    viewer->littleTitle = String();
    viewer->isDoneWith = true;
  }
  box->hideAndSleep(true);
}

Integer getInterfaceTopBottom(const Ref<uiEvent>& ev, Integer which) {
  Ref<qelInterface> chrome = qelInterface::of(ev);
  if (!chrome) return 0;
  return which == 0 ? chrome->topPanelHeight() : chrome->botPanelHeight();
}

bool theSnapGridIsOn() {
  return PRIVtheSnapGridIsOn && !Input::now().shift;
}

}  // namespace winFactory
