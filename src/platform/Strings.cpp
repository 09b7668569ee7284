#include "platform/Strings.h"

#include <QChar>
#include <QLocale>
#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// One character as the decoder reads it: its code point, its length in bytes, and whether it is a stray
// byte (an invalid byte taken alone, whose code point is the byte's own value).
struct Decoded {
  char32_t cp;
  uint32_t len;
  bool stray;
};

// The one UTF-8 decoder: the character that starts at byte i (i < s.size()).
inline Decoded decodeAt(std::string_view s, size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return {c, 1, false};
  const Decoded strayByte{c, 1, true};
  uint32_t n;
  char32_t cp;
  if ((c & 0xE0) == 0xC0) {
    n = 1, cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    n = 2, cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    n = 3, cp = c & 0x07;
  } else {
    return strayByte;
  }
  if (s.size() - i <= n) return strayByte;
  for (uint32_t k = 1; k <= n; ++k) {
    const unsigned char cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) return strayByte;
    cp = (cp << 6) | (cc & 0x3F);
  }
  // Overlong forms and surrogates are not characters: keep the lead byte alone.
  if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
      (cp >= 0xD800 && cp <= 0xDFFF))
    return strayByte;
  return {cp, n + 1, false};
}

// A stray byte b stands for kStrayByte + b in the comparing and blank-testing code: it is no character,
// so it has no case, is no blank, and matches only the same byte.
constexpr char32_t kStrayByte = 0x110000;

inline char32_t marked(Decoded d) {
  return d.stray ? kStrayByte + d.cp : d.cp;
}

// The folded character (stray bytes stay themselves).
inline char32_t folded(Decoded d) {
  return d.stray ? kStrayByte + d.cp : foldCase(d.cp);
}

// The start of the character that ends at byte b (0 < b, b a character start or the end). Only a
// continuation byte can end a longer character, and only one whose nearest lead byte, at most three bytes
// back, decodes to a character ending exactly at b; any other byte before b is a character of its own.
size_t startBefore(std::string_view s, size_t b) {
  const unsigned char last = static_cast<unsigned char>(s[b - 1]);
  if ((last & 0xC0) != 0x80) return b - 1;
  const size_t lowest = b >= 4 ? b - 4 : 0;
  for (size_t q = b - 1; q-- > lowest;) {
    if ((static_cast<unsigned char>(s[q]) & 0xC0) != 0x80) return q + decodeAt(s, q).len == b ? q : b - 1;
  }
  return b - 1;
}

// Eight bytes at a time: plain ASCII bytes are characters of one byte each.
constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;

