/*
 * Paints a laid-out paragraph, flows its lines into pages, maps places to characters and back, and
 * keeps the measured widths of its segments. Layout itself is left to the calculator that recalc
 * and recalcEdit obtain from the text, and its line and segment arrays are what the other methods
 * read. Drawing and page flow enter through thin wrappers into BigLoopManyPurposes, which finds
 * the top and left of each line and branches on the purpose. Line and segment indexes go through
 * lineSegments and segmentRun, which check them against the arrays and runs. Kept widths are tied
 * to the surface and zoom they were measured with.
 */
#include "text/paragPresenter.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/textUtils.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "text/hyperHelper.h"
#include "text/paragCalculator.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"
#include "text/textString.h"
#include "text/textUtils_parag.h"

namespace {
// whole(v): the fraction dropped, toward zero.
Integer whole(double v) {
  return toInteger(v);
}

// The paragraph's style, else the text's default, else a default one made in made: looked at, not kept, so
// that no reference is counted on the walks of every click.
const Ref<paragStyle>& styleOf(const paragObj& parag, const textPresenter& t, Ref<paragStyle>& made) {
  if (parag.pStyle) return parag.pStyle;
  if (t.defaultParagStyle) return t.defaultParagStyle;
  // Assigning to made gives the default style an owner in the caller, so the returned reference is
  // good only as long as that variable lives.
  return made = textUtils::getDefaultParagStyle();
}
}  // namespace

// On failure first and last are left as 0 and -1, an empty range, so callers that ignore the
// result simply loop over nothing.
bool paragPresenter::lineSegments(Integer i, Integer& first, Integer& last) const {
  first = 0;
  last = -1;
  if (i < 0 || i >= lineCount()) return false;
  const Integer n = Integer(segTS.size());
  if (Integer(segAT.size()) != n || Integer(segLON.size()) != n) return false;
  // With lnWRAP 2, 2, 5 the lines own segments 0 to 2, none (3 to 2) and 3 to 5. An empty line
  // thus has its last segment one before its first, which the check below accepts.
  Integer f = i == 0 ? 0 : lnWRAP[size_t(i - 1)] + 1;
  Integer l = lnWRAP[size_t(i)];
  if (f < 0 || l >= n || l < f - 1) return false;
  first = f;
  last = l;
  return true;
}

// The result points into the paragraph's own run list, so it must not be held across a change of
// that list. On null, from and count are left untouched.
const Ref<textString>* paragPresenter::segmentRun(const Ref<paragObj>& parag, Integer s, Integer& from,
                                                  Integer& count) const {
  if (s < 0 || s >= Integer(segTS.size()) || s >= Integer(segAT.size()) || s >= Integer(segLON.size()))
    return nullptr;
  Integer r = segTS[size_t(s)];
  if (r < 0 || r >= Integer(parag->tString.size())) return nullptr;
  const Ref<textString>& run = parag->tString[size_t(r)];
  if (!run) return nullptr;
  from = segAT[size_t(s)];
  count = segLON[size_t(s)];
  return &run;
}

bool paragPresenter::keptWidthsFit(const bGraphics& g) const {
  const size_t n = segTS.size();
  if (segW.size() != n || segPXAt.size() != n || segAT.size() != n || segLON.size() != n) return false;
  // The surface is compared by identity and the zoom exactly; a missing context counts as zoom 1,
  // as when the widths were kept.
  return segWSurface.get() == &g && (g.c ? g.c->z : 1.0) == segWZoom;
}

double paragPresenter::keptPrefixWidth(Integer s, Integer k) const {
  if (s < 0 || size_t(s) >= segPXAt.size() || size_t(s) >= segLON.size()) return std::nan("");
  const Integer at = segPXAt[size_t(s)];
  // The sum is made in 64 bits so that a large start plus k cannot wrap round and pass the bounds
  // test.
  if (at < 0 || k < 1 || k > segLON[size_t(s)] || int64_t(at) + k > int64_t(segPX.size()))
    return std::nan("");
  // Entry k - 1 after the segment's start holds the width of its first k characters: with the
  // start at 10, three characters are read from entry 12. A value of 30 pixels at zoom 1.5 gives
  // 20.
  const Integer px = segPX[size_t(at + k - 1)];
  return segWZoom != 1 ? px / segWZoom : double(px);
}

