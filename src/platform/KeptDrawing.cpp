#include "platform/KeptDrawing.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Graphics.h"
#include "platform/internal/DrawRecord.h"
#include "platform/internal/Native.h"

namespace {
void mix(size_t& h, size_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
}

// The settings of a Graphics, put back once recorded operations were painted with it.
struct Settings {
  explicit Settings(const Graphics& g)
      : colour(g.ForeColor()),
        penWidth(g.PenWidth()),
        penHeight(g.PenHeight()),
        antiAlias(g.AntiAlias()),
        font(g.TextFont()),
        size(g.TextSize()),
        bold(g.Bold()),
        italic(g.Italic()),
        underline(g.Underline()) {}
  void restore(Graphics& g) const {
    g.setForeColor(colour);
    g.setPenWidth(penWidth);
    g.setPenHeight(penHeight);
    g.setAntiAlias(antiAlias);
    g.setTextFont(font);
    g.setTextSize(size);
    g.setBold(bold);
    g.setItalic(italic);
    g.setUnderline(underline);
  }
  Color colour;
  Integer penWidth, penHeight;
  bool antiAlias;
  String font;
  Integer size;
  bool bold, italic, underline;
};
}  // namespace

void DrawOp::seal() {
  size_t h = kind;
  for (Integer x : v) mix(h, std::hash<Integer>()(x));
  for (Integer x : points) mix(h, std::hash<Integer>()(x));
  mix(h, std::hash<String>()(text));
  mix(h, colour);
  mix(h, size_t(penWidth) * 31 + size_t(penHeight));
  mix(h, antiAlias);
  if (kind == Image) mix(h, size_t(image.cacheKey()));
  hash = h;
}

bool DrawOp::operator==(const DrawOp& o) const {
  if (hash != o.hash || kind != o.kind || colour != o.colour || penWidth != o.penWidth ||
      penHeight != o.penHeight || antiAlias != o.antiAlias || !std::equal(std::begin(v), std::end(v), o.v) ||
      points != o.points || text != o.text)
    return false;
  if ((kind == Text || kind == Shaped) && (font != o.font || textSize != o.textSize || bold != o.bold ||
                                           italic != o.italic || underline != o.underline))
    return false;
  // The same pixels, unchanged since: a picture painted since has another key.
  if (kind == Image && (image.cacheKey() != o.image.cacheKey() || to != o.to || from != o.from)) return false;
  return true;
}

void DrawRecorder::add(DrawOp&& op) {
  // Whatever lies wholly outside paints nothing.
  if (!op.extent.intersects(bounds)) return;
  op.seal();
  ops.push_back(std::move(op));
}

void DrawRecorder::abandon() {
  passThrough = true;
  if (!graphics) return;
  const Settings now(*graphics);
  for (DrawOp& op : ops) replayDrawOp(*graphics, op);
  now.restore(*graphics);
  ops.clear();
}

struct KeptDrawing::State {
  DrawRecorder recorder;
  Graphics* graphics = nullptr;
  GraphicsTarget* target = nullptr;
  bool active = false;
  std::vector<GraphicsTarget::SolidFill> fills;
  // The last time: its operations, the fills it was drawn on, and its pixels.
  std::vector<DrawOp> kept;
  std::vector<GraphicsTarget::SolidFill> keptFills;
  QImage pixels;
  bool valid = false;
  Integer painted = 0;
  bool whole = true;
};

KeptDrawing::KeptDrawing() : state_(std::make_unique<State>()) {}
KeptDrawing::~KeptDrawing() {
  // A recording left open leaves its target drawing directly again, what it held painted.
  if (state_->active) end();
}

bool KeptDrawing::begin(Graphics& g) {
  State& s = *state_;
  GraphicsTarget& t = g.target();
  if (s.active || t.recorder || !t.keepable() || !t.fillsKnown) return false;
  s.active = true;
  s.graphics = &g;
  s.target = &t;
  s.fills = t.fills;
  s.recorder = DrawRecorder();
  s.recorder.graphics = &g;
  s.recorder.target = &t;
  s.recorder.bounds = QRect(0, 0, int(t.width()), int(t.height()));
  t.recorder = &s.recorder;
  return true;
}