inline uint64_t load8(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

inline bool isAscii8(uint64_t w) {
  return (w & kHighBits) == 0;
}

// An all-ASCII word with its capitals in lower case (each byte + 0x3F sets its high bit from 'A' on,
// + 0x25 from past 'Z' on; no byte carries into the next).
inline uint64_t lower8(uint64_t w) {
  const uint64_t fromA = w + kOnes * (0x80 - 'A');
  const uint64_t pastZ = w + kOnes * (0x80 - 'Z' - 1);
  return w | (((fromA ^ pastZ) & kHighBits) >> 2);
}

// Whether an all-ASCII word holds the ASCII byte b.
inline bool hasByte8(uint64_t w, unsigned char b) {
  const uint64_t x = w ^ (kOnes * b);
  return ((x - kOnes) & ~x & kHighBits) != 0;
}

// The characters in an 8-byte block that holds only ASCII and whole two-byte characters (accented Latin
// letters), or 0 for any other block. Its high bits mark the non-ASCII bytes; bits 6 and 5 tell a
// continuation byte (10xxxxxx) from a two-byte lead (110xxxxx), and every lead must have its continuation
// in the next byte, inside the block.
inline int charsInSimpleBlock(uint64_t w) {
  const uint64_t high = w & kHighBits;
  if (high == 0) return 8;
  const uint64_t bit6 = (w << 1) & kHighBits, bit5 = (w << 2) & kHighBits;
  const uint64_t continuation = high & ~bit6;
  uint64_t lead = high & bit6 & ~bit5;
  // C0 and C1 start only overlong forms, which are stray bytes.
  lead &= ((w & 0x1E1E1E1E1E1E1E1Eull) + 0x7F7F7F7F7F7F7F7Full) & kHighBits;
  if ((lead | continuation) != high || (lead << 8) != continuation || (lead >> 63) != 0) return 0;
  return 8 - __builtin_popcountll(continuation);
}

// Moves byte b forward n characters (n >= 0), stopping at the end; gives the characters passed.
Integer walkForward(std::string_view s, size_t& b, Integer n) {
  const char* p = s.data();
  const size_t size = s.size();
  Integer left = n;
  while (left > 0 && b < size) {
    if (left >= 8 && size - b >= 8) {
      if (static_cast<unsigned char>(p[b]) < 0x80)
        while (left >= 32 && size - b >= 32 &&
               isAscii8(load8(p + b) | load8(p + b + 8) | load8(p + b + 16) | load8(p + b + 24)))
          b += 32, left -= 32;
      if (left >= 8 && size - b >= 8) {
        if (int k = charsInSimpleBlock(load8(p + b))) {
          b += 8, left -= k;
          continue;
        }
      }
      if (left == 0 || b >= size) break;
    }
    b += decodeAt(s, b).len;
    --left;
  }
  return n - left;
}

// Moves byte b back n characters (n >= 0), stopping at the start; gives the characters passed.
Integer walkBack(std::string_view s, size_t& b, Integer n) {
  Integer left = n;
  while (left > 0 && b > 0) {
    // A simple block ending at a character start also begins at one (it opens with no continuation).
    if (left >= 8 && b >= 8) {
      if (int k = charsInSimpleBlock(load8(s.data() + b - 8))) {
        b -= 8, left -= k;
        continue;
      }
    }
    b = startBefore(s, b);
    --left;
  }
  return n - left;
}

// Byte offset of the character at 0-based index k (or the end).
size_t byteOfChar(std::string_view s, Integer k) {
  size_t b = 0;
  walkForward(s, b, k);
  return b;
}

void appendUTF8(String& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// For a character as marked.
bool isBlank(char32_t c) {
  if (c == 9 || c == 10 || c == 13 || c == 32) return true;
  if (c < 0x80 || c >= kStrayByte) return false;
  return QChar::isSpace(c);
}

// A case-blind match: where it starts (byte and character index) and ends.
// Character indexes are 64-bit here: a text past 2^31 characters is walked without overflow, and only a
// caller that hands a position out takes it back to an Integer.
struct Match {
  size_t byte;
  int64_t index;
  size_t end;
  int64_t endIndex;
};

// Whether find matches s case-blind at byte b; on a match, its end byte and the characters it covers.
bool matchesAt(std::string_view s, size_t b, std::string_view find, size_t& end, int64_t& chars) {
  size_t i = b, k = 0;
  int64_t n = 0;
  while (k < find.size()) {
    if (i >= s.size()) return false;
    if (find.size() - k >= 8 && s.size() - i >= 8) {
      const uint64_t ws = load8(s.data() + i), wf = load8(find.data() + k);
      if (isAscii8(ws | wf)) {
        if (lower8(ws) != lower8(wf)) return false;
        i += 8, k += 8, n += 8;
        continue;
      }
    }
    const Decoded ds = decodeAt(s, i), df = decodeAt(find, k);
    if (folded(ds) != folded(df)) return false;
    i += ds.len, k += df.len, ++n;
  }
  end = i;
  chars = n;
  return true;
}

// The first case-blind match of find (not empty) in s at or after byte b, the start of character index.
// Folds as it goes: plain ASCII that cannot start a match is passed eight bytes at a time.
bool findFrom(std::string_view s, size_t b, int64_t index, std::string_view find, Match& m) {
  const char32_t first = folded(decodeAt(find, 0));
  // The ASCII bytes that fold to the first character (none when it is not ASCII). Other characters are
  // decoded and folded, since a few of them fold to ASCII (the Kelvin sign to "k").
  int lowerByte = -1, upperByte = -1;
  if (first < 0x80) {
    lowerByte = int(first);
    upperByte = first >= 'a' && first <= 'z' ? int(first) - 32 : int(first);
  }
  const char* p = s.data();
  const size_t size = s.size();
  while (b < size) {
    if (size - b >= 8) {
      const uint64_t w = load8(p + b);
      if (isAscii8(w) && (lowerByte < 0 || (!hasByte8(w, static_cast<unsigned char>(lowerByte)) &&
                                            !hasByte8(w, static_cast<unsigned char>(upperByte))))) {
        b += 8, index += 8;
        continue;
      }
    }
    const unsigned char c = static_cast<unsigned char>(p[b]);
    uint32_t len = 1;
    bool candidate;
    if (c < 0x80) {
      candidate = int(c) == lowerByte || int(c) == upperByte;
    } else {
      const Decoded d = decodeAt(s, b);
      len = d.len;
      candidate = folded(d) == first;
    }
    if (candidate) {
      size_t end;
      int64_t chars;
      if (matchesAt(s, b, find, end, chars)) {
        m = {b, index, end, index + chars};
        return true;
      }
    }
    b += len, ++index;
  }
  return false;
}

// The first case-blind difference between a and b (-1, 0 or 1); 0 when both end together.
int compareFolded(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (a.size() - i >= 8 && b.size() - j >= 8) {
      const uint64_t wa = load8(a.data() + i), wb = load8(b.data() + j);
      if (isAscii8(wa | wb)) {
        if (wa != wb) {
          const uint64_t la = lower8(wa), lb = lower8(wb);
          if (la != lb) {
            // The first byte that differs decides, whatever the machine's byte order.
            char fa[8], fb[8];
            std::memcpy(fa, &la, 8);
            std::memcpy(fb, &lb, 8);
            size_t k = 0;
            while (fa[k] == fb[k]) ++k;
            return fa[k] < fb[k] ? -1 : 1;
          }
        }
        i += 8, j += 8;
        continue;
      }
    }
    const Decoded da = decodeAt(a, i), db = decodeAt(b, j);
    const char32_t ca = folded(da), cb = folded(db);
    if (ca != cb) return ca < cb ? -1 : 1;
    i += da.len, j += db.len;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

// Calls f(begin, end) with the byte range of each field of s split at sep (not empty), in order, while f
// gives true.
template <class F>
void eachField(std::string_view s, std::string_view sep, F&& f) {
  size_t start = 0;
  int64_t index = 0;
  Match m;
  while (findFrom(s, start, index, sep, m)) {
    if (!f(start, m.byte)) return;
    start = m.end;
    index = m.endIndex;
  }
  f(start, s.size());
}

// Appends the character d found at byte at, in upper or lower case.
void appendMapped(String& out, std::string_view s, size_t at, Decoded d, bool upper) {
  char32_t c = d.cp;
  if (c < 0x80) {
    // ASCII by hand: the C library's mapping follows the user's locale.
    if (upper && c >= 'a' && c <= 'z') c -= 32;
    if (!upper && c >= 'A' && c <= 'Z') c += 32;
    out += char(c);
  } else if (d.stray) {
    out += s[at];  // an invalid byte stays as it is
  } else {
    QString q = QString::fromUcs4(&c, 1);
    QString mapped = upper ? q.toUpper() : q.toLower();
    out += mapped.toStdString();
  }
}

String mapCase(std::string_view s, bool upper) {
  String out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const Decoded d = decodeAt(s, i);
    appendMapped(out, s, i, d, upper);
    i += d.len;
  }
  return out;
}

}  // namespace

char32_t CharCursor::peek() const {
  return atEnd() ? 0 : decodeAt(s_, byte_).cp;
}

std::string_view CharCursor::current() const {
  return atEnd() ? std::string_view() : s_.substr(byte_, decodeAt(s_, byte_).len);
}

char32_t CharCursor::next() {
  if (atEnd()) return 0;
  const Decoded d = decodeAt(s_, byte_);
  byte_ += d.len;
  ++index_;
  return d.cp;
}

char32_t CharCursor::previous() {
  if (atStart()) return 0;
  byte_ = startBefore(s_, byte_);
  --index_;
  return decodeAt(s_, byte_).cp;
}

Integer CharCursor::advance(Integer n) {
  Integer moved = 0;
  if (n > 0) {
    moved = walkForward(s_, byte_, n);
  } else if (n < 0) {
    // -n would overflow for the lowest Integer; no text is that long anyway.
    moved = -walkBack(s_, byte_, n == std::numeric_limits<Integer>::min() ? -(n + 1) : -n);
  }
  index_ += moved;
  return moved;
}

void CharCursor::seek(Integer index) {
  advance(std::max<Integer>(index, 0) - index_);
}

std::optional<CharCursor> findText(const CharCursor& from, std::string_view find) {
  Match m;
  if (find.empty() || !findFrom(from.text(), from.byte(), from.index(), find, m)) return std::nullopt;
  // A match past the characters an Integer counts has no position to give.
  if (m.index > std::numeric_limits<Integer>::max()) return std::nullopt;
  return CharCursor(from.text(), m.byte, Integer(m.index));
}

char32_t decodeUTF8(std::string_view s, size_t& i) {
  const Decoded d = decodeAt(s, i);
  i += d.len;
  return d.cp;
}

char32_t foldCase(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  return QChar::toCaseFolded(c);
}

String foldCase(std::string_view s) {
  String out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const Decoded d = decodeAt(s, i);
    if (d.stray) {
      out += s[i];
    } else {
      appendUTF8(out, foldCase(d.cp));
    }
    i += d.len;
  }
  return out;
}

