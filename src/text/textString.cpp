#include "text/textString.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "foundation/mathAndGraphics.h"
#include "foundation/textUtils.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "text/hyperString.h"

void textString::setTData(String text) {
  textChanged();
  dropWidths();
  tData_ = std::move(text);
  len_ = Len(tData_);
  curByte_ = 0;
  curIndex_ = 0;
}

size_t textString::byteOf(Integer index) const {
  if (index <= 0) return 0;
  if (index >= len_) return tData_.size();
  // Every character one byte: the index is the byte.
  if (tData_.size() == size_t(len_)) return size_t(index);
  CharCursor c(tData_, curByte_, curIndex_);
  c.seek(index);
  curByte_ = c.byte();
  curIndex_ = c.index();
  return curByte_;
}

void textString::span(Integer from, Integer count, Integer& start0, Integer& n) const {
  int64_t s = std::max<int64_t>(1, from) - 1;
  if (s >= len_) {
    start0 = len_;
    n = 0;
    return;
  }
  start0 = Integer(s);
  n = Integer(std::clamp<int64_t>(count, 0, int64_t(len_) - s));
}

String textString::slice(Integer from, Integer count) const {
  Integer s, n;
  span(from, count, s, n);
  if (n == 0) return String();
  size_t b1 = byteOf(s);
  size_t b2 = byteOf(s + n);
  return tData_.substr(b1, b2 - b1);
}

void textString::erase(Integer start0, Integer n) {
  if (n <= 0) return;
  textChanged();
  dropWidths();
  size_t b1 = byteOf(start0);
  size_t b2 = byteOf(start0 + n);
  tData_.erase(b1, b2 - b1);
  len_ -= n;
  curByte_ = b1;
  curIndex_ = start0;
}

Ref<textString> textString::withText(Ref<textString> run, Integer from, Integer count) const {
  Integer s, n;
  span(from, count, s, n);
  size_t b1 = byteOf(s);
  size_t b2 = byteOf(s + n);
  // The run is a fresh copy that no text holds yet: filling it changes no text.
  run->dropWidths();
  run->tData_ = tData_.substr(b1, b2 - b1);
  run->len_ = n;
  run->curByte_ = 0;
  run->curIndex_ = 0;
  return run;
}

Ref<textString> textString::clear(Integer from, Integer count) {
  int64_t start = std::max<int64_t>(1, from);
  if (start == 1 && int64_t(len_) < start + count) return nullptr;
  Integer s, n;
  span(from, count, s, n);
  erase(s, n);
  lastW = 0;
  return selfRef(this);
}

Ref<textString> textString::copy(Integer from, Integer count) {
  int64_t start = std::max<int64_t>(1, from);
  if (int64_t(len_) < start || start + count - 1 < 1) return nullptr;
  return withText(clone(), from, count);
}

Ref<textString> textString::cut(Integer from, Integer count) {
  Ref<textString> slice = copy(from, count);
  if (!slice) return nullptr;
  Integer s, n;
  span(from, count, s, n);
  erase(s, n);
  lastW = 0;
  return slice;
}

Ref<textString> textString::copyBlindly(Integer from, Integer count) {
  Ref<textString> run = withText(clone(), from, count);
  run->tStyle = tStyle;
  return run;
}

void textString::insert(Integer at, const String& s) {
  if (tData_.empty()) {
    setTData(s);
    return;
  }
  textChanged();
  dropWidths();
  Integer at0 = std::clamp<Integer>(at, 0, len_);
  size_t b = byteOf(at0);
  tData_.insert(b, s);
  Integer added = Len(s);
  len_ += added;
  // The cursor stays just after the inserted text, where the next typed character goes.
  curByte_ = b + s.size();
  curIndex_ = at0 + added;
}

namespace {
// Looks alike is not enough to join two runs: the identifier and the attached value of each style are
// data of their own, which one joined run could keep only once. Texts compare exactly here.
bool sameMarks(const textStyle& a, const textStyle& b) {
  if (a.ID != b.ID) return false;
  const Variant& x = a.tSpecial;
  const Variant& y = b.tSpecial;
  if (x.isString() && y.isString()) return x.isRaw() == y.isRaw() && x.stringValue() == y.stringValue();
  return x == y;
}
}  // namespace

bool textString::merge(const Ref<textString>& other, bool checkStyle) {
  const textString& o = *other;
  if (isA<hyperString>(other)) return false;
  if (checkStyle || o.tStyle) {
    if (!tStyle || !tStyle->isSameAs(o.tStyle) || !sameMarks(*tStyle, *o.tStyle)) return false;
  }
  textChanged();
  dropWidths();
  tData_ += o.tData_;
  len_ += o.len_;
  lastW = 0;
  return true;
}

