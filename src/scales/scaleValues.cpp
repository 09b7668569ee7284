#include "scales/scaleValues.h"

#include <algorithm>
#include <cmath>

#include "foundation/bDate.h"
#include "foundation/generalUtils.h"

namespace scaleValues {

namespace {
constexpr double scaleDaysPerYear = 365.2425;
// Years beyond this are no date a scale can draw apart from its neighbours.
constexpr double scaleFarthestYear = 1e12;

bool scaleIsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whole numbers and the separators between them, as typed.
struct scaleDatePieces {
  bool negative = false;
  std::vector<String> numbers;
};

std::optional<scaleDatePieces> scaleSplitDate(const String& raw) {
  const String text = Trim(raw);
  scaleDatePieces out;
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    out.negative = text[i] == '-';
    ++i;
  }
  String current;
  bool afterSeparator = true;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (scaleIsDigit(c)) {
      current += c;
      afterSeparator = false;
    } else if (c == '/' || c == '-' || c == '.' || c == ' ') {
      // Two separators in a row, or one at the start, leave a part empty.
      if (afterSeparator) return std::nullopt;
      out.numbers.push_back(current);
      current.clear();
      afterSeparator = true;
    } else {
      return std::nullopt;
    }
  }
  if (current.empty()) return std::nullopt;
  out.numbers.push_back(current);
  return out;
}

double scaleWholeOf(const String& digits) {
  double v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}

Integer scaleDayOfYear(const date& d) {
  Integer n = d.day;
  for (Integer m = 1; m < d.month; ++m) n += daysInMonth(d.year, m);
  return n;
}

double scaleDaysInYear(double year) {
  return isLeapYear(year) ? 366 : 365;
}

// The labelled steps of a timeline under a year, smallest first.
const step scaleShortSteps[] = {
    {unit::days, 1, 0},   {unit::days, 5, 1},   {unit::days, 10, 1},
    {unit::months, 1, 0}, {unit::months, 3, 1}, {unit::months, 6, 1},
};

// {1, 2, 5} x 10^k in the given unit, with its minor step.
step scaleDecimalStep(unit in, Integer k, Integer mantissa) {
  const double size = mantissa * std::pow(10.0, k);
  return {in, size, mantissa == 2 ? size / 2 : size / 5};
}
}  // namespace

bool isLeapYear(double year) {
  const double y = std::floor(year);
  auto divisible = [&](double n) { return std::fmod(y, n) == 0; };
  return divisible(4) && (!divisible(100) || divisible(400));
}

