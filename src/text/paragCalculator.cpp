#include "text/paragCalculator.h"

#include <algorithm>

#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/textUtils.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "text/paragPresenter.h"
#include "text/textPresenter.h"

paragCalculator::paragCalculator(const Ref<textPresenter>& text) : src(text) {}

void paragCalculator::calculateFor(const Ref<paragObj>& parag, const Ref<paragPresenter>& cache) {
  pgo = parag;
  pgi = cache;
}

void paragCalculator::measure(const Ref<textString>& run) {
  if (!run->tStyle) defsty->applyTo(gHelp);
  run->vCalcStyle(gHelp);
}

double paragCalculator::sliceWidth(const Ref<textString>& run, Integer at, Integer lon) {
  // A run much longer than the line is settled by a prefix wider than the free width: measuring it whole
  // on every line it covers would make a long run cost its length times its lines.
  if (lon > 32) {
    const double wn = run->enWidth(gHelp);
    int64_t chunk = wn > 0 ? int64_t(toInteger(wReste / wn)) * 2 + 16 : lon;
    while (chunk < lon) {
      const double w = run->vSubstringWidth(gHelp, at, Integer(chunk));
      if (w > wReste) return w;
      chunk *= 2;
    }
  }
  return at == 1 ? run->vSubstringWidth(gHelp) : run->vSubstringWidth(gHelp, at, lon);
}

void paragCalculator::phaz0_init() {
  Ref<textPresenter> text = src.lock();
  gHelp = mathAndGraphics::bGraphicsHelper();
  gHelp->useContext(text ? text->ctx : Ref<bGContext>());
  const double textWidth = text ? text->width : 0;
  Ref<paragStyle> ps = pgo->pStyle;
  if (!ps && text) ps = text->defaultParagStyle;
  if (ps) {
    width = textWidth - ps->dxLeft - ps->dxRight;
    height = ps->dyBefore + ps->dyAfter;
    dyL = ps->dyLine;
    dxF = ps->dxFirst;
  } else {
    width = textWidth;
    height = dyL = dxF = 0;
  }
  defsty = text ? text->defaultTextStyle : Ref<textStyle>();
  if (!defsty) defsty = make<textStyle>();
  firstChop = 1;
  iSeg = 0;
  setFree(width - dxF);
  paragPresenter& c = *pgi;
  c.lnW.clear();
  c.segTS.clear();
  c.lnASC.clear();
  c.lnH.clear();
  c.segAT.clear();
  c.lnWRAP.clear();
  c.segLON.clear();
  c.segW.clear();
  c.segPXAt.clear();
  c.segPX.clear();
  tot = Integer(pgo->tString.size()) - 1;
  c.widthUnwrap = 0;
  c.height = height;
}

void paragCalculator::phaz0_noWrap() {
  paragPresenter& c = *pgi;
  double W = 0, A = 0, H = 0;
  for (Integer i = 0; i <= tot; ++i) {
    const Ref<textString>& run = pgo->tString[size_t(i)];
    measure(run);
    W += run->lastW;
    A = std::max(A, run->lastA);
    H = std::max(H, run->lastH);
    c.segTS.push_back(i);
    c.segAT.push_back(1);
    c.segLON.push_back(run->length());
  }
  c.widthUnwrap = W;
  c.lnWRAP.push_back(tot);
  c.lnH.push_back(H);
  c.lnASC.push_back(A);
  c.lnW.push_back(W);
  c.height += H;
}

void paragCalculator::phaz10_startNewLine() {
  essSEG.clear();
  essAT.clear();
  essLON.clear();
  essW.clear();
  essA.clear();
  essH.clear();
}

bool paragCalculator::phaz11_mustWeChop() {
  if (tot < 0) return false;
  bool firstOfLine = true;
  while (iSeg <= tot) {
    const Ref<textString>& run = pgo->tString[size_t(iSeg)];
    if (!run->tStyle) defsty->applyTo(gHelp);
    run->vApplyStyle(gHelp);
    Integer at = 1, lon;
    if (firstOfLine && firstChop > 1) {
      at = firstChop;
      lon = std::max<Integer>(0, run->length() - firstChop + 1);
    } else {
      lon = run->length();
    }
    const double w = sliceWidth(run, at, lon);
    firstOfLine = false;
    essSEG.push_back(iSeg);
    essAT.push_back(at);
    essLON.push_back(lon);
    essW.push_back(w);
    essA.push_back(run->lastA);
    essH.push_back(run->lastH);
    if (wReste < w) return true;
    ++iSeg;
    setFree(wReste - w);
  }
  iSeg = std::min(iSeg, tot);
  return false;
}

void paragCalculator::phaz12_noChopNeeded() {
  totEss = Integer(essSEG.size()) - 1;
  firstChop = 1;
  ++iSeg;
}