void textString::becomes(const Ref<textString>& other) {
  if (!other) return;
  textChanged();
  dropWidths();
  tStyle = other->tStyle;
  tData_ = other->tData_;
  len_ = other->len_;
  curByte_ = 0;
  curIndex_ = 0;
  lastW = other->lastW;
  lastSUBW = other->lastSUBW;
}

Ref<textString> textString::clone() {
  Ref<textString> run = make<textString>();
  // A new run belongs to no text: filling it must not make every text rebuild its position index,
  // or each slice copied out of a long text would cost a walk of the whole text.
  const uint64_t changes = textChangeCount;
  run->becomes(selfRef(this));
  textChangeCount = changes;
  return run;
}

void textString::pasteStyle(const Ref<textString>& other) {
  if (other) pasteStyle(other->tStyle);
}

void textString::pasteStyle(const Ref<textStyle>& ts) {
  tStyle = ts;
  lastW = 0;
}

void textString::pasteStyle(const Ref<someParams>& params) {
  Ref<textStyle> copy = tStyle ? make<textStyle>(tStyle) : Ref<textStyle>();
  Ref<textStyle> result = textUtils::someIntoStyle(params, copy, true);
  if (result) tStyle = result;
  lastW = 0;
}

bool textString::keptFor(bGraphics& g) {
  // A surface of another kind may measure in its own way: it is asked every time.
  if (!g.g || typeid(g) != typeid(bGraphics)) return false;
  // The platform size and the division by the zoom, as stringWidth does them.
  const bool zoomed = g.c && g.c->z != 1;
  const double z = zoomed ? g.c->z : 1;
  g.g->setTextSize(toInteger(std::floor(zoomed ? g.privTextSize * z : g.privTextSize)));
  const Integer font = g.g->FontIdentity();
  if (!kept_) kept_ = std::make_unique<keptWidths>();
  keptWidths& k = *kept_;
  if (k.font != font || k.zoom != z) {
    k.font = font;
    k.zoom = z;
    k.en = -1;
    k.base = k.count = 0;
    k.exact = false;
  }
  return true;
}

const TextSlices* textString::widthsAt(bGraphics& g, Integer start0, Integer count) {
  if (!keptFor(g)) return nullptr;
  keptWidths& k = *kept_;
  const int64_t end = int64_t(start0) + std::max<Integer>(0, count);
  if (k.count > 0 && start0 >= k.base && end <= int64_t(k.base) + k.count)
    return k.exact ? &k.slices : nullptr;
  // A text of a few thousand characters is kept whole. A longer one keeps a window from a little before the
  // slice asked for: a few thousand characters at first, lengthened by as much again each time the slices
  // asked for go on past its end, as when a paragraph is laid out, its new part only measured; past a
  // million characters it starts again from the slice. Each character is then measured about once, and a
  // key typed measures only what the lines around it ask for. A long slice outside the window is measured
  // on its own rather than making a window as long.
  constexpr Integer kKeptWhole = 1 << 12, kKeptAtMost = 1 << 20, kBefore = 256, kOverlap = 16;
  if (len_ > kKeptWhole && count > kKeptWhole / 2) return nullptr;
  const Integer keptEnd = k.base + k.count;
  if (len_ > kKeptWhole && k.exact && start0 >= k.base && start0 <= keptEnd && k.count < kKeptAtMost) {
    int64_t to = std::max<int64_t>(end, int64_t(keptEnd) + std::max(kKeptWhole, k.count));
    to = std::min<int64_t>({to, int64_t(k.base) + kKeptAtMost, len_});
    if (len_ - to < std::max(kKeptWhole, k.count) / 2 && len_ - k.base <= kKeptAtMost) to = len_;
    if (to >= end) {
      const Integer from = keptEnd - std::min(kOverlap, k.count);
      const size_t b1 = byteOf(from);
      if (g.g->ExtendSlices(tData_.substr(b1, byteOf(Integer(to)) - b1), keptEnd - from, k.slices)) {
        k.count = Integer(to) - k.base;
        return &k.slices;
      }
    }
  }
  Integer from = 0, size = len_;
  if (len_ > kKeptWhole) {
    from = start0 - std::min(start0, kBefore);
    size = std::min(len_ - from, kKeptWhole);
    // No short window is left over at the end.
    if (len_ - from - size < size / 2) size = len_ - from;
  }
  k.base = from;
  k.count = size;
  if (from == 0 && size == len_) {
    k.exact = g.g->MeasureSlices(tData_, k.slices);
  } else {
    const size_t b1 = byteOf(from);
    k.exact = g.g->MeasureSlices(tData_.substr(b1, byteOf(from + size) - b1), k.slices);
  }
  return k.exact ? &k.slices : nullptr;
}