Integer daysInMonth(double year, Integer month) {
  static const Integer days[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : days[month];
}

std::optional<date> readDate(const String& text) {
  std::optional<scaleDatePieces> pieces = scaleSplitDate(text);
  // A year and a month alone read as that month's first day.
  if (!pieces || pieces->numbers.size() > 3) return std::nullopt;
  const std::vector<String>& n = pieces->numbers;
  // A year with a month and a day is written on four digits, so that "08/9/1" is no date.
  if (n.size() > 1 && n[0].size() != 4) return std::nullopt;
  if (n[0].size() > 12) return std::nullopt;
  date d;
  d.year = scaleWholeOf(n[0]) * (pieces->negative ? -1 : 1);
  if (std::abs(d.year) > scaleFarthestYear) return std::nullopt;
  if (n.size() == 1) return d;
  if (n[1].size() > 2) return std::nullopt;
  d.month = Integer(scaleWholeOf(n[1]));
  if (d.month < 1 || d.month > 12) return std::nullopt;
  d.day = 1;
  if (n.size() == 3) {
    if (n[2].size() > 2) return std::nullopt;
    d.day = Integer(scaleWholeOf(n[2]));
    if (d.day < 1 || d.day > daysInMonth(d.year, d.month)) return std::nullopt;
  }
  return d;
}

double dateValue(const date& d, bool asEnd) {
  if (d.month == 0) return asEnd ? d.year + 1 : d.year;
  return d.year + (scaleDayOfYear(d) - 1) / scaleDaysInYear(d.year);
}

date valueDate(double value) {
  date d;
  d.year = std::floor(value);
  const double days = scaleDaysInYear(d.year);
  // Rounded to the day; the last day's end stays in the year.
  Integer n = Integer(std::floor((value - d.year) * days + 1e-6)) + 1;
  n = std::clamp<Integer>(n, 1, Integer(days));
  d.month = 1;
  while (d.month < 12 && n > daysInMonth(d.year, d.month)) n -= daysInMonth(d.year, d.month++);
  d.day = n;
  return d;
}

String writeDate(double value, bool yearsOnly) {
  if (!std::isfinite(value)) return String();
  const date d = valueDate(value);
  const double shown = std::abs(d.year);
  const String year = Format(shown, "0");
  if (yearsOnly || shown > 9999) return (d.year < 0 ? "-" : "") + year;
  return (d.year < 0 ? "-" : "") + generalUtils::fill0(year, 4) + "/" + Str(d.month) + "/" + Str(d.day);
}

std::optional<double> readNumber(const String& raw) {
  const String text = Trim(raw);
  size_t i = 0;
  String plain;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) plain += text[i++];
  bool digits = false, mark = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (scaleIsDigit(c)) {
      plain += c;
      digits = true;
    } else if ((c == '.' || c == ',') && !mark) {
      plain += '.';
      mark = true;
    } else {
      break;
    }
  }
  if (!digits) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) plain += text[i++];
    bool exponent = false;
    for (; i < text.size() && scaleIsDigit(text[i]); ++i) {
      plain += text[i];
      exponent = true;
    }
    if (!exponent) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  const double v = Val(plain);
  if (!std::isfinite(v) || std::abs(v) > generalUtils::maxInt()) return std::nullopt;
  return v;
}

String writeNumber(double value) {
  if (!std::isfinite(value)) return String();
  // A tick computed as k times a small step lands a hair off its decimal.
  const double rounded = std::round(value * 10000) / 10000;
  if (rounded == 0) return "0";
  return generalUtils::float2string(rounded, 1, 4);
}

double step::value() const {
  switch (in) {
    case unit::days:
      return size / scaleDaysPerYear;
    case unit::months:
      return size / 12;
    default:
      return size;
  }
}

double step::minorValue() const {
  step m = *this;
  m.size = minor;
  return minor > 0 ? m.value() : 0;
}

step chooseStep(bool timeline, double first, double last, double length,
                const std::function<double(const step&)>& widest) {
  const double range = last - first;
  if (!(range > 0) || !(length > 0) || !std::isfinite(range))
    return timeline ? step{unit::years, 1, 0} : step{};
  auto fits = [&](const step& s) {
    const double apart = s.value() * length / range;
    return apart >= std::max(50.0, (widest ? widest(s) : 0) + 8);
  };
  if (timeline)
    for (const step& s : scaleShortSteps)
      if (fits(s)) return s;
  const unit in = timeline ? unit::years : unit::plain;
  // From the smallest step that could fit: one whose labels would need less than a unit never do.
  const Integer lowest = timeline ? 0 : -4;
  Integer k = std::max<Integer>(lowest, Integer(std::floor(std::log10(range * 50 / length))) - 1);
  for (; k < 400; ++k)
    for (Integer mantissa : {1, 2, 5}) {
      step s = scaleDecimalStep(in, k, mantissa);
      if (fits(s)) return s;
    }
  return scaleDecimalStep(in, 400, 1);
}

