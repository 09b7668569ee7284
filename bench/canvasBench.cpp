// The window canvas at 1920 x 1080 with 1,000 overlapping sprites (a rectangle with a one-line label
// each): a full redraw of the view and finder pictures shown in the window, a redraw when one sprite
// changed (the others kept in a cached layer), and a hit test. Beside the floor (Qt filling a QImage of
// the same size and blitting it to a widget) stands the peer: QPainter drawing the same rectangles and
// labels into a QImage, the same rectangles into a second one without antialiasing, and the first one
// shown on a widget.
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cmath>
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

// The peer of the full redraw: the view picture (rectangles and labels, antialiased) and the finder
// picture (the rectangles in their identifier colours, not antialiased) drawn with QPainter, the view
// shown on the widget.
class PeerWidget : public QWidget {
 public:
  struct Item {
    QRect rect;
    QColor colour, id;
    QString label;
  };
  QImage view{W, H, QImage::Format_RGB32};
  QImage finder{W, H, QImage::Format_RGB32};
  std::vector<Item> items;
  QFont font;
  int paints = 0;
  void redraw() {
    {
      QPainter p(&view);
      p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
      p.fillRect(view.rect(), Qt::white);
      p.setFont(font);
      p.setPen(Qt::black);
      for (const Item& it : items) {
        p.fillRect(it.rect, it.colour);
        p.drawText(it.rect.topLeft() + QPoint(4, 14), it.label);
      }
    }
    {
      QPainter p(&finder);
      p.fillRect(finder.rect(), Qt::white);
      for (const Item& it : items) p.fillRect(it.rect, it.id);
    }
    repaint();
  }
  void paintEvent(QPaintEvent*) override {
    ++paints;
    QPainter p(this);
    p.drawImage(0, 0, view);
  }
};

void canvasBenchRun() {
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

  PeerWidget peer;
  peer.resize(W, H);
  // The family the labels are drawn in, at the same size.
  {
    auto probe = Picture::create(8, 8, 32);
    auto g = make<bGraphics>(probe->Graphics());
    g->textSettings("Verdana", 12, false, false, false);
    peer.font.setFamilies({QString::fromStdString(g->g->ResolvedFontFamily())});
    peer.font.setPixelSize(int(g->g->TextSize()));
  }
  for (auto& s : sprites) {
    auto px = [](double v) { return int(std::lround(v)); };
    peer.items.push_back(
        {QRect(px(s->x), px(s->y), px(s->w), px(s->h)), QColor::fromRgb(0xFF000000u | s->colour.value),
         QColor::fromRgb(0xFF000000u | s->activeColor(false).value), QString::fromStdString(s->label)});
  }
  peer.show();
  QCoreApplication::processEvents();
  peer.redraw();
  double peerTime = bench::seconds([&] { peer.redraw(); }, 10);
  if (peer.paints < 10) std::printf("(the peer widget was not painted: %d paints)\n", peer.paints);
  // The same job: the peer's pictures are ours, pixel for pixel.
  auto pixelsApart = [](const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        n += ((reinterpret_cast<const QRgb*>(a.constScanLine(y))[x] ^
               reinterpret_cast<const QRgb*>(b.constScanLine(y))[x]) &
              0xFFFFFFu) != 0;
    return n;
  };
  const int viewApart = pixelsApart(Native::image(*canvas->bufferView), peer.view);
  const int finderApart = pixelsApart(Native::image(*canvas->bufferFinder), peer.finder);
  if (viewApart || finderApart)
    std::printf("(the peer drew other pixels: %d in the view, %d in the finder)\n", viewApart, finderApart);
  peer.hide();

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
  bench::row("full redraw, view + finder, shown", "1,000 spr.", ours, "QPainter, 2 QImages + blit", peerTime);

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

bench::Group canvasBenchGroup("window canvas", canvasBenchRun);
}  // namespace