double textString::widthOf(bGraphics& g, Integer start0, Integer count) {
  if (const TextSlices* p = widthsAt(g, start0, count); p && count <= p->longest()) {
    const Integer px = p->width(start0 - kept_->base, count);
    const double w = kept_->zoom != 1 ? px / kept_->zoom : double(px);
    g.stringWidthZed = g.stringWidthPlain = w;
    return w;
  }
  const bool whole = start0 <= 0 && count >= len_;
  // A long slice is measured beginning by beginning: first a few hundred characters, then twice as many as
  // letters "n" fill the widest line, twice as many at each step, until one is wider than that line or the
  // slice is reached, and the rest is taken at that beginning's rate. In a slice longer than that, as only
  // a text drawn on one line has, a beginning narrower than a sixteenth of an "n" a character is mostly
  // marks that take no room, which the platform shapes in a time that grows with the square of their
  // number, and which say nothing of what follows them: the measure goes on a few hundred characters at a
  // time, their widths added, until they pass the widest line or hold as many characters as a line drawn on
  // its own ever shows (sixteen times as many as letters "n" fill it), and what lies past them is taken at
  // their rate.
  constexpr Integer kFirstFew = 256;
  if (count > kFirstFew) {
    const double z = g.c && g.c->z != 1 ? g.c->z : 1;
    const double widest = widestShown / z, en = enWidth(selfRef(&g));
    const double perLine = en > 0 ? std::floor(widest / en) : double(count);
    const Integer first = Integer(std::min<double>(count, perLine * 2 + 16));
    const Integer most = Integer(std::min<double>(count, perLine * 16 + 16));
    auto rated = [&](double w, Integer k) {
      const double r = k >= count ? w : w * (double(count) / double(k));
      g.stringWidthZed = g.stringWidthPlain = r;
      return r;
    };
    for (Integer k = std::min(kFirstFew, first); k < count;
         k = k < first ? first : Integer(std::min<int64_t>(count, int64_t(k) * 2))) {
      double w = g.stringWidth(slice(start0 + 1, k), true);
      if (w >= widest) return rated(w, k);
      if (first < count && w * 16 < en * k) {
        Integer at = k;
        while (at < most && w < widest) {
          const Integer piece = std::min(kFirstFew, count - at);
          w += g.stringWidth(slice(start0 + at + 1, piece), true);
          at += piece;
        }
        return rated(w, at);
      }
      if (k >= most) return rated(w, k);
    }
  }
  return g.stringWidth(whole ? tData_ : slice(start0 + 1, count), true);
}

double textString::measureSlice(const Ref<bGraphics>& g, Integer from, Integer count) {
  if (!g) return 0;
  Integer s0, n;
  span(from, count, s0, n);
  return widthOf(*g, s0, n);
}

double textString::enWidth(const Ref<bGraphics>& g) {
  if (!g) return 0;
  // Measured on its own whatever is kept, so that the first guesses, and the beginnings a long slice is
  // measured by, do not depend on which window of the text was measured last.
  if (!keptFor(*g)) return g->stringWidth("n", true);
  if (kept_->en < 0) kept_->en = g->stringWidth("n", true);
  return kept_->en;
}

bool textString::slicePixels(const Ref<bGraphics>& g, Integer from, Integer count, std::vector<Integer>& out,
                             double& zoom) {
  if (!g) return false;
  // Only a slice that lies in the run: its prefixes are then the very slices measureSlice measures.
  Integer s0, n;
  span(from, count, s0, n);
  if (count < 0 || n != count) return false;
  const TextSlices* p = widthsAt(*g, s0, count);
  if (!p || count > p->longest()) return false;
  zoom = kept_->zoom;
  const Integer at = s0 - kept_->base;
  for (Integer k = 1; k <= count; ++k) out.push_back(p->width(at, k));
  return true;
}

void textString::drawSlice(bGraphics& g, double x, double y, Integer start0, Integer count) {
  if (!kept_ || !g.g || typeid(g) != typeid(bGraphics)) {
    g.drawString(lastTSUB, x, y, -999);
    return;
  }
  // Lines cut a run in a few slices; a run whose lines moved many times starts its list again.
  constexpr size_t kDrawnKept = 16;
  auto& drawn = kept_->drawn;
  const std::pair<Integer, Integer> at(start0, count);
  ShapedText* shaped = nullptr;
  for (auto& d : drawn) {
    if (d.first == at) {
      shaped = &d.second;
      break;
    }
  }
  if (!shaped) {
    if (drawn.size() >= kDrawnKept) drawn.clear();
    drawn.emplace_back(at, ShapedText());
    shaped = &drawn.back().second;
  }
  g.drawStringShaped(lastTSUB, x, y, *shaped);
}

