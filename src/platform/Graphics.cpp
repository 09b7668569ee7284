#include "platform/Graphics.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/DrawnTexts.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "platform/internal/DrawRecord.h"
#include "platform/internal/GraphicsFont.h"
#include "platform/internal/Native.h"

namespace {

// Coordinates far outside any device are pulled in, so that the pen arithmetic cannot overflow.
constexpr Integer kFar = 1 << 24;
Integer lim(Integer v) {
  return std::clamp(v, -kFar, kFar);
}
template <class... T>
void limAll(T&... v) {
  ((v = lim(v)), ...);
}

QColor qcolor(Color c) {
  return QColor::fromRgb(QRgb(0xFF000000u | c.value));
}

// Set while recorded operations are painted: the texts among them were told to the watcher already.
bool replayingOps = false;

// A recorded operation of g's settings: its colour and pen where it uses them, and its smoothing.
DrawOp recorded(const Graphics& g, DrawOp::Kind kind, bool pen) {
  DrawOp op;
  op.kind = kind;
  op.colour = g.ForeColor().value;
  if (pen) {
    op.penWidth = g.PenWidth();
    op.penHeight = g.PenHeight();
  }
  op.antiAlias = g.AntiAlias();
  return op;
}

// The box of (x0, y0) to (x1, y1) grown by m on every side, for the pixels an operation may paint
// (smoothing reaches a pixel beyond the pen).
QRect around(Integer x0, Integer y0, Integer x1, Integer y1, Integer m) {
  return QRect(QPoint(int(std::min(x0, x1) - m), int(std::min(y0, y1) - m)),
               QPoint(int(std::max(x0, x1) + m), int(std::max(y0, y1) + m)));
}

// The box of a pen stroke through points (x, y pairs from index `from`).
QRect strokeBox(const std::vector<Integer>& v, size_t from, Integer pw, Integer ph) {
  Integer x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
  for (size_t i = from; i + 1 < v.size(); i += 2) {
    const Integer x = lim(v[i]), y = lim(v[i + 1]);
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
  }
  if (x0 > x1) return QRect();
  return around(x0, y0, x1 + pw, y1 + ph, 2);
}

// Records an operation on a rectangle (x, y, w, h and any corner sizes) when g's drawing is recorded.
bool recordBox(const Graphics& g, DrawOp::Kind kind, bool pen, std::initializer_list<Integer> v) {
  DrawRecorder* r = recorderOf(g);
  if (!r) return false;
  DrawOp op = recorded(g, kind, pen);
  std::copy(v.begin(), v.end(), op.v);
  const Integer* b = op.v;
  op.extent = around(b[0], b[1], b[0] + b[2], b[1] + b[3], 2);
  r->add(std::move(op));
  return true;
}

// What a keepable target holds after an opaque fill: the fill alone when it covers everything, the fill
// after the others while only fills went down since, else not known.
void noteFill(GraphicsTarget& t, bool wasKnown, Integer x, Integer y, Integer w, Integer h, unsigned rgb) {
  if (!t.keepable()) return;
  const GraphicsTarget::SolidFill f{int(x), int(y), int(w), int(h), rgb & 0xFFFFFFu};
  constexpr size_t most = 32;
  if (x <= 0 && y <= 0 && x + w >= t.width() && y + h >= t.height()) {
    t.fills.assign(1, f);
    t.fillsKnown = true;
  } else if (wasKnown && t.fills.size() < most) {
    t.fills.push_back(f);
    t.fillsKnown = true;
  } else {
    t.fills.clear();
    t.fillsKnown = false;
  }
}

// The convex hull of a few integer points, counter-clockwise (monotone chain).
QPolygon hull(std::vector<QPoint> pts) {
  std::sort(pts.begin(), pts.end(),
            [](QPoint a, QPoint b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  if (pts.size() < 3) return QPolygon(QList<QPoint>(pts.begin(), pts.end()));
  auto cross = [](QPoint o, QPoint a, QPoint b) {
    return int64_t(a.x() - o.x()) * (b.y() - o.y()) - int64_t(a.y() - o.y()) * (b.x() - o.x());
  };
  std::vector<QPoint> h(2 * pts.size());
  size_t k = 0;
  for (const QPoint& p : pts) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p) <= 0) --k;
    h[k++] = p;
  }
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    const QPoint& p = pts[i - 1];
    while (k >= t && cross(h[k - 2], h[k - 1], p) <= 0) --k;
    h[k++] = p;
  }
  h.resize(k - 1);
  return QPolygon(QList<QPoint>(h.begin(), h.end()));
}

QPolygon polygonOf(const std::vector<Integer>& points) {
  QPolygon poly;
  for (size_t i = 1; i + 1 < points.size(); i += 2) poly << QPoint(lim(points[i]), lim(points[i + 1]));
  return poly;
}

// The paragraphs of a text: CR, LF and CRLF each end one.
QStringList paragraphs(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QChar('\r'), QChar('\n'));
  return t.split(QChar('\n'));
}

