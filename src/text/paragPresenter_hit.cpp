// Hit testing within one laid-out paragraph: a place to a character position and back.
#include <algorithm>
#include <cmath>

#include "foundation/textUtils.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "text/paragPresenter.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"
#include "text/textString.h"

void paragPresenter::loc2char(const Ref<textPresenter>& text, const Ref<paragObj>& parag, double x, double y,
                              double clickX, double clickY, const Ref<textLocator>& loc) {
  BigLoopManyPurposes(nullptr, text, parag, toInteger(x), toInteger(y), toInteger(clickX), toInteger(clickY),
                      0, loc, PLACE_TO_CHAR);
}

void paragPresenter::char2loc(const Ref<textPresenter>& text, const Ref<paragObj>& parag, double x, double y,
                              Integer position, const Ref<textLocator>& loc) {
  // Position 0 is placed as position 1.
  BigLoopManyPurposes(nullptr, text, parag, toInteger(x), toInteger(y), 0, 0, std::max<Integer>(1, position),
                      loc, CHAR_TO_PLACE);
}

void paragPresenter::loc2charOneLine(const Ref<bGraphics>& g, const Ref<paragObj>& parag,
                                     const Ref<textStyle>& defStyle, Integer first, Integer last,
                                     double lineX, double clickX, const Ref<textLocator>& loc) {
  double rem = clickX - lineX;
  double x = lineX;
  Integer before = 0;
  size_t k = 0;
  std::vector<Integer> positions;
  std::vector<double> xs;
  std::vector<Ref<textStyle>> styles;
  if (rem > 0) {
    // The segment drawn at the line's right end, where a click beyond the line falls when it is drawn
    // in an order of its own.
    Integer rightmost = last;
    for (Integer from = 0, count = 0; rightmost >= first; --rightmost)
      if (segmentRun(parag, rightmost, from, count) && count > 0) break;
    for (Integer s = first; s <= last; ++s) {
      Integer from = 0, count = 0;
      const Ref<textString>* found = segmentRun(parag, s, from, count);
      if (!found) continue;
      const Ref<textString>& run = *found;
      if (!run->tStyle) {
        defStyle->applyTo(g);
        styles.push_back(defStyle);
      } else {
        styles.push_back(run->tStyle);
        run->vApplyStyle(g);
      }
      double w = run->vSubstringWidth(g, from, count);
      drawnLine laid;
      if (rem > 0 && (rem < w || s == rightmost) && laidOutSlice(*g, s, *run, from, count, laid)) {
        // Drawn in an order of its own: the place under the click and its caret are the platform's, and
        // beyond the line's end the place drawn at that end, whichever end of the text it is.
        const Integer i = laid.indexAt(rem);
        positions.push_back(before + i + 1);
        xs.push_back(x + laid.caretNear(i, rem));
        // At the run's start, the style of the run before it, as a position placed there takes.
        if (i == 0 && k > 0) styles.back() = styles[k - 1];
        break;
      }
      Integer p;
      if (rem >= w) {
        p = count + 1;
      } else if (rem > 0) {
        p = std::max<Integer>(1, run->vLoc2Char(g, rem, from, count, true, false));
        w = run->lastSUBW;
      } else {
        p = 1;
        w = 0;
      }
      x += w;
      positions.push_back(before + p);
      xs.push_back(x);
      if (p <= count) {
        // On the boundary with the slice before: that slice's end, in its style.
        if (k > 0 && p == 1) --k;
        break;
      }
      ++k;
      before += count;
      rem -= w;
    }
  }
  if (positions.size() < k + 1) {
    loc->ch = before + 1;
    loc->x = x;
    loc->peekTxStyle = styles.empty() ? defStyle : styles.back();
    // Left of the line, when its first segment is drawn in an order of its own: the place drawn at the
    // line's left end, whichever end of the text it is.
    for (Integer s = first; positions.empty() && s <= last; ++s) {
      Integer from = 0, count = 0;
      const Ref<textString>* found = segmentRun(parag, s, from, count);
      if (!found || count <= 0) continue;
      const Ref<textString>& run = *found;
      run->tStyle ? run->vApplyStyle(g) : defStyle->applyTo(g);
      drawnLine laid;
      if (laidOutSlice(*g, s, *run, from, count, laid)) {
        const Integer i = laid.indexAt(rem);
        loc->ch = i + 1;
        loc->x = lineX + laid.caretNear(i, rem);
        // Past the line's first position, the style of the run it falls in.
        if (i > 0 && run->tStyle) loc->peekTxStyle = run->tStyle;
      }
      break;
    }
  } else {
    loc->ch = positions[k];
    loc->x = xs[k];
    loc->peekTxStyle = styles[k];
  }
}

