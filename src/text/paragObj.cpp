/*
 * Keeps a paragraph as a list of styled runs and edits it by character position. Copying, clearing
 * and restyling a range use the same walk: a 1-based position p is made relative to each run in
 * turn, while a 64-bit remaining counts the characters still to treat. Clearing and restyling
 * collect the resulting runs in a new list, swap it in and let simplify rejoin neighbours that
 * became alike. Edits move dirtyAt to the first character they touch, or to 1 when they concern
 * the whole paragraph.
 */
#include "text/paragObj.h"

#include <algorithm>

#include "foundation/trace.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "text/textUtils_parag.h"

namespace {
// Sums of run lengths are kept in 64 bits because they can pass the Integer range; this brings
// them back, a negative value becoming 0 and a too large one INT32_MAX.
Integer clampCount(int64_t n) {
  return Integer(std::clamp<int64_t>(n, 0, INT32_MAX));
}
}  // namespace

paragObj::paragObj(const String& text, const Ref<paragStyle>& ps, const Ref<textStyle>& ts) {
  Ref<textString> run = make<textString>();
  run->setTData(text);
  run->pasteStyle(ts);
  tString.push_back(run);
  if (ps) pStyle = make<paragStyle>(ps);
}

Integer paragObj::length() const {
  if (tString.empty()) return 0;
  // The count starts at 1 for the break, so runs of 3 and 4 characters give 8.
  int64_t n = 1;
  for (const Ref<textString>& r : tString) n += r->length();
  return clampCount(n);
}

Integer paragObj::findChop(Integer& at) {
  if (tString.empty()) {
    trace::put("no strings at all!! (array empty) so I return AT:" + Str(at));
    return -1;
  }
  for (size_t i = 0; i < tString.size(); ++i) {
    Integer n = tString[i]->length();
    // With runs of 3 and 4 characters, offset 3 stays at the end of run 0 and offset 5 becomes
    // offset 2 of run 1. The last run takes whatever is left, so offset 9 comes out as 6 there,
    // past its end.
    if (at <= n || i + 1 == tString.size()) return Integer(i);
    at -= n;
  }
  return -1;
}

void paragObj::insert(Integer at, const String& s) {
  dirtyAt = std::max<Integer>(1, at);
  Integer offset = at;
  Integer i = findChop(offset);
  if (i < 0) {
    Ref<textString> run = make<textString>();
    run->setTData(s);
    textChanged();
    tString.push_back(run);
    return;
  }
  tString[size_t(i)]->insert(offset, s);
}

Ref<textString> paragObj::emptyRunAt(Integer p) const {
  if (tString.empty()) return make<textString>();
  // Stays the holder when p lies past every character, so the break takes the last run's style.
  Ref<textString> holder = tString.back();
  for (const Ref<textString>& r : tString) {
    Integer n = r->length();
    if (p <= n) {
      holder = r;
      break;
    }
    p -= n;
  }
  Ref<textString> run = make<textString>();
  run->tStyle = holder->tStyle;
  return run;
}

Ref<paragObj> paragObj::copy(Integer at, Integer count) {
  if (at < 1) trace::put("                ########  at < 1 dans paragObj.COPY()  :: " + Str(at));
  Integer p = std::max<Integer>(1, at);
  Integer len = length();
  if (len < p) return nullptr;
  Ref<paragObj> result = make<paragObj>();
  // For 5 characters the length is 6: position 6 is the break and gives an empty run, position 7
  // has already returned nil.
  if (p == len) {
    result->tString.push_back(emptyRunAt(p));
  } else if (count <= 0) {
    // A collapsed selection: the style at the caret, as typed text takes it.
    result->tString.push_back(emptyRunAt(p));
  } else {
    int64_t remaining = count;
    for (const Ref<textString>& r : tString) {
      Integer n = r->length();
      if (p <= n) {
        Ref<textString> slice = r->copyBlindly(p, clampCount(remaining));
        remaining -= slice->length();
        result->tString.push_back(slice);
      }
      // Counts p down until its run is found; after that run it stays at 1, so later runs are
      // taken from their first character.
      p = std::max<Integer>(1, p - n);
      if (remaining < 1) break;
    }
    if (result->tString.empty()) result->tString.push_back(emptyRunAt(INT32_MAX));
  }
  if (pStyle) result->pStyle = make<paragStyle>(pStyle);
  return result;
}

