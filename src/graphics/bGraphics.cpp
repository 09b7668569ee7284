/*
 * Draws on a platform surface from world units: positions and lengths become pixels through the
 * context's zoom and scroll, the line or fill rule is applied, and whole numbers go to the
 * surface. A style given to paintSettings waits in keptPaint until a shape is drawn; setting a
 * colour or pen directly drops it. Polygons pass through pix, which precalcPolygon fills and the
 * direct methods draw. The same class serves as finder: setFindColor selects an object's own
 * colour and files the object in idALL, from which findColor gets it back. Without a surface,
 * shapes draw nothing.
 */
#include "graphics/bGraphics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "foundation/bBitmap.h"
#include "foundation/bShape.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "graphics/paintStyle.h"
#include "platform/Strings.h"

namespace {
constexpr Color kWhite{0xFFFFFF};
constexpr Color kBlack{0x000000};

Integer truncated(double v) {
  return toInteger(v);
}

// A printed sheet keeps every stroke and fill as it is sent, so a pixel outline costs one stroke per
// pixel step. The two helpers below send the same pixels in fewer strokes and points; they serve only
// printing, where the sheet keeps the shapes rather than their pixels.

// The strokes of one polyline for a sheet: consecutive level (or upright) strokes along one line become
// one, as the pen positions they cover are the span between the outermost ends; then the level and
// upright strokes go first and the slanted ones after them, so that these reach the printer as one
// batch. All the strokes are of one pen and one colour, so their order changes nothing on the sheet.
void mergeStrokesForSheet(std::vector<Integer>& segments) {
  // Both buffers live as long as the thread, so their memory is reused from one polyline to the
  // next; clearing them drops the last one's strokes.
  thread_local std::vector<Integer> straight, slanted;
  straight.clear();
  slanted.clear();
  // True while the last straight stroke ends where the next one begins. A slanted stroke clears
  // it, so level strokes on either side of a slant are not joined across the gap.
  bool extending = false;
  for (size_t i = 0; i + 3 < segments.size(); i += 4) {
    const Integer x1 = segments[i], y1 = segments[i + 1], x2 = segments[i + 2], y2 = segments[i + 3];
    if (x1 != x2 && y1 != y2) {
      slanted.insert(slanted.end(), {x1, y1, x2, y2});
      extending = false;
      continue;
    }
    if (extending) {
      // This points into straight, so it holds only until the next insert. The level strokes (0,
      // 0)-(5, 0) and (5, 0)-(9, 0) become (0, 0)-(9, 0); an upright stroke that follows starts a
      // run of its own.
      Integer* run = &straight[straight.size() - 4];
      const bool level = run[1] == run[3] && y1 == y2 && y1 == run[1];
      const bool upright = run[0] == run[2] && x1 == x2 && x1 == run[0];
      if (level || upright) {
        // The run and this stroke share an end, so together they cover one unbroken span.
        const Integer lowX = std::min({run[0], run[2], x1, x2}), highX = std::max({run[0], run[2], x1, x2});
        const Integer lowY = std::min({run[1], run[3], y1, y2}), highY = std::max({run[1], run[3], y1, y2});
        run[0] = lowX;
        run[1] = lowY;
        run[2] = highX;
        run[3] = highY;
        continue;
      }
    }
    straight.insert(straight.end(), {x1, y1, x2, y2});
    extending = true;
  }
  segments.assign(straight.begin(), straight.end());
  segments.insert(segments.end(), slanted.begin(), slanted.end());
}

// The corners of a pixel polygon for a sheet (index 0 unused, then x, y pairs) without the points that lie
// on the straight edge between their neighbours: the same area with fewer points. The first and last
// points stay, and so does every point far off any sheet, where the platform pulls points in.
const std::vector<Integer>& cornersForSheet(const std::vector<Integer>& points) {
  // The result is a reference to this buffer: the next call on the same thread overwrites it.
  thread_local std::vector<Integer> kept;
  kept.assign(1, 0);
  constexpr Integer near = 1 << 20;
  auto far = [](Integer v) { return v > near || v < -near; };
  const size_t n = points.size() < 1 ? 0 : (points.size() - 1) / 2;
  for (size_t k = 0; k < n; ++k) {
    const Integer x = points[1 + 2 * k], y = points[2 + 2 * k];
    if (k > 0 && k + 1 < n && kept.size() >= 3) {
      const Integer ax = kept[kept.size() - 2], ay = kept[kept.size() - 1];
      const Integer cx = points[3 + 2 * k], cy = points[4 + 2 * k];
      // Within the near range a difference can reach 2^21, whose products need more than 32 bits.
      const int64_t ux = int64_t(x) - ax, uy = int64_t(y) - ay, vx = int64_t(cx) - x, vy = int64_t(cy) - y;
      // A zero cross product puts the three points on one line, and a positive dot product means
      // the path goes on the same way. From (0, 0) through (5, 0) to (9, 0) the middle point goes;
      // with (2, 0) as the last point it stays, as the path turns back there.
      const bool between = ux * vy == uy * vx && ux * vx + uy * vy > 0;
      if (between && !far(x) && !far(y) && !far(ax) && !far(ay) && !far(cx) && !far(cy)) continue;
    }
    kept.push_back(x);
    kept.push_back(y);
  }
  return kept;
}
}  // namespace