namespace {
// The folded ASCII characters, looked up rather than tested: keys are hashed on every look-up.
constexpr std::array<unsigned char, 128> kAsciiFolded = [] {
  std::array<unsigned char, 128> t{};
  for (int c = 0; c < 128; ++c) t[size_t(c)] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return t;
}();
}  // namespace

size_t hashText(std::string_view s) {
  // FNV-1a over the folded characters, then a final mix that spreads them into the low bits.
  constexpr uint64_t prime = 0x100000001b3ull;
  uint64_t h = 0xcbf29ce484222325ull;
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(s.data());
  const size_t n = s.size();
  size_t i = 0;
  while (i < n) {
    // A run of ASCII characters, the usual key, in a tight loop.
    for (unsigned char c; i < n && (c = bytes[i]) < 0x80; ++i) h = (h ^ kAsciiFolded[c]) * prime;
    if (i == n) break;
    const Decoded d = decodeAt(s, i);
    h = (h ^ folded(d)) * prime;
    i += d.len;
  }
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return size_t(h);
}

std::vector<char32_t> codePoints(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) out.push_back(decodeUTF8(s, i));
  return out;
}

String fromCodePoints(const std::vector<char32_t>& cps) {
  String out;
  for (char32_t c : cps) appendUTF8(out, c);
  return out;
}