void paragPresenter::keepSegmentWidths(const Ref<bGraphics>& g, const Ref<paragObj>& parag,
                                       const Ref<textStyle>& defStyle) {
  const size_t n = segTS.size();
  // Every segment begins as not kept, so one that is skipped or fails below is measured when
  // needed.
  segW.assign(n, std::nan(""));
  segPXAt.assign(n, -1);
  segPX.clear();
  int64_t chars = 0;
  for (Integer lon : segLON) chars += std::max<Integer>(0, lon);
  segPX.reserve(size_t(chars));
  // Surface and zoom are set before the filling call, which compares each measured zoom with
  // segWZoom and divides by it.
  segWSurface = g;
  segWZoom = g->c ? g->c->z : 1.0;
  keepSegmentWidths(g, parag, defStyle, 0, n);
}

void paragPresenter::keepSegmentWidths(const Ref<bGraphics>& g, const Ref<paragObj>& parag,
                                       const Ref<textStyle>& defStyle, size_t first, size_t last) {
  double zoom = 1;
  // A run cut over several lines gives segments in a row with one style: it is applied once.
  const textStyle* applied = nullptr;
  for (size_t s = first; s < last && s < segW.size() && s < segPXAt.size(); ++s) {
    Integer from = 0, count = 0;
    const Ref<textString>* found = segmentRun(parag, Integer(s), from, count);
    if (!found) continue;
    textString& run = **found;
    const Ref<textStyle>& style = run.tStyle ? run.tStyle : defStyle;
    if (style.get() != applied) {
      style->applyTo(g);
      applied = style.get();
    }
    const size_t at = segPX.size();
    // A failed slice, or one measured at another zoom, is dropped together with what it appended,
    // so segPX holds only entries that some segment points to.
    if (!run.slicePixels(g, from, count, segPX, zoom) || zoom != segWZoom) {
      segPX.resize(at);
      continue;
    }
    // The start must be stored first, because keptPrefixWidth reads it to find the whole width. An
    // empty slice has no prefix entry and gets width 0 directly.
    segPXAt[s] = Integer(at);
    segW[s] = count > 0 ? keptPrefixWidth(Integer(s), count) : 0.0;
  }
}

// Both ends are included, so the empty range 0 to -1 gives 0.
Integer paragPresenter::nbCharOneLine(Integer first, Integer last) const {
  Integer n = 0;
  for (Integer s = std::max<Integer>(0, first); s <= last && s < Integer(segLON.size()); ++s)
    n += segLON[size_t(s)];
  return n;
}

void paragPresenter::recalc(const Ref<textPresenter>& text, const Ref<paragObj>& parag) {
  ++layoutsMade;
  text->getCalculator(parag, selfRef(this))->phazALL();
}

void paragPresenter::recalcEdit(const Ref<textPresenter>& text, const Ref<paragObj>& parag, Integer at,
                                Integer removed, Integer inserted,
                                const std::vector<paragCalculator::runLook>& was) {
  ++layoutsMade;
  Ref<paragCalculator> calc = text->getCalculator(parag, selfRef(this));
  // When the calculator refuses the partial layout, all lines are laid out; the counter still
  // rises by one for the two attempts.
  if (!calc->phazEdit(at, removed, inserted, was)) calc->phazALL();
}

void paragPresenter::draw(const Ref<bGraphics>& g, const Ref<textPresenter>& text, const Ref<paragObj>& parag,
                          double x, double y, double maxWidth) {
  // The visibility test needs a box, so it is made only for a text with a positive width;
  // otherwise the paragraph is always walked.
  if (text->width > 0 && !g->inView(x, y, text->width, height)) return;
  BigLoopManyPurposes(g, text, parag, whole(x), whole(y), whole(maxWidth), 0, 0, nullptr, DRAW);
}

// On entry the locator's wrapLine is the number of lines that earlier pages hold, so loc is
// required. A null g places the lines without drawing them.
void paragPresenter::drawInto(const Ref<bGraphics>& g, const Ref<textPresenter>& text,
                              const Ref<paragObj>& parag, double x, double y, double room,
                              const Ref<textLocator>& loc) {
  BigLoopManyPurposes(g, text, parag, whole(x), whole(y), 0, whole(room), 0, loc, DRAW_INTO);
}

