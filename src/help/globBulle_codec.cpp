// The help page line codec: lines of help text to a page's styled text and back, and the field splitters
// that the page reader shares.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "foundation/trace.h"
#include "help/globBulle.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

namespace globBulle {

namespace {
// Cuts a line at its first `count` slashes: fields 1 .. count + 1 (missing ones empty); what follows a
// further slash is dropped.
template <size_t N>
void splitFields(std::string_view line, std::string_view (&fields)[N]) {
  // from is the start of the next field. Setting it to size + 1 marks the line as used up, while
  // from equal to size is still a real, empty field after a final slash. Without the test, substr
  // would throw once from is past the end. With five fields, "T/0/3/and/or" gives "T", "0", "3",
  // "and", "or".
  size_t from = 0;
  for (size_t i = 0; i < N; ++i) {
    if (from > line.size()) {
      fields[i] = std::string_view();
      continue;
    }
    size_t slash = line.find('/', from);
    fields[i] = line.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from);
    from = slash == std::string_view::npos ? line.size() + 1 : slash + 1;
  }
}

// A number field: its leading number, clamped to 0 .. most, its integer part.
Integer clampedNumber(std::string_view field, Integer most) {
  // The negated test also sends NaN to 0. The upper limit is compared as a double before the
  // conversion, so a huge number never reaches toInteger. With most 10, "12" gives 10 and "-3"
  // gives 0; an empty style table makes most -1, and the result is then 0.
  double v = Val(field);
  if (!(v > 0)) return 0;
  if (v >= double(most)) return std::max<Integer>(most, 0);
  return toInteger(v);
}

// An index outside the lines gives an empty view, which is how the splitters come to report every
// field as missing. The sign is tested before the cast to size_t.
std::string_view lineAt(const std::vector<String>& lines, Integer index) {
  return index >= 0 && size_t(index) < lines.size() ? std::string_view(lines[size_t(index)])
                                                    : std::string_view();
}

template <class T>
Ref<T> entry(const std::vector<Ref<T>>& table, Integer i) {
  // A clamped number can still miss when the table is empty: 0 then gives a null style.
  return i >= 0 && size_t(i) < table.size() ? table[size_t(i)] : Ref<T>();
}

// The name counts as a setting, since two rows of the paragraph table are equal in everything
// else.
bool sameParagSettings(const paragStyle& a, const paragStyle& b) {
  return a.name == b.name && a.dxFirst == b.dxFirst && a.dxLeft == b.dxLeft && a.dxRight == b.dxRight &&
         a.dyBefore == b.dyBefore && a.dyAfter == b.dyAfter && a.dyLine == b.dyLine && a.align == b.align &&
         a.pageFeed == b.pageFeed && a.tabsX == b.tabsX && a.tabsI == b.tabsI;
}

// A field that would not read back as written: a "/" cuts it, a line end splits the line.
void checkField(const Ref<hyperPresenter>& page, const String& field) {
  // Reports only; the encoder writes the field unchanged.
  if (field.find_first_of("/\r\n") == String::npos) return;
  trace::put("help page [" + page->pageCode +
             "]: a field holds a \"/\" or a line end and will read back cut: " + field);
}
}  // namespace

String lineKind(std::string_view field) {
  if (field.size() == 1) {
    // Clearing bit 0x20 turns an ASCII lower-case letter into its capital, so "q" and "Q" are the
    // same kind. A lone "H" is no kind, as it lacks its digit.
    char c = char(field[0] & ~0x20);
    if (c == 'Q') return "Q";
    if (c == 'P') return "P";
    if (c == 'T') return "T";
    return String();
  }
  // Just the first two characters count: "h2" and "H2x" both give "H2", while "H4" gives an empty
  // kind.
  if (field.size() >= 2 && (field[0] == 'H' || field[0] == 'h') && field[1] >= '0' && field[1] <= '3')
    return String("H") + field[1];
  return String();
}