namespace {
// The places where the operations drawn now differ from those drawn last time, as boxes: the boxes of the
// operations of either time that are not matched, in order, by an equal one of the other. False when so many
// differ that painting everything is the better way.
bool changedPlaces(const std::vector<DrawOp>& was, const std::vector<DrawOp>& now, const QRect& bounds,
                   std::vector<QRect>& out) {
  constexpr size_t most = 256;
  // How far ahead a match is looked for: an operation that moved far in the order is taken as changed.
  constexpr size_t reach = 512;
  std::vector<QRect> boxes;
  auto changed = [&](const QRect& r) {
    const QRect in = r & bounds;
    if (!in.isEmpty()) boxes.push_back(in);
    return boxes.size() <= most;
  };
  std::unordered_map<size_t, std::vector<size_t>> byHash;
  bool indexed = false;
  size_t j = 0;
  for (const DrawOp& op : now) {
    if (j < was.size() && was[j] == op) {
      ++j;
      continue;
    }
    if (!indexed) {
      for (size_t k = 0; k < was.size(); ++k) byHash[was[k].hash].push_back(k);
      indexed = true;
    }
    size_t found = was.size();
    if (auto it = byHash.find(op.hash); it != byHash.end()) {
      const std::vector<size_t>& at = it->second;
      for (auto k = std::lower_bound(at.begin(), at.end(), j); k != at.end() && *k < j + reach; ++k)
        if (was[*k] == op) {
          found = *k;
          break;
        }
    }
    if (found == was.size()) {
      if (!changed(op.extent)) return false;
      continue;
    }
    for (; j < found; ++j)
      if (!changed(was[j].extent)) return false;
    j = found + 1;
  }
  for (; j < was.size(); ++j)
    if (!changed(was[j].extent)) return false;
  // Boxes that overlap become their common box where it adds little: a long level line and a long upright
  // one stay apart rather than making the box of the whole window. Places may overlap: each is painted
  // whole.
  auto areaOf = [](const QRect& r) { return int64_t(r.width()) * r.height(); };
  constexpr int64_t slack = 4096;
  for (QRect b : boxes) {
    for (size_t k = 0; k < out.size();) {
      const QRect u = out[k] | b;
      if (out[k].intersects(b) && areaOf(u) <= areaOf(out[k]) + areaOf(b) + slack) {
        b = u;
        out.erase(out.begin() + std::ptrdiff_t(k));
        k = 0;
      } else {
        ++k;
      }
    }
    out.push_back(b);
  }
  int64_t area = 0;
  for (const QRect& r : out) area += areaOf(r);
  return area * 2 < int64_t(bounds.width()) * bounds.height();
}
}  // namespace

void KeptDrawing::end() {
  State& s = *state_;
  if (!s.active) return;
  s.active = false;
  GraphicsTarget& t = *s.target;
  t.recorder = nullptr;
  if (s.recorder.passThrough) {
    // Drawn directly already.
    forget();
    s.painted = 0;
    s.whole = true;
    return;
  }
  Graphics& g = *s.graphics;
  const Settings now(g);
  std::vector<DrawOp>& ops = s.recorder.ops;
  QImage* img = t.pixels();
  const double ratio = img ? img->devicePixelRatio() : 1.0;
  std::vector<QRect> places;
  // The pixels kept are those of the same operations on the same fills at the same size; a fractional
  // resolution would put the boxes between device pixels.
  const bool same = img && s.valid && s.keptFills == s.fills && s.pixels.size() == img->size() &&
                    s.pixels.format() == img->format() && s.pixels.bytesPerLine() == img->bytesPerLine() &&
                    s.pixels.devicePixelRatio() == ratio && img->depth() == 32 && ratio == std::floor(ratio);
  const bool inc = same && changedPlaces(s.kept, ops, s.recorder.bounds, places);
  if (!inc) {
    for (DrawOp& op : ops) replayDrawOp(g, op);
    s.painted = Integer(ops.size());
    s.whole = true;
    s.pixels = *t.pixels();
  } else {
    std::memcpy(img->bits(), s.pixels.constBits(), size_t(img->sizeInBytes()));
    s.painted = 0;
    s.whole = false;
    if (!places.empty()) {
      for (const QRect& r : places) {
        // Each place is painted from what the target held before, then every operation reaching it.
        QPainter* p = t.painter();
        if (!p) break;
        p->setClipRect(r);
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (const GraphicsTarget::SolidFill& f : s.fills)
          p->fillRect(QRect(f.x, f.y, f.w, f.h), QColor::fromRgb(0xFF000000u | f.rgb));
        for (DrawOp& op : ops)
          if (op.extent.intersects(r)) {
            // A painter opened again meanwhile would paint outside the place.
            if (QPainter* q = t.painter(); q && !q->hasClipping()) q->setClipRect(r);
            replayDrawOp(g, op);
            ++s.painted;
          }
      }
      if (QPainter* p = t.painter()) p->setClipping(false);
      img = t.pixels();
      const int r = int(ratio);
      for (const QRect& place : places) {
        const QRect d =
            QRect(place.x() * r, place.y() * r, place.width() * r, place.height() * r) & img->rect();
        for (int y = d.top(); y <= d.bottom(); ++y)
          std::memcpy(s.pixels.scanLine(y) + size_t(d.left()) * 4,
                      img->constScanLine(y) + size_t(d.left()) * 4, size_t(d.width()) * 4);
      }
    }
  }
  s.kept = std::move(ops);
  s.keptFills = s.fills;
  s.valid = true;
  now.restore(g);
}

void KeptDrawing::forget() {
  State& s = *state_;
  s.valid = false;
  s.kept.clear();
  s.pixels = QImage();
}

Integer KeptDrawing::lastPainted() const {
  return state_->painted;
}
bool KeptDrawing::lastWhole() const {
  return state_->whole;
}