void paragPresenter::char2locOneLine(const Ref<bGraphics>& g, const Ref<paragObj>& parag,
                                     const Ref<textStyle>& defStyle, Integer first, Integer last,
                                     double lineX, Integer position, bool lastLine,
                                     const Ref<textLocator>& loc) {
  // A run passed whole adds the width the layout kept for its segment, without being styled or
  // measured; the run holding the position is styled and takes its kept prefix width. A segment the
  // layout kept no widths for is measured as it stands.
  const bool kept = keptWidthsFit(*g);
  textString* styled = nullptr;
  auto applyStyle = [&](textString* run) {
    if (run->tStyle)
      run->vApplyStyle(g);
    else
      defStyle->applyTo(g);
    styled = run;
  };
  // The last two runs looked at, for the style at the position.
  textString* before = nullptr;
  textString* seen = nullptr;
  double x = lineX;
  Integer E = position;
  for (Integer s = first; s <= last; ++s) {
    Integer from = 0, count = 0;
    const Ref<textString>* found = segmentRun(parag, s, from, count);
    if (!found) continue;
    textString* run = found->get();
    before = seen;
    seen = run;
    if (E <= count || (lastLine && s == last)) {
      applyStyle(run);
      const double segX = x;
      if (E > 1) {
        const double w = kept ? keptPrefixWidth(s, E - 1) : std::nan("");
        if (std::isnan(w)) {
          x += run->vSubstringWidth(g, from, E - 1);
        } else {
          // What measuring leaves behind: the run's last width, the surface's last width and its
          // platform size at the zoom.
          run->lastSUBW = w;
          g->stringWidthZed = g->stringWidthPlain = w;
          if (segWZoom != 1 && g->g) g->g->setTextSize(toInteger(std::floor(g->privTextSize * segWZoom)));
          x += w;
        }
      }
      drawnLine laid;
      if (laidOutSlice(*g, s, *run, from, count, laid)) x = segX + laid.caretX(E - 1);
      break;
    }
    E -= count;
    const double w = kept ? segW[size_t(s)] : std::nan("");
    if (std::isnan(w)) {
      applyStyle(run);
      x += run->vSubstringWidth(g, from, count);
    } else {
      x += w;
    }
  }
  // The surface is left in the style of the last run looked at, as when every run was measured.
  if (seen && styled != seen) applyStyle(seen);
  auto styleOf = [&](textString* run) -> const Ref<textStyle>& {
    return run && run->tStyle ? run->tStyle : defStyle;
  };
  loc->x = x;
  // At the start of a run, the style of the run before it (the paragraph's default before the first).
  loc->peekTxStyle = E > 1 ? styleOf(seen) : styleOf(before);
}

bool paragPresenter::orderedSlice(Integer s, textString& run, Integer from, Integer count,
                                  String& text) const {
  if (count <= 0) return false;
  for (const shownCut& c : segCut) {
    if (c.seg == s && c.run == &run && c.from == from && c.count == count) {
      text = run.slice(from, c.shown);
      return bGraphics::holdsRightToLeft(text);
    }
  }
  if (count > kLaidOutAtMost) return false;
  text = run.slice(from, count);
  return text.size() <= size_t(kLaidOutAtMost) && bGraphics::holdsRightToLeft(text);
}

bool paragPresenter::laidOutSlice(bGraphics& g, Integer s, textString& run, Integer from, Integer count,
                                  drawnLine& out) const {
  String text;
  return orderedSlice(s, run, from, count, text) && g.layOutDrawn(text, out);
}

void paragPresenter::noteShown(bGraphics& g, Integer s, textString& run, Integer from, Integer count,
                               double x) {
  // A slice no longer than the surface always draws whole is drawn whole.
  constexpr size_t kAlwaysWhole = 256;
  auto kept = std::find_if(segCut.begin(), segCut.end(), [&](const shownCut& c) { return c.seg == s; });
  const String& drawn = run.lastTSUB;
  if (drawn.size() > kAlwaysWhole) {
    const String shown = g.shownOnSurface(drawn, x);
    // Only a cut text read from the right is placed otherwise than by its widths.
    if (shown.size() < drawn.size() && bGraphics::holdsRightToLeft(shown)) {
      const shownCut c{&run, s, from, count, Len(shown)};
      if (kept != segCut.end()) {
        *kept = c;
      } else {
        // A view shows a few lines cut so; a page of many keeps the last ones.
        constexpr size_t kMost = 64;
        if (segCut.size() >= kMost) segCut.erase(segCut.begin());
        segCut.push_back(c);
      }
      return;
    }
  }
  if (kept != segCut.end()) segCut.erase(kept);
}