namespace {
// The text for the platform, each character as Len counts it (a stray byte as the character of its value),
// with where each character starts in it and where it ends.
struct Units {
  QString text;
  std::vector<qsizetype> start;
  explicit Units(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
      start.push_back(text.size());
      const char32_t c = decodeUTF8(s, i);
      if (c > 0xFFFF)
        text += QString::fromUcs4(&c, 1);
      else
        text += QChar(char16_t(c));
    }
    start.push_back(text.size());
  }
  // The character that starts at unit u, or the one holding it.
  Integer characterAt(qsizetype u) const {
    return Integer(std::upper_bound(start.begin(), start.end(), u) - start.begin()) - 1;
  }
};
}  // namespace

Integer clusterCutBefore(std::string_view s, Integer count) {
  if (count <= 0) return 0;
  const Units u(s);
  const Integer n = Integer(u.start.size()) - 1;
  if (count >= n) return n;
  QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, u.text);
  f.setPosition(u.start[size_t(count)]);
  if (f.isAtBoundary()) return count;
  const qsizetype before = f.toPreviousBoundary();
  return before < 0 ? 0 : u.characterAt(before);
}

Integer firstClusterLength(std::string_view s) {
  if (s.empty()) return 0;
  const Units u(s);
  QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, u.text);
  const qsizetype after = f.toNextBoundary();
  const Integer n = Integer(u.start.size()) - 1;
  return after < 0 ? n : std::clamp<Integer>(u.characterAt(after), 1, n);
}

std::vector<String> characters(std::string_view s) {
  std::vector<String> out;
  for (size_t i = 0; i < s.size();) {
    const uint32_t len = decodeAt(s, i).len;
    out.emplace_back(s.substr(i, len));
    i += len;
  }
  return out;
}

Integer Len(std::string_view s) {
  size_t b = 0;
  return walkForward(s, b, std::numeric_limits<Integer>::max());
}

String Mid(std::string_view s, Integer start) {
  if (start < 1) start = 1;
  return String(s.substr(byteOfChar(s, start - 1)));
}

String Mid(std::string_view s, Integer start, Integer length) {
  if (start < 1) start = 1;
  if (length <= 0) return String();
  const size_t b = byteOfChar(s, start - 1);
  size_t e = b;
  walkForward(s, e, length);
  return String(s.substr(b, e - b));
}

