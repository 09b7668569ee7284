#include "platform/KeptDrawing.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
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
  if (endsWhenRead) {
    endsWhenRead->end();
    return;
  }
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
  // An open recording's Graphics, kept alive until the next begin: the recording may go down after its
  // window dropped the picture, and while one of the Graphics' own reads is running.
  Ref<Graphics> held;
  // The fill of the whole target that begin took as done, not painted yet.
  bool groundPending = false;
  // The key of the target's pixels when the last end left them, equal to the pixels kept.
  bool shownValid = false;
  qint64 shownKey = 0;
};

KeptDrawing::KeptDrawing() : state_(std::make_unique<State>()) {}
KeptDrawing::~KeptDrawing() {
  // A recording left open leaves its target drawing directly again, what it held painted.
  if (state_->active) end();
}

bool KeptDrawing::beginOpen(const Ref<Graphics>& g) {
  State& s = *state_;
  if (s.active && s.recorder.endsWhenRead) end();
  if (!g || !begin(*g)) return false;
  s.held = g;
  s.recorder.endsWhenRead = this;
  return true;
}

bool KeptDrawing::beginOpen(const Ref<Graphics>& g, Color ground) {
  State& s = *state_;
  if (s.active && s.recorder.endsWhenRead) end();
  if (!g) return false;
  g->setForeColor(ground);
  GraphicsTarget& t = g->target();
  const Integer w = g->Width(), h = g->Height();
  if (!s.active && !t.recorder && t.keepable() && w > 0 && h > 0) {
    // Taken as filled: what the target holds now is never shown, the end painting or copying all of it.
    const std::vector<GraphicsTarget::SolidFill> fills = t.fills;
    const bool known = t.fillsKnown;
    t.fills.assign(1, GraphicsTarget::SolidFill{0, 0, int(w), int(h), ground.value & 0xFFFFFFu});
    t.fillsKnown = true;
    if (beginOpen(g)) {
      s.groundPending = true;
      return true;
    }
    t.fills = fills;
    t.fillsKnown = known;
  }
  g->FillRect(0, 0, w, h);
  return false;
}

