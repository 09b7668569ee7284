#include "platform/Strings.h"

#include <QChar>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Decodes one character at byte i; returns its code point and advances i. An invalid byte is taken alone.
char32_t decodeAt(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int n = 0;
  char32_t cp = 0;
  if ((c & 0xE0) == 0xC0) {
    n = 1, cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    n = 2, cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    n = 3, cp = c & 0x07;
  } else {
    ++i;
    return c;
  }
  for (int k = 1; k <= n; ++k) {
    if (i + k >= s.size()) {
      ++i;
      return c;
    }
    unsigned char cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return c;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  // Overlong forms and surrogates are not characters: keep the lead byte alone.
  if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
      (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return c;
  }
  i += n + 1;
  return cp;
}

// A stray byte b decodes to kStrayByte + b in the comparing and blank-testing code: it is no character,
// so it has no case, is no blank, and matches only the same byte.
constexpr char32_t kStrayByte = 0x110000;

// As decodeAt, with stray bytes marked.
char32_t decodeMarked(std::string_view s, size_t& i) {
  size_t start = i;
  char32_t c = decodeAt(s, i);
  if (c >= 0x80 && i - start == 1) return kStrayByte + c;
  return c;
}

// The folded character at byte i (stray bytes stay themselves).
char32_t foldAt(std::string_view s, size_t& i) {
  char32_t c = decodeMarked(s, i);
  return c >= kStrayByte ? c : foldCase(c);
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

// Byte offsets of every character start, plus the end.
std::vector<size_t> offsets(std::string_view s) {
  std::vector<size_t> out;
  out.reserve(s.size() + 1);
  size_t i = 0;
  while (i < s.size()) {
    out.push_back(i);
    decodeAt(s, i);
  }
  out.push_back(s.size());
  return out;
}

// Byte offset of the character at 0-based index k (or the end).
// Whether the 8 bytes at i are all ASCII (each one character of one byte).
bool asciiBlock(std::string_view s, size_t i) {
  uint64_t w;
  std::memcpy(&w, s.data() + i, 8);
  return (w & 0x8080808080808080ull) == 0;
}

size_t byteOfChar(std::string_view s, Integer k) {
  size_t i = 0;
  while (k >= 8 && i + 8 <= s.size() && asciiBlock(s, i)) i += 8, k -= 8;
  while (k > 0 && i < s.size()) {
    if (k >= 8 && i + 8 <= s.size() && asciiBlock(s, i)) {
      i += 8, k -= 8;
      continue;
    }
    decodeAt(s, i);
    --k;
  }
  return i;
}

// For a character from decodeMarked.
bool isBlank(char32_t c) {
  if (c == 9 || c == 10 || c == 13 || c == 32) return true;
  if (c < 0x80 || c >= kStrayByte) return false;
  return QChar::isSpace(c);
}

struct Folded {
  std::vector<char32_t> cps;
  std::vector<size_t> bytes;  // byte offset of each character, plus the end
};

Folded foldWithOffsets(std::string_view s) {
  Folded f;
  size_t i = 0;
  while (i < s.size()) {
    f.bytes.push_back(i);
    f.cps.push_back(foldAt(s, i));
  }
  f.bytes.push_back(s.size());
  return f;
}

// 0-based index of the first match of find in s at or after character from, or -1.
long findFolded(const Folded& s, const Folded& find, size_t from) {
  if (find.cps.empty() || find.cps.size() > s.cps.size()) return -1;
  auto it = std::search(s.cps.begin() + long(std::min(from, s.cps.size())), s.cps.end(), find.cps.begin(),
                        find.cps.end());
  if (it == s.cps.end()) return -1;
  return long(it - s.cps.begin());
}

String mapCase(std::string_view s, bool upper) {
  String out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    size_t start = i;
    char32_t c = decodeAt(s, i);
    if (c < 0x80) {
      // ASCII by hand: the C library's mapping follows the user's locale.
      if (upper && c >= 'a' && c <= 'z') c -= 32;
      if (!upper && c >= 'A' && c <= 'Z') c += 32;
      out += char(c);
    } else if (i - start == 1 && c >= 0x80 && c < 0x100 && static_cast<unsigned char>(s[start]) == c) {
      out += s[start];  // an invalid byte stays as it is
    } else {
      QString q = QString::fromUcs4(&c, 1);
      QString m = upper ? q.toUpper() : q.toLower();
      out += m.toStdString();
    }
  }
  return out;
}

}  // namespace