// The families documents name that Linux lacks, drawn in fonts the project installs (of the same metrics
// where there is one) whatever else the machine has: fontconfig prefers other families on some machines,
// and a page would lay out differently from one to the next.
constexpr std::pair<const char*, const char*> kStandIns[] = {
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Verdana", "DejaVu Sans"},
    {"Courier", "Liberation Mono"},
    {"Courier New", "Liberation Mono"},
    {"Helvetica", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
};

// The project's stand-in for a family when it is installed, else empty.
QString standInFor(const QString& family) {
  for (const auto& [named, standIn] : kStandIns) {
    if (family.compare(QLatin1String(named), Qt::CaseInsensitive) == 0 &&
        QFontDatabase::hasFamily(QLatin1String(standIn)))
      return QLatin1String(standIn);
  }
  return QString();
}

// The installed family a name is drawn in: the project's stand-in, the family itself, or the system's
// substitute; empty when the system would only fall back to what it gives any unknown name. Asked once
// per name.
QString installedFamilyFor(const QString& family) {
  static QHash<QString, QString> known;
  auto it = known.constFind(family.toLower());
  if (it != known.constEnd()) return *it;
  QString drawn = standInFor(family);
  if (drawn.isEmpty() && QFontDatabase::hasFamily(family)) {
    drawn = family;
  } else if (drawn.isEmpty()) {
    QFont probe;
    probe.setFamilies({family});
    QFont unknown;
    unknown.setFamilies({QStringLiteral("zib no such family")});
    const QString got = QFontInfo(probe).family();
    if (got != QFontInfo(unknown).family() && QFontDatabase::hasFamily(got)) drawn = got;
  }
  known.insert(family.toLower(), drawn);
  return drawn;
}

// The ideographs, the kana and the Hangul syllables: each stands in a square of its own, whose advance
// does not change with its neighbours of the same kind, so no pair of two of them is measured (there
// would be far too many to keep). A pair with a character of another kind is measured as any other.
bool alone(char32_t c) {
  return (c >= 0x4E00 && c < 0xA000) || (c >= 0x3400 && c < 0x4DC0) || (c >= 0xF900 && c < 0xFB00) ||
         (c >= 0x3041 && c < 0x3097) || (c >= 0x30A1 && c < 0x30FB) || (c >= 0xAC00 && c < 0xD7A4);
}

// The kana: some fonts kern a few of their pairs (two katakana, or a kana by an ideograph), which the
// ideographs and Hangul syllables among themselves are not.
bool kana(char32_t c) {
  return (c >= 0x3041 && c < 0x3097) || (c >= 0x30A1 && c < 0x30FB);
}

// The punctuation written among ideographs, kana or Hangul (the ideographic and full-width forms) belongs
// to no script: the platform draws it in the font of the script before it (after it at the start), which
// need not be the font it has alone. Its pairs are measured after a character of that script.
char32_t writtenAmong(char32_t c) {
  switch (QChar::script(c)) {
    case QChar::Script_Han:
      return 0x4E00;
    case QChar::Script_Hiragana:
      return 0x3042;
    case QChar::Script_Katakana:
      return 0x30A2;
    case QChar::Script_Hangul:
      return 0xAC00;
    default:
      return 0;
  }
}
bool noScript(char32_t c) {
  return c >= 0x2E80 && QChar::script(c) == QChar::Script_Common;
}

// Characters whose advance depends on their next neighbour at most: the Latin script with the common
// punctuation, the Greek, Cyrillic, Armenian, Georgian and Hebrew letters, spaces, symbols and arrows,
// the emoji with the joiner that binds them, and the characters above with the punctuation and the
// long vowel sign written among them. Marks, controls and the scripts whose letters join or reorder are
// measured as a whole. A text of these is held only once a measure of the whole text agrees with its
// pairs: where the next script starts a new run of shaping, or emoji joined by the joiner are drawn as
// one picture, or a font does kern its ideographs, it does not, and the text is not held.
// The Thai letters, vowels, tone marks and digits. Their marks stand over or under the letter before them
// and add nothing to its advance, so a pair tells what a mark takes off its lone picture.
bool thai(char32_t c) {
  return (c >= 0x0E01 && c < 0x0E3B) || (c >= 0x0E3F && c < 0x0E5C);
}

// A Thai character that the platform shapes with the letter before it (its marks, and the vowel AM whose
// circle it moves over a tone mark): no span of a long text starts at one.
bool thaiClinging(char32_t c) {
  return c == 0x0E31 || c == 0x0E33 || (c >= 0x0E34 && c < 0x0E3B) || (c >= 0x0E47 && c < 0x0E4F);
}

bool pairwise(char32_t c) {
  if (c < 0x20) return false;
  if (alone(c) || thai(c)) return true;
  if (c >= 0x3000 && c < 0x302A) return true;   // ideographic space, punctuation and brackets (marks follow)
  if (c == 0x30FB || c == 0x30FC) return true;  // the middle dot, the long vowel sign
  if (c >= 0xFF01 && c < 0xFF61) return true;   // the full-width forms of ASCII
  if (c < 0x7F) return true;
  if (c < 0xA0 || c == 0xAD) return false;     // controls; the soft hyphen shows only at a line end
  if (c < 0x0250) return true;                 // Latin-1, Latin Extended A and B
  if (c >= 0x0370 && c < 0x0400) return true;  // Greek (its marks lie below)
  if (c >= 0x0400 && c < 0x0483) return true;  // Cyrillic, but its marks 0483-0489
  if (c >= 0x048A && c < 0x0530) return true;
  if (c >= 0x0531 && c < 0x058B) return true;                                 // Armenian
  if (c == 0x05BE || c == 0x05C0 || c == 0x05C3 || c == 0x05C6) return true;  // Hebrew punctuation
  if (c >= 0x05D0 && c < 0x05F5) return true;                                 // Hebrew letters, no points
  if (c >= 0x10A0 && c < 0x1100) return true;                                 // Georgian
  if (c >= 0x1E00 && c < 0x2000) return true;    // Latin Extended Additional, Greek Extended
  if (c >= 0x2000 && c < 0x200B) return true;    // spaces
  if (c == 0x200D || c == 0x202F) return true;   // the joiner, the narrow no-break space
  if (c >= 0x2010 && c < 0x2028) return true;    // dashes, quotes, bullets, ellipsis
  if (c >= 0x2030 && c < 0x2060) return true;    // per mille, primes, guillemets, the medium space
  if (c >= 0x20A0 && c < 0x20C1) return true;    // currency signs
  if (c >= 0x2100 && c < 0x27C0) return true;    // letterlike, arrows, mathematics, shapes, dingbats
  if (c >= 0x2900 && c < 0x2C00) return true;    // more arrows and symbols
  if (c >= 0x1F300 && c < 0x1F700) return true;  // emoji and their skin tones
  if (c >= 0x1F900 && c < 0x1FB00) return true;
  return false;
}

// Widths of single characters and the extra of neighbour pairs at one font, in 64ths of a pixel (the
// platform's own unit, so sums are exact), each measured once.
struct AdvanceTable {
  static constexpr int32_t kUnknown = INT32_MIN;
  static constexpr int16_t kUnknownPair = INT16_MIN;
  static constexpr char32_t kNear = 0x2100;
  static constexpr size_t kFarPairs = size_t(1) << 18;
  Integer id = 0;
  // Set once a text of kana did not measure as its single widths: from then on, at this font, the pairs
  // with a kana are measured and kept like any others.
  bool kernsKana = false;
  std::vector<int32_t> single = std::vector<int32_t>(kNear, kUnknown);
  // Pairs of characters below 256 in a flat table, made on first need; the others in a map.
  std::vector<int16_t> pairNear;
  std::unordered_map<uint64_t, int32_t> pairFar;

  // The characters past the table, emoji among them.
  std::unordered_map<char32_t, int32_t> singleFar;

  static int32_t measure(const QFontMetricsF& fm, const QString& s) {
    return int32_t(std::llround(fm.horizontalAdvance(s) * 64));
  }
  int32_t width(const QFontMetricsF& fm, char32_t c) {
    if (c >= kNear) {
      auto it = singleFar.find(c);
      if (it == singleFar.end()) it = singleFar.emplace(c, measure(fm, QString::fromUcs4(&c, 1))).first;
      return it->second;
    }
    int32_t& w = single[c];
    if (w == kUnknown) w = measure(fm, QString(QChar(char16_t(c))));
    return w;
  }
  // What a follows b adds to the pair's width.
  int32_t tie(const QFontMetricsF& fm, char32_t a, char32_t b) {
    if (alone(a) && alone(b) && !(kernsKana && (kana(a) || kana(b)))) return 0;
    if (a < 256 && b < 256) {
      if (pairNear.empty()) pairNear.assign(256 * 256, kUnknownPair);
      int16_t& t = pairNear[a * 256 + b];
      if (t != kUnknownPair) return t;
      const int32_t v = pairWidth(fm, a, b);
      if (v > INT16_MIN && v <= INT16_MAX) {
        t = int16_t(v);
        return v;
      }
      pairFar[uint64_t(a) << 32 | b] = v;
      return v;
    }
    auto it = pairFar.find(uint64_t(a) << 32 | b);
    if (it != pairFar.end()) return it->second;
    const int32_t v = pairWidth(fm, a, b);
    // A long text of emoji or symbols in no order brings new pairs all along: past a bound they are
    // measured again rather than kept.
    if (pairFar.size() >= kFarPairs) pairFar.clear();
    pairFar.emplace(uint64_t(a) << 32 | b, v);
    return v;
  }
  // What b adds after a, a character of no script, drawn after `among` (0: alone).
  std::unordered_map<uint64_t, int32_t> pairAmong;
  int32_t tieAmong(const QFontMetricsF& fm, char32_t among, char32_t a, char32_t b) {
    if (!among) return tie(fm, a, b);
    const uint64_t k = uint64_t(among) << 42 | uint64_t(a) << 21 | b;
    auto it = pairAmong.find(k);
    if (it != pairAmong.end()) return it->second;
    const char32_t three[3] = {among, a, b};
    const int32_t v =
        measure(fm, QString::fromUcs4(three, 3)) - measure(fm, QString::fromUcs4(three, 2)) - width(fm, b);
    if (pairAmong.size() >= kFarPairs) pairAmong.clear();
    pairAmong.emplace(k, v);
    return v;
  }
  int32_t pairWidth(const QFontMetricsF& fm, char32_t a, char32_t b) {
    if (a < 256 && b < 256 && !pairNear.empty()) {
      auto it = pairFar.find(uint64_t(a) << 32 | b);
      if (it != pairFar.end()) return it->second;
    }
    const char32_t two[2] = {a, b};
    return measure(fm, QString::fromUcs4(two, 2)) - width(fm, a) - width(fm, b);
  }
};

// One table per font, resolution and settings, shared by every Graphics; some megabytes each at most (the
// pairs kept are bounded), so the lot is dropped when there are many (holders keep theirs).
std::shared_ptr<AdvanceTable> advanceTableFor(const QString& key) {
  static std::unordered_map<std::string, std::shared_ptr<AdvanceTable>> tables;
  static Integer lastId = 0;
  const std::string k = key.toStdString();
  auto it = tables.find(k);
  if (it != tables.end()) return it->second;
  if (tables.size() >= 64) tables.clear();
  auto t = std::make_shared<AdvanceTable>();
  t->id = ++lastId;
  tables.emplace(k, t);
  return t;
}

// The measure of a whole text at the table's font. Texts met before keep theirs, so that a copy of a
// text, or a text laid out again at a size it had, is not shaped again only to confirm its pairs. The
// lot is dropped past a couple of million characters.
int32_t wholeWidth(const AdvanceTable& t, const QFontMetricsF& fm, const QString& text) {
  static QHash<std::pair<Integer, QString>, int32_t> known;
  static qsizetype held = 0;
  constexpr qsizetype kHeld = qsizetype(1) << 21;
  std::pair<Integer, QString> key(t.id, text);
  auto it = known.constFind(key);
  if (it != known.constEnd()) return *it;
  const int32_t w = AdvanceTable::measure(fm, text);
  if (held + text.size() > kHeld) {
    known.clear();
    held = 0;
  }
  known.insert(key, w);
  held += text.size();
  return w;
}

}  // namespace

Integer TextSlices::width(Integer start0, Integer count) const {
  const int64_t n = int64_t(tie_.size());
  const int64_t s = std::clamp<int64_t>(start0, 0, n);
  const int64_t e = std::clamp<int64_t>(int64_t(s) + std::max<int64_t>(0, count), s, n);
  if (e == s) return 0;
  const int64_t v = sum_[size_t(e)] - sum_[size_t(s)] - tie_[size_t(e - 1)];
  // Whole pixels as the platform rounds its 64ths: halves up.
  int64_t q = v + 32;
  return Integer(q >= 0 ? q / 64 : -((-q + 63) / 64));
}

