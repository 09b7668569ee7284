// A real window on an X display: a canvas with a few sprites, clicked through the window system's own
// mouse events, and a picture of it. Run by hand (the test tree runs headless, where it skips):
//   Xvfb :99 -screen 0 1024x768x24 &
//   DISPLAY=:99 QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 ZIB_LOOK_DIR=/tmp
//     build/test/tests/test_canvas --gtest_filter='CanvasLook.*'
// (the X platform's D-Bus library keeps a buffer to the end, which the leak check would report).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>

#include "canvasSupport.h"
#include "platform/Wait.h"
#include "platform/internal/Native.h"

using namespace canvasTest;

namespace {
// A labelled tile, lighter while the mouse is over it.
class Tile : public Box {
 public:
  // Passes everything on to Box, whose position, size, colour and name the drawing below uses.
  Tile(String name, Log* log, double x, double y, double w, double h, Color c)
      : Box(name, log, x, y, w, h, c) {}
  bool over = false;
  // Fill, outline and label go down in that order, since each would cover the one before. The
  // finder gets a plain rectangle without the rounded corners, so a click in a corner still counts
  // as the tile.
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override {
    Color shown = over ? Color(0xFFE680) : colour;
    view->setForeColor(shown);
    view->fillRect(x, y, w, h, 8, false);
    view->setForeColor(Color(0x202020));
    view->setPen(2);
    view->drawRect(x, y, w, h, 8, false);
    view->textSettings("DejaVu Sans", 16, true, false, false);
    view->drawString(name, x + 12, y + h / 2 + 6, -999);
    // The finder can be null, as when a layer is printed. Its colour must be set before the fill,
    // because that colour is what leads a click back to this tile.
    if (finder) {
      finder->setFindColor(selfRef(this));
      finder->fillRect(x, y, w, h, 0, false);
    }
    (void)ev;
  }
  // The flag alone changes nothing on screen; the redraw request makes the next frame show it.
  void mouseEnter(const Ref<uiEvent>& ev) override {
    Box::mouseEnter(ev);
    over = true;
    mustRedraw(ev, 0);
  }
  void mouseLeave(const Ref<uiEvent>& ev) override {
    Box::mouseLeave(ev);
    over = false;
    mustRedraw(ev, 0);
  }
};
}  // namespace

TEST(CanvasLook, ARealWindowShowsItsSpritesAndClicksFindThem) {
  if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X display (QT_QPA_PLATFORM=xcb)";
  Log log;
  Stage stage(480, 320);
  stage.window->setTitle("Canvas");
  auto chrome = make<Root>("interface", &log);
  auto bar = make<uiList>();
  bar->add(make<Box>("toolbar", &log, 0, 0, 480, 44, Color(0xDDE3EA)));
  auto page = make<Box>("page", &log, 20, 60, 440, 240, Color(0xFFFFFF));
  auto world = make<Root>("world", &log);
  auto tiles = make<uiList>();
  auto maths = make<Tile>("Maths", &log, 40, 90, 180, 70, Color(0x9CC3E6));
  // The name is split because a hex escape takes in every hex digit that follows: in one literal,
  // the "a" of "ais" would become part of the escape.
  auto french = make<Tile>(
      "Fran\xC3\xA7"
      "ais",
      &log, 160, 130, 180, 70, Color(0xA9D18E));
  auto history = make<Tile>("Histoire", &log, 260, 200, 180, 70, Color(0xF4B183));
  for (auto& t : {maths, french, history}) tiles->add(t);
  // The page lies in slot 0, behind the tiles, so it gets only the clicks that no tile covers.
  world->setSpriteVisible(0, page);
  world->setSpriteVisible(1, tiles);
  chrome->setSpriteVisible(bar);
  // The buttons start at x 10, 130 and 250, each 110 wide, which leaves gaps of 10. They are added
  // after the toolbar box and so lie over it.
  for (auto [i, name] : {std::pair{0, "Nouveau"}, {1, "Ouvrir"}, {2, "Imprimer"}})
    bar->add(make<Tile>(name, &log, 10 + i * 120, 6, 110, 32, Color(0xFFFFFF)));
  stage.canvas->theWorld = world;
  stage.canvas->theInterface = chrome;
  stage.window->Show();
  QWidget* w = Native::widget(*stage.canvas);
  Wait::runEventsWithoutInput(300);
  stage.redraw();

  // Moves before pressing, as a real pointer would, so the hover state is right. sendEvent returns
  // only once the event is handled, so the log can be read straight after. The release lists no
  // held button, because Qt reports the state after the event.
  auto click = [&](int x, int y) {
    QPointF p(x, y);
    QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    QMouseEvent down(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(w, &up);
  };
  struct Case {
    int x, y;
    String expected;
  };
  // The point (200, 150) lies in both Maths, x 40 to 220, and Français, x 160 to 340; the tile
  // added later is on top and wins. The point (100, 250) lies below Maths and left of Histoire, so
  // the page gets it.
  for (const Case& c : {Case{60, 100, "Maths.down"},
                        Case{200, 150,
                             "Fran\xC3\xA7"
                             "ais.down"},
                        Case{300, 150,
                             "Fran\xC3\xA7"
                             "ais.down"},
                        Case{400, 250, "Histoire.down"}, Case{180, 20, "Ouvrir.down"},
                        Case{300, 20, "Imprimer.down"}, Case{100, 250, "page.down"}}) {
    log.clear();
    click(c.x, c.y);
    ASSERT_FALSE(log.presses().empty()) << c.x << "," << c.y;
    EXPECT_EQ(log.presses()[0], c.expected) << c.x << "," << c.y;
  }
  // The pointer rests over "Histoire": it is drawn lit.
  log.clear();
  // Inside Histoire, which spans x 260 to 440 and y 200 to 270. No move follows, so the tile stays
  // lit for the picture.
  click(350, 240);
  stage.canvas->nextFrame();
  Wait::runEventsWithoutInput(300);
  const char* dir = std::getenv("ZIB_LOOK_DIR");
  String path = String(dir ? dir : "/tmp") + "/canvas-look.png";
  QPixmap shot = w->window()->grab();
  // Saving fails if the folder does not exist, and that ends the test here.
  ASSERT_TRUE(shot.save(QString::fromStdString(path)));
  std::printf("picture of the window: %s\n", path.c_str());
  stage.window->Close();
}