String Left(std::string_view s, Integer count) {
  if (count <= 0) return String();
  return String(s.substr(0, byteOfChar(s, count)));
}

String Right(std::string_view s, Integer count) {
  if (count <= 0) return String();
  size_t b = s.size();
  walkBack(s, b, count);
  return String(s.substr(b));
}

Integer Asc(std::string_view s) {
  if (s.empty()) return 0;
  return Integer(decodeAt(s, 0).cp);
}

String Chr(Integer code) {
  String out;
  if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return out;
  appendUTF8(out, char32_t(code));
  return out;
}

Integer InStr(std::string_view s, std::string_view find) {
  return InStr(1, s, find);
}

Integer InStr(Integer start, std::string_view s, std::string_view find) {
  if (find.empty()) return 0;
  CharCursor from(s);
  if (start > 1) from.advance(start - 1);
  auto hit = findText(from, find);
  return hit ? hit->position() : 0;
}

Integer InStrExact(std::string_view s, std::string_view find) {
  if (find.empty()) return 0;
  size_t b = s.find(find);
  if (b == std::string_view::npos) return 0;
  return Len(s.substr(0, b)) + 1;
}

namespace {
String replaceImpl(std::string_view s, std::string_view find, std::string_view with, bool all) {
  if (find.empty()) return String(s);
  String out;
  size_t copied = 0;
  int64_t index = 0;
  Match m;
  while (findFrom(s, copied, index, find, m)) {
    out.append(s.substr(copied, m.byte - copied));
    out.append(with);
    copied = m.end;
    index = m.endIndex;
    if (!all) break;
  }
  out.append(s.substr(copied));
  return out;
}
}  // namespace

String ReplaceAll(std::string_view s, std::string_view find, std::string_view with) {
  return replaceImpl(s, find, with, true);
}

String Replace(std::string_view s, std::string_view find, std::string_view with) {
  return replaceImpl(s, find, with, false);
}

Integer CountFields(std::string_view s, std::string_view sep) {
  if (s.empty()) return 0;
  if (sep.empty()) return 1;
  Integer n = 0;
  // Counted up to the largest Integer, as Len counts characters.
  eachField(s, sep, [&](size_t, size_t) { return ++n < std::numeric_limits<Integer>::max(); });
  return n;
}

String NthField(std::string_view s, std::string_view sep, Integer n) {
  if (n < 1 || s.empty()) return String();
  if (sep.empty()) return n == 1 ? String(s) : String();
  String out;
  Integer k = 0;
  eachField(s, sep, [&](size_t b, size_t e) {
    if (++k < n) return true;
    out.assign(s.substr(b, e - b));
    return false;
  });
  return out;
}

std::vector<String> Split(std::string_view s, std::string_view sep) {
  std::vector<String> out;
  if (s.empty()) return out;
  if (sep.empty()) return characters(s);
  eachField(s, sep, [&](size_t b, size_t e) {
    out.emplace_back(s.substr(b, e - b));
    return true;
  });
  return out;
}

String Join(const std::vector<String>& slices, std::string_view sep) {
  String out;
  for (size_t i = 0; i < slices.size(); ++i) {
    if (i) out.append(sep);
    out.append(slices[i]);
  }
  return out;
}

String Uppercase(std::string_view s) {
  return mapCase(s, true);
}
String Lowercase(std::string_view s) {
  return mapCase(s, false);
}

String Titlecase(std::string_view s) {
  String out;
  out.reserve(s.size());
  bool startOfWord = true;
  for (size_t i = 0; i < s.size();) {
    const Decoded d = decodeAt(s, i);
    if (isBlank(marked(d))) {
      out.append(s.substr(i, d.len));
      startOfWord = true;
    } else {
      appendMapped(out, s, i, d, startOfWord);
      startOfWord = false;
    }
    i += d.len;
  }
  return out;
}

String LTrim(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const Decoded d = decodeAt(s, i);
    if (!isBlank(marked(d))) break;
    i += d.len;
  }
  return String(s.substr(i));
}

String RTrim(std::string_view s) {
  size_t end = s.size();
  while (end > 0) {
    const size_t b = startBefore(s, end);
    if (!isBlank(marked(decodeAt(s, b)))) break;
    end = b;
  }
  return String(s.substr(0, end));
}