Ref<paragObj> paragObj::clear(Integer at, Integer count, bool nilIfEmpty) {
  if (at < 1) trace::put("                ######## at < 1 dans paragObj.CLEAR()");
  Integer p = std::max<Integer>(1, at);
  dirtyAt = p;
  // The length includes the break, so a paragraph of 5 characters goes as a whole only for a count
  // of 6 or more; a count of 5 goes on to empty its runs.
  if (nilIfEmpty && p == 1 && length() <= count) return nullptr;
  std::vector<Ref<textString>> kept;
  kept.reserve(tString.size());
  int64_t remaining = count;
  for (const Ref<textString>& r : tString) {
    Integer n = r->length();
    if (n >= p && remaining >= 1) {
      Ref<textString> left = r->clear(p, clampCount(remaining));
      // n was read before the call, so the difference is what this run lost; a nil result means
      // that the whole run went.
      remaining -= left ? n - left->length() : n;
      if (left) kept.push_back(r);
    } else {
      kept.push_back(r);
    }
    p = std::max<Integer>(1, p - n);
  }
  if (kept.empty()) {
    if (nilIfEmpty) return nullptr;
    // Without a run the length would fall to 0 and the break would be lost. The new run does not
    // take over the style of the removed ones.
    kept.push_back(make<textString>());
  }
  textChanged();
  tString = std::move(kept);
  simplify();
  return selfRef(this);
}

Ref<paragObj> paragObj::clearNil(Integer at, Integer count) {
  return clear(at, count, true);
}

void paragObj::merge(const Ref<paragObj>& other) {
  if (!other) return;
  dirtyAt = 1;
  textChanged();
  // A copy of the list, so that merging a paragraph into itself cannot walk a growing list.
  std::vector<Ref<textString>> incoming = other->tString;
  Ref<textString> last = tString.empty() ? Ref<textString>() : tString.back();
  for (const Ref<textString>& r : incoming) {
    // A run that the last one absorbs is not added. Otherwise the list takes other's run object
    // itself, not a clone, and that run becomes the one offered the next.
    if (last && last->merge(r, false)) continue;
    tString.push_back(r);
    last = r;
  }
}

void paragObj::simplify() {
  textChanged();
  size_t i = 0;
  while (i + 1 < tString.size()) {
    // After a join i stays where it is, so the grown run is also tried against its next neighbour.
    if (tString[i]->merge(tString[i + 1], true))
      tString.erase(tString.begin() + long(i) + 1);
    else
      ++i;
  }
}

Ref<paragObj> paragObj::duplicate() {
  Ref<paragObj> result = make<paragObj>();
  result->tString.reserve(tString.size());
  for (const Ref<textString>& r : tString) result->tString.push_back(r->clone());
  if (pStyle) result->pStyle = make<paragStyle>(pStyle);
  return result;
}

String paragObj::xtractData() const {
  String s;
  for (const Ref<textString>& r : tString) s += r->tData();
  return s;
}

String paragObj::xtractHtml(const String& prefix) const {
  String s;
  for (const Ref<textString>& r : tString) {
    s += r->toHtml(prefix);
    Wait::backgroundYield();
  }
  return s;
}

void paragObj::dump(const String& prefix) {
  // The backslash keeps the closing characters of the fallback text from forming a trigraph.
  trace::put(prefix + "PARAG   length=(" + Str(length()) + ")  .. " +
             (pStyle ? pStyle->toStr() : String("<?? no style ?\?>")));
  if (tString.empty()) {
    trace::put(prefix + "0 (array of textString vide) ");
    return;
  }
  for (size_t i = 0; i < tString.size(); ++i) tString[i]->dump(prefix + Str(Integer(i + 1)) + " ");
}

// ---- styling