struct Graphics::FontCache {
  String family;
  Integer size = -1;
  bool bold = false, italic = false, underline = false, antiAlias = false;
  QFont font;
  int ascent = 0, lineSpacing = 0;
  std::optional<QFontMetrics> metrics;
  std::optional<QFontMetricsF> exactMetrics;
  std::shared_ptr<AdvanceTable> advances;
  // The widths of the texts measured lately at this font: a view drawn again measures the same labels.
  mutable std::unordered_map<String, Integer> widths;
  // When it was last asked for, on a clock shared by every Graphics.
  uint64_t used = 0;

  bool matches(const String& f, Integer sz, bool b, bool i, bool u, bool a) const {
    return size == sz && family == f && bold == b && italic == i && underline == u && antiAlias == a;
  }
};

Graphics::Graphics(std::shared_ptr<GraphicsTarget> target) : target_(std::move(target)) {}
Graphics::~Graphics() = default;

Integer Graphics::Width() const {
  return target_->width();
}
Integer Graphics::Height() const {
  return target_->height();
}

double Graphics::DevicePixelRatio() const {
  QPaintDevice* dev = target_->device();
  return dev ? dev->devicePixelRatio() : 1.0;
}

// The painter steps of a Graphics, kept out of its header (no Qt type there).
struct GraphicsPainter {
  // The target's painter with the settings' hints and plain composition; every operation sets the pen
  // it draws with itself (fills their colour, see fillBox). An operation whose every edge lies on the
  // pixel grid (whole-pixel rectangles, pictures at their own size) asks for gridAligned: smoothing
  // changes none of its pixels on a picture at one device pixel per pixel, and the painter fills such a
  // shape whole rows at a time without it, instead of one span per row.
  static QPainter* begin(const Graphics& g, bool gridAligned = false);
  static void penLine(const Graphics& g, QPainter* p, Integer x1, Integer y1, Integer x2, Integer y2);
  // The area that stroke covers, slanted or not: the hull of the pen rectangles at both ends.
  static QPolygonF penHull(const Graphics& g, Integer x1, Integer y1, Integer x2, Integer y2);
  // The shaping kept for a text drawn lately as one line at the current font and direction, or nil
  // when drawing it must not come from kept glyphs.
  static ShapedText* recentShaping(const Graphics& g, QPainter* p, const String& text);
  // The box a one-line text drawn at (x, y) may paint in.
  static QRect textBox(const Graphics& g, const String& text, Integer x, Integer y);
  // The picture painted on, when it is an ordinary one (one device pixel per pixel) painted without a
  // transform, a clip or an opacity: what lands on a pixel then depends only on what is drawn there.
  static QImage* plainImage(QPainter* p);
};

namespace {
// A solid pen one pixel wide, as QPainter::setPen(QColor) makes it. Each change of a painter's state
// costs its engine an update, so an unchanged pen is left alone.
void solidPen(QPainter* p, const QColor& c) {
  const QPen& now = p->pen();
  if (now.style() == Qt::SolidLine && now.color() == c && now == QPen(c)) return;
  p->setPen(c);
}

// A printer's engine writes every change of pen or brush into the page, and a fill of a colour of its own
// sets both and puts them back: a page of many fills in a few colours would restate them at each one.
// There a fill paints with the brush the painter holds and no pen, each changed only when it differs.
// The raster engine keeps no such state: it fills with the colour directly.
bool writesState(QPainter* p) {
  return p->paintEngine() && p->paintEngine()->type() != QPaintEngine::Raster;
}

void fillingWith(QPainter* p, const QColor& c) {
  if (p->pen().style() != Qt::NoPen) p->setPen(Qt::NoPen);
  const QBrush& now = p->brush();
  if (now.style() != Qt::SolidPattern || now.color() != c || !now.transform().isIdentity()) p->setBrush(c);
}

void fillBox(QPainter* p, const QRect& r, const QColor& c) {
  if (!writesState(p)) {
    p->fillRect(r, c);
    return;
  }
  fillingWith(p, c);
  p->drawRect(r);
}

void fillShape(QPainter* p, const QPainterPath& path, const QColor& c) {
  if (!writesState(p)) {
    p->fillPath(path, c);
    return;
  }
  fillingWith(p, c);
  p->drawPath(path);
}
}  // namespace

QPainter* GraphicsPainter::begin(const Graphics& g, bool gridAligned) {
  QPainter* p = g.target_->painter();
  if (!p) return nullptr;
  // Drawing alternates between a few kinds of operation on the same settings: only changes are applied.
  constexpr QPainter::RenderHints hints =
      QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing;
  QPainter::RenderHints wanted = g.antiAlias_ ? hints : QPainter::RenderHints();
  // Only where whole pixels stay whole: a raster target at one device pixel per pixel, moved by whole
  // pixels at most (a printer or a scaled picture keeps its smoothing).
  if (gridAligned && g.antiAlias_ && p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Raster &&
      p->device() && p->device()->devicePixelRatio() == 1 &&
      p->worldTransform().type() <= QTransform::TxTranslate &&
      p->worldTransform().dx() == std::trunc(p->worldTransform().dx()) &&
      p->worldTransform().dy() == std::trunc(p->worldTransform().dy()))
    wanted &= ~QPainter::RenderHints(QPainter::Antialiasing);
  if ((p->renderHints() & hints) != wanted) {
    p->setRenderHints(hints & ~wanted, false);
    p->setRenderHints(wanted, true);
  }
  if (p->compositionMode() != QPainter::CompositionMode_SourceOver)
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  return p;
}

QImage* GraphicsPainter::plainImage(QPainter* p) {
  QPaintDevice* d = p->device();
  if (!p->paintEngine() || p->paintEngine()->type() != QPaintEngine::Raster || !d ||
      d->devType() != QInternal::Image || d->devicePixelRatio() != 1 || !p->worldTransform().isIdentity() ||
      p->hasClipping() || p->opacity() != 1)
    return nullptr;
  auto* img = static_cast<QImage*>(d);
  return img->format() == QImage::Format_RGB32 ? img : nullptr;
}

const Graphics::FontCache& Graphics::font() const {
  // Measuring asks for the font many times between changes of the settings.
  if (font_ && !fontStale_) return *font_;
  fontStale_ = false;
  static uint64_t clock = 0;
  // Styled text switches between a few styles run after run, and making a font anew each time costs
  // more than measuring: the last few stay made, as many as a full window draws in (a planner draws
  // some twenty).
  for (const auto& e : fonts_) {
    if (e->matches(textFont_, textSize_, bold_, italic_, underline_, antiAlias_)) {
      e->used = ++clock;
      font_ = e.get();
      return *font_;
    }
  }
  constexpr size_t kept = 32;
  if (fonts_.size() >= kept)
    fonts_.erase(std::min_element(fonts_.begin(), fonts_.end(),
                                  [](const auto& x, const auto& y) { return x->used < y->used; }));
  fonts_.push_back(std::make_unique<FontCache>());
  FontCache& c = *fonts_.back();
  c.used = ++clock;
  font_ = &c;
  QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  QFont f;
  QString family = QString::fromStdString(textFont_);
  if (textFont_.empty() || sameText(textFont_, "System"))
    f = system;
  else if (QString drawn = installedFamilyFor(family); !drawn.isEmpty())
    f.setFamilies({drawn});
  // A family that is not installed, and has no substitute, keeps the default one.
  int px = textSize_;
  if (px <= 0) {
    px = system.pixelSize();
    // Point sizes are taken at 96 dpi, so that no screen resolution leaks into the metrics.
    if (px <= 0) px = std::max(1, int(std::lround(system.pointSizeF() * 96.0 / 72.0)));
  }
  f.setPixelSize(px);
  f.setBold(bold_);
  f.setItalic(italic_);
  f.setUnderline(underline_);
  f.setStyleStrategy(antiAlias_ ? QFont::PreferAntialias : QFont::NoAntialias);
  QPaintDevice* dev = target_->device();
  QFontMetrics fm = dev ? QFontMetrics(f, dev) : QFontMetrics(f);
  c.family = textFont_;
  c.size = textSize_;
  c.bold = bold_;
  c.italic = italic_;
  c.underline = underline_;
  c.antiAlias = antiAlias_;
  c.font = f;
  c.ascent = fm.ascent();
  c.lineSpacing = fm.lineSpacing();
  c.metrics.emplace(fm);
  return c;
}

Integer Graphics::TextAscent() const {
  return font().ascent;
}
Integer Graphics::TextHeight() const {
  return font().lineSpacing;
}

String Graphics::ResolvedFontFamily() const {
  return QFontInfo(font().font).family().toStdString();
}

namespace {
uint64_t bytesMeasured = 0;
}  // namespace

uint64_t Graphics::BytesMeasured() {
  return bytesMeasured;
}