String Trim(std::string_view s) {
  return RTrim(LTrim(s));
}

bool sameText(std::string_view a, std::string_view b) {
  if (a.size() == b.size() && a == b) return true;
  return compareFolded(a, b) == 0;
}

int compareText(std::string_view a, std::string_view b) {
  if (int c = compareFolded(a, b)) return c;
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

String ReplaceLineEndings(std::string_view s, std::string_view eol) {
  String out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r') {
      out.append(eol);
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else if (s[i] == '\n') {
      out.append(eol);
    } else {
      out += s[i];
    }
  }
  return out;
}

String Str(double v) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
  if (v == 0) return "0";
  // The shortest digits that read back to v; written out in full from 1e-6 up to below 1e21, so that
  // every-day numbers such as 100000 show no exponent.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view sci(buf, size_t(r.ptr - buf));
  size_t e = sci.find('e');
  int exponent = 0;
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exponent);
  if (exponent < -6 || exponent >= 21) return String(sci);
  bool negative = sci[0] == '-';
  String digits;
  for (char c : sci.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
    if (c != '.') digits += c;
  String out = negative ? "-" : "";
  if (exponent < 0) {
    out += "0." + String(size_t(-exponent - 1), '0') + digits;
  } else if (size_t(exponent) + 1 >= digits.size()) {
    out += digits + String(size_t(exponent) + 1 - digits.size(), '0');
  } else {
    out += digits.substr(0, size_t(exponent) + 1) + "." + digits.substr(size_t(exponent) + 1);
  }
  return out;
}

String Str(Integer v) {
  return std::to_string(v);
}
String Str(int64_t v) {
  return std::to_string(v);
}
String CStr(double v) {
  return Str(v);
}
String CStr(Integer v) {
  return Str(v);
}

namespace {
// Where the decimal number from i ends (an optional sign, digits, an optional point and digits), with
// the count of its digits: none means no number.
size_t decimalEnd(std::string_view s, size_t i, size_t& digits) {
  auto isDigit = [&](size_t at) { return at < s.size() && std::isdigit(static_cast<unsigned char>(s[at])); };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  digits = 0;
  while (isDigit(i)) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (isDigit(i)) ++i, ++digits;
  }
  return i;
}
}  // namespace

double Val(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  if (i + 1 < s.size() && s[i] == '&') {
    char k = char(std::tolower(static_cast<unsigned char>(s[i + 1])));
    int base = k == 'h' ? 16 : k == 'o' ? 8 : k == 'b' ? 2 : 0;
    if (base) {
      uint64_t v = 0;
      size_t j = i + 2;
      auto r = std::from_chars(s.data() + j, s.data() + s.size(), v, base);
      if (r.ec != std::errc()) return 0;
      return double(v);
    }
  }
  size_t start = i;
  size_t digits = 0;
  i = decimalEnd(s, i, digits);
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
      while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
      i = j;
    }
  }
  std::string_view num = s.substr(start, i - start);
  if (!num.empty() && num[0] == '+') num.remove_prefix(1);
  double v = 0;
  auto r = std::from_chars(num.data(), num.data() + num.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large or too small: the decimal magnitude of the first significant digit tells which.
    bool negative = num[0] == '-';
    std::string_view m = num.substr(negative ? 1 : 0);
    size_t ePos = m.find_first_of("eE");
    std::string_view mantissa = m.substr(0, ePos);
    long long exponent = 0;
    if (ePos != std::string_view::npos) {
      std::string_view ex = m.substr(ePos + 1);
      bool negExp = !ex.empty() && ex[0] == '-';
      if (!ex.empty() && (ex[0] == '-' || ex[0] == '+')) ex.remove_prefix(1);
      for (char c : ex) exponent = std::min(exponent * 10 + (c - '0'), 100000LL);
      if (negExp) exponent = -exponent;
    }
    size_t dotPos = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, dotPos);
    std::string_view fraction =
        dotPos == std::string_view::npos ? std::string_view() : mantissa.substr(dotPos + 1);
    size_t lead = whole.find_first_not_of('0');
    long long magnitude;
    if (lead != std::string_view::npos) {
      magnitude = (long long)(whole.size() - lead);
    } else {
      size_t first = fraction.find_first_not_of('0');
      if (first == std::string_view::npos) return 0;
      magnitude = -(long long)first;
    }
    if (magnitude + exponent > 0) return (negative ? -1 : 1) * std::numeric_limits<double>::infinity();
    return negative ? -0.0 : 0.0;
  }
  return v;
}