char32_t decodeUTF8(std::string_view s, size_t& i) {
  return decodeAt(s, i);
}

char32_t foldCase(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  return QChar::toCaseFolded(c);
}

String foldCase(std::string_view s) {
  String out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    size_t start = i;
    char32_t c = decodeAt(s, i);
    if (i - start == 1 && static_cast<unsigned char>(s[start]) >= 0x80) {
      out += s[start];
    } else {
      appendUTF8(out, foldCase(c));
    }
  }
  return out;
}

std::vector<char32_t> codePoints(std::string_view s) {
  std::vector<char32_t> out;
  size_t i = 0;
  while (i < s.size()) out.push_back(decodeAt(s, i));
  return out;
}

String fromCodePoints(const std::vector<char32_t>& cps) {
  String out;
  for (char32_t c : cps) appendUTF8(out, c);
  return out;
}

std::vector<String> characters(std::string_view s) {
  std::vector<String> out;
  size_t i = 0;
  while (i < s.size()) {
    size_t start = i;
    decodeAt(s, i);
    out.emplace_back(s.substr(start, i - start));
  }
  return out;
}

Integer Len(std::string_view s) {
  Integer n = 0;
  size_t i = 0;
  while (i < s.size()) {
    if (i + 8 <= s.size() && asciiBlock(s, i)) {
      i += 8, n += 8;
      continue;
    }
    decodeAt(s, i);
    ++n;
  }
  return n;
}

String Mid(std::string_view s, Integer start) {
  if (start < 1) start = 1;
  size_t b = byteOfChar(s, start - 1);
  return String(s.substr(b));
}

String Mid(std::string_view s, Integer start, Integer length) {
  if (start < 1) start = 1;
  if (length <= 0) return String();
  size_t b = byteOfChar(s, start - 1);
  std::string_view rest = s.substr(b);
  size_t e = byteOfChar(rest, length);
  return String(rest.substr(0, e));
}

String Left(std::string_view s, Integer count) {
  if (count <= 0) return String();
  return String(s.substr(0, byteOfChar(s, count)));
}

String Right(std::string_view s, Integer count) {
  if (count <= 0) return String();
  Integer n = Len(s);
  if (count >= n) return String(s);
  return String(s.substr(byteOfChar(s, n - count)));
}

Integer Asc(std::string_view s) {
  if (s.empty()) return 0;
  size_t i = 0;
  return Integer(decodeAt(s, i));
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
  if (start < 1) start = 1;
  Folded fs = foldWithOffsets(s), ff = foldWithOffsets(find);
  long k = findFolded(fs, ff, size_t(start - 1));
  return k < 0 ? 0 : Integer(k + 1);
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
  Folded fs = foldWithOffsets(s), ff = foldWithOffsets(find);
  String out;
  size_t from = 0;    // character index
  size_t copied = 0;  // byte offset
  while (true) {
    long k = findFolded(fs, ff, from);
    if (k < 0) break;
    size_t b = fs.bytes[size_t(k)];
    size_t e = fs.bytes[size_t(k) + ff.cps.size()];
    out.append(s.substr(copied, b - copied));
    out.append(with);
    copied = e;
    from = size_t(k) + ff.cps.size();
    if (!all) break;
  }
  out.append(s.substr(copied));
  return out;
}

