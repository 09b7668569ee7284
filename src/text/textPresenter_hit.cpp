// Hit testing over the whole text: the paragraph under a place or holding a position, handed to its
// layout; the batch placing of sorted locators; the caret's move by one wrap line.
#include <algorithm>
#include <utility>

#include "foundation/trace.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "text/paragPresenter.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"

void textPresenter::loc2char(double mx, double my, const Ref<textLocator>& loc) {
  ensureIndex();
  const layoutFigures& fig = std::as_const(*this).figures();
  Ref<textPresenter> self = selfRef(this);
  if (chops.empty()) {
    prepareEmpty();
    emptyStyler->loc2char(self, emptyParag, 0, 0, mx, my, loc);
    return;
  }
  // Above the text, its first place; below it, its end: the text's own ends, whichever way its lines
  // are drawn.
  if (my < 0) {
    char2Loc(1, loc);
    return;
  }
  if (indexFresh()) {
    // The first paragraph whose bottom is at or below the click (the last one takes what lies below).
    const size_t n = chops.size();
    const size_t i = std::min(paragraphBelow(my), n - 1);
    if (i + 1 == n && my > topOf(n)) {
      placeAtEnd(*fig.parLayout[i], i, topOf(i), startOf(i), loc);
      return;
    }
    fig.parLayout[i]->loc2char(self, chops[i], 0, topOf(i), mx, my, loc);
    loc->src = self;
    loc->ch += startOf(i);
    loc->pgiNo = Integer(i);
    return;
  }
  Integer base = 0;
  Integer top = 0;
  const size_t n = chops.size();
  for (size_t i = 0; i < n; ++i) {
    const Ref<paragObj>& p = chops[i];
    Ref<paragPresenter> pp = presenterOf(p);
    if (!pp) continue;
    const Integer bottom = toInteger(top + pp->height);
    const bool isLast = i + 1 == n;
    if ((i == 0 || top < my) && (isLast || my <= bottom)) {
      if (isLast && my > bottom) {
        placeAtEnd(*pp, i, top, base, loc);
        return;
      }
      pp->loc2char(self, p, 0, top, mx, my, loc);
      loc->src = self;
      loc->ch += base;
      loc->pgiNo = Integer(i);
      return;
    }
    base += p->length();
    top = bottom;
    Wait::backgroundYield();
  }
  trace::put("char2Loc() --> CHLOC was not initializd! mx,my=" + Str(mx) + "," + Str(my));
}

void textPresenter::placeAtEnd(paragPresenter& pp, size_t i, Integer top, Integer start,
                               const Ref<textLocator>& loc) {
  const Ref<paragObj>& p = chops[i];
  // Its characters and one: a paragraph without runs still has its one place.
  const Integer end = std::max<Integer>(1, p->length());
  pp.char2loc(selfRef(this), p, 0, top, end, loc);
  loc->src = selfRef(this);
  loc->ch = start + end;
  loc->pgiNo = Integer(i);
}

Integer textPresenter::clampPosition(Integer ch) const {
  return std::clamp<Integer>(ch, 1, std::max<Integer>(0, length()) + 1);
}

void textPresenter::char2Loc(Integer ch, const Ref<textLocator>& loc) {
  ensureIndex();
  const layoutFigures& fig = std::as_const(*this).figures();
  Ref<textPresenter> self = selfRef(this);
  // A position from outside may lie anywhere: the locator keeps the one it is placed at.
  ch = clampPosition(ch);
  if (chops.empty()) {
    prepareEmpty();
    emptyStyler->char2loc(self, emptyParag, 0, 0, ch, loc);
    loc->ch = ch;
    return;
  }
  if (indexFresh()) {
    const size_t n = chops.size();
    const Integer rest = ch;
    // The first paragraph whose end reaches the position (the last one takes the rest); the search
    // gives its start on the way.
    int64_t start = 0;
    size_t i = fig.lenSum.countBelow(double(rest), &start);
    if (i > n - 1) {
      i = n - 1;
      start = startOf(i);
    }
    fig.parLayout[i]->char2loc(self, chops[i], 0, topOf(i), rest - Integer(start), loc);
    loc->src = self;
    loc->ch = ch;
    loc->pgiNo = Integer(i);
    return;
  }
  Integer rest = ch;
  Integer top = 0;
  const size_t n = chops.size();
  for (size_t i = 0; i < n; ++i) {
    const Ref<paragObj>& p = chops[i];
    Ref<paragPresenter> pp = presenterOf(p);
    if (!pp) continue;
    const Integer L = p->length();
    if (rest <= L || i + 1 == n) {
      pp->char2loc(self, p, 0, top, rest, loc);
      loc->src = self;
      loc->ch = ch;
      loc->pgiNo = Integer(i);
      return;
    }
    rest -= L;
    top = toInteger(top + pp->height);
    Wait::backgroundYield();
  }
  trace::put("char2Loc() --> CHLOC was not found??  CH=" + Str(ch));
}

