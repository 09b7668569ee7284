// Text on the drawing surface: the settings, drawing with culling against the surface or the printable
// band, cutting to a width, and the pixel family in which control characters are picture glyphs.

#include <algorithm>
#include <cmath>

#include "graphics/bGraphics.h"
#include "graphics/lowASCII.h"
#include "graphics/paintStyle.h"
#include "graphics/textMetrics.h"
#include "platform/Strings.h"

namespace {
// Platform text sizes are floors, never roundings.
Integer floorSize(double size) {
  return toInteger(std::floor(size));
}

// The most characters a width of maxW pixels is taken to show: many times as many as letters "n" fit, so
// that the narrowest letters, and the marks and joiners that take no room of their own, fit as they do;
// yet a text of nothing but such marks is not walked to its end.
Integer shownAtMost(double maxW, double en) {
  constexpr double kMost = 1 << 24;
  return toInteger(16 * (std::min(std::max(0.0, maxW / en), kMost) + 1));
}

// Whether the whole text is narrower than maxW pixels, measured only when it is no longer than the width
// shows.
bool fitsWhole(bGraphics& s, const String& text, double maxW) {
  const double en = std::max<Integer>(1, s.bStringENwidth());
  CharCursor at(text);
  at.advance(shownAtMost(maxW, en));
  return at.atEnd() && s.bStringWidth(text) < maxW;
}

// The first characters of the text strictly narrower than maxW pixels (the whole text when it is), or
// the empty text when nothing fits or the room is narrower than the letter "n". The search starts from as
// many characters as letters "n" fit and doubles them until a beginning no longer fits, then halves
// between the last beginning that fitted and that one. Only beginnings that the width shows are measured,
// so a cut costs what the width shows however long the text. A text of the European scripts has the widths
// of all the beginnings of the last one measured at once; any other text is measured a few times.
String cutToWidth(bGraphics& s, const String& text, double maxW) {
  // A font that measures "n" as nothing still asks for a pixel of room.
  const double en = std::max<Integer>(1, s.bStringENwidth());
  if (text.empty() || maxW < en) return String();
  const Integer most = shownAtMost(maxW, en);
  CharCursor at(text);
  // lo characters fit, hi do not; piece is the first hi characters.
  Integer lo = 0, hi = std::min(most, std::max<Integer>(1, toInteger(maxW / en)));
  String piece;
  while (true) {
    at.seek(hi);
    hi = at.index();
    if (at.atEnd()) {
      if (s.bStringWidth(text) < maxW) return text;
      piece = text;
      break;
    }
    piece = text.substr(0, at.byte());
    if (s.bStringWidth(piece) >= maxW) break;
    // Past what the width shows, only marks that take no room have fitted: the cut goes no further.
    if (hi >= most) return piece;
    lo = hi;
    hi = std::min(most, 2 * hi);
  }
  TextSlices slices;
  const bool sliced = s.bLocateLowAscii(piece) == 0 && s.g->MeasureSlices(piece, slices);
  auto narrower = [&](Integer k) {
    if (sliced && k <= slices.longest()) return double(slices.width(0, k)) < maxW;
    at.seek(k);
    return double(s.bStringWidth(piece.substr(0, at.byte()))) < maxW;
  };
  while (hi - lo > 1) {
    const Integer mid = lo + (hi - lo) / 2;
    (narrower(mid) ? lo : hi) = mid;
  }
  at.seek(lo);
  return piece.substr(0, at.byte());
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Settings

void bGraphics::textSettings(const String& font, double size, bool bold, bool italic, bool underline) {
  if (!g) return;
  g->setTextFont(font);
  setTextSize(size);
  g->setBold(bold);
  g->setItalic(italic);
  g->setUnderline(underline);
}

void bGraphics::textSettings(double size, bool bold, bool italic, bool underline) {
  if (!g) return;
  setTextSize(size);
  g->setBold(bold);
  g->setItalic(italic);
  g->setUnderline(underline);
}

void bGraphics::textSettings(const Ref<textMetrics>& label) {
  if (!g) return;
  if (!label) {
    g->setTextFont("Verdana");
    setTextSize(12);
    g->setBold(false);
    g->setItalic(false);
    g->setUnderline(false);
    g->setForeColor(Color(0x000000));
    return;
  }
  g->setTextFont(label->tFont);
  setTextSize(double(label->tSize));
  g->setBold(label->tBold);
  g->setItalic(label->tItalic);
  g->setUnderline(label->tUnderline);
  g->setForeColor(label->tColor);
}

// ---------------------------------------------------------------------------------------------------
// Measuring

double bGraphics::stringHeight(const String& text, double wrapWidth) {
  if (!g) return 0;
  if (c && c->z != 1) {
    g->setTextSize(floorSize(privTextSize * c->z));
    return g->StringHeight(text, toInteger(wrapWidth * c->z)) / c->z;
  }
  return g->StringHeight(text, toInteger(wrapWidth));
}

String bGraphics::cropString(const String& text, Integer maxWidth) {
  if (!g || text.empty()) return text;
  return cutToWidth(*this, text, maxWidth);
}

String bGraphics::fitWithEllipsis(const String& text, double maxWidth) {
  if (!g || text.empty()) return text;
  g->setTextSize(floorSize(privTextSize * z()));
  return cropStringWithEllipsis(text, toInteger(std::floor(pixLength(maxWidth))));
}

namespace {
// The beginning of the text shown in a clip of room pixels from where it starts, at the platform's current
// settings: the whole text when it fits, else the longest beginning that fits with the character the clip
// cuts through and the marks after it.
String shownInPixels(bGraphics& s, const String& text, double room) {
  if (!(room > 0)) return String();
  const String fits = cutToWidth(s, text, room);
  if (fits.size() == text.size()) return text;
  // The glyph the clip cuts through shows in part, with its accents: the beginning up to it, and then the
  // longest no wider, which takes the marks after it.
  CharCursor at(text, fits.size(), 0);
  at.next();
  const String through = text.substr(0, at.byte());
  const String marked = cutToWidth(s, text, double(s.bStringWidth(through)) + 1);
  return marked.size() > through.size() ? marked : through;
}
}  // namespace

String bGraphics::shownWithin(const String& text, double maxWidth) {
  if (!g || text.empty()) return text;
  g->setTextSize(floorSize(privTextSize * z()));
  return shownInPixels(*this, text, std::ceil(pixLength(maxWidth)));
}

String bGraphics::cropStringWithEllipsis(const String& text, Integer maxWidth) {
  if (!g || text.empty() || fitsWhole(*this, text, maxWidth)) return text;
  const String ellipsis = "\xE2\x80\xA6";
  String start = cutToWidth(*this, text, double(maxWidth - bStringWidth(ellipsis)));
  // The ellipsis follows the last word, not the space after it.
  while (!start.empty() && start.back() == ' ') start.pop_back();
  return start + ellipsis;
}

// ---------------------------------------------------------------------------------------------------
// Drawing

namespace {
// The pixel place of a text's baseline at (x, y), with the platform size and colour set for drawing it;
// false when nothing is to be drawn (too small, or wholly above or below the surface or printable band).
bool placeText(bGraphics& s, double x, double y, Integer& ix, Integer& iy) {
  double px = s.pixX(x), py = s.pixY(y);
  Integer size = floorSize(s.privTextSize * s.z());
  if (size < 2) return false;
  double top = 0, bottom = s.height();
  if (s.forPrinting) {
    top = s.pixLength(s.printWorldHeaderHeight);
    bottom = s.height() - s.pixLength(s.printWorldFooterHeight);
  }
  s.g->setTextSize(size);
  double h = s.g->TextHeight(), a = s.g->TextAscent();
  if (py - a + h < top || bottom < py - a) return false;
  if (s.keptPaint && !s.keptPaint->noLINE()) s.g->setForeColor(s.keptPaint->drawColor->c);
  ix = Round(px);
  iy = Round(py);
  return true;
}
}  // namespace

namespace {
// Whether a character is written right to left (Hebrew, Arabic and their neighbours, and the marks and
// embeddings that turn a text right to left).
bool rightToLeft(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
         (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF) || c == 0x200F || c == 0x202B ||
         c == 0x202E || c == 0x2067;
}

// A one-line text drawn from pixel x is shaped and drawn only as far as the surface shows it. A text of
// more characters than the room to the surface's right edge could show (with two lines' height to spare for
// the ink beyond a glyph's advance) is cut to that many characters, which reach past the edge as a cut to a
// width takes it; nothing is measured. A text holding a stretch written right to left, which the platform
// lays out from its end, is cut instead to the beginning that ends two lines' height short of the edge,
// clear of a scroll bar there, whenever it is wider than that: so that its beginning shows. True, with the
// beginning in cut, when the text is to be cut.
bool cutToSurface(bGraphics& s, const String& text, Integer x, String& cut) {
  constexpr size_t kAlwaysWhole = 256;
  if (text.size() <= kAlwaysWhole) return false;
  const double line = s.g->TextHeight();
  const double edge = double(std::max(s.width(), s.g->Width()) - x);
  const double room = edge + 2.0 * line;
  const double en = std::max<Integer>(1, s.bStringENwidth());
  CharCursor at(text);
  bool leftToRight = true;
  for (Integer n = shownAtMost(std::max(0.0, room), en); n > 0 && !at.atEnd(); --n)
    if (rightToLeft(at.next())) leftToRight = false;
  if (leftToRight) {
    if (at.atEnd()) return false;
    cut = text.substr(0, at.byte());
    return true;
  }
  const double readable = edge - 2.0 * line;
  if (at.atEnd() && s.bStringWidth(text) < readable) return false;
  cut = cutToWidth(s, at.atEnd() ? text : text.substr(0, at.byte()), readable);
  return true;
}
}  // namespace

String bGraphics::shownOnSurface(const String& text, double x) {
  if (!g) return text;
  const Integer size = floorSize(privTextSize * z());
  // Too small to be drawn: nothing is cut.
  if (size < 2) return text;
  g->setTextSize(size);
  String cut;
  return cutToSurface(*this, text, Round(pixX(x)), cut) ? cut : text;
}

void bGraphics::drawString(const String& text, double x, double y, double wrapWidth) {
  if (!g) return;
  Integer ix = 0, iy = 0;
  if (!placeText(*this, x, y, ix, iy)) return;
  if (wrapWidth != -999) {
    g->DrawString(text, ix, iy, Round(pixLength(wrapWidth)));
    return;
  }
  String cut;
  bDrawString(cutToSurface(*this, text, ix, cut) ? cut : text, ix, iy);
}

void bGraphics::drawStringShaped(const String& text, double x, double y, ShapedText& shaped) {
  if (!g) return;
  Integer ix = 0, iy = 0;
  if (!placeText(*this, x, y, ix, iy)) return;
  String cut;
  const String& shown = cutToSurface(*this, text, ix, cut) ? cut : text;
  if (bLocateLowAscii(shown) == 0)
    g->DrawShaped(shown, ix, iy, shaped);
  else
    bDrawString(shown, ix, iy);
}

void bGraphics::drawStringCropped(const String& text, double x, double y, double maxWidth, double) {
  if (!g || text.empty()) return;
  double px = pixX(x), py = pixY(y);
  Integer size = floorSize(privTextSize * z());
  if (size < 2) return;
  double maxW = std::floor(pixLength(maxWidth));
  if (keptPaint && !keptPaint->noLINE()) g->setForeColor(keptPaint->drawColor->c);
  g->setTextSize(size);
  String cut = cutToWidth(*this, text, maxW);
  if (!cut.empty()) bDrawString(cut, Round(px), Round(py));
}

bool bGraphics::layOutDrawn(const String& text, drawnLine& out) {
  if (!g || bLocateLowAscii(text) != 0) return false;
  g->setTextSize(floorSize(privTextSize * z()));
  out.zoom = z() > 0 ? z() : 1.0;
  out.laid = g->LayOutLine(text);
  return true;
}

// ---------------------------------------------------------------------------------------------------
// The pixel family: control characters as picture glyphs

Integer bGraphics::bLocateLowAscii(const String& text) const {
  // Control codes are single bytes in UTF-8 and never part of another character's bytes.
  for (size_t i = 0; i < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) < 32) return Len(std::string_view(text).substr(0, i)) + 1;
  return 0;
}

Integer bGraphics::bStringENwidth() {
  return g->StringWidth("n");
}

namespace {
// The byte of the first control character at or after byte from; the end of the text when there is none.
size_t controlAt(const String& text, size_t from) {
  while (from < text.size() && static_cast<unsigned char>(text[from]) >= 32) ++from;
  return from;
}

// The byte where the character at 1-based position pos starts.
size_t byteOfPosition(const String& text, Integer pos) {
  CharCursor at(text);
  at.advance(pos - 1);
  return at.byte();
}

// The picture glyphs of one walk over a text, each sized once for the surface at its current settings:
// a text of many control characters asks the table and sizes a picture once per code, not per character.
class walkGlyphs {
 public:
  explicit walkGlyphs(bGraphics& s) : s_(s) {}
  // The glyph of the code, sized for the surface, with its advance; nil for a code without one.
  imageChar* glyph(unsigned char code, Integer& advance) {
    entry& e = table_[code];
    if (!e.asked) {
      e.asked = true;
      e.glyph = lowASCII::getLowAsciiImage(code);
      if (e.glyph) {
        e.glyph->setHeight(self());
        e.advance = e.glyph->deltaXafter();
      }
    }
    advance = e.advance;
    return e.glyph.get();
  }
  const Ref<bGraphics>& self() {
    if (!self_) self_ = selfRef(&s_);
    return self_;
  }

