// Drawing the laid-out text: the whole text with its link spy, the flow into pages, the selection and
// the caret.
#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/textUtils.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "text/hyperHelper.h"
#include "text/paragPresenter.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"

namespace {
// A position past the end of any line, for a range that runs to its line's end.
constexpr Integer kToLineEnd = Integer(1) << 30;

bool isChapter(const Ref<paragObj>& p) {
  return p->pStyle && sameText(p->pStyle->name, "chapitre");
}
bool opensWithFormFeed(const Ref<paragObj>& p) {
  if (p->tString.empty() || !p->tString[0]) return false;
  const String& s = p->tString[0]->tData();
  return !s.empty() && s[0] == '\x0C';
}
// Drawing a text of whole heights (summed in tops) at x and a whole y: the first paragraph that brings the
// text from its top into sight. The text is taken two units longer so that no rounding of the test drops
// a paragraph; the tops are the same sums as the walk adds up one by one.
size_t firstInSight(const bGraphics& g, const sumTree& tops, double x, double y, double width) {
  if (y != std::trunc(y) || std::abs(y) > 1e15) return 0;
  size_t lo = 0, hi = tops.size();
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    if (!g.inView(x, y, width, double(tops.sum(mid + 1)) + 2))
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo;
}
}  // namespace

void textPresenter::draw(const Ref<bGraphics>& g, double x, double y, double widthLimit) {
  ensureLayout();
  const layoutFigures& fig = std::as_const(*this).figures();
  textUtils::presenterWasChapter = false;
  if (!hyperSpy)
    hyperSpy = make<hyperHelper>();
  else
    hyperSpy->clean();
  Ref<textPresenter> self = selfRef(this);
  const size_t n = chops.size();
  if (width > 0 && indexFresh() && fig.parLayout.size() == n) {
    // A paragraph out of sight draws nothing: those above the view are passed by their heights and the
    // walk ends at the first one below it.
    size_t i = fig.topsBySum ? firstInSight(*g, fig.topSum, x, y, width) : 0;
    double top = i == 0 ? y : y + double(fig.topSum.sum(i));
    bool seen = false;
    for (; i < n; ++i) {
      paragPresenter* pp = fig.parLayout[i];
      if (!g->inView(x, top, width, pp->height)) {
        if (seen) break;
        top += pp->height;
        continue;
      }
      seen = true;
      pp->hyperSpy = hyperSpy;
      pp->draw(g, self, chops[i], x, top, widthLimit);
      pp->hyperSpy = nullptr;
      top += pp->height;
      Wait::backgroundYield();
    }
    needRedraw = false;
    return;
  }
  double top = y;
  for (const Ref<paragObj>& p : chops) {
    Ref<paragPresenter> pp = presenterOf(p);
    if (!pp) continue;
    pp->hyperSpy = hyperSpy;
    pp->draw(g, self, p, x, top, widthLimit);
    pp->hyperSpy = nullptr;
    top += pp->height;
    Wait::backgroundYield();
  }
  needRedraw = false;
}

void textPresenter::drawInto(const Ref<bGraphics>& g, double x, double y, double, double h,
                             const Ref<textLocator>& loc) {
  const Integer start = loc->pgiNo;
  if (start < 0 || start >= Integer(chops.size())) {
    loc->inactive = false;
    return;
  }
  keepLines();
  Ref<textPresenter> self = selfRef(this);
  loc->h = 0;
  loc->inactive = false;
  double top = y;
  double room = h;
  // Only the paragraphs this call places are looked at: a text flowed page after page costs what each page
  // holds, not the whole text at every page. The first one that needs it lays out what is due.
  bool laidOut = false;
  for (Integer i = start; i < Integer(chops.size()); ++i) {
    const Ref<paragObj>& p = chops[size_t(i)];
    if (!laidOut && p && (p->dirtyAt > 0 || !presenterOf(p))) {
      recalcAfter(false);
      laidOut = true;
    }
    Ref<paragPresenter> pp = presenterOf(p);
    if (!pp) continue;
    loc->pgiNo = i;
    const bool chapter = isChapter(p);
    if (i != start) {
      // A chapter heading after a paragraph that is not one opens a new page; a row of headings stays
      // together. A form feed always opens one.
      bool pageBreak = chapter && !textUtils::presenterWasChapter;
      textUtils::presenterWasChapter = chapter;
      if (!pageBreak) pageBreak = opensWithFormFeed(p);
      if (pageBreak) {
        loc->inactive = true;
        return;
      }
    }
    pp->drawInto(g, self, p, x, top, room, loc);
    textUtils::presenterWasChapter = chapter;
    if (loc->inactive) return;
    loc->wrapLine = 0;
    top += loc->h;
    room -= loc->h;
    loc->h = 0;
    Wait::backgroundYield();
  }
  loc->pgiNo = Integer(chops.size());
}