bool KeptDrawing::begin(Graphics& g) {
  State& s = *state_;
  if (s.active && s.recorder.endsWhenRead) end();
  GraphicsTarget& t = g.target();
  if (s.active || t.recorder || !t.keepable() || !t.fillsKnown) return false;
  s.held = nullptr;
  s.groundPending = false;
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
// The window in square tiles, those where something changed marked.
class ChangedTiles {
 public:
  static constexpr int side = 32;
  explicit ChangedTiles(const QRect& bounds)
      : bounds_(bounds),
        cols_((bounds.width() + side - 1) / side),
        rows_((bounds.height() + side - 1) / side),
        marked_(size_t(std::max(0, cols_ * rows_)), 0) {}

  void mark(const QRect& r) {
    const QRect in = r & bounds_;
    if (in.isEmpty()) return;
    for (int y = in.top() / side; y <= in.bottom() / side; ++y)
      for (int x = in.left() / side; x <= in.right() / side; ++x) {
        unsigned char& m = marked_[size_t(y * cols_ + x)];
        count_ += m == 0;
        m = 1;
      }
  }
  // Marks what an operation may paint: a line's tiles along it, piece by piece, rather than its whole box.
  void mark(const DrawOp& op) {
    const std::vector<Integer>& p = op.points;
    auto segment = [&](Integer x1, Integer y1, Integer x2, Integer y2) {
      constexpr Integer far = Integer(1) << 24;
      x1 = std::clamp(x1, -far, far);
      y1 = std::clamp(y1, -far, far);
      x2 = std::clamp(x2, -far, far);
      y2 = std::clamp(y2, -far, far);
      const Integer length = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
      const Integer pieces = std::clamp<Integer>(length / side + 1, 1, 4096);
      // In 64 bits: a piece's offset along a long segment is beyond Integer before the division.
      const int64_t dx = int64_t(x2) - x1, dy = int64_t(y2) - y1;
      for (int64_t i = 0; i < pieces; ++i) {
        const int64_t ax = x1 + dx * i / pieces, ay = y1 + dy * i / pieces;
        const int64_t bx = x1 + dx * (i + 1) / pieces, by = y1 + dy * (i + 1) / pieces;
        mark(
            QRect(QPoint(int(std::min(ax, bx) - 3), int(std::min(ay, by) - 3)),
                  QPoint(int(std::max(ax, bx) + op.penWidth + 3), int(std::max(ay, by) + op.penHeight + 3))));
      }
    };
    if (op.kind == DrawOp::Line || op.kind == DrawOp::Lines) {
      for (size_t i = 0; i + 3 < p.size(); i += 4) segment(p[i], p[i + 1], p[i + 2], p[i + 3]);
    } else if (op.kind == DrawOp::Polygon && p.size() >= 5) {
      // Element 0 unused; the outline is closed.
      const size_t n = (p.size() - 1) / 2;
      for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        segment(p[1 + 2 * i], p[2 + 2 * i], p[1 + 2 * j], p[2 + 2 * j]);
      }
    } else {
      mark(op.extent);
    }
  }
  // More than half the window changed.
  bool most() const { return count_ * 2 > marked_.size(); }
  // The marked tiles as boxes: runs along each row, a run going on down while the rows below repeat it.
  std::vector<QRect> places() const {
    std::vector<QRect> out;
    std::vector<size_t> open, next;
    for (int y = 0; y < rows_; ++y) {
      next.clear();
      for (int x = 0; x < cols_;) {
        if (!marked_[size_t(y * cols_ + x)]) {
          ++x;
          continue;
        }
        const int from = x;
        while (x < cols_ && marked_[size_t(y * cols_ + x)]) ++x;
        const QRect run(from * side, y * side, (x - from) * side, side);
        auto same = std::find_if(open.begin(), open.end(), [&](size_t k) {
          return out[k].left() == run.left() && out[k].width() == run.width();
        });
        if (same != open.end()) {
          out[*same].setBottom(run.bottom());
          next.push_back(*same);
        } else {
          out.push_back(run);
          next.push_back(out.size() - 1);
        }
      }
      open.swap(next);
    }
    for (QRect& r : out) r &= bounds_;
    return out;
  }

 private:
  QRect bounds_;
  int cols_, rows_;
  std::vector<unsigned char> marked_;
  size_t count_ = 0;
};

// The places where the operations drawn now differ from those drawn last time: where the operations of
// either time go that are not matched, in order, by an equal one of the other. False when so much differs
// that painting everything is the better way.
bool changedPlaces(const std::vector<DrawOp>& was, const std::vector<DrawOp>& now, const QRect& bounds,
                   std::vector<QRect>& out) {
  // How far ahead a match is looked for: an operation that moved far in the order is taken as changed.
  constexpr size_t reach = 512;
  ChangedTiles tiles(bounds);
  // The operations of last time by hash and then place, in one table.
  std::vector<std::pair<size_t, size_t>> byHash;
  bool indexed = false;
  size_t j = 0;
  for (const DrawOp& op : now) {
    if (j < was.size() && was[j] == op) {
      ++j;
      continue;
    }
    if (!indexed) {
      byHash.reserve(was.size());
      for (size_t k = 0; k < was.size(); ++k) byHash.emplace_back(was[k].hash, k);
      std::sort(byHash.begin(), byHash.end());
      indexed = true;
    }
    size_t found = was.size();
    for (auto k = std::lower_bound(byHash.begin(), byHash.end(), std::make_pair(op.hash, j));
         k != byHash.end() && k->first == op.hash && k->second < j + reach; ++k)
      if (was[k->second] == op) {
        found = k->second;
        break;
      }
    if (found == was.size()) {
      tiles.mark(op);
    } else {
      for (; j < found; ++j) tiles.mark(was[j]);
      j = found + 1;
    }
    if (tiles.most()) return false;
  }
  for (; j < was.size(); ++j) tiles.mark(was[j]);
  if (tiles.most()) return false;
  out = tiles.places();
  return true;
}