Integer Graphics::StringWidth(const String& text) const {
  bytesMeasured += text.size();
  const FontCache& c = font();
  // Long texts are measured once in a while only; the kept widths are dropped past a bound, so that
  // texts measured once (a text being typed) cannot pile up.
  constexpr size_t longest = 256, most = 4096;
  if (text.size() > longest) return c.metrics->horizontalAdvance(QString::fromStdString(text));
  if (auto it = c.widths.find(text); it != c.widths.end()) return it->second;
  if (c.widths.size() >= most) c.widths.clear();
  const Integer w = c.metrics->horizontalAdvance(QString::fromStdString(text));
  c.widths.emplace(text, w);
  return w;
}

void Graphics::prepareExact() const {
  font();
  FontCache& c = *font_;
  if (c.advances) return;
  QPaintDevice* dev = target_->device();
  c.exactMetrics.emplace(dev ? QFontMetricsF(c.font, dev) : QFontMetricsF(c.font));
  // Everything that decides the advances: the font, its rendering strategy and the resolution.
  QString key = c.font.key() + '|' + c.font.families().join(',') + '|' +
                QString::number(int(c.font.styleStrategy())) + '|' + QString::number(c.font.pixelSize());
  key += dev ? '|' + QString::number(dev->logicalDpiX()) + 'x' + QString::number(dev->logicalDpiY())
             : QStringLiteral("|screen");
  c.advances = advanceTableFor(key);
}

Integer Graphics::FontIdentity() const {
  prepareExact();
  return font_->advances->id;
}

namespace {
// The most characters whose room the measures keep from one call to the next.
constexpr size_t kScratchHeld = size_t(1) << 18;
// The spans a long text of ideographs is confirmed in: cut between two characters one time in 512, but
// never shorter than the first bound nor longer than the second.
constexpr size_t kCutAtLeast = 64, kCutAtMost = 2048;
}  // namespace

bool Graphics::MeasureSlices(const String& text, TextSlices& out) const {
  bytesMeasured += text.size();
  out.exact_ = false;
  out.far_ = false;
  out.en_ = 0;
  out.sum_.clear();
  out.tie_.clear();
  // The characters as the text counts them, one each, whatever their size in the platform's string.
  // Kept from call to call: a long text measured window by window would otherwise allocate as much anew
  // each time.
  static thread_local std::u32string chars;
  // What a very long text needed is not held on to.
  struct release {
    ~release() {
      if (chars.capacity() > kScratchHeld) std::u32string().swap(chars);
    }
  } released;
  chars.clear();
  chars.reserve(text.size());
  bool someAlone = false, someKana = false;
  for (size_t i = 0; i < text.size();) {
    const size_t at = i;
    const char32_t ch = decodeUTF8(text, i);
    // A stray byte reads as its own value but is shown as a replacement character.
    if (!pairwise(ch) || (ch >= 0x80 && i - at == 1)) return false;
    someAlone = someAlone || alone(ch) || thai(ch);
    someKana = someKana || kana(ch);
    chars.push_back(ch);
  }
  const QString q = QString::fromUcs4(chars.data(), qsizetype(chars.size()));
  prepareExact();
  FontCache& c = *font_;
  AdvanceTable& t = *c.advances;
  const QFontMetricsF& fm = *c.exactMetrics;
  const size_t n = chars.size();
  // One measure of the whole text confirms that it shapes as its pairs say. A text with characters
  // outside the first plane is confirmed a span at a time instead, the spans overlapping so that every
  // pair lies inside one, and only its slices as long as a span are held: the platform shapes a long
  // text in runs it cuts where it likes, between the two halves of such a character too.
  const bool farChars = qsizetype(n) != q.size();
  constexpr size_t kSpan = 1024, kStep = 1000;
  bool confirmed = true;
  // A text of kana that does not confirm at a font not yet known to kern them is measured again with
  // their pairs.
  for (;;) {
    out.sum_.resize(n + 1);
    out.tie_.resize(n);
    int64_t sum = 0;
    // The script the characters of none are drawn in: that of the last one before them, or at the start
    // that of the first one.
    char32_t among = 0;
    for (size_t i = 0; i < n && !among; ++i)
      if (!noScript(chars[i]) && QChar::script(chars[i]) != QChar::Script_Common)
        among = writtenAmong(chars[i]);
    for (size_t i = 0; i < n; ++i) {
      const char32_t a = chars[i];
      if (!noScript(a) && QChar::script(a) != QChar::Script_Common &&
          QChar::script(a) != QChar::Script_Inherited)
        among = writtenAmong(a);
      const int32_t tie = i + 1 >= n    ? 0
                          : noScript(a) ? t.tieAmong(fm, among, a, chars[i + 1])
                                        : t.tie(fm, a, chars[i + 1]);
      out.sum_[size_t(i)] = sum;
      out.tie_[size_t(i)] = tie;
      sum += t.width(fm, a) + tie;
    }
    out.sum_[size_t(n)] = sum;
    confirmed = true;
    if (!farChars && n > kCutAtMost && someAlone) {
      // A long text of ideographs or Thai is confirmed in spans cut where its own characters say, each
      // sharing its first character with the last one's end, so that every pair lies inside one: after a key,
      // only the spans around it are new, and the others are found among the measures kept.
      size_t from = 0;
      for (size_t i = 1; confirmed && i < n; ++i) {
        const uint32_t h = uint32_t(chars[i - 1]) * 0x9E3779B1u ^ uint32_t(chars[i]) * 0x85EBCA77u;
        // Not within a Thai letter's marks, so that what the platform shapes together lies in one span.
        const bool clings = i + 1 < n && (thaiClinging(chars[i]) || thaiClinging(chars[i + 1]));
        const bool cut = i + 1 == n || (i - from >= kCutAtMost && (!clings || i - from >= kCutAtMost + 16)) ||
                         (i - from >= kCutAtLeast && (h >> 23) == 0 && !clings);
        if (!cut) continue;
        const size_t e = i + 1;
        const int64_t span = out.sum_[e] - out.sum_[from] - out.tie_[e - 1];
        confirmed = wholeWidth(t, fm, QString::fromUcs4(chars.data() + from, qsizetype(e - from))) == span;
        from = i;
      }
    } else if (!farChars) {
      confirmed = n < 2 || wholeWidth(t, fm, q) == sum;
    } else {
      for (size_t s = 0; confirmed && s + 1 < n; s += kStep) {
        const size_t e = std::min(n, s + kSpan);
        const int64_t span = out.sum_[e] - out.sum_[s] - out.tie_[e - 1];
        confirmed = wholeWidth(t, fm, QString::fromUcs4(chars.data() + s, qsizetype(e - s))) == span;
        if (e == n) break;
      }
    }
    if (confirmed || !someKana || t.kernsKana) break;
    t.kernsKana = true;
  }
  if (!confirmed) {
    out.sum_.clear();
    out.tie_.clear();
    return false;
  }
  out.far_ = farChars;
  out.longest_ = farChars ? Integer(kSpan) : Integer(n);
  TextSlices en;
  en.sum_ = {0, t.width(fm, 'n')};
  en.tie_ = {0};
  out.en_ = en.width(0, 1);
  out.exact_ = true;
  return true;
}

bool Graphics::ExtendSlices(const String& text, Integer overlap, TextSlices& out) const {
  const size_t n = out.tie_.size();
  if (!out.exact_ || overlap < 1 || size_t(overlap) > n) return false;
  static thread_local TextSlices more;
  if (!MeasureSlices(text, more) || more.tie_.size() < size_t(overlap)) return false;
  // The characters shared keep their places; from the last one on, the widths are those of the text
  // added, which measured the pair across the join.
  const size_t at = n - size_t(overlap), m = more.tie_.size();
  const int64_t offset = out.sum_[at];
  out.sum_.resize(at + m + 1);
  out.tie_.resize(at + m);
  for (size_t j = size_t(overlap) - 1; j <= m; ++j) out.sum_[at + j] = offset + more.sum_[j];
  for (size_t j = size_t(overlap) - 1; j < m; ++j) out.tie_[at + j] = more.tie_[j];
  // Characters outside the first plane on either side: slices are held as long as a span.
  const Integer span = more.far_ ? more.longest_ : out.longest_;
  out.far_ = out.far_ || more.far_;
  out.longest_ = out.far_ ? span : Integer(out.tie_.size());
  if (m > kScratchHeld) more = TextSlices();
  return true;
}

namespace {
// Lays out each paragraph at the wrap width and hands every line to `each` with its line number.
template <class F>
int layoutLines(const QString& text, const QFont& font, QPaintDevice* dev, int wrap, F each) {
  int count = 0;
  for (const QString& para : paragraphs(text)) {
    QTextLayout layout(para, font, dev);
    layout.beginLayout();
    int lines = 0;
    while (true) {
      QTextLine line = layout.createLine();
      if (!line.isValid()) break;
      line.setLineWidth(wrap);
      ++lines;
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) each(layout, layout.lineAt(i), count + i);
    count += std::max(lines, 1);
  }
  return count;
}
}  // namespace