void textPresenter::char2Loc(const std::vector<Ref<textLocator>>& locs) {
  size_t j = 0;
  while (j < locs.size() && !(locs[j] && locs[j]->pleaseRefresh > 0)) {
    ++j;
    Wait::backgroundYield();
  }
  if (j >= locs.size()) return;
  ensureLayout();
  const layoutFigures& fig = std::as_const(*this).figures();
  Ref<textPresenter> self = selfRef(this);
  for (size_t k = j; k < locs.size(); ++k)
    if (locs[k] && locs[k]->pleaseRefresh > 0) locs[k]->ch = clampPosition(locs[k]->ch);
  // The next pending locator after index j, or the end.
  auto nextPending = [&](size_t from) {
    size_t k = from + 1;
    while (k < locs.size() && !(locs[k] && locs[k]->pleaseRefresh > 0)) ++k;
    return k;
  };
  if (chops.empty()) {
    prepareEmpty();
    const Ref<textLocator>& placed = locs[j];
    emptyStyler->char2loc(self, emptyParag, 0, 0, placed->ch, placed);
    for (size_t k = nextPending(j); k < locs.size(); k = nextPending(k)) {
      locs[k]->becomes(placed);
      locs[k]->pleaseRefresh = 0;
      Wait::backgroundYield();
    }
    return;
  }
  Integer base = 0;
  Integer top = 0;
  const size_t n = chops.size();
  // While the index is in step it holds every paragraph's layout and length: the walk reads them there.
  const bool indexed = indexFresh() && fig.parLayout.size() == n;
  Ref<paragPresenter> looked;
  for (size_t i = 0; i < n && j < locs.size(); ++i) {
    const Ref<paragObj>& p = chops[i];
    paragPresenter* pp = indexed ? fig.parLayout[i] : (looked = presenterOf(p)).get();
    if (!pp) continue;
    const Integer L = indexed ? fig.parLen[i] : p->length();
    while (j < locs.size()) {
      const Ref<textLocator>& cur = locs[j];
      const Integer rest = cur->ch - base;
      if (!(rest <= L || i + 1 == n)) break;
      if (rest < 1) {
        // Out of order: a position before this paragraph is placed on its own.
        char2Loc(cur->ch, cur);
      } else {
        pp->char2loc(self, p, 0, top, std::min<Integer>(rest, L), cur);
        cur->src = self;
        cur->pgiNo = Integer(i);
      }
      size_t k = nextPending(j);
      while (k < locs.size() && locs[k]->ch == cur->ch) {
        locs[k]->becomes(cur);
        locs[k]->pleaseRefresh = 0;
        k = nextPending(k);
      }
      j = k;
    }
    base += L;
    top = toInteger(top + pp->height);
    Wait::backgroundYield();
  }
}

void textPresenter::caretChangeWrapline(const Ref<textLocator>& loc, Integer direction) {
  Integer c = clampPosition(loc->ch);
  loc->setCH(1);
  if (chops.empty()) return;
  ensureLayout();
  std::vector<Integer> starts;
  Integer count = 0;
  Integer chosen = -1;
  for (const Ref<paragObj>& p : chops) {
    Ref<paragPresenter> pp = presenterOf(p);
    if (!pp) continue;
    for (Integer i = 0; i < pp->lineCount(); ++i) {
      if (chosen < 0 && c <= count && !starts.empty()) chosen = Integer(starts.size()) - 1;
      starts.push_back(count + 1);
      Integer first, last;
      pp->lineSegments(i, first, last);
      count += pp->nbCharOneLine(first, last);
    }
    count += 1;
  }
  starts.push_back(count + 1);
  const Integer lines = Integer(starts.size()) - 1;
  if (lines < 1) return;
  if (chosen < 0) chosen = lines - 1;
  const Integer start = starts[size_t(chosen)];
  if (direction == -1) {
    if (chosen == 0) {
      c = 1;
    } else {
      const Integer prevStart = starts[size_t(chosen - 1)];
      c = prevStart + std::min(start - prevStart - 1, c - start);
    }
  } else if (direction == 1) {
    if (chosen == lines - 1) {
      c = count;
    } else {
      const Integer nextStart = starts[size_t(chosen + 1)];
      const Integer afterNext = starts[size_t(chosen + 2)];
      c = nextStart + std::min(afterNext - nextStart - 1, c - start);
    }
  }
  loc->setCH(c);
}