 private:
  struct entry {
    bool asked = false;
    Ref<imageChar> glyph;
    Integer advance = 0;
  };
  bGraphics& s_;
  Ref<bGraphics> self_;
  entry table_[32];
};
}  // namespace

Integer bGraphics::bStringWidth(const String& text) {
  Integer p = bLocateLowAscii(text);
  if (p == 0) return g->StringWidth(text);
  return bSubStringWidth(text, p);
}

// One walk from the control character on: each stretch between two control characters is measured by the
// platform, each control character adds its picture's advance. No copy of the rest of the text is made.
Integer bGraphics::bSubStringWidth(const String& text, Integer pos) {
  walkGlyphs glyphs(*this);
  size_t at = byteOfPosition(text, pos);
  Integer w = at > 0 ? g->StringWidth(text.substr(0, at)) : 0;
  while (at < text.size()) {
    Integer advance = 0;
    if (glyphs.glyph(static_cast<unsigned char>(text[at]), advance)) w += advance;
    const size_t from = at + 1, to = controlAt(text, from);
    if (to > from) w += g->StringWidth(text.substr(from, to - from));
    at = to;
  }
  return w;
}

void bGraphics::bDrawString(const String& text, Integer x, Integer y) {
  Integer p = bLocateLowAscii(text);
  if (p == 0) {
    g->DrawString(text, x, y, 0);
    return;
  }
  bSubDrawString(text, p, x, y);
}

// The same walk as bSubStringWidth: each stretch is drawn where the one before it ended.
void bGraphics::bSubDrawString(const String& text, Integer pos, Integer x, Integer y) {
  walkGlyphs glyphs(*this);
  Integer cx = x;
  auto stretch = [&](size_t from, size_t to) {
    const String piece = text.substr(from, to - from);
    // The stretch after the last control character is drawn whatever its width, as a text without one
    // is: marks alone take no room and still show.
    if (to == text.size()) {
      g->DrawString(piece, cx, y, 0);
      return;
    }
    const Integer w = g->StringWidth(piece);
    if (w > 0) g->DrawString(piece, cx, y, 0);
    cx = Round(toPixel(double(cx) + w));
  };
  size_t at = byteOfPosition(text, pos);
  if (at > 0) stretch(0, at);
  while (at < text.size()) {
    Integer advance = 0;
    if (imageChar* glyph = glyphs.glyph(static_cast<unsigned char>(text[at]), advance)) {
      glyph->vDrawBlindly(glyphs.self(), cx, y);
      cx = Round(toPixel(double(cx) + advance));
    }
    const size_t from = at + 1, to = controlAt(text, from);
    if (to > from) stretch(from, to);
    at = to;
  }
}