namespace {
drawnTexts::Watcher& textWatcher() {
  static drawnTexts::Watcher w;
  return w;
}
// Set while DrawString hands a text to DrawShaped, which then does not tell it a second time.
bool tellingDone = false;

// Tells the watcher where the text went: its lines as they are drawn, and the box round their ink.
void tellDrawn(const GraphicsTarget* target, const QFont& font, QPaintDevice* dev, const String& text,
               Color colour, Integer x, Integer y, Integer wrapWidth, int lineSpacing) {
  DrawnText d;
  d.target = target;
  d.text = text;
  d.colour = colour;
  d.x = x;
  d.y = y;
  d.wrapWidth = wrapWidth > 0 ? wrapWidth : 0;
  const QFontMetrics fm(font, dev);
  QRect ink;
  const QString t = QString::fromStdString(text);
  if (wrapWidth <= 0) {
    d.lines = 1;
    ink = fm.boundingRect(t).translated(x, y);
  } else {
    d.lines = layoutLines(t, font, dev, wrapWidth, [&](QTextLayout& layout, QTextLine line, int n) {
      const QString part = layout.text().mid(line.textStart(), line.textLength());
      const QRect r = fm.boundingRect(part);
      if (!r.isEmpty()) ink |= r.translated(x + int(line.x()), y + n * lineSpacing);
    });
  }
  if (!ink.isEmpty() && !t.trimmed().isEmpty()) {
    d.left = ink.left();
    d.top = ink.top();
    d.right = ink.left() + ink.width();
    d.bottom = ink.top() + ink.height();
  }
  textWatcher()(d);
}
}  // namespace

drawnTexts::Watcher drawnTexts::watch(Watcher w) {
  std::swap(textWatcher(), w);
  return w;
}

Integer Graphics::StringHeight(const String& text, Integer wrapWidth) const {
  const FontCache& c = font();
  QString t = QString::fromStdString(text);
  if (wrapWidth <= 0) return Integer(paragraphs(t).size()) * c.lineSpacing;
  int lines = layoutLines(t, c.font, target_->device(), wrapWidth, [](QTextLayout&, QTextLine, int) {});
  return lines * c.lineSpacing;
}

namespace {
// A recorded text operation: the settings it draws with, font included.
DrawOp recordedText(const Graphics& g, DrawOp::Kind kind, const String& text, Integer x, Integer y) {
  DrawOp op = recorded(g, kind, false);
  op.text = text;
  op.v[0] = x;
  op.v[1] = y;
  op.font = g.TextFont();
  op.textSize = g.TextSize();
  op.bold = g.Bold();
  op.italic = g.Italic();
  op.underline = g.Underline();
  return op;
}
}  // namespace

QRect GraphicsPainter::textBox(const Graphics& g, const String& text, Integer x, Integer y) {
  // Ink may reach beyond the advance (slanted and overhanging glyphs, marks above the ascent); a text
  // read right to left may run on either side of x.
  const Integer line = std::max<Integer>(1, g.font().lineSpacing), w = g.StringWidth(text);
  return around(x - w, y - line, x + w, y + line, 2 * line);
}

void Graphics::DrawString(const String& text, Integer x, Integer y, Integer wrapWidth) {
  limAll(x, y);
  const FontCache& c = font();
  if (DrawRecorder* r = recorderOf(*this)) {
    if (textWatcher())
      tellDrawn(target_.get(), c.font, target_->device(), text, foreColor_, x, y, wrapWidth, c.lineSpacing);
    DrawOp op = recordedText(*this, DrawOp::Text, text, x, y);
    op.v[2] = wrapWidth;
    // Wrapped lines are laid out only when drawn: such a text may paint anywhere.
    op.extent = wrapWidth <= 0 ? GraphicsPainter::textBox(*this, text, x, y) : r->bounds;
    r->add(std::move(op));
    return;
  }
  QPainter* p = GraphicsPainter::begin(*this);
  if (!p) return;
  if (textWatcher() && !replayingOps)
    tellDrawn(target_.get(), c.font, target_->device(), text, foreColor_, x, y, wrapWidth, c.lineSpacing);
  if (wrapWidth <= 0) {
    // A view drawn again draws the same texts again: their shaping is kept.
    if (ShapedText* kept = GraphicsPainter::recentShaping(*this, p, text)) {
      tellingDone = true;
      DrawShaped(text, x, y, *kept);
      tellingDone = false;
      return;
    }
    solidPen(p, qcolor(foreColor_));
    p->setFont(c.font);
    p->drawText(QPoint(x, y), QString::fromStdString(text));
    return;
  }
  solidPen(p, qcolor(foreColor_));
  p->setFont(c.font);
  QString t = QString::fromStdString(text);
  int spacing = c.lineSpacing;
  layoutLines(t, c.font, target_->device(), wrapWidth, [&](QTextLayout&, QTextLine line, int n) {
    line.draw(p, QPointF(x, y + n * spacing - line.ascent()) - line.position());
  });
}

struct ShapedText::Glyphs {
  String text;
  Integer font = 0;
  Qt::LayoutDirection direction = Qt::LeftToRight;
  // False while the text was only drawn as a string, not laid out: on a printed page a text is laid out
  // once it has been drawn a few times at the same font (see DrawShaped), the times counted here.
  bool laidOut = true;
  mutable int drawnAsString = 0;
  // False for a text that a line lays out otherwise than a drawn string (tabs and other controls, line
  // separators, objects): it is drawn as a string every time.
  bool kept = false;
  qreal ascent = 0;
  QList<QGlyphRun> runs;
};

ShapedText::ShapedText() = default;
ShapedText::~ShapedText() = default;
ShapedText::ShapedText(const ShapedText&) = default;
ShapedText& ShapedText::operator=(const ShapedText&) = default;

namespace {
bool linesAsDrawn(const QString& text) {
  for (QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0x2028 || u == 0x2029 || u == 0xFFFC) return false;
  }
  return true;
}
}  // namespace

namespace {
// The texts drawn lately as one line, each shaped once per font and direction. The lot is dropped past
// a bound, so that texts drawn once and never again (a counter, a text being typed) cannot pile up.
class RecentShapes {
 public:
  ShapedText& at(Integer font, Qt::LayoutDirection direction, const String& text) {
    const uint64_t key = uint64_t(font) << 1 | (direction == Qt::RightToLeft ? 1 : 0);
    auto texts = byFont_.find(key);
    if (texts != byFont_.end()) {
      auto it = texts->second.find(text);
      if (it != texts->second.end()) return it->second;
    }
    if (count_ >= kCount || held_ + text.size() > kHeld) {
      byFont_.clear();
      count_ = 0;
      held_ = 0;
    }
    ++count_;
    held_ += text.size();
    return byFont_[key][text];
  }

 private:
  static constexpr size_t kCount = size_t(1) << 14;
  static constexpr size_t kHeld = size_t(1) << 20;
  std::unordered_map<uint64_t, std::unordered_map<String, ShapedText>> byFont_;
  size_t count_ = 0;
  size_t held_ = 0;
};

// Kept glyphs draw on pictures and on printed pages, where the engine writes the same glyphs at the same
// places, as text, whether they come shaped or not. Kept glyphs would draw an underline of their own
// length, which can differ from the string's by a pixel.
bool drawsKeptGlyphs(QPainter* p, const QFont& font) {
  const QPaintEngine* e = p->paintEngine();
  return e && (e->type() == QPaintEngine::Raster || e->type() == QPaintEngine::Pdf) && !font.underline() &&
         !font.strikeOut() && !font.overline();
}
}  // namespace

ShapedText* GraphicsPainter::recentShaping(const Graphics& g, QPainter* p, const String& text) {
  g.prepareExact();
  if (!drawsKeptGlyphs(p, g.font_->font)) return nullptr;
  // Never destroyed: its glyphs hold fonts, which must not be freed after the font system at exit.
  static RecentShapes* recent = new RecentShapes;
  return &recent->at(g.font_->advances->id, p->layoutDirection(), text);
}