bGraphics::bGraphics() {
  resetDrawingState();
}

bGraphics::bGraphics(const Ref<Graphics>& gr) : g(gr) {
  resetDrawingState();
}

bGraphics::bGraphics(const Ref<Graphics>& gr, const Ref<bGContext>& ctx) : g(gr), c(ctx) {
  resetDrawingState();
}

// Only the surface is shared: the other's identifier table and text measures are taken by use, not
// here. The other must not be nil.
bGraphics::bGraphics(const Ref<bGraphics>& other, const Ref<bGContext>& ctx) : g(other->g), c(ctx) {
  resetDrawingState();
}

void bGraphics::init() {
  resetDrawingState();
}

// Resets this object's own settings; the surface's pen and colour are left as they are.
void bGraphics::resetDrawingState() {
  penWidth = 1;
  penHeight = 1;
  privTextSize = 12;
  printCurpage = 1;
  printTotpages = 1;
  backColor = kWhite;
}

// ---------------------------------------------------------------------------------------------------
// World to pixel

double bGraphics::toPixel(double v, double zoom, double offset) {
  double p = v * zoom + offset;
  // NaN would pass through clamp unchanged and then be rounded to an integer, so it goes to the
  // far edge first.
  if (std::isnan(p)) return -kFarPixel;
  return std::clamp(p, -kFarPixel, kFarPixel);
}

// ---------------------------------------------------------------------------------------------------
// Binding

void bGraphics::takeTable(const Ref<Dictionary>& table) {
  // A different table is traced but still replaces the old one. A nil table is taken too and
  // leaves this object without one.
  if (idALL && idALL != table) trace::put("I AM LOOSING MY OWN IDALL DICT???");
  idALL = table;
}

void bGraphics::finderRenderer() {
  // Smoothing would blend identifier colours along edges into colours that stand for no object or
  // for another one.
  if (g && idALL) g->setAntiAlias(false);
}

void bGraphics::use(const Ref<bGraphics>& other, const Ref<bGContext>& ctx) {
  // Without a source the surface is dropped, while the context is set and the table stays.
  if (!other) {
    g = nullptr;
    c = ctx;
    return;
  }
  g = other->g;
  privTextAscent = other->privTextAscent;
  privTextHeight = other->privTextHeight;
  privTextSize = other->privTextSize;
  // Unlike the overloads with a master, a source without a table leaves the present one in place.
  if (other->idALL) takeTable(other->idALL);
  c = ctx;
  finderRenderer();
}

void bGraphics::use(const Ref<Picture>& pic, const Ref<bGContext>& ctx, const Ref<bGraphics>& master) {
  use(pic ? pic->Graphics() : Ref<Graphics>(), ctx, master);
}

