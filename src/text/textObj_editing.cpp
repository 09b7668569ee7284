// Copying, clearing, cutting and inserting ranges of a styled text.
#include <algorithm>

#include "foundation/trace.h"
#include "platform/Strings.h"
#include "text/textObj.h"

namespace {
// Saturates at the 32-bit limits instead of wrapping, so a count kept in 64 bits can be handed on
// as an Integer.
Integer clampToInteger(int64_t n) {
  return Integer(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}
}  // namespace

// findChop turns offset from a text position into an offset in the paragraph, and the lower bound
// of 1 takes in starts of 0 or less. With paragraph lengths 4 and 3, position 6 gives index 1 and
// offset 2. A start past the end stays in the last paragraph with an offset above its length,
// which the callers test for.
Ref<paragObj> textObj::paragraphAt(Integer& offset, Integer& index) const {
  index = findChop(offset);
  offset = std::max<Integer>(1, offset);
  return index < 0 ? Ref<paragObj>() : chops[size_t(index)];
}

// Changes p's runs in place, so callers pass a paragraph that is already being edited or a fresh
// copy, and do so before the merge.
void textObj::keepLookOf(paragObj& p) const {
  // A run without a style of its own shows the default style; joined to a styled run it would take that
  // run's style instead.
  if (!defaultTextStyle) return;
  for (const Ref<textString>& r : p.tString)
    if (!r->tStyle) r->pasteStyle(defaultTextStyle);
}

Ref<textObj> textObj::copy(Integer start, Integer length) {
  return internCopy(start, length);
}

Ref<textObj> textObj::cut(Integer start, Integer length) {
  editScope edit(*this);
  // The slice has to be taken before the range is cleared.
  Ref<textObj> slice = internCopy(start, length);
  internClear(start, length);
  return slice;
}

void textObj::clear(Integer start, Integer length) {
  internClear(start, length);
}

// The result holds paragraph slices alone, without default styles or restrictions; for an empty
// text it is an empty text, not nil.
Ref<textObj> textObj::internCopy(Integer start, Integer length) {
  Ref<textObj> result = make<textObj>();
  Integer f = std::max<Integer>(1, start);
  int64_t r = length;
  // The paragraphs before the one holding the start give nothing.
  Integer first = findChop(f);
  for (size_t i = size_t(std::max<Integer>(0, first)); i < chops.size(); ++i) {
    const Ref<paragObj>& p = chops[i];
    if (!p) continue;
    Integer L = p->length();
    if (f <= L) {
      Ref<paragObj> slice = p->copy(f, clampToInteger(r));
      if (slice) {
        result->chops.push_back(slice);
        // A slice's length counts its break too. With "abc" and "de", copying 2 from position 2
        // takes "bc" (length 3) and leaves r at -1, which ends the loop. Copying 3 includes the
        // break and leaves 0, so the loop goes on to the next paragraph and the break is kept.
        r -= slice->length();
      } else {
        trace::put("internCopy: no slice of paragraph " + Str(Integer(i)) + " at " + Str(f) + " for " +
                   Str(clampToInteger(r)));
      }
    }
    f = std::max<Integer>(1, f - L);
    if (r < 0) break;
  }
  return result;
}

void textObj::internClear(Integer start, Integer length) {
  // The test for no paragraphs also keeps findChop's -1 from being cast to size_t below.
  if (chops.empty() || length <= 0) return;
  editScope edit(*this);
  auto lengthOf = [&](size_t i) { return chops[i] ? chops[i]->length() : 0; };
  // The paragraph holding the start, then a walk on to the one holding the end of the range.
  Integer start1 = std::max<Integer>(1, start);
  size_t si = size_t(findChop(start1));
  int64_t so = start1;
  Integer L = lengthOf(si);
  // Past the end of the text: nothing to remove.
  if (so > L) return;
  size_t ei = si;
  // eo is the offset just after the range, in 64 bits so that a huge length cannot overflow. With
  // lengths 4 and 3, clearing 3 from position 3 starts with eo 6, which becomes 2 in the second
  // paragraph: "abc" and "de" end as "abe".
  int64_t eo = so + length;
  Integer LE = L;
  while (eo > LE && ei + 1 < chops.size()) {
    eo -= LE;
    LE = lengthOf(++ei);
  }
  // Offset LE is the last paragraph's uncounted break, so the range stops before it; a range
  // holding nothing else removes nothing.
  eo = std::min<int64_t>(eo, LE);
  if (ei == si && eo <= so) return;
  if (!chops[si] || !chops[ei]) return;
  indexMutating(si);
  indexMutating(ei);
  // These references are taken after indexMutating, because heldOnce expects a use count of 1 and
  // an extra holder would force a rebuild. They are also released before edit, which was declared
  // first.
  Ref<paragObj> S = chops[si];
  Ref<paragObj> E = chops[ei];
  if (si == ei) {
    S->clear(Integer(so), Integer(eo - so), false);
    indexTouched(si);
    return;
  }
  if (eo > 1) E->clear(1, Integer(eo - 1), false);
  // Nothing of S remains when the range starts at its first character, so E stays as its own
  // paragraph object instead of being merged into S.
  if (so == 1) {
    chops.erase(chops.begin() + long(si), chops.begin() + long(ei));
    indexReplaced(si, ei - si + 1, 1);
    return;
  }
  S->clear(Integer(so), Integer(L - so), false);
  keepLookOf(*E);
  S->merge(E);
  chops.erase(chops.begin() + long(si) + 1, chops.begin() + long(ei) + 1);
  // The removed count includes E, since the whole span si to ei is now one paragraph.
  indexReplaced(si, ei - si + 1, 1);
}

void textObj::internPaste(Integer start, Integer length, Ref<textObj> t, bool unstyled) {
  editScope edit(*this);
  // Clearing comes before the test for content, so pasting nil or an empty text still removes the
  // range.
  if (length > 0) internClear(start, length);
  if (!t || t->chops.empty()) return;
  // Pasting a text into itself inserts a copy: its paragraphs are consumed as they are placed.
  if (t.get() == this) t = duplicate();
  if (chops.empty()) {
    absorbContent(t);
    styleRestrict(selfRef(this));
    return;
  }
  Integer o = start, i = 0;
  Ref<paragObj> p = paragraphAt(o, i);
  if (!p) return;
  Integer L = p->length();
  std::vector<Ref<paragObj>>& pasted = t->chops;
  size_t n = singleLineOnly ? 0 : pasted.size() - 1;
  // p is not edited but replaced by copies of its two sides. Pasting "X" and "Y" at offset 3 of
  // "abcd" gives head "ab" and tail "cd", and the result is "abX" and "Ycd".
  Ref<paragObj> head = o > 1 ? p->copy(1, o - 1) : Ref<paragObj>();
  Ref<paragObj> tail = o <= L ? p->copy(o, L) : Ref<paragObj>();
  Ref<paragObj> first = pasted[0] ? pasted[0] : make<paragObj>("", nullptr, nullptr);
  if (head) {
    head->merge(first);
    first = head;
  }
  markForLayout(first);
  chops[size_t(i)] = first;
  // The tail may still be merged in after this report: indexReplaced records which paragraphs
  // changed, and their lengths are read at the next sync.
  indexTouched(size_t(i));
  // At the end of p the tail holds no character; its empty run would only stay behind as an empty run
  // of another style, so a paragraph that has runs does not take it.
  auto takeTail = [&](const Ref<paragObj>& into) {
    if (!tail || (tail->length() <= 1 && !into->tString.empty())) return;
    keepLookOf(*tail);
    into->merge(tail);
  };
  Ref<textStyle> inserting;
  // Read after the merge with head, so the later paragraphs follow the style the first one now
  // ends in.
  if (unstyled) inserting = first->tString.empty() ? defaultTextStyle : first->tString.back()->tStyle;
  if (n == 0) {
    takeTail(first);
    return;
  }
  std::vector<Ref<paragObj>> more(pasted.begin() + 1, pasted.begin() + long(n) + 1);
  for (size_t k = 0; k < more.size(); ++k) {
    Ref<paragObj>& q = more[k];
    if (!q) q = make<paragObj>("", nullptr, inserting);
    if (unstyled) q->styleApply(first->pStyle, inserting);
    if (k + 1 == more.size()) takeTail(q);
    markForLayout(q);
  }
  chops.insert(chops.begin() + i + 1, more.begin(), more.end());
  indexReplaced(size_t(i) + 1, 0, more.size());
}

void textObj::internPastePlain(Integer start, Integer length, const String& text) {
  editScope edit(*this);
  if (length > 0) internClear(start, length);
  if (chops.empty()) {
    chopInParags(text, defaultParagStyle, defaultTextStyle);
    return;
  }
  Integer o = start;
  Integer i = findChop(o);
  if (!chops[size_t(i)]) return;
  indexMutating(size_t(i));
  paragObj& p = *chops[size_t(i)];
  // An offset past the paragraph's characters appends; below them, prepends.
  p.insert(std::clamp<Integer>(std::max<Integer>(o, 1) - 1, 0, std::max<Integer>(0, p.length() - 1)), text);
  indexTouched(size_t(i));
}

void textObj::internPasteReturn(Integer start, Integer length) {
  editScope edit(*this);
  if (length > 0) internClear(start, length);
  // A single-line text has already lost the range here; just the split is left out.
  if (singleLineOnly) return;
  if (chops.empty()) {
    // One break needs a paragraph on each side, so an empty text gets two.
    chops.push_back(make<paragObj>("", defaultParagStyle, defaultTextStyle));
    chops.push_back(make<paragObj>("", defaultParagStyle, defaultTextStyle));
    indexReplaced(0, 0, 2);
    return;
  }
  Integer o = start, i = 0;
  Ref<paragObj> p = paragraphAt(o, i);
  if (!p) return;
  Integer L = p->length();
  Ref<paragObj> first =
      p->tString.empty() ? make<paragObj>("", p->pStyle, defaultTextStyle) : p->copy(1, o - 1);
  Ref<paragObj> second;
  // Past the paragraph's end, or without runs, there is nothing to copy, so the new paragraph
  // continues the style the first one ends in.
  if (o > L || p->tString.empty()) {
    Ref<textStyle> style = first->tString.empty() ? defaultTextStyle : first->tString.back()->tStyle;
    second = make<paragObj>("", first->pStyle, style);
  } else {
    second = p->copy(o, L);
  }
  markForLayout(first);
  markForLayout(second);
  chops[size_t(i)] = first;
  chops.insert(chops.begin() + i + 1, second);
  indexReplaced(size_t(i), 1, 2);
}

void textObj::paste(Integer start, Integer length, const String& text, const Ref<someParams>& style) {
  // The developer's peek at the model, typed as one character, only while tracing.
  if (text == "°" && trace::putplace && !trace::PUTTRACEOFF) dump("PEEK of a GEEK");
  editScope edit(*this);
  if (text.empty()) {
    if (!chops.empty()) internClear(start, length);
    return;
  }
  Ref<textObj> t = make<textObj>();
  bool unstyled = false;
  // Without a style bag, a lone CR is a split and a string without CR goes into the existing
  // paragraph; a mixed string is built with nil styles and takes its look from the place of
  // insertion.
  if (!style) {
    if (text == "\r") {
      internPasteReturn(start, length);
      return;
    }
    if (text.find('\r') == String::npos) {
      internPastePlain(start, length, text);
      return;
    }
    t->chopInParags(text, nullptr, nullptr);
    unstyled = true;
  } else {
    t->becomesWith(text, style);
    t->styleRestrict(selfRef(this));
  }
  // An empty text has no range to replace, so start and length play no part.
  if (chops.empty())
    absorbContent(t);
  else
    internPaste(start, length, t, unstyled);
}

void textObj::paste(Integer start, Integer length, const Ref<textObj>& t) {
  editScope edit(*this);
  textObj& source = *t;
  if (chops.empty()) {
    becomesContent(t);
    styleRestrict(selfRef(this));
    return;
  }
  // Duplicating first leaves t unchanged by the restriction and the merges, and lets a text be
  // pasted into itself, since the copy exists before the range is cleared.
  Ref<textObj> copy = source.duplicate();
  copy->styleRestrict(selfRef(this));
  internPaste(start, length, copy, false);
}

void textObj::pasteSpecial(Integer start, Integer length, const Ref<textObj>& t) {
  editScope edit(*this);
  if (chops.empty()) {
    becomesContent(t);
    return;
  }
  // t's own paragraph objects go into chops and may be merged with the tail, so a caller that
  // changes t afterwards could change this text too.
  internPaste(start, length, t, false);
}
