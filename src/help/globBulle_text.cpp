// The help text format: pages of raw lines read from a whole help text into the catalog, one page read
// from the editor's text, and pages written back as text.

#include <type_traits>

#include "foundation/trace.h"
#include "help/globBulle.h"
#include "platform/Clock.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

namespace globBulle {

namespace {
// A lone quote or slash is not a comment, nor is a quote with no space after it. readPage must ask
// this before it looks at the kind field: a line starting with two slashes has an empty kind and
// would end the page.
bool isComment(std::string_view line) {
  if (line.size() < 2) return false;
  return (line[0] == '-' && line[1] == '-') || (line[0] == '/' && line[1] == '/') ||
         (line[0] == '\'' && line[1] == ' ');
}

// The text before the first slash, or the whole line when there is none; empty for a blank line or
// one that starts with a slash. The result points into the line, so it must not be used once
// keep() has moved that line out.
std::string_view kindField(std::string_view line) {
  return line.substr(0, line.find('/'));
}

// Reads one page from lines[index] on; with take, the kept lines are moved out of `lines`.
template <class Lines>
Ref<hyperPresenter> readPage(Lines& lines, Integer& index, bool take) {
  const Integer last = Integer(lines.size()) - 1;
  // For a const vector the moving branch is not compiled, so the caller's lines are copied. A
  // moved line must not be read again, which is why decode3T runs before keep() takes the header.
  auto keep = [&](Integer i) -> String {
    if constexpr (!std::is_const_v<Lines>) {
      if (take) return std::move(lines[size_t(i)]);
    }
    return lines[size_t(i)];
  };
  while (index <= last) {
    const String& line = lines[size_t(index)];
    if (!line.empty() && !isComment(line)) break;
    ++index;
  }
  if (index > last) return nullptr;
  // A header on the last line leaves no style line: no page, and nothing is read past the end.
  if (index == last) {
    ++index;
    trace::put("OUPS: we tried to parse a HYPER but it was all blanck lines");
    return nullptr;
  }
  auto page = make<hyperPresenter>();
  String code, group, indexCode;
  const Integer header = index;
  decode3T(lines, index, code, group, indexCode);
  page->pageCode = std::move(code);
  page->subGroup = toInteger(Val(group));
  page->indexCode = std::move(indexCode);
  page->cache.push_back(keep(header));
  page->cache.push_back(keep(index));
  ++index;
  bool content = false;
  // A line whose lineKind is empty is dropped without ending the page, while an empty kind field
  // ends it. The ending line is consumed, so the next call starts after it.
  while (index <= last) {
    const Integer at = index++;
    const String& line = lines[size_t(at)];
    if (isComment(line)) continue;
    const std::string_view kind = kindField(line);
    if (kind.empty()) break;
    if (!lineKind(kind).empty()) {
      page->cache.push_back(keep(at));
      content = true;
    }
    Wait::backgroundYield();
  }
  if (!content) {
    trace::put("OUPS: we tried to parse a HYPER but it was all blanck lines");
    return nullptr;
  }
  return page;
}
}  // namespace

// CR, LF and CR LF each count as one break: "a\r\nb" gives two lines, and "a\r" gives "a" and a
// last empty line.
std::vector<String> splitLines(const String& text) {
  std::vector<String> lines;
  if (text.empty()) return lines;
  const char* p = text.data();
  const char* const end = p + text.size();
  lines.reserve(text.size() / 32 + 1);
  const char* from = p;
  for (; p != end; ++p) {
    if (*p != '\r' && *p != '\n') continue;
    lines.emplace_back(from, p);
    if (*p == '\r' && p + 1 != end && p[1] == '\n') ++p;
    from = p + 1;
  }
  lines.emplace_back(from, end);
  return lines;
}

void decodeFromBigTxt(const String& text) {
  if (!bullePages) return;
  const double start = Microseconds();
  std::vector<String> lines = splitLines(text);
  const Integer last = Integer(lines.size()) - 1;
  if (last < 2) {
    trace::put("No data to parse... totLines=" + Str(last));
    return;
  }
  Integer index = 0;
  Integer count = 0;
  // Each call moves index on even when it gives no page, so the loop ends. A single line left over
  // cannot hold both a header and a style line and is not tried.
  do {
    if (Ref<hyperPresenter> page = readPage(lines, index, true)) {
      ++count;
      bullePages->pageSet(page->pageCode, page);
    }
    Wait::backgroundYield();
  } while (index < last);
  if (!trace::PUTTRACEOFF) {
    trace::put("Time to parse : " + Str((Microseconds() - start) / 1e6) + " sec.");
    trace::put("qty of hyperPresenter parsed = " + Str(count));
  }
}

Ref<hyperPresenter> cachePrepareFromLines(const std::vector<String>& lines, Integer& index) {
  return readPage(lines, index, false);
}

Ref<hyperPresenter> decodeFromTxt(const String& text) {
  std::vector<String> lines = splitLines(text);
  Integer index = 0;
  return readPage(lines, index, true);
}

// Lines as read win over the styled text; a page without them, such as one from editHyperNew, is
// encoded from its text.
String encodeToTxt(const Ref<hyperPresenter>& page) {
  if (!page) return String();
  if (page->cache.empty()) return encodeToTxtFromTextPresenter(page);
  trace::put("...encodeTxt: returning cache instead!");
  return Join(page->cache, helpLineEnd);
}

String encodeToBigTxt() {
  String out;
  if (!bullePages) return out;
  const Integer n = bullePages->count();
  for (Integer i = 0; i < n; ++i) {
    out += encodeToTxt(bullePages->pageAt(i));
    // The second line end guarantees a blank line between pages, where readPage stops.
    out += helpLineEnd;
    out += helpLineEnd;
    Wait::backgroundYield();
  }
  trace::put("Exported to BIG txt: " + Str(n) + " hyperPresenters!!");
  return out;
}

}  // namespace globBulle