void bGraphics::use(const Ref<Graphics>& gr, const Ref<bGContext>& ctx, const Ref<bGraphics>& master) {
  g = gr;
  c = ctx;
  if (master) takeTable(master->idALL);
  finderRenderer();
}

void bGraphics::useGraphics(const Ref<Graphics>& gr, const Ref<bGraphics>& master) {
  // A nil surface keeps the present one, and the context is not touched.
  if (gr) g = gr;
  if (master) idALL = master->idALL;
  finderRenderer();
}

void bGraphics::useContext(const Ref<bGContext>& ctx) {
  c = ctx;
}

void bGraphics::useNil() {
  g = nullptr;
  // The table is emptied, not let go, so objects sharing it lose their entries as well; initIDALL,
  // by contrast, starts a new table and leaves a shared one alone.
  if (idALL) idALL->Clear();
}

Ref<bGContext> bGraphics::Context() const {
  return c ? c : mathAndGraphics::nilGContext();
}

double bGraphics::z() const {
  return c ? c->z : 1.0;
}

double bGraphics::sx() const {
  return c ? double(c->sx) : 0.0;
}

double bGraphics::sy() const {
  return c ? double(c->sy) : 0.0;
}

Integer bGraphics::width() const {
  if (!g) return 0;
  // A trick size other than 0 replaces the surface's own here, and so in inView and clipToBand.
  return trickWidth != 0 ? trickWidth : g->Width();
}

Integer bGraphics::height() const {
  if (!g) return 0;
  return trickHeight != 0 ? trickHeight : g->Height();
}

// ---------------------------------------------------------------------------------------------------
// Colours, pen and style

void bGraphics::setForeColor(Color colour) {
  if (g) g->setForeColor(colour);
  // Forgetting the kept thin-line colour stops a later restoreThinLine from undoing this choice,
  // and dropping the style stops it from setting its own colour.
  thinLineColor_.reset();
  keptPaint = nullptr;
}

Color bGraphics::foreColor() const {
  return g ? g->ForeColor() : kBlack;
}

void bGraphics::setPen(double w) {
  penWidth = w;
  penHeight = w;
  keptPaint = nullptr;
}

// Sets the surface's pen for a width in pixels and returns the width to reckon offsets with. Off
// the finder, a width under 0.1 rounds the pen to 0 and no line shows; from 0.1 up to 1 the pen is
// one pixel in a paler colour; from 1 on it is the rounded width. A surface is required.
double bGraphics::adjustTinyPen(double w) {
  w = toPixel(w);
  if (isFinder()) {
    // A lightened or missing finder line would hand a click to no object or to the wrong one.
    Integer p = std::max<Integer>(1, Round(w));
    g->setPenWidth(p);
    g->setPenHeight(p);
    return std::max(1.0, w);
  }
  if (w < 0.1) {
    g->setPenWidth(Round(w));
    g->setPenHeight(Round(w));
    return 0;
  }
  if (w < 1) {
    g->setPenWidth(1);
    g->setPenHeight(1);
    Color current = g->ForeColor();
    if (!thinLineColor_) thinLineColor_ = current;
    // Black at width 0.25 has value 0, which becomes 0 + 1 * 0.75, a light grey.
    double s = std::max(0.0, current.Saturation() * w);
    double v = std::min(1.0, current.Value() + (1 - current.Value()) * (1 - w));
    g->setForeColor(HSV(current.Hue(), s, v));
    return w;
  }
  g->setPenWidth(Round(w));
  g->setPenHeight(Round(w));
  return w;
}

void bGraphics::restoreThinLine() {
  if (thinLineColor_ && g) g->setForeColor(*thinLineColor_);
  thinLineColor_.reset();
}

// Prepares colour and pen for an outline and tells whether there is one to draw. A kept style
// decides the width in place of penWidth. The colour may have been lightened on return, so callers
// end with restoreThinLine, on the refusing path too.
bool bGraphics::lineRule(double& w) {
  thinLineColor_.reset();
  if (keptPaint && keptPaint->noLINE()) return false;
  double width;
  if (keptPaint) {
    g->setForeColor(keptPaint->drawColor->c);
    width = pixLength(keptPaint->lineSize);
  } else {
    width = pixLength(penWidth);
  }
  w = adjustTinyPen(width);
  // Asked of the surface, as rounding may have turned a small width into 0.
  return g->PenWidth() > 0 && g->PenHeight() > 0;
}