void textString::vCalcStyle(const Ref<bGraphics>& g) {
  bGraphics& surface = *g;
  if (tStyle) tStyle->applyTo(g);
  lastW = widthOf(surface, 0, len_);
  lastH = surface.textHeight();
  lastA = surface.textAscent();
}

void textString::vApplyStyle(const Ref<bGraphics>& g) {
  bGraphics& surface = *g;
  if (tStyle) tStyle->applyTo(g);
  lastH = surface.textHeight();
  lastA = surface.textAscent();
}

double textString::vSubstringWidth(const Ref<bGraphics>& g, Integer from, Integer count) {
  if (!g) return 0;
  lastSUBW = measureSlice(g, from, count);
  return lastSUBW;
}

double textString::vSubstringWidth(const Ref<bGraphics>& g) {
  if (!g) return 0;
  lastSUBW = lastW = widthOf(*g, 0, len_);
  return lastSUBW;
}

Integer textString::Z_vChar2Loc(const Ref<bGraphics>& g, Integer n) {
  Ref<bGraphics> surface = g ? g : mathAndGraphics::bGraphicsHelper();
  if (tStyle) tStyle->applyTo(surface);
  lastSUBW = surface->stringWidth(slice(1, n), true);
  return toInteger(lastSUBW);
}

Integer textString::Z_vChar2Loc(Integer n) {
  return Z_vChar2Loc(mathAndGraphics::bGraphicsHelper(), n);
}

void textString::vDraw(const Ref<bGraphics>& g, double x, double y, Integer from, Integer count,
                       bool applyStyle) {
  bGraphics& surface = *g;
  if (applyStyle && tStyle) tStyle->applyTo(g);
  lastTSUB = (from <= 1 && len_ <= count) ? tData_ : slice(from, count);
  lastSUBW = measureSlice(g, from, count);
  lastH = surface.textHeight();
  lastA = surface.textAscent();
  Integer s0, n;
  span(from, count, s0, n);
  drawSlice(surface, x, y, s0, n);
}

void textString::vDraw(const Ref<bGraphics>& g, double x, double y, bool applyStyle) {
  bGraphics& surface = *g;
  if (applyStyle && tStyle) tStyle->applyTo(g);
  lastTSUB = tData_;
  lastSUBW = lastW = widthOf(surface, 0, len_);
  lastH = surface.textHeight();
  lastA = surface.textAscent();
  drawSlice(surface, x, y, 0, len_);
}