bool IsNumeric(std::string_view sv) {
  String t = Trim(sv);
  size_t digits = 0;
  // A decimal number only: no exponent ("1e5" is no date part nor a numeric title).
  return decimalEnd(t, 0, digits) == t.size() && digits > 0;
}

String Format(double v, std::string_view pattern) {
  return Format(v, pattern, QString(QLocale::system().decimalPoint()).toStdString());
}

String Format(double v, std::string_view pattern, std::string_view decimalSep) {
  // Split the pattern into the literal prefix, the number part and the literal suffix.
  size_t first = pattern.find_first_of("#0.,");
  if (first == std::string_view::npos) return String(pattern);
  size_t last = pattern.find_last_of("#0.,");
  std::string_view prefix = pattern.substr(0, first);
  std::string_view number = pattern.substr(first, last - first + 1);
  std::string_view suffix = pattern.substr(last + 1);
  bool percent = prefix.find('%') != std::string_view::npos || suffix.find('%') != std::string_view::npos;
  if (percent) v *= 100;

  size_t dot = number.find('.');
  std::string_view intPart = number.substr(0, dot);
  std::string_view fracPart = dot == std::string_view::npos ? std::string_view() : number.substr(dot + 1);
  bool grouping = intPart.find(',') != std::string_view::npos;
  String intDigits;
  for (char c : intPart)
    if (c != ',') intDigits += c;
  size_t firstZero = intDigits.find('0');
  int minInt = firstZero == String::npos ? 0 : int(intDigits.size() - firstZero);
  int minFrac = int(std::count(fracPart.begin(), fracPart.end(), '0'));
  int maxFrac = int(std::count(fracPart.begin(), fracPart.end(), '0') +
                    std::count(fracPart.begin(), fracPart.end(), '#'));

  bool negative = v < 0;
  double a = std::fabs(v);
  // The digits without the C library's locale (which QApplication sets from the user's settings and
  // which would give "3,14"); the system's separator goes in below.
  String digits(size_t(330 + maxFrac), '\0');
  auto written =
      std::to_chars(digits.data(), digits.data() + digits.size(), a, std::chars_format::fixed, maxFrac);
  digits.resize(written.ec == std::errc() ? size_t(written.ptr - digits.data()) : 0);
  String ip = digits, fp;
  size_t d = digits.find('.');
  if (d != String::npos) ip = digits.substr(0, d), fp = digits.substr(d + 1);
  while (int(fp.size()) > minFrac && !fp.empty() && fp.back() == '0') fp.pop_back();
  if (ip == "0" && minInt == 0) ip.clear();
  while (int(ip.size()) < minInt) ip.insert(ip.begin(), '0');
  if (ip.find_first_not_of('0') == String::npos && fp.find_first_not_of('0') == String::npos)
    negative = false;

  String groupSep = QString(QLocale::system().groupSeparator()).toStdString();
  if (grouping && ip.size() > 3) {
    String g;
    int n = int(ip.size());
    for (int k = 0; k < n; ++k) {
      g += ip[size_t(k)];
      int rest = n - k - 1;
      if (rest > 0 && rest % 3 == 0) g += groupSep;
    }
    ip = g;
  }

  String out;
  for (char c : prefix) {
    if (c == '-') {
      if (negative) out += '-';
    } else if (c == '+') {
      out += negative ? '-' : '+';
    } else if (c != '\\') {
      out += c;
    }
  }
  bool signShown = prefix.find_first_of("-+") != std::string_view::npos;
  if (negative && !signShown) out += '-';
  out += ip;
  if (dot != std::string_view::npos) out += decimalSep;
  out += fp;
  for (char c : suffix) {
    if (c != '\\') out += c;
  }
  return out;
}

Integer toInteger(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<Integer>::max();
  if (v <= -2147483648.0) return std::numeric_limits<Integer>::min();
  return Integer(v);
}

bool fitsInteger(double v) {
  const double t = std::trunc(v);
  return std::isfinite(t) && t >= double(std::numeric_limits<Integer>::min()) &&
         t <= double(std::numeric_limits<Integer>::max());
}

Integer Round(double v) {
  return toInteger(std::round(v));
}