void paragCalculator::phaz12_findWhereToChop() {
  Integer k = Integer(essSEG.size()) - 1;
  const Integer at = essAT[size_t(k)];
  const Integer lon0 = essLON[size_t(k)];
  Ref<textString> run = pgo->tString[size_t(essSEG[size_t(k)])];
  if (!run->tStyle) defsty->applyTo(gHelp);
  Integer n = run->vLoc2Char(gHelp, wReste, at, lon0, false, true);
  String s = run->lastTSUB;
  // Every text tried below is the slice of the run from this character on.
  Integer from = at;
  essLON[size_t(k)] = n;
  essW[size_t(k)] = run->lastSUBW;
  Integer p = 0;
  while (true) {
    double w = 0;
    Integer lon = 0;
    // The last break character whose text before it fits.
    do {
      p = generalUtils::findWrapChar(s);
      if (p == 1) {
        s.clear();
        w = 0;
        lon = 1;
      } else if (p > 1) {
        s = Left(s, p - 1);
        if (!run->tStyle)
          defsty->applyTo(gHelp);
        else
          run->tStyle->applyTo(gHelp);
        w = run->measureSlice(gHelp, from, p - 1);
        lon = p;
      }
    } while (p != 0 && w > wReste);
    if (p > 0) {
      essLON[size_t(k)] = lon;
      essW[size_t(k)] = w;
      break;
    }
    if (k > 0) {
      --k;
      setFree(wReste + essW[size_t(k)]);
      run = pgo->tString[size_t(essSEG[size_t(k)])];
      from = essAT[size_t(k)];
      s = run->slice(from, essLON[size_t(k)]);
      continue;
    }
    // No break character on the line: the forced cut stands.
    k = Integer(essSEG.size()) - 1;
    break;
  }
  totEss = k;
  if (k == 0)
    firstChop += essLON[0];
  else
    firstChop = essLON[size_t(totEss)] + 1;
  iSeg = essSEG[size_t(totEss)];
}

bool paragCalculator::cutEndsTheText() const {
  return iSeg >= lastFull_ && iSeg <= tot && firstChop > pgo->tString[size_t(iSeg)]->length();
}

void paragCalculator::takeTheEmptyRest() {
  const size_t kept = size_t(totEss + 1);
  essSEG.resize(kept);
  essAT.resize(kept);
  essLON.resize(kept);
  essW.resize(kept);
  essA.resize(kept);
  essH.resize(kept);
  for (Integer i = iSeg + 1; i <= tot; ++i) {
    const Ref<textString>& run = pgo->tString[size_t(i)];
    measure(run);
    essSEG.push_back(i);
    essAT.push_back(1);
    essLON.push_back(0);
    essW.push_back(0);
    essA.push_back(run->lastA);
    essH.push_back(run->lastH);
  }
  totEss = Integer(essSEG.size()) - 1;
  iSeg = tot;
}

void paragCalculator::phaz20_writeTheTry() {
  paragPresenter& c = *pgi;
  double W = 0, A = 0, H = 0;
  for (Integer i = 0; i <= totEss; ++i) {
    W += essW[size_t(i)];
    A = std::max(A, essA[size_t(i)]);
    H = std::max(H, essH[size_t(i)]);
    c.segTS.push_back(essSEG[size_t(i)]);
    c.segAT.push_back(essAT[size_t(i)]);
    c.segLON.push_back(essLON[size_t(i)]);
  }
  c.lnWRAP.push_back(Integer(c.segTS.size()) - 1);
  c.lnH.push_back(H);
  c.lnASC.push_back(A);
  c.lnW.push_back(W);
  c.widthUnwrap += W;
  c.height += H + dyL;
  setFree(width);
}

void paragCalculator::phaz30_prepareNext() {
  setFree(width);
  if (firstChop > 1 && iSeg > tot)
    textUtils::ptt(
        "<ERROR!!>  firstChop>1 and iSeg>tot  (i.e y reste qqchose à placer sur la ligne suivant, mais on a "
        "changé de TS!)");
}

void paragCalculator::dumpEss() {
  trace::put("*** current essai ***");
  for (size_t i = 0; i < essSEG.size(); ++i)
    trace::put(Str(Integer(i)) + "  ...  SEG:" + Str(essSEG[i]) + "  at:" + Str(essAT[i]) +
               "  lon:" + Str(essLON[i]) + "  W:" + Str(essW[i]));
}

void paragCalculator::emptyFigures(const Ref<textPresenter>& text, double& height, double& ascent) {
  // As phaz0_init, then one line of the one empty run, in the default text style (phaz0_noWrap, or
  // phaz11 to phaz20 when the text wraps).
  Ref<bGraphics> g = mathAndGraphics::bGraphicsHelper();
  g->useContext(text->ctx);
  const Ref<paragStyle>& ps = text->defaultParagStyle;
  height = ps ? ps->dyBefore + ps->dyAfter : 0;
  const double dyLine = ps ? ps->dyLine : 0;
  Ref<textStyle> style = text->defaultTextStyle ? text->defaultTextStyle : make<textStyle>();
  style->applyTo(g);
  const double H = std::max(0.0, g->textHeight());
  ascent = std::max(0.0, g->textAscent());
  if (text->width > 0 && text->wrap)
    height += H + dyLine;
  else
    height += H;
}

void paragCalculator::phazALL() {
  phaz0_init();
  Ref<textPresenter> text = src.lock();
  if (!(text && text->width > 0 && text->wrap)) {
    phaz0_noWrap();
    pgi->keepSegmentWidths(gHelp, pgo, defsty);
    return;
  }
  // Every pass that cuts moves the cursor forward by at least one character; the bound is a last guard.
  int64_t guard = 2;
  lastFull_ = -1;
  for (size_t i = 0; i < pgo->tString.size(); ++i) {
    const Integer n = pgo->tString[i]->length();
    guard += int64_t(n) + 2;
    if (n > 0) lastFull_ = Integer(i);
  }
  while (true) {
    phaz10_startNewLine();
    bool c = phaz11_mustWeChop();
    if (c)
      phaz12_findWhereToChop();
    else
      phaz12_noChopNeeded();
    // A cut that took the last character ends the paragraph: nothing is left for another line.
    const bool ended = c && cutEndsTheText();
    if (ended) takeTheEmptyRest();
    phaz20_writeTheTry();
    if (ended || (!c && tot <= iSeg)) break;
    if (--guard < 0) break;
  }
  pgi->keepSegmentWidths(gHelp, pgo, defsty);
}
