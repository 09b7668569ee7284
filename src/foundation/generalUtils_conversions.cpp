// Value conversions and text scanning.

#include <cstdint>

#include "foundation/generalUtils.h"
#include "platform/Encodings.h"
#include "platform/Strings.h"

namespace generalUtils {

bool asBool(const Variant& value) {
  if (value.isNil()) return false;
  if (value.integerValue() == 0) return false;
  if (value.stringValue().empty()) return false;
  if (!value.booleanValue()) return false;
  return true;
}

Integer asInt(bool value) {
  return value ? 1 : 0;
}

String asUTF8(const String& text) {
  if (Encodings::isValidUTF8(text)) return text;
  return Encodings::repairUTF8(text);
}

String convertEncodingAuto(const String& text) {
  return asUTF8(text);
}

Integer codeFour2int(const String& code) {
  // Unsigned arithmetic wraps where the 32-bit Integer would overflow.
  uint32_t packed = 0;
  for (Integer i = 1; i <= 4; ++i) packed = packed * 256u + uint32_t(Asc(Mid(code, i, 1)));
  return Integer(packed);
}

String fill0(const String& text, Integer width) {
  Integer missing = width - Len(text);
  if (missing <= 0) return text;
  return String(size_t(missing), '0') + text;
}

String fill0(Integer value, Integer width) {
  return fill0(Str(value), width);
}

String float2string(double value, Integer minDigits, Integer decimals) {
  // minDigits digits before the separator at least (so 0.5 reads "0.5", not ".5"), and the separator of
  // the edition, whatever the system's settings: the French edition writes "0,5".
  String pattern =
      "-" + Left("000000", minDigits - 1) + (minDigits >= 1 ? "0." : "#.") + Left("######", decimals);
  String result = Format(value, pattern, theApplicationLanguage == 1 ? "," : ".");
  if (!result.empty() && (result.back() == '.' || result.back() == ',')) result.pop_back();
  // Zero (or a value that rounds to it) has no digit in the pattern; a scale label must still read "0".
  if (result.empty() || result == "-") result = "0";
  if (Len(result) - decimals < 12) return result;
  return CStr(value);
}

double maxInt() {
  if (privMaxInt == 0) privMaxInt = 4294967296.0;
  return privMaxInt;
}

String intoShortCode(const String& phrase) {
  String code;
  for (const String& word : Split(phrase, " ")) code += Titlecase(Left(word, 4));
  return code;
}

namespace {
bool isWordDelimiter(char32_t c) {
  switch (c) {
    case U'.':
    case U',':
    case U';':
    case U'@':
    case U'(':
    case U')':
    case U'+':
    case U'=':
    case U'"':
    case U'/':
    case U'\\':
    case U'{':
    case U'}':
    case U'[':
    case U']':
    case U'\u00BB':
    case U'\u00AB':
    case U'!':
    case U'?':
    case U':':
      return true;
    default:
      return false;
  }
}

// The character at a 1-based position, 0 where there is none.
char32_t charAt(const std::vector<char32_t>& cps, Integer p) {
  if (p < 1 || p > Integer(cps.size())) return 0;
  return cps[size_t(p - 1)];
}
}  // namespace

Integer findWordLimit(const String& text, Integer position, Integer direction) {
  std::vector<char32_t> cps = codePoints(text);
  Integer length = Integer(cps.size());
  Integer p = position;
  char32_t cur = charAt(cps, p);
  if (direction < 0) {
    while (p > 0) {
      char32_t prev = charAt(cps, p - 1);
      if (cur == U' ') return p + 1;
      if (isWordDelimiter(prev)) return p;
      --p;
      cur = prev;
    }
    return 1;
  }
  while (p <= length) {
    char32_t next = charAt(cps, p + 1);
    if (cur == U' ') return p - 1;
    if (isWordDelimiter(next)) return p;
    ++p;
    cur = next;
  }
  return length;
}

Integer findWrapChar(const String& text) {
  std::vector<char32_t> cps = codePoints(text);
  for (Integer p = Integer(cps.size()); p >= 1; --p) {
    char32_t cur = charAt(cps, p);
    char32_t prev = charAt(cps, p - 1);
    char32_t next = charAt(cps, p + 1);
    if (cur == U'-') return p;
    // French typography: no break inside « » nor before ! ? :
    if (cur == U' ' && next != U'\u00BB' && next != U'!' && next != U'?' && next != U':' && prev != U'\u00AB')
      return p;
    if (cur == U'+' || cur == U'=' || cur == U'/' || cur == U'\\') return p;
  }
  return 0;
}

void copyIntegerArray(std::vector<Integer>& destination, const std::vector<Integer>& source) {
  destination.assign(source.begin(), source.end());
}

void fastPolygon(std::vector<double>& points, Integer i, double x, double y) {
  // Points count from 1; there is no point 0 to store.
  if (i < 1) return;
  size_t upper = size_t(i) * 2;
  if (points.size() < upper + 1) points.resize(upper + 1, 0.0);
  points[upper - 1] = x;
  points[upper] = y;
}

}  // namespace generalUtils
