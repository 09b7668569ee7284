// The window canvas at 1920 x 1080 with 1,000 overlapping sprites (a rectangle with a one-line label
// each): a full redraw of the view and finder pictures shown in the window, a redraw when one sprite
// changed (the others kept in a cached layer), and a hit test; beside the floor, Qt filling a QImage of
// the same size and blitting it to a widget.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <random>
#include <unordered_map>

#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiList.h"
#include "graphics/bGraphics.h"
#include "platform/Window.h"
#include "platform/internal/Native.h"

namespace {
constexpr int W = 1920, H = 1080, N = 1000;

class Labelled : public uiSprite {
 public:
  Labelled(double x, double y, double w, double h, Color c, String label)
      : x(x), y(y), w(w), h(h), colour(c), label(std::move(label)) {}
  double x, y, w, h;
  Color colour;
  String label;
  void draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override {
    view->setForeColor(colour);
    view->fillRect(x, y, w, h, 0, false);
    view->setForeColor(Color(0x000000));
    view->textSettings("Verdana", 12, false, false, false);
    view->drawString(label, x + 4, y + 14, -999);
    if (finder) {
      finder->setFindColor(selfRef(this));
      finder->fillRect(x, y, w, h, 0, false);
    }
  }
};

// What Qt does at the least: fill a picture of the window's size and put it on the screen.
class FloorWidget : public QWidget {
 public:
  QImage image{W, H, QImage::Format_RGB32};
  int shade = 0;
  int paints = 0;
  void paintEvent(QPaintEvent*) override {
    ++paints;
    image.fill(QColor(shade, 255 - shade, 128));
    QPainter p(this);
    p.drawImage(0, 0, image);
  }
};

void run() {
  auto window = make<Window>();
  window->setSize(W, H);
  auto canvas = make<uiCanvas>();
  canvas->setBounds(0, 0, W, H);
  window->addControl(canvas);
  window->Show();
  QCoreApplication::processEvents();
  canvas->deliverOpen();
  canvas->deliverPaint();
  QWidget* widget = Native::widget(*canvas);

  std::mt19937 rng(7);
  std::uniform_real_distribution<double> px(0, W - 240), py(0, H - 100), sw(40, 240), sh(20, 100);
  auto list = make<uiList>();
  std::vector<Ref<Labelled>> sprites;
  for (int i = 0; i < N; ++i) {
    auto s = make<Labelled>(px(rng), py(rng), sw(rng), sh(rng), Color(uint32_t(rng()) & 0xFFFFFFu),
                            "Devoir " + std::to_string(i));
    sprites.push_back(s);
    list->addBlindly(s);
  }
  auto world = make<uiLayer>();
  world->setSpriteVisible(list);
  canvas->theWorld = world;

  auto fullRedraw = [&] {
    canvas->drawRemote();
    widget->repaint();
  };
  fullRedraw();
  double ours = bench::seconds(fullRedraw, 10);

  FloorWidget floor;
  floor.resize(W, H);
  floor.show();
  QCoreApplication::processEvents();
  auto floorPaint = [&] {
    floor.shade = (floor.shade + 1) % 256;
    floor.repaint();
  };
  floorPaint();
  double theirs = bench::seconds(floorPaint, 10);
  if (floor.paints < 10) std::printf("(the floor widget was not painted: %d paints)\n", floor.paints);
  bench::row("full redraw, view + finder, shown", "1,000 spr.", ours, "QImage fill + blit to widget", theirs);

  // One sprite changes: the rest sits in the world's cache, the changing one floats above it.
  auto moving = sprites.back();
  list->remove(moving);
  world->spriteFlotting = moving;
  world->cached(true);
  fullRedraw();
  int step = 0;
  auto oneChanged = [&] {
    moving->x = 100 + (step++ % 50);
    canvas->pleaseRedraw(0);
    canvas->nextFrame();
    widget->repaint();
  };
  double oursOne = bench::seconds(oneChanged, 10);
  bench::row("redraw after one sprite changed (cached)", "1,000 spr.", oursOne,
             "QImage fill + blit to widget", theirs);
  world->cached(false);
  world->spriteFlotting = nullptr;
  list->add(moving);
  fullRedraw();

  // Hit tests: one pixel read and one table look-up each.
  constexpr int hits = 1000000;
  std::vector<std::pair<int, int>> points(hits);
  for (auto& p : points) p = {int(rng() % W), int(rng() % H)};
  int found = 0;
  double oursHit = bench::seconds(
      [&] {
        found = 0;
        for (auto [x, y] : points) found += canvas->locateInFinder(x, y) ? 1 : 0;
      },
      3);
  bench::keep(found);
  // The peer: the same pixel read from a QImage and a hash look-up of its colour.
  QImage finder(W, H, QImage::Format_RGB32);
  finder.fill(Qt::white);
  std::unordered_map<uint32_t, void*> table;
  {
    QPainter p(&finder);
    for (auto& s : sprites) {
      uint32_t c = s->activeColor(false).value;
      table[c] = s.get();
      p.fillRect(QRectF(s->x, s->y, s->w, s->h), QColor::fromRgb(0xFF000000u | c));
    }
  }
  int peerFound = 0;
  double theirsHit = bench::seconds(
      [&] {
        peerFound = 0;
        for (auto [x, y] : points) {
          auto it = table.find(uint32_t(finder.pixel(x, y)) & 0xFFFFFFu);
          peerFound += it != table.end() ? 1 : 0;
        }
      },
      3);
  bench::keep(peerFound);
  bench::row("1,000,000 hit tests (pixel + table)", "1,000 spr.", oursHit, "QImage::pixel + hash look-up",
             theirsHit);
  std::printf("(one hit test: %.1f ns; found a sprite %d times in a million)\n", oursHit / hits * 1e9, found);

  canvas->cleanUpAfterClose();
  window->Close();
}

bench::Group group("window canvas", run);
}  // namespace
