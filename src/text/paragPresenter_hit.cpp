// Hit testing within one laid-out paragraph: a place to a character position and back.
#include <algorithm>

#include "foundation/textUtils.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "text/paragPresenter.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"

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
  // The styles of the runs passed, as the paragraph holds them.
  const Ref<textStyle>* earlier = nullptr;
  const Ref<textStyle>* current = &defStyle;
  double x = lineX;
  Integer E = position;
  for (Integer s = first; s <= last; ++s) {
    Integer from = 0, count = 0;
    const Ref<textString>* found = segmentRun(parag, s, from, count);
    if (!found) continue;
    textString* run = found->get();
    earlier = current;
    if (run->tStyle) {
      current = &run->tStyle;
      run->vApplyStyle(g);
    } else {
      current = &defStyle;
      defStyle->applyTo(g);
    }
    if (E <= count || (lastLine && s == last)) {
      x += E <= 1 ? 0 : run->vSubstringWidth(g, from, E - 1);
      break;
    }
    E -= count;
    x += run->vSubstringWidth(g, from, count);
  }
  loc->x = x;
  loc->peekTxStyle = E > 1 ? *current : (earlier && *earlier ? *earlier : defStyle);
}