// Where a ground under every operation still shows once they are down: wherever an opaque fill among
// them lies, what was under it is painted over, whatever came before. Only large fills are looked at (a
// page's columns and bands, a few hundred at most), so the cost stays small; the rest is left as ground.
std::vector<QRect> groundShowing(const QRect& ground, const std::vector<DrawOp>& ops) {
  constexpr size_t most = 512;
  const int64_t least = std::max<int64_t>(1, int64_t(ground.width()) * ground.height() / 1024);
  std::vector<QRect> covers;
  for (const DrawOp& op : ops) {
    if (op.kind != DrawOp::Fill && op.kind != DrawOp::Clear) continue;
    const QRect r = QRect(int(op.v[0]), int(op.v[1]), int(op.v[2]), int(op.v[3])) & ground;
    if (int64_t(r.width()) * r.height() < least) continue;
    covers.push_back(r);
    if (covers.size() == most) break;
  }
  if (covers.empty()) return {ground};
  // Bands between the fills' top and bottom edges; in each, the runs no fill covers. A band with the same
  // runs as the one above lengthens its boxes.
  std::vector<int> edges{ground.top(), ground.bottom() + 1};
  for (const QRect& r : covers) edges.insert(edges.end(), {r.top(), r.bottom() + 1});
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<QRect> out;
  std::vector<std::pair<int, int>> covered, runs, above;
  size_t aboveFrom = 0;
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    const int top = edges[i], below = edges[i + 1];
    covered.clear();
    for (const QRect& r : covers)
      if (r.top() <= top && r.bottom() + 1 >= below) covered.emplace_back(r.left(), r.right() + 1);
    std::sort(covered.begin(), covered.end());
    runs.clear();
    int x = ground.left();
    for (const auto& [from, to] : covered) {
      if (from > x) runs.emplace_back(x, from);
      x = std::max(x, to);
    }
    if (x <= ground.right()) runs.emplace_back(x, ground.right() + 1);
    if (runs == above && !runs.empty()) {
      for (size_t k = aboveFrom; k < out.size(); ++k) out[k].setBottom(below - 1);
      continue;
    }
    aboveFrom = out.size();
    for (const auto& [from, to] : runs) out.emplace_back(from, top, to - from, below - top);
    above.swap(runs);
  }
  return out;
}
}  // namespace

void KeptDrawing::end() {
  State& s = *state_;
  if (!s.active) return;
  s.active = false;
  s.recorder.endsWhenRead = nullptr;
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
  const bool ground = s.groundPending;
  s.groundPending = false;
  if (!inc) {
    if (ground && !s.fills.empty()) {
      const GraphicsTarget::SolidFill& f = s.fills.front();
      // The ground and what covers it paint every pixel.
      t.paintedOver(QRect(f.x, f.y, f.w, f.h));
      if (QPainter* p = t.painter()) {
        p->setClipping(false);
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QRect all(f.x, f.y, f.w, f.h);
        const QColor colour = QColor::fromRgb(0xFF000000u | f.rgb);
        // At a fractional resolution a fill's edges fall between device pixels and let the ground through.
        if (ratio == std::floor(ratio)) {
          for (const QRect& r : groundShowing(all, ops)) p->fillRect(r, colour);
        } else {
          p->fillRect(all, colour);
        }
      }
    }
    for (DrawOp& op : ops) replayDrawOp(g, op);
    s.painted = Integer(ops.size());
    s.whole = true;
    // Shared with the target's until either is painted, which gives the target another key.
    s.pixels = *t.pixels();
  } else {
    // The target still holding the pixels kept of last time (nothing painted on it since, the ground
    // taken as filled) needs none of them copied again.
    if (!s.shownValid || img->cacheKey() != s.shownKey) {
      t.paintedOver(s.recorder.bounds);
      img = t.pixels();
      std::memcpy(img->bits(), s.pixels.constBits(), size_t(img->sizeInBytes()));
    }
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
  // Qt gives an image another key whenever its pixels may have changed.
  const QImage* shown = t.pixels();
  s.shownValid = shown != nullptr;
  s.shownKey = shown ? shown->cacheKey() : 0;
  now.restore(g);
}

void KeptDrawing::forget() {
  State& s = *state_;
  s.valid = false;
  s.shownValid = false;
  s.kept.clear();
  s.pixels = QImage();
}

Integer KeptDrawing::lastPainted() const {
  return state_->painted;
}
bool KeptDrawing::lastWhole() const {
  return state_->whole;
}