void decodeCABTT(Integer maxA, Integer maxB, const std::vector<String>& lines, Integer& index, String& c,
                 Integer& a, Integer& b, String& t1, String& t2) {
  // The views point into the line, so the fields are copied to String before they are handed out.
  // "H1/0/2/C2-01/text" gives c "H1", a 0, b 2, t1 "C2-01" and t2 "text".
  std::string_view f[5];
  splitFields(lineAt(lines, index), f);
  ++index;
  c = String(f[0]);
  a = clampedNumber(f[1], maxA);
  b = clampedNumber(f[2], maxB);
  t1 = String(f[3]);
  t2 = String(f[4]);
}

void decodeABT(Integer maxA, Integer maxB, const std::vector<String>& lines, Integer& index, Integer& a,
               Integer& b, String& t) {
  // For a default style line such as "1/4", a is 1, b is 4 and t is empty.
  std::string_view f[3];
  splitFields(lineAt(lines, index), f);
  ++index;
  a = clampedNumber(f[0], maxA);
  b = clampedNumber(f[1], maxB);
  t = String(f[2]);
}

void decode3T(const std::vector<String>& lines, Integer& index, String& t1, String& t2, String& t3) {
  // No field is treated as a number here, so the middle field of a line like "I0-1/0/I00" comes
  // back as the text "0".
  std::string_view f[3];
  splitFields(lineAt(lines, index), f);
  ++index;
  t1 = String(f[0]);
  t2 = String(f[1]);
  t3 = String(f[2]);
}

void cacheDecodeFromLines(const Ref<hyperPresenter>& page) {
  // A page with no lines (a stored page of another version) has nothing to decode.
  if (!page || page->cache.empty()) return;
  static const std::vector<Ref<paragStyle>> noParagStyles;
  static const std::vector<Ref<textStyle>> noTextStyles;
  const std::vector<Ref<paragStyle>>& ps = bullePages ? bullePages->ps : noParagStyles;
  const std::vector<Ref<textStyle>>& ts = bullePages ? bullePages->ts : noTextStyles;
  // The highest valid index, used as the clamp limit; -1 when a table is empty.
  const Integer maxA = Integer(ps.size()) - 1;
  const Integer maxB = Integer(ts.size()) - 1;
  const std::vector<String>& lines = page->cache;

  Integer index = 1;
  Integer a = 0, b = 0;
  String c, t1, t2;
  decodeABT(maxA, maxB, lines, index, a, b, t1);
  page->defaultStyle(entry(ps, a), entry(ts, b));
  page->setWrap(true);

  // Paragraph that receives the runs. P lines alone move it, so a T or H line after a Q line goes
  // to the paragraph of the last P line.
  Integer current = 0;
  bool decoded = false;
  const Integer last = Integer(lines.size()) - 1;
  while (index <= last) {
    decodeCABTT(maxA, maxB, lines, index, c, a, b, t1, t2);
    // A blank line, or one that starts with "/", ends the page; later lines are not looked at. A
    // line of unknown kind is merely skipped.
    if (c.empty()) break;
    const String kind = lineKind(c);
    const Integer paragraphs = Integer(page->txtPres->chops.size());
    if (kind == "Q") {
      page->addQuick(t1, entry(ps, a), entry(ts, b));
      decoded = true;
    } else if (kind == "P") {
      current = page->addPrep(entry(ps, a));
      decoded = true;
    } else if (kind == "T" || (kind.size() == 2 && kind[0] == 'H')) {
      // A run before any paragraph of its page has nowhere to go.
      if (current >= paragraphs) {
        trace::put("help page [" + page->pageCode + "]: a " + kind + " line before any paragraph is dropped");
      } else if (kind == "T") {
        page->addQuickStr(current, t1, entry(ts, b));
        decoded = true;
      } else {
        // The digit of the kind becomes the link's mode; t1 is its destination and t2 its visible
        // text, in the order the encoder writes them.
        page->addQuickTxt(current, make<hyperString>(Integer(kind[1] - '0'), t1, t2, entry(ts, b)));
        decoded = true;
      }
    }
    Wait::backgroundYield();
  }
  if (!decoded) trace::put("OUPS: we tried to parse a HYPER but CACHE was all blanck lines");
  // Width and wrapping are worked out once, after all paragraphs are in. The width is 0 until
  // initBulleLibrary has run.
  page->setWidth(bulleWidthAvailable);
  page->recalcWrapOrWidth();
}