Integer textString::vLoc2Char(const Ref<bGraphics>& g, double x, Integer from, Integer count, bool nearest,
                              bool applyStyle) {
  if (from < 1 || from > len_) {
    lastSUBW = 0;
    lastTSUB.clear();
    return 0;
  }
  if (!g) return 0;
  bGraphics& surface = *g;
  if (applyStyle && tStyle) tStyle->applyTo(g);
  Integer s0, n;
  span(from, count, s0, n);
  // Prefix widths come from the kept widths of the run, or are measured one by one. The user's cancel
  // request is not honoured here: a cut-short search would leave the caret at a wrong place.
  // A first guess from the width of an "n"; the answer is then the longest prefix narrower than x
  // (or none). Widths grow with the prefix, so it is found by halving between the guess and an end.
  double wn = enWidth(g);
  Integer k;
  if (wn > 0)
    k = toInteger(std::max(0.0, std::min(double(n), x / wn)));
  else
    k = x > 0 ? n : 0;
  // The search measures prefixes up to a few times the guess: the window kept is asked for that far.
  const Integer reach = Integer(std::min<int64_t>(n, int64_t(k) * 2 + 64));
  const bool kept = widthsAt(surface, s0, reach) != nullptr;
  auto prefix = [&](Integer k) { return slice(s0 + 1, k); };
  auto widthOf = [&](Integer k) {
    Wait::backgroundYield();
    if (k == 0) return 0.0;
    return kept ? this->widthOf(surface, s0, k) : surface.stringWidth(prefix(k), nearest);
  };
  double w = 0;
  double next = 0;  // the width one character further, when the search measured it
  if (k != 0) {
    w = widthOf(k);
    if (w < x) {
      Integer lo = k, hi = n + 1;
      double wLo = w;
      // The end is the rest of the piece, which may be a whole paragraph: halving from there would measure
      // prefixes as long as the paragraph on every line. While they are too wide, the halving tries
      // k + (d >> 1), k + (d >> 2) ... in turn; those lying further than the width shows are tried the
      // other way round, from the nearest outwards, and the first too wide is taken as where the halving
      // turns. The search then measures only as far as the width shows, and finds what the halving from
      // the end finds, the same breaks for every script.
      const Integer d = n + 1 - k;
      const Integer near = k + 16;
      int shift = 1;
      while ((d >> shift) > near) ++shift;
      for (int far = shift - 1; far >= 1; --far) {
        const Integer at = k + (d >> far);
        const double wm = widthOf(at);
        if (wm >= x) {
          hi = at;
          next = wm;
          break;
        }
        lo = at;
        wLo = wm;
      }
      while (hi - lo > 1) {
        const Integer mid = lo + (hi - lo) / 2;
        const double wm = widthOf(mid);
        if (wm < x) {
          lo = mid;
          wLo = wm;
        } else {
          hi = mid;
          next = wm;
        }
      }
      if (hi > n) next = 0;
      k = lo;
      w = wLo;
    } else if (w >= x) {
      Integer lo = 0, hi = k;
      double wLo = 0;
      next = w;
      while (hi - lo > 1) {
        const Integer mid = lo + (hi - lo) / 2;
        const double wm = widthOf(mid);
        if (wm >= x) {
          hi = mid;
          next = wm;
        } else {
          lo = mid;
          wLo = wm;
        }
      }
      k = lo;
      w = wLo;
    }
  }
  String left = prefix(k);
  lastSUBW = w;
  lastTSUB = left;
  if (nearest && next > 0 && next - x < (x - w) - 1) {
    ++k;
    lastTSUB = prefix(k);
    lastSUBW = next;
  }
  return k + 1;
}

Integer textString::vLoc2Char(const Ref<bGraphics>& g, double x, bool nearest) {
  return vLoc2Char(g, x, 1, len_, nearest, true);
}

void textString::debogUnderline(const Ref<bGraphics>& g, Integer x, Integer y) {
  g->setForeColor(mathAndGraphics::HSB(mathAndGraphics::aRandom(359), 20, 80));
  g->fillRect(x, y + 1, lastSUBW, 3, 0, false);
}

String textString::toStr() const {
  return "[" + tData_ + "] .. " + (tStyle ? tStyle->toStr() : String("<?? no style ?\?>"));
}

void textString::dump(const String& prefix) {
  if (!tData_.empty() && tData_[0] == '\x0C') trace::put(prefix + "***pagebreak***");
  trace::put(prefix + "(" + Str(len_) + ") " + toStr());
}

namespace {
// Appends c as XHTML text (or, with quotes, as an attribute value). Characters below 32 other than the
// tab and the line ends have no place in XML and are left out.
void appendEscaped(String& out, char c, bool quotes) {
  switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '\'':
      out += quotes ? "&#39;" : "'";
      break;
    case '"':
      out += quotes ? "&quot;" : "\"";
      break;
    default:
      if (static_cast<unsigned char>(c) < 32 && c != '\t' && c != '\n' && c != '\r') break;
      out += c;
  }
}
}  // namespace

String textString::htmlEscape(const String& s, bool quotes) {
  String out;
  out.reserve(s.size());
  for (char c : s) appendEscaped(out, c, quotes);
  return out;
}

String textString::htmlText(const String& s) {
  String out;
  out.reserve(s.size());
  for (char c : s) {
    // A manual line break inside a paragraph.
    if (c == '\v')
      out += "<br />";
    else
      appendEscaped(out, c, false);
  }
  return out;
}

String textString::toHtml(const String& prefix) const {
  return toHtml(prefix, false);
}

String textString::toHtml(const String& prefix, bool escapeText) const {
  if (!tStyle) return escapeText ? htmlText(tData_) : tData_;
  String s = tData_;
  if (!s.empty() && static_cast<unsigned char>(s[0]) < 32) s.erase(0, 1);
  if (s.empty()) return prefix.empty() ? String() : String("&nbsp;");
  if (escapeText) s = htmlText(s);
  if (tStyle->tBold) s = "<b>" + s + "</b>";
  if (tStyle->tItalic) s = "<i>" + s + "</i>";
  // XHTML 1.0 Strict has no underline element.
  if (tStyle->tUnderline && prefix.empty()) s = "<span style=\"text-decoration: underline\">" + s + "</span>";
  return s;
}