bool bGraphics::fillRule() {
  if (!keptPaint) return true;
  if (keptPaint->noFILL()) return false;
  g->setForeColor(keptPaint->fillColor->c);
  return true;
}

void bGraphics::paintSettings(const Ref<paintStyle>& s) {
  // Nothing reaches the surface yet: lineRule and fillRule read the style when a shape is drawn.
  if (g) keptPaint = s;
}

void bGraphics::clearAll() {
  if (idALL) idALL->Clear();
  if (!g) return;
  g->setForeColor(kWhite);
  thinLineColor_.reset();
  keptPaint = nullptr;
  // The surface's real size is used, not the trick size.
  g->FillRect(0, 0, g->Width(), g->Height());
}

bool bGraphics::inView(double x, double y, double w, double h) const {
  double left = pixX(x), top = pixY(y);
  double right = left + pixLength(w), bottom = top + pixLength(h);
  // Touching an edge counts as in view, here and in the last test.
  if (right < 0 || width() < left) return false;
  double bandTop = 0, bandBottom = height();
  // On a printed page the header and footer strips are left out of the band, as in clipToBand.
  if (forPrinting) {
    bandTop = pixLength(printWorldHeaderHeight);
    bandBottom = height() - pixLength(printWorldFooterHeight);
  }
  return bottom >= bandTop && bandBottom >= top;
}

bool bGraphics::inView(const Ref<bRect>& r) const {
  return inView(r->x(), r->y(), r->w(), r->h());
}

// ---------------------------------------------------------------------------------------------------
// Identifier colours

void bGraphics::setFindColor(const Ref<CLKIDactivable>& obj) {
  if (!idALL) idALL = make<Dictionary>();
  if (g) {
    Color colour = obj ? obj->activeColor(false) : kWhite;
    // White is left out of the table, so it can stand for the empty background.
    if (colour != kWhite) {
      // Every clickable object of the system is an Object; the table holds it as one.
      Ref<Object> asObject(std::dynamic_pointer_cast<Object>(obj.shared()));
      if (asObject) idALL->setValue(colour, asObject);
    }
    g->setForeColor(colour);
    finderRenderer();
  }
  // The next shape must come out in exactly this colour, so no style or pending thin-line colour
  // may replace it.
  thinLineColor_.reset();
  keptPaint = nullptr;
}

Ref<CLKIDactivable> bGraphics::findColor(Color colour) const {
  if (!idALL) return nullptr;
  // One look-up: hit tests run on every mouse event.
  Ref<Object> found = idALL->Lookup(colour, Variant()).objectValue();
  return Ref<CLKIDactivable>(std::dynamic_pointer_cast<CLKIDactivable>(found.shared()));
}

void bGraphics::initIDALL() {
  idALL = make<Dictionary>();
  finderRenderer();
}

// ---------------------------------------------------------------------------------------------------
// Shapes

bool bGraphics::clipToBand(double& py, double& ph) const {
  // The pixel box is cut to the visible band by changing py and ph in place. With a band starting
  // at 40, a box at 30 that is 50 high becomes one at 40 that is 40 high. The box itself gets
  // shorter, so an oval is drawn within the shorter box.
  double top = 0, bottom = height();
  if (forPrinting) {
    top = pixLength(printWorldHeaderHeight);
    bottom = height() - pixLength(printWorldFooterHeight);
  }
  if (py + ph < top || bottom < py) return false;
  if (py < top) {
    double d = top - py;
    py += std::min(ph, d);
    ph = std::max(0.0, ph - d);
  }
  if (bottom < py + ph) ph = std::max(0.0, ph - (py + ph - bottom));
  return ph >= 1;
}