// Byte ranges of the fields of s split at sep (case-blind).
std::vector<std::pair<size_t, size_t>> fieldRanges(std::string_view s, std::string_view sep) {
  std::vector<std::pair<size_t, size_t>> out;
  Folded fs = foldWithOffsets(s), ff = foldWithOffsets(sep);
  size_t from = 0, startByte = 0;
  while (true) {
    long k = findFolded(fs, ff, from);
    if (k < 0) break;
    size_t b = fs.bytes[size_t(k)];
    out.emplace_back(startByte, b);
    startByte = fs.bytes[size_t(k) + ff.cps.size()];
    from = size_t(k) + ff.cps.size();
  }
  out.emplace_back(startByte, s.size());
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
  return Integer(fieldRanges(s, sep).size());
}

String NthField(std::string_view s, std::string_view sep, Integer n) {
  if (n < 1 || s.empty()) return String();
  if (sep.empty()) return n == 1 ? String(s) : String();
  auto r = fieldRanges(s, sep);
  if (size_t(n) > r.size()) return String();
  auto [b, e] = r[size_t(n - 1)];
  return String(s.substr(b, e - b));
}

std::vector<String> Split(std::string_view s, std::string_view sep) {
  std::vector<String> out;
  if (s.empty()) return out;
  if (sep.empty()) return characters(s);
  for (auto [b, e] : fieldRanges(s, sep)) out.emplace_back(s.substr(b, e - b));
  return out;
}

String Join(const std::vector<String>& pieces, std::string_view sep) {
  String out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i) out.append(sep);
    out.append(pieces[i]);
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
  bool startOfWord = true;
  for (const String& ch : characters(s)) {
    size_t i = 0;
    char32_t c = decodeMarked(ch, i);
    if (isBlank(c)) {
      out += ch;
      startOfWord = true;
      continue;
    }
    out += startOfWord ? Uppercase(ch) : Lowercase(ch);
    startOfWord = false;
  }
  return out;
}

String LTrim(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    size_t j = i;
    if (!isBlank(decodeMarked(s, j))) break;
    i = j;
  }
  return String(s.substr(i));
}

String RTrim(std::string_view s) {
  auto off = offsets(s);
  size_t end = s.size();
  for (size_t k = off.size() - 1; k > 0; --k) {
    size_t b = off[k - 1];
    size_t j = b;
    if (!isBlank(decodeMarked(s, j))) break;
    end = b;
  }
  return String(s.substr(0, end));
}

String Trim(std::string_view s) {
  return RTrim(LTrim(s));
}

bool sameText(std::string_view a, std::string_view b) {
  if (a.size() == b.size() && a == b) return true;
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (foldAt(a, i) != foldAt(b, j)) return false;
  }
  return i == a.size() && j == b.size();
}

int compareText(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    char32_t ca = foldAt(a, i), cb = foldAt(b, j);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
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
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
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
  std::string_view s = t;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  // A decimal number only: no exponent ("1e5" is no date part nor a numeric title).
  return digits > 0 && i == s.size();
}

String Format(double v, std::string_view pattern) {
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
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", maxFrac, a);
  String digits = buf;
  String ip = digits, fp;
  size_t d = digits.find('.');
  if (d != String::npos) ip = digits.substr(0, d), fp = digits.substr(d + 1);
  while (int(fp.size()) > minFrac && !fp.empty() && fp.back() == '0') fp.pop_back();
  if (ip == "0" && minInt == 0) ip.clear();
  while (int(ip.size()) < minInt) ip.insert(ip.begin(), '0');
  if (ip.find_first_not_of('0') == String::npos && fp.find_first_not_of('0') == String::npos)
    negative = false;

  QLocale loc = QLocale::system();
  String decimalSep = QString(loc.decimalPoint()).toStdString();
  String groupSep = QString(loc.groupSeparator()).toStdString();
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

Integer Round(double v) {
  return toInteger(std::round(v));
}