void textPresenter::drawSelection(const Ref<bGraphics>& g, double x, double y, double, double w, Color c,
                                  const Ref<textLocator>& a, const Ref<textLocator>& b) {
  const textLocator& first = b->ch < a->ch ? *b : *a;
  const textLocator& last = b->ch < a->ch ? *a : *b;
  g->setForeColor(c);
  const bool oneLine = first.pgiNo == last.pgiNo && first.wrapLine == last.wrapLine;
  // An end on a line drawn in an order of its own (text written right to left there) is highlighted by
  // what the characters selected on that line cover, which may be several stretches; any other end by the
  // stretch from its place.
  Spans firstSpans, lastSpans;
  double firstLeft = 0, firstRight = 0, lastLeft = 0, lastRight = 0;
  const bool firstOrdered =
      orderedSpans(first, first.ch, oneLine ? last.ch : kToLineEnd, firstSpans, firstLeft, firstRight);
  if (oneLine) {
    if (firstOrdered) {
      for (const auto& s : firstSpans) {
        const double right = std::min(s.second, w);
        if (right > s.first)
          g->fillRect(x + s.first - 1, y + first.y - 1, right - s.first + 2, first.h + 2, 0, false);
      }
      return;
    }
    g->fillRect(x + first.x - 1, y + first.y - 1, std::min(last.x, w) - first.x + 2, first.h + 2, 0, false);
    return;
  }
  const bool lastOrdered = orderedSpans(last, -kToLineEnd, last.ch, lastSpans, lastLeft, lastRight);
  const double t1 = y + first.y - 1;
  const double h1 = first.h + 1;
  if (firstOrdered) {
    for (const auto& s : firstSpans) g->fillRect(x + s.first - 1, t1, s.second - s.first + 2, h1, 0, false);
    if (w > firstRight) g->fillRect(x + firstRight - 1, t1, w - firstRight + 2, h1, 0, false);
  } else {
    g->fillRect(x + first.x - 1, t1, w - first.x + 2, h1, 0, false);
  }
  const double t2 = t1 + h1 - 1;
  const double h2 = last.y - (first.y + first.h) + 2;
  g->fillRect(x - 1, t2, w + 2, h2, 0, false);
  if (lastOrdered) {
    if (lastLeft > 0) g->fillRect(x - 1, t2 + h2 - 1, lastLeft + 2, last.h + 2, 0, false);
    for (const auto& s : lastSpans)
      g->fillRect(x + s.first - 1, t2 + h2 - 1, s.second - s.first + 2, last.h + 2, 0, false);
  } else {
    g->fillRect(x - 1, t2 + h2 - 1, last.x + 2, last.h + 2, 0, false);
  }
}

bool textPresenter::orderedSpans(const textLocator& at, Integer from, Integer to, Spans& out, double& left,
                                 double& right) {
  const Integer i = at.pgiNo;
  if (i < 0 || size_t(i) >= chops.size()) return false;
  const Ref<paragObj>& p = chops[size_t(i)];
  Ref<paragPresenter> pp = presenterOf(p);
  if (!pp) return false;
  // The positions of the paragraph count from its start.
  Integer start = 0;
  if (indexFresh()) {
    start = startOf(size_t(i));
  } else {
    for (Integer j = 0; j < i; ++j) start += chops[size_t(j)] ? chops[size_t(j)]->length() : 0;
  }
  return pp->lineSpans(selfRef(this), p, at.wrapLine, std::max<Integer>(from - start, -1),
                       std::min<Integer>(to - start, kToLineEnd), out, left, right);
}

void textPresenter::drawSelection(const Ref<bGraphics>& g, double x, double y, Color c,
                                  const Ref<textLocator>& a, const Ref<textLocator>& b) {
  drawSelection(g, x, y, x, width, c, a, b);
}

void textPresenter::drawCaret(const Ref<bGraphics>& g, double x, double y, bool visible, Color c,
                              const Ref<textLocator>& loc) {
  if (!visible) return;
  g->setForeColor(c);
  g->fillRect(x + loc->x, y + loc->y - 1, 1, loc->h + 2, 0, false);
}