void paragPresenter::drawOneLine(const Ref<bGraphics>& g, const Ref<paragObj>& parag,
                                 const Ref<textStyle>& defStyle, Integer first, Integer last, double x,
                                 double y, double maxWidth) {
  const bool spy = hyperSpy != nullptr;
  double r = maxWidth;
  for (Integer s = first; s <= last; ++s) {
    Integer from = 0, count = 0;
    const Ref<textString>* found = segmentRun(parag, s, from, count);
    if (!found) continue;
    const Ref<textString>& run = *found;
    Ref<hyperString> link = spy ? cast<hyperString>(run) : Ref<hyperString>();
    if (link) hyperSpy->add(link);
    (run->tStyle ? run->tStyle : defStyle)->applyTo(g);
    if (s == first) firstStyleColor = g->foreColor();
    // Without a maximum width the run draws its own slice. The cut is noted before x moves on,
    // since it belongs to the place where the segment was drawn.
    if (maxWidth <= 0) {
      run->vDraw(g, x, y, from, count, false);
      noteShown(*g, s, *run, from, count, x);
      x += run->lastSUBW;
      continue;
    }
    String pc;
    double w;
    // A segment that shows the whole run uses its text and full width directly, with no slice
    // made.
    if (from < 2 && count >= run->length()) {
      pc = run->tData();
      w = run->vSubstringWidth(g);
    } else {
      pc = run->slice(from, count);
      w = run->vSubstringWidth(g, from, count);
    }
    // With a maximum of 100 and widths of 60 and 50, the first segment leaves 40, the second is
    // cropped to 40 and the line stops there.
    if (r < w) {
      g->drawStringCropped(pc, x, y, r, -999);
      break;
    }
    g->drawString(pc, x, y, -999);
    x += w;
    r -= w;
  }
}

double paragPresenter::lineLeft(const textPresenter& t, Integer align, double x0, double W, double dxFirst,
                                Integer i) const {
  const double w = size_t(i) < lnW.size() ? lnW[size_t(i)] : 0;
  // A line wider than its room by more than any surface shows would have its middle or its end on the
  // screen, neither readable nor cheap to find: it starts where a line aligned left does, so that its
  // beginning shows.
  if (align != 1 && textString::overflowsEveryScreen(w, W, t.ctx && t.ctx->z > 0 ? t.ctx->z : 1))
    return x0 + (i == 0 ? dxFirst : 0);
  // With x0 10, a room of 200 and a line of 150, the line starts at 60 for align 3 and at 35 for
  // align 2. The first-line indent counts only for the remaining alignments.
  if (align == 3) return x0 + (W - w);
  if (align == 2) return x0 + (W - w) / 2;
  return x0 + (i == 0 ? dxFirst : 0);
}

bool paragPresenter::lineSpans(const Ref<textPresenter>& text, const Ref<paragObj>& parag, Integer i,
                               Integer from, Integer to, std::vector<std::pair<double, double>>& out,
                               double& left, double& right) {
  out.clear();
  Integer first, last;
  if (!text || !parag || !lineSegments(i, first, last) || to <= from) return false;
  // The line's first position.
  Integer start = 1;
  for (Integer j = 0; j < i; ++j) {
    Integer f, l;
    lineSegments(j, f, l);
    start += nbCharOneLine(f, l);
  }
  // From here 0-based within the line.
  const Integer a = from - start, b = to - start;
  // Only a line where the range touches a segment drawn in an order of its own is walked again.
  bool ordered = false;
  Integer at = 0;
  for (Integer s = first; s <= last && !ordered; ++s) {
    Integer f = 0, n = 0;
    const Ref<textString>* found = segmentRun(parag, s, f, n);
    if (!found) continue;
    // For a line starting at position 11, the range 13 to 16 becomes 2 to 5. A first segment of 4
    // characters is then touched from 2 to 4 and the next one from 0 to 1.
    if (at < b && a < at + n) {
      const Integer lo = std::max<Integer>(a, at) - at, hi = std::min<Integer>(b, at + n) - at;
      String slice;
      if (hi > lo) ordered = orderedSlice(s, **found, f, n, slice);
    }
    at += n;
  }
  // Nothing has been measured yet, so a line without such a segment costs only the search.
  if (!ordered) return false;

  const textPresenter& t = *text;
  Ref<paragStyle> made;
  const Ref<paragStyle>& ps = styleOf(*parag, t, made);
  Ref<textStyle> madeText;
  const Ref<textStyle>& defStyle =
      t.defaultTextStyle ? t.defaultTextStyle : (madeText = textUtils::getDefaultTextStyle());
  const double W = std::max(0.0, t.width - ps->dxLeft - ps->dxRight);
  const Integer align = W == 0 ? 1 : ps->align;
  Ref<bGraphics> measure = mathAndGraphics::bGraphicsHelper();
  // Widths depend on the context, so the measuring surface must use the text's own before any
  // style is applied to it.
  if (measure->c != t.ctx) measure->useContext(t.ctx);
  double x = lineLeft(t, align, whole(ps->dxLeft), W, ps->dxFirst, i);
  left = x;
  at = 0;
  for (Integer s = first; s <= last; ++s) {
    Integer f = 0, n = 0;
    const Ref<textString>* found = segmentRun(parag, s, f, n);
    if (!found) continue;
    textString& run = **found;
    (run.tStyle ? run.tStyle : defStyle)->applyTo(measure);
    const double w = run.vSubstringWidth(measure, f, n);
    const Integer lo = std::max<Integer>(a, at) - at, hi = std::min<Integer>(b, at + n) - at;
    if (hi > lo) {
      drawnLine laid;
      // One stretch of characters can fall into several spans when the slice is drawn in its own
      // order. Without such a layout, the widths of the beginnings up to lo and hi bound a single
      // span.
      if (laidOutSlice(*measure, s, run, f, n, laid)) {
        for (const auto& span : laid.spans(lo, hi)) out.emplace_back(x + span.first, x + span.second);
      } else {
        // These two are offsets within the segment; the parameters of the same names keep the
        // line's ends.
        const double left = lo > 0 ? run.vSubstringWidth(measure, f, lo) : 0.0;
        const double right = hi < n ? run.vSubstringWidth(measure, f, hi) : w;
        out.emplace_back(x + left, x + right);
      }
    }
    x += w;
    at += n;
  }
  right = x;
  // Sorted by left edge, spans that overlap or lie within 0.01 of each other are joined: 0 to 10
  // and 10.005 to 20 become 0 to 20. The larger right end is kept because a span may lie wholly
  // inside the one before.
  std::sort(out.begin(), out.end());
  std::vector<std::pair<double, double>> merged;
  for (const auto& span : out) {
    if (!merged.empty() && span.first <= merged.back().second + 0.01)
      merged.back().second = std::max(merged.back().second, span.second);
    else
      merged.push_back(span);
  }
  out = std::move(merged);
  return true;
}