void paragObj::styleApply(Integer at, Integer count, const Ref<paragStyle>& ps, const Ref<textStyle>& ts) {
  // A nil ps leaves the paragraph style alone here, while the whole-paragraph form replaces it
  // with defaults. The mark is set at once because the text part may be skipped, or return early
  // for a count of 0.
  if (ps) {
    pStyle = ps;
    dirtyAt = std::max<Integer>(1, at);
  }
  if (ts) textStyleApply(at, count, ts);
}

void paragObj::styleApply(const Ref<paragStyle>& ps, const Ref<textStyle>& ts) {
  styleApply(ps);
  if (ts)
    for (const Ref<textString>& r : tString) r->pasteStyle(ts);
}

void paragObj::styleApply(const Ref<paragStyle>& ps) {
  if (!ps) trace::put("HUH paragOBJ is forced to a NIL pStyle...");
  pStyle = make<paragStyle>(ps);
  dirtyAt = 1;
}

// Cuts the runs at both ends of the range and hands only the inner pieces to restyle. Those pieces
// are copies, so the run objects of the old list are not restyled. A count of 0 or less changes
// nothing, not even dirtyAt.
template <class Restyle>
void paragObj::restyleRange(Integer at, Integer count, Restyle restyle) {
  if (count <= 0) return;
  Integer p = std::max<Integer>(1, at);
  dirtyAt = p;
  std::vector<Ref<textString>> runs;
  // The range has two ends and each can split one run, so at most two runs are added.
  runs.reserve(tString.size() + 2);
  int64_t remaining = count;
  for (const Ref<textString>& r : tString) {
    Integer n = r->length();
    if (n >= p && remaining >= 1) {
      if (p > 1) runs.push_back(r->copy(1, p - 1));
      Ref<textString> middle = r->copy(p, clampCount(remaining));
      restyle(middle);
      runs.push_back(middle);
      // For a run of 5 with p 2 and 2 remaining, the pieces are character 1, characters 2 to 3,
      // and the rest from 4.
      if (p + remaining <= n) runs.push_back(r->copy(clampCount(p + remaining), n));
      remaining -= middle->length();
    } else {
      runs.push_back(r);
    }
    p = std::max<Integer>(1, p - n);
  }
  textChanged();
  tString = std::move(runs);
  simplify();
}

void paragObj::textStyleApply(Integer at, Integer count, const Ref<textStyle>& ts) {
  restyleRange(at, count, [&](const Ref<textString>& r) { r->pasteStyle(ts); });
}

void paragObj::textStyleApply(Integer at, Integer count, const Ref<someParams>& params) {
  restyleRange(at, count, [&](const Ref<textString>& r) { r->pasteStyle(params); });
}

void paragObj::styleApply(Integer at, Integer count, const Ref<someParams>& params) {
  styleFromSome(params);
  textStyleApply(at, count, params);
}

void paragObj::styleApply(const Ref<someParams>& params) {
  styleFromSome(params);
  for (const Ref<textString>& r : tString) r->pasteStyle(params);
}

void paragObj::styleFromSome(const Ref<someParams>& params) {
  // The bag is applied to a copy because the range form of styleApply may have put the same style
  // object on other paragraphs.
  Ref<paragStyle> copy = pStyle ? make<paragStyle>(pStyle) : Ref<paragStyle>();
  Ref<paragStyle> result = textUtils::someIntoStyle(params, copy, true);
  if (result) pStyle = result;
  dirtyAt = 1;
}

void paragObj::styleRestrict(const Ref<paragStyle>& ps, const Ref<textStyle>& ts,
                             const Ref<someParams>& restrictions) {
  if (!restrictions) return;
  if (pStyle) {
    Ref<paragStyle> restricted = pStyle->restrict(ps, restrictions);
    // The mark moves only when restrict hands back something other than the style it was called
    // on, so a paragraph that already complies keeps its layout.
    if (restricted != pStyle) dirtyAt = 1;
    pStyle = restricted;
  }
  for (const Ref<textString>& r : tString) {
    if (!r->tStyle) continue;
    Ref<textStyle> restricted = r->tStyle->restrict(ts, restrictions);
    if (restricted == r->tStyle) continue;
    r->pasteStyle(restricted);
    dirtyAt = 1;
  }
}