void Graphics::DrawShaped(const String& text, Integer x, Integer y, ShapedText& shaped) {
  limAll(x, y);
  prepareExact();
  const FontCache& c = *font_;
  // The glyphs of text at the current font in a direction, made unless shaped holds them.
  auto shape = [&](Qt::LayoutDirection direction) {
    const Integer id = c.advances->id;
    const ShapedText::Glyphs* k = shaped.glyphs_.get();
    if (k && k->laidOut && k->font == id && k->direction == direction && k->text == text) return;
    auto made = std::make_shared<ShapedText::Glyphs>();
    made->text = text;
    made->font = id;
    made->direction = direction;
    const QString t = QString::fromStdString(text);
    if (linesAsDrawn(t)) {
      // One line, unwrapped, in the painter's direction, as a drawn string is laid out.
      QTextLayout layout(t, c.font, target_->device());
      QTextOption option;
      option.setWrapMode(QTextOption::NoWrap);
      option.setTextDirection(direction);
      layout.setTextOption(option);
      layout.beginLayout();
      QTextLine line = layout.createLine();
      layout.endLayout();
      if (line.isValid() && layout.lineCount() == 1) {
        made->ascent = line.ascent();
        made->runs = layout.glyphRuns();
        made->kept = true;
      }
    }
    shaped.glyphs_ = made;
  };
  if (DrawRecorder* r = recorderOf(*this)) {
    if (textWatcher() && !tellingDone)
      tellDrawn(target_.get(), c.font, target_->device(), text, foreColor_, x, y, 0, c.lineSpacing);
    // The drawer's glyphs are made as a drawing would make them, in the direction a painter starts in.
    if (!c.font.underline() && !c.font.strikeOut() && !c.font.overline())
      shape(QGuiApplication::layoutDirection());
    DrawOp op = recordedText(*this, DrawOp::Shaped, text, x, y);
    op.shaped = shaped;
    op.extent = GraphicsPainter::textBox(*this, text, x, y);
    r->add(std::move(op));
    return;
  }
  QPainter* p = GraphicsPainter::begin(*this);
  if (!p) return;
  if (textWatcher() && !tellingDone && !replayingOps)
    tellDrawn(target_.get(), c.font, target_->device(), text, foreColor_, x, y, 0, c.lineSpacing);
  solidPen(p, qcolor(foreColor_));
  if (!drawsKeptGlyphs(p, c.font)) {
    p->setFont(c.font);
    p->drawText(QPoint(x, y), QString::fromStdString(text));
    return;
  }
  // A printed page draws most of its texts once, or twice when it is printed again, and drawing a
  // string costs less than making a layout and drawing its glyphs: a text is laid out the third time it
  // is drawn at the same font (a label on every page), and its glyphs are drawn from then on.
  if (p->paintEngine()->type() != QPaintEngine::Raster) {
    constexpr int laidOutAt = 3;
    const ShapedText::Glyphs* k = shaped.glyphs_.get();
    const bool same =
        k && k->font == c.advances->id && k->direction == p->layoutDirection() && k->text == text;
    if (!same || (!k->laidOut && ++k->drawnAsString < laidOutAt)) {
      if (!same) {
        auto seen = std::make_shared<ShapedText::Glyphs>();
        seen->text = text;
        seen->font = c.advances->id;
        seen->direction = p->layoutDirection();
        seen->laidOut = false;
        seen->drawnAsString = 1;
        shaped.glyphs_ = seen;
      }
      p->setFont(c.font);
      p->drawText(QPoint(x, y), QString::fromStdString(text));
      return;
    }
  }
  shape(p->layoutDirection());
  const ShapedText::Glyphs* k = shaped.glyphs_.get();
  if (!k->kept) {
    p->setFont(c.font);
    p->drawText(QPoint(x, y), QString::fromStdString(text));
    return;
  }
  // The runs' glyphs stand on the line's baseline, its ascent below the line's top.
  const QPointF at(x, y - k->ascent);
  for (const QGlyphRun& run : k->runs) p->drawGlyphRun(at, run);
}

// One stroke of the w x h pen from (x1, y1) to (x2, y2): every pen position covers the rectangle to the
// right of and below it, so the stroke is the hull of the pen rectangles at both ends.
void GraphicsPainter::penLine(const Graphics& g, QPainter* p, Integer x1, Integer y1, Integer x2,
                              Integer y2) {
  limAll(x1, y1, x2, y2);
  Integer pw = g.penWidth_, ph = g.penHeight_;
  if (pw <= 0 || ph <= 0) return;
  if (x1 == x2 || y1 == y2) {
    begin(g, true);
    fillBox(p,
            QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                  QPoint(std::max(x1, x2) + pw - 1, std::max(y1, y2) + ph - 1)),
            qcolor(g.foreColor_));
    return;
  }
  begin(g);
  if (pw == 1 && ph == 1) {
    // The solid pen has square caps, so that the stroke covers both end pixels.
    solidPen(p, qcolor(g.foreColor_));
    if (g.antiAlias_)
      p->drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
    else
      p->drawLine(QPoint(x1, y1), QPoint(x2, y2));
    return;
  }
  QPainterPath path;
  path.addPolygon(penHull(g, x1, y1, x2, y2));
  path.closeSubpath();
  fillShape(p, path, qcolor(g.foreColor_));
}

QPolygonF GraphicsPainter::penHull(const Graphics& g, Integer x1, Integer y1, Integer x2, Integer y2) {
  const Integer pw = g.penWidth_, ph = g.penHeight_;
  QPolygon h = hull({{x1, y1},
                     {x1 + pw, y1},
                     {x1, y1 + ph},
                     {x1 + pw, y1 + ph},
                     {x2, y2},
                     {x2 + pw, y2},
                     {x2, y2 + ph},
                     {x2 + pw, y2 + ph}});
  QPolygonF shape(h);
  if (!g.antiAlias_) {
    // Pixel centres that fall exactly on a slanted edge would be taken on one side of the line and not
    // on the other; pulling the hull in by a hair takes neither, which is the union of the pen positions.
    QPointF centre;
    for (const QPointF& v : shape) centre += v;
    centre /= shape.size();
    for (QPointF& v : shape) {
      QPointF d = centre - v;
      double len = std::hypot(d.x(), d.y());
      if (len > 0) v += d * (0.01 / len);
    }
  }
  return shape;
}

void Graphics::DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) {
  if (penWidth_ <= 0 || penHeight_ <= 0) return;
  if (DrawRecorder* r = recorderOf(*this)) {
    DrawOp op = recorded(*this, DrawOp::Line, true);
    op.points = {x1, y1, x2, y2};
    op.extent = strokeBox(op.points, 0, penWidth_, penHeight_);
    r->add(std::move(op));
    return;
  }
  if (QPainter* p = GraphicsPainter::begin(*this)) GraphicsPainter::penLine(*this, p, x1, y1, x2, y2);
}