// C, D and E change meaning with the purpose: DRAW takes the maximum width in C, PLACE_TO_CHAR the
// clicked x in C and y in D, CHAR_TO_PLACE the position in E, and DRAW_INTO the room left on the
// page in D. All but DRAW need a locator.
void paragPresenter::BigLoopManyPurposes(const Ref<bGraphics>& g, const Ref<textPresenter>& text,
                                         const Ref<paragObj>& parag, Integer X, Integer Y, Integer C,
                                         Integer D, Integer E, const Ref<textLocator>& loc, Integer purpose) {
  const textPresenter& t = *text;
  // The styles are looked at, not kept: no reference is counted on the walks of every click.
  Ref<paragStyle> made;
  const Ref<paragStyle>& ps = styleOf(*parag, t, made);
  const Integer before = whole(ps->dyBefore);
  const Integer spacing = whole(ps->dyLine);
  const Integer after = whole(ps->dyAfter);
  Integer align = ps->align;

  // The chapter mark: the first of a row of chapter headings, or a paragraph opening with a form feed.
  const bool chapter = sameText(ps->name, "chapitre");
  // The flag is carried over from the paragraph walked before, so it must be read here before the
  // next statement overwrites it.
  bool due = chapter && !textUtils::presenterWasChapter;
  textUtils::presenterWasChapter = chapter;
  // Only drawing shows the mark: the walks of places and clicks do not look at the first run.
  if (purpose == DRAW && !due && !parag->tString.empty()) {
    const String& first = parag->tString[0]->tData();
    due = !first.empty() && first[0] == '\x0C';
  }

  Ref<textStyle> madeText;
  const Ref<textStyle>& defStyle =
      t.defaultTextStyle ? t.defaultTextStyle : (madeText = textUtils::getDefaultTextStyle());
  const double W = std::max(0.0, t.width - ps->dxLeft - ps->dxRight);
  if (W == 0) align = 1;
  Ref<bGraphics> measure = mathAndGraphics::bGraphicsHelper();
  if (measure->c != t.ctx) measure->useContext(t.ctx);
  if (loc) loc->pleaseRefresh = 0;
  const Integer x0 = whole(X + ps->dxLeft);
  // Summed as reals: a paragraph placed far down, with its space before, may pass the Integer range.
  double top = double(Y) + before;

  // Purpose 1 and 2 state.
  Integer charsAbove = 0;
  Integer rest = E;
  // Purpose 3 state.
  double pageTop = double(Y) + before;
  double used = before;
  double room = D;

  // The shortest array sets the number of lines, so no index in the loop can pass the end of
  // another, and the last line is the last one with all its figures.
  const Integer lines =
      std::min<Integer>({lineCount(), Integer(lnW.size()), Integer(lnASC.size()), Integer(lnH.size())});
  for (Integer i = 0; i < lines; ++i) {
    Integer first, last;
    lineSegments(i, first, last);
    const double a = lnASC[size_t(i)];
    const double h = lnH[size_t(i)];
    const double nextTop = top + h + spacing;
    const bool lastLine = i == lines - 1;
    const double lineX = lineLeft(t, align, x0, W, ps->dxFirst, i);

    switch (purpose) {
      case DRAW:
        if (due && i == 0) {
          // Three discs 6 wide, their centres 12 apart, stand in the middle of the room at the
          // paragraph's top, before the space above the first line.
          g->setForeColor(Color(0x999999));
          for (double cx : {x0 + W / 2 - 12, x0 + W / 2, x0 + W / 2 + 12}) g->fillOval(cx - 3, Y - 3, 6, 6);
        }
        drawOneLine(g, parag, defStyle, first, last, lineX, top + a, C);
        break;
      case PLACE_TO_CHAR:
        if ((i == 0 || D > top) && (lastLine || D <= nextTop)) {
          loc2charOneLine(measure, parag, defStyle, first, last, lineX, C, loc);
          // The line gives a character counted from its own start, so those of the lines above are
          // added afterwards.
          loc->ch += charsAbove;
          loc->wrapLine = i;
          loc->y = top;
          loc->h = h;
          loc->peekPgStyle = ps;
          return;
        }
        charsAbove += nbCharOneLine(first, last);
        break;
      case CHAR_TO_PLACE: {
        const Integer n = nbCharOneLine(first, last);
        const Integer e = lastLine ? 1 : 0;
        // Only the last line has a place more than its characters, for the break. With lines of 10
        // and 5, position 10 is on the first line, 11 is the first of the second, and 16 is the
        // break. A position past the break matches no line.
        if (rest <= n + e) {
          char2locOneLine(measure, parag, defStyle, first, last, lineX, rest, lastLine, loc);
          loc->wrapLine = i;
          loc->y = top;
          loc->h = h;
          loc->peekPgStyle = ps;
          return;
        }
        rest -= n + e;
        break;
      }
      case DRAW_INTO:
        if (i < loc->wrapLine) {
          // Placed on an earlier page: the rest starts at the page's top, without the space before.
          pageTop = Y;
          used = 0;
          loc->ch = i + 1;
          loc->inactive = false;
          break;
        }
        // Only the line's height must fit, not the spacing below it. The locator's wrapLine then
        // still names the first line not placed, where the next page resumes.
        if (room < h) {
          loc->inactive = true;
          return;
        }
        if (g) drawOneLine(g, parag, defStyle, first, last, lineX, pageTop + a, 0);
        {
          const double hh = h + spacing;
          room -= hh;
          pageTop += hh;
          used += hh;
          // Counts this line as placed and also keeps the next index from being below wrapLine,
          // which would take that line for one of an earlier page.
          loc->wrapLine = i + 1;
          // The space after the paragraph counts only once its last line is placed; used already
          // holds the space before, unless lines were skipped as belonging to an earlier page.
          loc->h = used + (lastLine ? after : 0);
          loc->y = pageTop;
          loc->inactive = false;
        }
        break;
      default:
        return;
    }
    top = nextTop;
  }
}