std::vector<double> ticks(const step& s, double from, double to, bool minorTicks, size_t most) {
  std::vector<double> out;
  if (!(to >= from) || !std::isfinite(from) || !std::isfinite(to)) return out;
  const double size = minorTicks ? s.minor : s.size;
  if (!(size > 0)) return out;
  if (s.in == unit::years || s.in == unit::plain) {
    const double k0 = std::ceil(from / size - 1e-9), k1 = std::floor(to / size + 1e-9);
    for (double k = k0; k <= k1 && out.size() < most; ++k) out.push_back(k * size);
    return out;
  }
  // Calendar places: walk the months of the range.
  double year = std::floor(from);
  Integer month = valueDate(from).month;
  while (out.size() < most) {
    const double monthStart = dateValue({year, month, 1});
    if (monthStart > to) break;
    if (s.in == unit::months) {
      const Integer every = Integer(size);
      if ((month - 1) % every == 0 && monthStart >= from) out.push_back(monthStart);
    } else {
      const Integer every = Integer(size);
      for (Integer day = 1; day <= daysInMonth(year, month); ++day) {
        // Ten and five days fall on the 1st, 11th and 21st (and the 6th, 16th, 26th); a month's last days
        // before the next 1st stay unmarked.
        const bool on = every == 1 || ((day - 1) % every == 0 && day <= 21 + (every == 5 ? 5 : 0));
        if (!on) continue;
        const double v = dateValue({year, month, day});
        if (v >= from && v <= to) out.push_back(v);
      }
    }
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  return out;
}

double nearestCalendarPlace(unit in, double value) {
  if ((in != unit::months && in != unit::days) || !std::isfinite(value)) return value;
  const date d = valueDate(value);
  double before = 0, after = 0;
  if (in == unit::months) {
    before = dateValue({d.year, d.month, 1});
    after = d.month == 12 ? dateValue({d.year + 1, 1, 1}) : dateValue({d.year, d.month + 1, 1});
  } else {
    before = dateValue(d);
    after = before + 1 / scaleDaysInYear(d.year);
  }
  return value - before <= after - value ? before : after;
}

String tickLabel(const step& s, double value, bool timeline) {
  if (!timeline) return writeNumber(value);
  const date d = valueDate(value);
  switch (s.in) {
    case unit::months:
      return bDate::shortMonthName(d.month);
    case unit::days:
      return Str(d.day);
    default:
      return (d.year < 0 ? "-" : "") + Format(std::abs(d.year), "0");
  }
}

bool packedBefore(const box& x, const box& y) {
  if (x.left != y.left) return x.left < y.left;
  if (x.value != y.value) return x.value < y.value;
  return x.number < y.number;
}

void packRows(std::vector<box>& boxes, double gap, size_t* steps) {
  if (boxes.empty()) return;
  std::vector<size_t> order(boxes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return packedBefore(boxes[a], boxes[b]); });
  // The end of each row's last box, in a tree of minima, so that the lowest free row at or after the
  // preferred one is found in a logarithm of the rows, not by trying each.
  constexpr Integer highestPreferred = 1000;
  const size_t rows = boxes.size() + highestPreferred + 1;
  size_t leaves = 1;
  while (leaves < rows) leaves *= 2;
  std::vector<double> tree(2 * leaves, -INFINITY);
  auto put = [&](size_t row, double end) {
    size_t i = row + leaves;
    tree[i] = end;
    for (i /= 2; i >= 1; i /= 2) tree[i] = std::min(tree[2 * i], tree[2 * i + 1]);
  };
  // The first row at or after `from` whose end is at most `limit`: up from that row's leaf until a
  // subtree to its right holds such a row, then down to the leftmost one; -1 when no row does.
  auto first = [&](size_t from, double limit) -> long {
    size_t i = from + leaves;
    if (steps) ++*steps;
    if (tree[i] <= limit) return long(from);
    for (;;) {
      if (i == 1) return -1;
      if (steps) ++*steps;
      if ((i & 1) == 0 && tree[i + 1] <= limit) {
        ++i;
        break;
      }
      i /= 2;
    }
    while (i < leaves) {
      if (steps) ++*steps;
      i *= 2;
      if (!(tree[i] <= limit)) ++i;
    }
    return long(i - leaves);
  };
  for (size_t index : order) {
    box& b = boxes[index];
    const size_t preferred = size_t(std::clamp<Integer>(b.preferred, 0, highestPreferred));
    const long row = first(preferred, b.left - gap);
    b.row = Integer(row >= 0 ? row : long(preferred));
    put(size_t(b.row), b.left + b.width);
    if (steps) *steps += 1;
  }
}

}  // namespace scaleValues