void bGraphics::drawRect(double x, double y, double w, double h, double radius, bool oval) {
  if (!g) return;
  double px = pixX(x), py = pixY(y), pw = pixLength(w), ph = pixLength(h), rad = pixLength(radius);
  double lineWidth;
  // lineRule runs first and may already have changed the colour, so the early way out restores it
  // too.
  if (!lineRule(lineWidth) || !clipToBand(py, ph)) {
    restoreThinLine();
    return;
  }
  Integer ix = Round(px), iy = Round(py), iw = Round(pw), ih = Round(ph);
  // A radius that rounds to 0 gives square corners; its sign is ignored.
  Integer r = std::abs(Round(rad));
  if (oval)
    g->DrawOval(ix, iy, iw, ih);
  else if (r >= 1)
    g->DrawRoundRect(ix, iy, iw, ih, r, r);
  else
    g->DrawRect(ix, iy, iw, ih);
  restoreThinLine();
}

void bGraphics::fillRect(double x, double y, double w, double h, double radius, bool oval) {
  // fillRule may set the surface's colour, which is not put back afterwards.
  if (!g || !fillRule()) return;
  double px = pixX(x), py = pixY(y), pw = pixLength(w), ph = pixLength(h), rad = pixLength(radius);
  if (!clipToBand(py, ph)) return;
  Integer ix = Round(px), iy = Round(py), iw = Round(pw), ih = Round(ph);
  Integer r = std::abs(Round(rad));
  if (oval)
    g->FillOval(ix, iy, iw, ih);
  else if (r >= 1)
    g->FillRoundRect(ix, iy, iw, ih, r, r);
  else
    g->FillRect(ix, iy, iw, ih);
}

void bGraphics::drawRect(const Ref<bRect>& r, double radius, bool oval) {
  if (!g) return;
  drawRect(r->x(), r->y(), r->w(), r->h(), radius, oval);
}

void bGraphics::fillRect(const Ref<bRect>& r, double radius, bool oval) {
  if (!r || r->undefined()) return;
  fillRect(r->x(), r->y(), r->w(), r->h(), radius, oval);
}

void bGraphics::drawOval(double x, double y, double w, double h) {
  drawRect(x, y, w, h, 0, true);
}

void bGraphics::fillOval(double x, double y, double w, double h) {
  fillRect(x, y, w, h, 0, true);
}

void bGraphics::drawLine(double x1, double y1, double x2, double y2, bool inWorld) {
  if (!g) return;
  double w;
  if (!inWorld) {
    // Outside the world the pen and colour are used as the surface has them, and no style is
    // consulted.
    w = g->PenWidth();
    x1 = toPixel(x1);
    y1 = toPixel(y1);
    x2 = toPixel(x2);
    y2 = toPixel(y2);
  } else {
    x1 = pixX(x1);
    y1 = pixY(y1);
    x2 = pixX(x2);
    y2 = pixY(y2);
    if (!lineRule(w)) {
      restoreThinLine();
      return;
    }
  }
  if (g->PenWidth() <= 0 || g->PenHeight() <= 0) return;
  // A line wider than one pixel moves up and left by half its width: by 2 for a width of 4.
  Integer off = w > 1 ? Round(toPixel(w / 2)) : 0;
  g->DrawLine(Round(x1) - off, Round(y1) - off, Round(x2) - off, Round(y2) - off);
  restoreThinLine();
}

void bGraphics::setDrawPoint(double x, double y, Color colour) {
  if (!g) return;
  g->setForeColor(colour);
  // The side follows the zoom but stays at 5 pixels or more: 5 at zoom 2, 8 at zoom 8.
  double side = c ? toPixel(std::max(5.0, z())) : 5.0;
  double px = pixX(x), py = pixY(y);
  g->setPenWidth(1);
  g->setPenHeight(1);
  g->DrawRect(truncated(px - 3), truncated(py - 3), truncated(side), truncated(side));
}

void bGraphics::setFillPoint(double x, double y, Color colour) {
  if (!g) return;
  g->setForeColor(colour);
  double side = c ? toPixel(std::max(5.0, z())) : 5.0;
  double px = pixX(x), py = pixY(y);
  g->FillRect(truncated(px - 3), truncated(py - 3), truncated(side), truncated(side));
}