void paragPresenter::dumpSEG(Integer paragNo) {
  trace::put("PARAGPRESENTER(" + Str(paragNo) + ") dump seg");
  for (size_t s = 0; s < segTS.size() && s < segAT.size() && s < segLON.size(); ++s)
    trace::put(Str(Integer(s)) + "   SEG:" + Str(segTS[s]) + "  at:" + Str(segAT[s]) +
               "  lon:" + Str(segLON[s]));
  for (Integer w : lnWRAP) trace::put("  WARP AT:" + Str(w));
  trace::put("");
}

// The kept widths must come along with the segments, since segPXAt indexes segPX, and with the
// surface and zoom that validate them. What the last drawing cut, the lent hyperSpy and
// heldByCopies are not taken over.
void paragPresenter::takeLinesOf(const paragPresenter& other) {
  lnW = other.lnW;
  segTS = other.segTS;
  lnASC = other.lnASC;
  lnH = other.lnH;
  height = other.height;
  segAT = other.segAT;
  widthUnwrap = other.widthUnwrap;
  lnWRAP = other.lnWRAP;
  segLON = other.segLON;
  segW = other.segW;
  segPXAt = other.segPXAt;
  segPX = other.segPX;
  segWSurface = other.segWSurface;
  segWZoom = other.segWZoom;
  laidWith = other.laidWith;
  firstStyleColor = other.firstStyleColor;
}
