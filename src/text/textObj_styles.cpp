// Styles over ranges of a styled text, and the style read back at a position.
#include <algorithm>

#include "text/textObj.h"

namespace {
// Visits the paragraphs a range reaches, each with its offset and the count still to do; a length of 0
// still reaches the paragraph that holds the start.
template <class Apply>
void walkRange(std::vector<Ref<paragObj>>& chops, Integer start, Integer length, Apply apply) {
  int64_t s = start;
  int64_t n = length;
  bool applied = false;
  for (const Ref<paragObj>& p : chops) {
    if (!p) continue;
    Integer L = p->length();
    if (s <= L) {
      apply(p, Integer(std::max<int64_t>(s, INT32_MIN)),
            Integer(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX)));
      n -= L - s + 1;
      applied = true;
    }
    s = std::max<int64_t>(1, s - L);
    if (applied && n < 1) break;
  }
}
}  // namespace

void textObj::styleApply(Integer start, Integer length, const Ref<paragStyle>& p, const Ref<textStyle>& t) {
  walkRange(chops, start, length,
            [&](const Ref<paragObj>& para, Integer at, Integer count) { para->styleApply(at, count, p, t); });
}

void textObj::styleApply(Integer start, Integer length, const Ref<someParams>& style) {
  walkRange(chops, start, length, [&](const Ref<paragObj>& para, Integer at, Integer count) {
    para->styleApply(at, count, style);
  });
}

void textObj::pasteStyle(Integer start, Integer length, const Ref<someParams>& style) {
  if (!style) return;
  if (defaultTextStyle) style->setValue("defaultTextStyle", defaultTextStyle);
  if (defaultParagStyle) style->setValue("defaultParagStyle", defaultParagStyle);
  styleApply(start, length, style);
  style->Remove("defaultTextStyle");
  style->Remove("defaultParagStyle");
}

Ref<someParams> textObj::styleExtract(Integer position, const Ref<someParams>& into) {
  Ref<someParams> bag = into ? into : make<someParams>();
  Integer at = position;
  Integer i = findChop(at);
  if (i < 0 || !chops[size_t(i)]) {
    if (defaultTextStyle) defaultTextStyle->intoSomeParams(bag);
    if (defaultParagStyle) defaultParagStyle->intoSomeParams(bag);
    return bag;
  }
  paragObj& p = *chops[size_t(i)];
  Ref<paragStyle> ps = p.pStyle ? p.pStyle : defaultParagStyle;
  if (ps) ps->intoSomeParams(bag);
  Ref<textStyle> ts;
  // With the 1-based character number, the run found holds the character that starts at the position.
  Integer k = p.findChop(at);
  if (k >= 0) ts = p.tString[size_t(k)]->tStyle;
  if (!ts) ts = defaultTextStyle;
  if (ts) ts->intoSomeParams(bag);
  return bag;
}

Ref<someParams> textObj::styleExtract(Integer start, Integer, const Ref<someParams>& into) {
  return styleExtract(start, into);
}

void textObj::wholeParagStyle(Integer index, const Ref<paragStyle>& p, const Ref<textStyle>& t) {
  if (index < 0 || size_t(index) >= chops.size() || !chops[size_t(index)]) return;
  chops[size_t(index)]->styleApply(p, t);
}

void textObj::wholeParagStyle(Integer index, const Ref<someParams>& style) {
  if (index < 0 || size_t(index) >= chops.size() || !chops[size_t(index)]) return;
  chops[size_t(index)]->styleApply(style);
}

void textObj::wholeTextStyle(Integer start, Integer length, const Ref<textStyle>& t) {
  Integer at = start;
  Integer i = findChop(at);
  if (i < 0 || !chops[size_t(i)]) return;
  chops[size_t(i)]->textStyleApply(at, length, t);
}