void bGraphics::setPixel(Integer x, Integer y, Color colour) {
  // Accepted positions run from 1 to one less than the width or height; others are ignored.
  if (!g || x < 1 || y < 1 || x >= g->Width() || y >= g->Height()) return;
  g->setPixel(x, y, colour);
}

Color bGraphics::pixel(Integer x, Integer y) const {
  if (!g || x < 1 || y < 1 || x >= g->Width() || y >= g->Height()) return kBlack;
  return g->Pixel(x, y);
}

void bGraphics::precalcPolygon(const std::vector<double>& pts, double stamp, bool useContext) {
  if (c && useContext) {
    if (pix.empty()) pix.push_back(0);
    // Element 0 is filler, so the x, y pairs start at 1; shrinking to one element keeps the memory
    // for the new points.
    pix.resize(1);
    for (size_t i = 1; i + 1 < pts.size(); i += 2) {
      Integer px = Round(pixX(pts[i])), py = Round(pixY(pts[i + 1]));
      size_t n = pix.size();
      // When zoomed out, neighbouring points often round to the same pixel, and the repeats would
      // only add strokes without length. The size test makes sure there is an earlier pair to
      // compare with.
      if (n >= 3 && pix[n - 2] == px && pix[n - 1] == py) continue;
      pix.push_back(px);
      pix.push_back(py);
    }
  } else {
    pix.resize(std::max<size_t>(1, pts.size()));
    // Without a context the elements keep their index, and repeated points stay.
    for (size_t i = 1; i < pts.size(); ++i) pix[i] = Round(toPixel(pts[i]));
  }
  lastStamp = stamp;
}

// Strokes the pixel points from one to the next without closing the outline: the last point must
// repeat the first for that. Without usePaint, penWidth is taken as pixels and the colour is the
// surface's present one.
void bGraphics::drawPolygonDirect(const std::vector<Integer>& points, bool usePaint) {
  if (!g) return;
  double w;
  if (!usePaint) {
    thinLineColor_.reset();
    w = toPixel(penWidth);
    Integer p = Round(w);
    if (isFinder()) p = std::max<Integer>(1, p);
    g->setPenWidth(p);
    g->setPenHeight(p);
  } else if (!lineRule(w)) {
    restoreThinLine();
    return;
  }
  if (g->PenWidth() <= 0 || g->PenHeight() <= 0) return;
  // A width of 3 gives 2 - 1 = 1 and a width of 4 gives 2 - 0 = 2; the floor of 0 keeps thin lines
  // from moving the other way.
  Integer off = std::max<Integer>(0, Round(w / 2) - truncated(w) % 2);
  auto shifted = [off](Integer v) { return Round(toPixel(double(v) - off)); };
  // One call for the whole line: a curve is many short segments.
  thread_local std::vector<Integer> segments;
  segments.clear();
  // A segment takes four numbers while i advances by one point, so three points give two segments
  // and eight numbers.
  for (size_t i = 1; i + 3 < points.size(); i += 2)
    for (size_t k = i; k < i + 4; ++k) segments.push_back(shifted(points[k]));
  if (forPrinting) mergeStrokesForSheet(segments);
  g->DrawLines(segments);
  restoreThinLine();
}

void bGraphics::fillPolygonDirect(const std::vector<Integer>& points) {
  if (!g || !fillRule()) return;
  g->FillPolygon(forPrinting ? cornersForSheet(points) : points);
}

void bGraphics::drawPolygon(const std::vector<double>& pts, double stamp) {
  if (!g || (keptPaint && keptPaint->noLINE())) return;
  precalcPolygon(pts, stamp, true);
  drawPolygonDirect(pix, true);
}

void bGraphics::fillPolygon(const std::vector<double>& pts, double stamp) {
  if (!g || (keptPaint && keptPaint->noFILL())) return;
  precalcPolygon(pts, stamp, true);
  fillPolygonDirect(pix);
}