void Graphics::DrawLines(const std::vector<Integer>& segments) {
  if (penWidth_ <= 0 || penHeight_ <= 0 || segments.size() < 4) return;
  if (DrawRecorder* r = recorderOf(*this)) {
    DrawOp op = recorded(*this, DrawOp::Lines, true);
    op.points = segments;
    op.extent = strokeBox(segments, 0, penWidth_, penHeight_);
    r->add(std::move(op));
    return;
  }
  QPainter* p = GraphicsPainter::begin(*this);
  if (!p) return;
  // The thin slanted strokes in a row go to the painter in one call, which draws each one as a call of
  // its own does; every other stroke between them keeps its place in the order.
  const bool thin = penWidth_ == 1 && penHeight_ == 1;
  std::vector<QLineF> smooth;
  std::vector<QLine> sharp;
  // A printer's engine writes every fill into the page with its own settings and every point of it, and
  // at a printer's resolution a line one pixel wide on the screen is a wide pen: there the strokes of a
  // wide pen go down together. A square pen strokes them as lines, one run of joined strokes after the
  // other, centred on the pen's middle with square ends, which covers what the pen's square covers on
  // its way (a slanted stroke a little thinner, below what a sheet shows); the strokes of any other pen,
  // and strokes of no length, are filled once as one shape of their outlines (wound alike, so that where
  // they overlap is filled).
  const bool oneShape = !thin && writesState(p);
  const bool asLines = oneShape && penWidth_ == penHeight_;
  QPainterPath strokes, lines;
  strokes.setFillRule(Qt::WindingFill);
  const QPointF middle(penWidth_ / 2.0, penHeight_ / 2.0);
  QPoint runEnd;
  bool inRun = false;
  auto flush = [&] {
    if (smooth.empty() && sharp.empty()) return;
    // A level or upright stroke before may have left the painter unsmoothed.
    GraphicsPainter::begin(*this);
    solidPen(p, qcolor(foreColor_));
    if (!smooth.empty()) p->drawLines(smooth.data(), int(smooth.size()));
    if (!sharp.empty()) p->drawLines(sharp.data(), int(sharp.size()));
    smooth.clear();
    sharp.clear();
  };
  for (size_t i = 0; i + 3 < segments.size(); i += 4) {
    Integer x1 = segments[i], y1 = segments[i + 1], x2 = segments[i + 2], y2 = segments[i + 3];
    limAll(x1, y1, x2, y2);
    if (thin && x1 != x2 && y1 != y2) {
      if (antiAlias_)
        smooth.emplace_back(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
      else
        sharp.emplace_back(QPoint(x1, y1), QPoint(x2, y2));
      continue;
    }
    if (asLines && (x1 != x2 || y1 != y2)) {
      if (!inRun || runEnd != QPoint(x1, y1)) lines.moveTo(QPointF(x1, y1) + middle);
      lines.lineTo(QPointF(x2, y2) + middle);
      runEnd = QPoint(x2, y2);
      inRun = true;
      continue;
    }
    if (oneShape) {
      strokes.addPolygon(GraphicsPainter::penHull(*this, x1, y1, x2, y2));
      strokes.closeSubpath();
      continue;
    }
    flush();
    GraphicsPainter::penLine(*this, p, x1, y1, x2, y2);
  }
  flush();
  if (!strokes.isEmpty()) {
    GraphicsPainter::begin(*this);
    fillShape(p, strokes, qcolor(foreColor_));
  }
  if (!lines.isEmpty()) {
    GraphicsPainter::begin(*this);
    const QPen pen(qcolor(foreColor_), double(penWidth_), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    if (p->pen() != pen) p->setPen(pen);
    if (p->brush().style() != Qt::NoBrush) p->setBrush(Qt::NoBrush);
    p->drawPath(lines);
  }
}

void Graphics::DrawRect(Integer x, Integer y, Integer w, Integer h) {
  limAll(x, y, w, h);
  if (w <= 0 || h <= 0 || penWidth_ <= 0 || penHeight_ <= 0) return;
  if (recordBox(*this, DrawOp::Rect, true, {x, y, w, h})) return;
  QPainter* p = GraphicsPainter::begin(*this, true);
  if (!p) return;
  Integer pw = std::min(penWidth_, w), ph = std::min(penHeight_, h);
  QColor c = qcolor(foreColor_);
  fillBox(p, QRect(x, y, w, ph), c);
  fillBox(p, QRect(x, y + h - ph, w, ph), c);
  fillBox(p, QRect(x, y, pw, h), c);
  fillBox(p, QRect(x + w - pw, y, pw, h), c);
}

void Graphics::FillRect(Integer x, Integer y, Integer w, Integer h) {
  limAll(x, y, w, h);
  if (w <= 0 || h <= 0) return;
  if (recordBox(*this, DrawOp::Fill, false, {x, y, w, h})) return;
  const bool known = target_->fillsKnown;
  target_->paintedOver(QRect(x, y, w, h));
  if (QPainter* p = GraphicsPainter::begin(*this, true)) {
    fillBox(p, QRect(x, y, w, h), qcolor(foreColor_));
    noteFill(*target_, known, x, y, w, h, foreColor_.value);
  }
}

namespace {
// The band between a shape's box and the same shape inset by the pen.
QPainterPath outlineBand(const QPainterPath& outer, const QPainterPath& inner) {
  QPainterPath band = outer;
  band.addPath(inner);
  band.setFillRule(Qt::OddEvenFill);
  return band;
}
}  // namespace

void Graphics::DrawRoundRect(Integer x, Integer y, Integer w, Integer h, Integer ovalWidth,
                             Integer ovalHeight) {
  limAll(x, y, w, h, ovalWidth, ovalHeight);
  if (w <= 0 || h <= 0 || penWidth_ <= 0 || penHeight_ <= 0) return;
  if (recordBox(*this, DrawOp::RoundRect, true, {x, y, w, h, ovalWidth, ovalHeight})) return;
  QPainter* p = GraphicsPainter::begin(*this);
  if (!p) return;
  double rx = std::abs(ovalWidth) / 2.0, ry = std::abs(ovalHeight) / 2.0;
  QPainterPath outer;
  outer.addRoundedRect(QRectF(x, y, w, h), rx, ry);
  QPainterPath inner;
  double iw = w - 2.0 * penWidth_, ih = h - 2.0 * penHeight_;
  if (iw > 0 && ih > 0)
    inner.addRoundedRect(QRectF(x + penWidth_, y + penHeight_, iw, ih), std::max(0.0, rx - penWidth_),
                         std::max(0.0, ry - penHeight_));
  fillShape(p, outlineBand(outer, inner), qcolor(foreColor_));
}

void Graphics::FillRoundRect(Integer x, Integer y, Integer w, Integer h, Integer ovalWidth,
                             Integer ovalHeight) {
  limAll(x, y, w, h, ovalWidth, ovalHeight);
  if (w <= 0 || h <= 0) return;
  if (recordBox(*this, DrawOp::FillRoundRect, false, {x, y, w, h, ovalWidth, ovalHeight})) return;
  QPainter* p = GraphicsPainter::begin(*this);
  if (!p) return;
  QPainterPath path;
  path.addRoundedRect(QRectF(x, y, w, h), std::abs(ovalWidth) / 2.0, std::abs(ovalHeight) / 2.0);
  fillShape(p, path, qcolor(foreColor_));
}

void Graphics::DrawOval(Integer x, Integer y, Integer w, Integer h) {
  limAll(x, y, w, h);
  if (w <= 0 || h <= 0 || penWidth_ <= 0 || penHeight_ <= 0) return;
  if (recordBox(*this, DrawOp::Oval, true, {x, y, w, h})) return;
  QPainter* p = GraphicsPainter::begin(*this);
  if (!p) return;
  QPainterPath outer;
  outer.addEllipse(QRectF(x, y, w, h));
  QPainterPath inner;
  double iw = w - 2.0 * penWidth_, ih = h - 2.0 * penHeight_;
  if (iw > 0 && ih > 0) inner.addEllipse(QRectF(x + penWidth_, y + penHeight_, iw, ih));
  fillShape(p, outlineBand(outer, inner), qcolor(foreColor_));
}

void Graphics::FillOval(Integer x, Integer y, Integer w, Integer h) {
  limAll(x, y, w, h);
  if (w <= 0 || h <= 0) return;
  if (recordBox(*this, DrawOp::FillOval, false, {x, y, w, h})) return;
  QPainter* p = GraphicsPainter::begin(*this);
  if (!p) return;
  QPainterPath path;
  path.addEllipse(QRectF(x, y, w, h));
  fillShape(p, path, qcolor(foreColor_));
}

void Graphics::DrawPolygon(const std::vector<Integer>& points) {
  if (penWidth_ <= 0 || penHeight_ <= 0) return;
  if (DrawRecorder* r = recorderOf(*this)) {
    DrawOp op = recorded(*this, DrawOp::Polygon, true);
    op.points = points;
    op.extent = strokeBox(points, 1, penWidth_, penHeight_);
    if (!op.extent.isEmpty()) r->add(std::move(op));
    return;
  }
  QPolygon poly = polygonOf(points);
  if (poly.isEmpty()) return;
  QPainter* p = GraphicsPainter::begin(*this);
  if (!p) return;
  if (poly.size() == 1) {
    GraphicsPainter::penLine(*this, p, poly[0].x(), poly[0].y(), poly[0].x(), poly[0].y());
    return;
  }
  for (int i = 0; i < poly.size(); ++i) {
    QPoint a = poly[i], b = poly[(i + 1) % poly.size()];
    if (poly.size() == 2 && i == 1) break;  // two points: one segment, not the same one twice
    GraphicsPainter::penLine(*this, p, a.x(), a.y(), b.x(), b.y());
  }
}

void Graphics::FillPolygon(const std::vector<Integer>& points) {
  if (DrawRecorder* r = recorderOf(*this)) {
    DrawOp op = recorded(*this, DrawOp::FillPolygon, false);
    op.points = points;
    op.extent = strokeBox(points, 1, 0, 0);
    if (points.size() >= 7) r->add(std::move(op));
    return;
  }
  QPolygon poly = polygonOf(points);
  if (poly.size() < 3) return;
  QPainter* p = GraphicsPainter::begin(*this);
  if (!p) return;
  QPainterPath path;
  path.addPolygon(QPolygonF(poly));
  path.closeSubpath();
  path.setFillRule(Qt::OddEvenFill);
  fillShape(p, path, qcolor(foreColor_));
}

void Graphics::ClearRect(Integer x, Integer y, Integer w, Integer h) {
  limAll(x, y, w, h);
  if (w <= 0 || h <= 0) return;
  if (recordBox(*this, DrawOp::Clear, false, {x, y, w, h})) return;
  const bool known = target_->fillsKnown;
  target_->paintedOver(QRect(x, y, w, h));
  QPainter* p = GraphicsPainter::begin(*this, true);
  if (!p) return;
  p->setCompositionMode(QPainter::CompositionMode_Source);
  p->fillRect(QRect(x, y, w, h), Qt::white);
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  noteFill(*target_, known, x, y, w, h, 0xFFFFFFu);
}

void Graphics::DrawPicture(const Ref<Picture>& pic, Integer x, Integer y) {
  DrawPicture(pic, x, y, pic->Width(), pic->Height(), 0, 0, pic->Width(), pic->Height());
}

void Graphics::DrawPicture(const Ref<Picture>& pic, Integer x, Integer y, Integer w, Integer h) {
  DrawPicture(pic, x, y, w, h, 0, 0, pic->Width(), pic->Height());
}

void Graphics::DrawPicture(const Ref<Picture>& pic, Integer x, Integer y, Integer w, Integer h, Integer sx,
                           Integer sy, Integer sw, Integer sh) {
  limAll(x, y, w, h, sx, sy, sw, sh);
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  // On a high-density device a picture's sharper form is drawn in its place, with its transparency.
  Ref<Picture> dense = DevicePixelRatio() > 1 ? pic->Dense() : nullptr;
  if (dense) dense->setTransparent(pic->Transparent());
  Picture& source = dense ? *dense : *pic;
  // Reading the source ends its painter; a picture drawn into itself is copied first, as the painter
  // must not read the buffer it writes.
  const QImage& img = Native::drawingImage(source);
  QImage copy;
  const QImage* from = &img;
  if (source.target().get() == target_.get()) {
    copy = img.copy();
    from = &copy;
  }
  // The source rectangle is in logical pixels; a picture for a high-density screen holds more.
  const qreal r = from->devicePixelRatio();
  // An opaque picture puts down the same pixels whatever lies under them.
  const bool opaque = r == 1 && from == &img && Native::drawsOpaque(source);
  if (DrawRecorder* rec = recorderOf(*this)) {
    DrawOp op = recorded(*this, DrawOp::Image, false);
    op.colour = 0;
    op.image = *from;
    op.opaque = opaque;
    op.to = QRectF(x, y, w, h);
    op.from = QRectF(sx * r, sy * r, sw * r, sh * r);
    op.extent = around(x, y, x + w, y + h, 2);
    rec->add(std::move(op));
    return;
  }
  // An opaque picture over the whole of a picture of its size, pixel for pixel, is those pixels: they are
  // shared until either is painted (a window's frame shown on its screen).
  if (x == 0 && y == 0 && sx == 0 && sy == 0 && w == sw && h == sh && from == &img && r == std::floor(r) &&
      w * r == from->width() && h * r == from->height() && !source.drawsWithAlpha() &&
      target_->takePixels(*from))
    return;
  const bool stretched = !(r == 1 && w == sw && h == sh);
  QPainter* p = GraphicsPainter::begin(*this, !stretched);
  if (!p) return;
  // An opaque picture stretched on a plain picture puts down the same pixels at the same place whatever
  // lies under them: they are kept, and copied there the next time (scroll bars and panel grounds are
  // stretched at every frame).
  QImage* device = stretched && opaque ? GraphicsPainter::plainImage(p) : nullptr;
  const std::array<Integer, 11> place{x, y, w, h, sx, sy, sw, sh, Width(), Height(), antiAlias_};
  if (device) {
    if (const QImage* kept = Native::keptStretch(source, place)) {
      GraphicsPainter::begin(*this, true);
      p->drawImage(QPoint(std::max<Integer>(x, 0), std::max<Integer>(y, 0)), *kept);
      return;
    }
  }
  const QRectF target(x, y, w, h), part(sx * r, sy * r, sw * r, sh * r);
  // A tall stretch goes in bands of rows, each cut from the whole one: the painter hands the rows of a
  // taller one to its threads, and waking them costs a busy machine more than the rows themselves.
  constexpr Integer band = 64;
  const QRect rows = QRect(x, y, w, h) & QRect(0, 0, Width(), Height());
  if (stretched && rows.height() > band && GraphicsPainter::plainImage(p)) {
    for (Integer top = rows.top(); top <= rows.bottom(); top += band) {
      p->setClipRect(QRect(rows.left(), top, rows.width(), std::min<Integer>(band, rows.bottom() + 1 - top)));
      p->drawImage(target, *from, part);
    }
    p->setClipping(false);
  } else {
    p->drawImage(target, *from, part);
  }
  if (device) {
    const QRect area = QRect(x, y, w, h) & device->rect();
    if (!area.isEmpty()) Native::keepStretch(source, place, device->copy(area));
  }
}

Color Graphics::Pixel(Integer x, Integer y) const {
  QImage* img = target_->pixels();
  if (!img || x < 0 || y < 0 || x >= img->width() || y >= img->height()) return Color(0);
  return Color(uint32_t(img->pixel(x, y)) & 0xFFFFFFu);
}

void Graphics::setPixel(Integer x, Integer y, Color c) {
  QImage* img = target_->pixels();
  if (!img || x < 0 || y < 0 || x >= img->width() || y >= img->height()) return;
  img->setPixel(x, y, 0xFF000000u | c.value);
  target_->touched();
}

void Graphics::NextPage() {
  target_->nextPage();
}

void Graphics::CancelJob() {
  target_->cancelJob();
}

DrawRecorder* recorderOf(const Graphics& g) {
  DrawRecorder* r = g.target().recorder;
  return r && r->recording() ? r : nullptr;
}

namespace {
// What replaying a stretched opaque picture put down, by the picture's pixels (their key), its places
// and the target's size and smoothing; the most recently used last. A recorded picture holds its pixels
// as they were, and Qt gives them a new key whenever they may change, so a key found is the same pixels.
struct ReplayedStretch {
  qint64 key = 0;
  QRectF to, from;
  Integer width = 0, height = 0;
  bool antiAlias = false;
  QImage pixels;
  bool sameAs(const ReplayedStretch& o) const {
    return key == o.key && to == o.to && from == o.from && width == o.width && height == o.height &&
           antiAlias == o.antiAlias;
  }
};

// Drawing goes on in one thread, as for replayingOps.
std::vector<ReplayedStretch>& replayedStretches() {
  static std::vector<ReplayedStretch> kept;
  return kept;
}

void replayImage(Graphics& g, const DrawOp& op) {
  const bool stretched = !(op.image.devicePixelRatio() == 1 && op.to.size() == op.from.size());
  QPainter* p = GraphicsPainter::begin(g);
  if (!p) return;
  QImage* device = stretched && op.opaque ? GraphicsPainter::plainImage(p) : nullptr;
  if (!device) {
    p->drawImage(op.to, op.image, op.from);
    return;
  }
  ReplayedStretch place{op.image.cacheKey(), op.to, op.from, g.Width(), g.Height(), g.AntiAlias(), {}};
  std::vector<ReplayedStretch>& kept = replayedStretches();
  const QPoint at(std::max(0, int(op.to.x())), std::max(0, int(op.to.y())));
  for (size_t i = kept.size(); i-- > 0;) {
    if (!kept[i].sameAs(place)) continue;
    std::rotate(kept.begin() + std::ptrdiff_t(i), kept.begin() + std::ptrdiff_t(i) + 1, kept.end());
    GraphicsPainter::begin(g, true);
    p->drawImage(at, kept.back().pixels);
    return;
  }
  p->drawImage(op.to, op.image, op.from);
  const QRect area = op.to.toRect() & device->rect();
  if (area.isEmpty()) return;
  place.pixels = device->copy(area);
  // A few megabytes at most, the oldest going first.
  constexpr int64_t most = int64_t(4) << 20;
  int64_t pixelsKept = area.width() * int64_t(area.height());
  for (const ReplayedStretch& k : kept) pixelsKept += k.pixels.width() * int64_t(k.pixels.height());
  while (!kept.empty() && pixelsKept > most) {
    pixelsKept -= kept.front().pixels.width() * int64_t(kept.front().pixels.height());
    kept.erase(kept.begin());
  }
  if (pixelsKept <= most) kept.push_back(std::move(place));
}
}  // namespace

void replayDrawOp(Graphics& g, DrawOp& op) {
  g.setForeColor(Color(op.colour));
  g.setPenWidth(op.penWidth);
  g.setPenHeight(op.penHeight);
  g.setAntiAlias(op.antiAlias);
  if (op.kind == DrawOp::Text || op.kind == DrawOp::Shaped) {
    g.setTextFont(op.font);
    g.setTextSize(op.textSize);
    g.setBold(op.bold);
    g.setItalic(op.italic);
    g.setUnderline(op.underline);
  }
  const Integer* v = op.v;
  replayingOps = true;
  switch (op.kind) {
    case DrawOp::Text:
      g.DrawString(op.text, v[0], v[1], v[2]);
      break;
    case DrawOp::Shaped:
      g.DrawShaped(op.text, v[0], v[1], op.shaped);
      break;
    case DrawOp::Line:
      g.DrawLine(op.points[0], op.points[1], op.points[2], op.points[3]);
      break;
    case DrawOp::Lines:
      g.DrawLines(op.points);
      break;
    case DrawOp::Rect:
      g.DrawRect(v[0], v[1], v[2], v[3]);
      break;
    case DrawOp::Fill:
      g.FillRect(v[0], v[1], v[2], v[3]);
      break;
    case DrawOp::RoundRect:
      g.DrawRoundRect(v[0], v[1], v[2], v[3], v[4], v[5]);
      break;
    case DrawOp::FillRoundRect:
      g.FillRoundRect(v[0], v[1], v[2], v[3], v[4], v[5]);
      break;
    case DrawOp::Oval:
      g.DrawOval(v[0], v[1], v[2], v[3]);
      break;
    case DrawOp::FillOval:
      g.FillOval(v[0], v[1], v[2], v[3]);
      break;
    case DrawOp::Polygon:
      g.DrawPolygon(op.points);
      break;
    case DrawOp::FillPolygon:
      g.FillPolygon(op.points);
      break;
    case DrawOp::Clear:
      g.ClearRect(v[0], v[1], v[2], v[3]);
      break;
    case DrawOp::Image:
      replayImage(g, op);
      break;
  }
  replayingOps = false;
}

const QFont& GraphicsFont::of(const Graphics& g) {
  return g.font().font;
}

QPaintDevice* GraphicsFont::device(const Graphics& g) {
  return g.target_->device();
}