Integer encodeFindStyle(const std::vector<Ref<paragStyle>>& p, const std::vector<Ref<textStyle>>& t,
                        const Ref<paragStyle>& ps, const Ref<textStyle>& ts, Integer fallback) {
  // Styles are found by their settings: paragraphs and default styles hold copies of the table's.
  if (ps) {
    // The lowest matching number wins and null table slots are passed over. When a paragraph style
    // is given, the text style is ignored.
    for (size_t i = 0; i < p.size(); ++i)
      if (p[i] && sameParagSettings(*p[i], *ps)) return Integer(i);
    return fallback;
  }
  if (ts) {
    for (size_t i = 0; i < t.size(); ++i)
      if (t[i] && t[i]->isSameAs(ts)) return Integer(i);
  }
  return fallback;
}

String encodeToTxtFromTextPresenter(const Ref<hyperPresenter>& page) {
  if (!page) return String();
  static const std::vector<Ref<paragStyle>> noParagStyles;
  static const std::vector<Ref<textStyle>> noTextStyles;
  const std::vector<Ref<paragStyle>>& ps = bullePages ? bullePages->ps : noParagStyles;
  const std::vector<Ref<textStyle>>& ts = bullePages ? bullePages->ts : noTextStyles;
  const Ref<textPresenter>& text = page->txtPres;

  // -999 marks a default that matches no table row. It is written as it stands, and reading clamps
  // it to 0, the first style.
  const Integer defaultP =
      text ? encodeFindStyle(ps, ts, text->defaultParagStyle, nullptr, -999) : Integer(-999);
  const Integer defaultT =
      text ? encodeFindStyle(ps, ts, nullptr, text->defaultTextStyle, -999) : Integer(-999);
  checkField(page, page->pageCode);
  checkField(page, page->indexCode);
  String out = page->pageCode + "/" + Str(page->subGroup) + "/" + page->indexCode + helpLineEnd;
  out += Str(defaultP) + "/" + Str(defaultT) + helpLineEnd;
  if (!text) return out;
  for (const Ref<paragObj>& para : text->chops) {
    if (!para) continue;
    const Integer pi = encodeFindStyle(ps, ts, para->pStyle, nullptr, defaultP);
    const auto& runs = para->tString;
    // The short Q form carries one text and no destination, so it serves only a paragraph with a
    // single plain run. A lone link, several runs or no run at all take the P form.
    if (runs.size() == 1 && runs[0] && !cast<hyperString>(runs[0])) {
      checkField(page, runs[0]->tData());
      out += "Q/" + Str(pi) + "/" + Str(encodeFindStyle(ps, ts, nullptr, runs[0]->tStyle, defaultT)) + "/" +
             runs[0]->tData() + helpLineEnd;
      Wait::backgroundYield();
      continue;
    }
    out += "P/" + Str(pi) + helpLineEnd;
    for (const Ref<textString>& run : runs) {
      if (!run) continue;
      const Integer ti = encodeFindStyle(ps, ts, nullptr, run->tStyle, defaultT);
      checkField(page, run->tData());
      if (auto link = cast<hyperString>(run)) {
        checkField(page, link->dest);
        // The 0 fills the paragraph style field, which the decoder ignores for runs, so that the
        // text style stays third. Modes 0 to 3 are the ones lineKind recognises on reading.
        out += "H" + Str(link->mode) + "/0/" + Str(ti) + "/" + link->dest + "/" + link->tData() + helpLineEnd;
      } else {
        out += "T/0/" + Str(ti) + "/" + run->tData() + helpLineEnd;
      }
      Wait::backgroundYield();
    }
    Wait::backgroundYield();
  }
  return out;
}

}  // namespace globBulle