void bGraphics::drawShape(const Ref<bShape>& shape) {
  if (!g || (keptPaint && keptPaint->noLINE())) return;
  precalcPolygon(shape->polygon, shape->stamp(), true);
  drawPolygonDirect(pix, true);
}

void bGraphics::fillShape(const Ref<bShape>& shape) {
  if (!g || (keptPaint && keptPaint->noFILL())) return;
  precalcPolygon(shape->polygon, shape->stamp(), true);
  fillPolygonDirect(pix);
}

namespace {
// The hit area on the finder: the polygon filled in the finder's colour and outlined findWidth pixels
// wide whatever the zoom.
void drawFinderArea(const Ref<bGraphics>& finder, const std::vector<Integer>& points, Integer findWidth) {
  // The points were worked out with the view's context, so the finder has to share the view's
  // pixel layout. Its colour is used as it stands, which means setFindColor must have been called
  // before.
  if (!finder || !finder->g) return;
  finder->g->FillPolygon(points);
  finder->penWidth = findWidth;
  finder->drawPolygonDirect(points, false);
}
}  // namespace

void bGraphics::paintShape(const Ref<bShape>& shape, const Ref<bGraphics>& finder, Integer findWidth,
                           bool noLine) {
  if (!g) return;
  precalcPolygon(shape->polygon, shape->stamp(), true);
  // The fill goes first so that the outline lies over it. The finder area is drawn even when the
  // style has neither fill nor line, so such a shape can still be clicked.
  if (!(keptPaint && keptPaint->noFILL())) fillPolygonDirect(pix);
  if (!(keptPaint && keptPaint->noLINE()) && !noLine) drawPolygonDirect(pix, true);
  drawFinderArea(finder, pix, findWidth);
}

void bGraphics::paintPolygon(const std::vector<double>& pts, const Ref<bGraphics>& finder,
                             Integer findWidth) {
  // A style without a line stops everything here, the finder area included; a style without a fill
  // only skips the fill, through fillRule.
  if (!g || (keptPaint && keptPaint->noLINE())) return;
  precalcPolygon(pts, 0, true);
  fillPolygonDirect(pix);
  drawPolygonDirect(pix, true);
  drawFinderArea(finder, pix, findWidth);
}

void bGraphics::drawPixArray() {
  // Uses the points left by the last precalcPolygon and the surface's present pen and colour.
  if (g) g->DrawPolygon(pix);
}

void bGraphics::fillPixArray() {
  if (g) g->FillPolygon(pix);
}

// ---------------------------------------------------------------------------------------------------
// Pictures

void bGraphics::drawPicture(const Ref<Picture>& p, double x, double y) {
  if (!p || !g) return;
  // The whole picture is the source, and its size is taken as world units, so it grows with the
  // zoom.
  g->DrawPicture(p, Round(pixX(x)), Round(pixY(y)), Round(pixLength(p->Width())),
                 Round(pixLength(p->Height())), 0, 0, p->Width(), p->Height());
}

void bGraphics::drawPicture(const Ref<Picture>& p, double x, double y, double w, double h) {
  if (!p) return;
  drawPicture(p, x, y, w, h, 0, 0, p->Width(), p->Height());
}

void bGraphics::drawPicture(const Ref<Picture>& p, double x, double y, double w, double h, Integer srcX,
                            Integer srcY, Integer srcW, Integer srcH) {
  if (!p || !g) return;
  g->DrawPicture(p, Round(pixX(x)), Round(pixY(y)), Round(pixLength(w)), Round(pixLength(h)), srcX, srcY,
                 srcW, srcH);
}

void bGraphics::drawCache(const Ref<Picture>& p, double x, double y) {
  if (!p || !g) return;
  // Only the position is converted: the picture keeps its own pixel size whatever the zoom.
  g->DrawPicture(p, Round(pixX(x)), Round(pixY(y)));
}

void bGraphics::drawBitmap(const Ref<bBitmap>& b, Integer x, Integer y, Integer w, Integer h, Integer srcX,
                           Integer srcY, Integer srcW, Integer srcH) {
  if (!g || !b || !b->pic) return;
  // Positions and sizes are already pixels here; the context plays no part.
  g->DrawPicture(b->pic, x, y, w, h, srcX, srcY, srcW, srcH);
}

void bGraphics::drawBitmapSXSY(const Ref<bBitmap>& b, Integer x, Integer y, Integer w, Integer h,
                               Integer srcX, Integer srcY, Integer srcW, Integer srcH) {
  if (!g || !b || !b->pic) return;
  if (c) {
    // The scroll is added with a zoom of 1, so the bitmap moves with the page but is not scaled.
    x = Round(toPixel(x, 1, c->sx));
    y = Round(toPixel(y, 1, c->sy));
  }
  g->DrawPicture(b->pic, x, y, w, h, srcX, srcY, srcW, srcH);
}

void bGraphics::drawBitmapStretchedW(const Ref<bBitmap>& b, Integer x, Integer y, Integer width) {
  if (!g || !b || !b->pic) return;
  x = Round(toPixel(x, 1, c ? c->sx : 0));
  y = Round(toPixel(y, 1, c ? c->sy : 0));
  width = Round(toPixel(width));
  const Ref<Picture>& p = b->pic;
  Integer pw = p->Width(), ph = p->Height();
  if (width < pw) {
    trace::put("ERROR: picture.width > width demandé");
    // Both ends keep their size and the middle of the picture is left out, so that the strip is still
    // exactly the width asked for.
    Integer left = width / 2, right = width - left;
    // A picture 21 wide asked for 15 gives a left part of 7 and a right part of 8 taken from
    // column 13.
    g->DrawPicture(p, x, y, left, ph, 0, 0, left, ph);
    g->DrawPicture(p, x + left, y, right, ph, pw - right, 0, right, ph);
    return;
  }
  // The left half keeps its size, the centre column fills the gap, the right half keeps its size; the
  // three cover exactly width pixels for odd and even pictures alike.
  Integer half = pw / 2, rest = pw - half, mid = width - pw;
  // A picture 21 wide stretched to 50 gives 10 + 29 + 11, the middle 29 all drawn from column 10.
  g->DrawPicture(p, x, y, half, ph, 0, 0, half, ph);
  g->DrawPicture(p, x + half, y, mid, ph, half, 0, 1, ph);
  g->DrawPicture(p, x + half + mid, y, rest, ph, half, 0, rest, ph);
}

// ---------------------------------------------------------------------------------------------------
// Text settings and measures

void bGraphics::setTextFont(const String& font) {
  if (g) g->setTextFont(font);
}

void bGraphics::setTextSize(double size) {
  // The full size is kept even without a surface, since stringWidth multiplies it by the zoom
  // before rounding down. The surface gets whole sizes: 12.7 becomes 12.
  privTextSize = size;
  if (!g) return;
  g->setTextSize(toInteger(std::floor(size)));
  privTextAscent = g->TextAscent();
  privTextHeight = g->TextHeight();
  // The measures above belong to the unzoomed size; this derives the zoomed ones from them.
  zedifyAscentHeight();
}

void bGraphics::setBold(bool on) {
  if (g) g->setBold(on);
}

void bGraphics::setItalic(bool on) {
  if (g) g->setItalic(on);
}

void bGraphics::setUnderline(bool on) {
  if (g) g->setUnderline(on);
}

void bGraphics::zedifyAscentHeight() {
  privTextAscentZED = privTextAscent * z();
  privTextHeightZED = privTextHeight * z();
}

double bGraphics::stringWidth(const String& text, bool) {
  if (!g) return 0;
  double w;
  // Glyph widths need not grow exactly with the size, so the text is measured at the zoomed size
  // and divided back: size 12 at zoom 1.5 is measured at 18, and 90 pixels give 60. The surface is
  // left at the size used for measuring.
  if (c && c->z != 1) {
    g->setTextSize(toInteger(std::floor(privTextSize * c->z)));
    w = bStringWidth(text) / c->z;
  } else {
    g->setTextSize(toInteger(std::floor(privTextSize)));
    w = bStringWidth(text);
  }
  stringWidthZed = w;
  stringWidthPlain = w;
  return w;
}
