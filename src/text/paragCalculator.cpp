#include "text/paragCalculator.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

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

void paragCalculator::settle() {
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
  tot = Integer(pgo->tString.size()) - 1;
}

void paragCalculator::phaz0_init() {
  settle();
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
  c.widthUnwrap = 0;
  c.height = height;
}

void paragCalculator::noteInputs() {
  Ref<textPresenter> text = src.lock();
  paragPresenter::layoutInputs& in = pgi->laidWith;
  in.wrapped = text && text->width > 0 && text->wrap;
  in.width = width;
  in.firstIndent = dxF;
  in.spacing = dyL;
  in.spaces = height;
  in.defaultStyle = text ? text->defaultTextStyle.get() : nullptr;
  in.context = text ? text->ctx.get() : nullptr;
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
  ++linesWritten;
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

Integer paragCalculator::firstCluster(const Ref<textString>& run, Integer at, Integer lon) const {
  // A cluster may hold many characters (an emoji family, a letter under a pile of marks): the text looked
  // at grows until the cluster ends inside it.
  for (Integer look = std::min<Integer>(lon, 16);;
       look = Integer(std::min<int64_t>(lon, int64_t(look) * 2))) {
    const Integer n = firstClusterLength(run->slice(at, look));
    if (n < look || look >= lon) return n;
  }
}

void paragCalculator::phaz12_findWhereToChop() {
  Integer k = Integer(essSEG.size()) - 1;
  const Integer at = essAT[size_t(k)];
  const Integer lon0 = essLON[size_t(k)];
  Ref<textString> run = pgo->tString[size_t(essSEG[size_t(k)])];
  if (!run->tStyle) defsty->applyTo(gHelp);
  // The characters narrower than the free width.
  Integer fit =
      std::min(lon0, std::max<Integer>(0, run->vLoc2Char(gHelp, wReste, at, lon0, false, true) - 1));
  double fitW = run->lastSUBW;
  String s = run->slice(at, fit);
  // The forced cut, used when no break character is found: the whole clusters among the characters that
  // fit, and their width, which is what drawing them shows. The character after them tells whether they
  // end a cluster.
  String after = fit < lon0 ? run->slice(at + fit, 1) : String();
  Integer kept = clusterCutBefore(after.empty() ? s : s + after, fit);
  {
    // Inside a cluster a longer beginning may be narrower (emoji a joiner draws as one picture), so the
    // search may stop inside a cluster, or before one, that fits whole. The line takes the whole clusters
    // that fit, whichever beginnings the search measured, and looks for breaks among them only: the cut
    // is then the same wherever the line was measured from.
    double keptW = 0;
    bool moved = kept < fit;
    while (kept < lon0) {
      const Integer n = firstCluster(run, at + kept, lon0 - kept);
      // A cluster of one character after those that fit was measured by the search.
      if (n <= 1 && kept == fit) break;
      const double w = run->measureSlice(gHelp, at, kept + n);
      if (w >= wReste) break;
      kept += n;
      keptW = w;
      moved = true;
    }
    if (moved) {
      fit = kept;
      fitW = kept > 0 ? (keptW > 0 ? keptW : run->measureSlice(gHelp, at, kept)) : 0.0;
      s = run->slice(at, fit);
      after = fit < lon0 ? run->slice(at + fit, 1) : String();
    }
  }
  bool placed = false;
  for (Integer i = 0; i < k && !placed; ++i) placed = essLON[size_t(i)] > 0;
  // A line must move on: with nothing on it yet, it takes one cluster even when that does not fit.
  if (kept == 0 && !placed && lon0 > 0) kept = firstCluster(run, at, lon0);
  essW[size_t(k)] = kept == fit ? fitW : (kept > 0 ? run->measureSlice(gHelp, at, kept) : 0.0);
  // A space just after them draws nothing: the line ends with it, as at a break character. Another
  // character there would be drawn past the line's end.
  if (kept == fit && after == " ") ++kept;
  essLON[size_t(k)] = kept;
  // Every text tried below is the slice of the run from this character on.
  Integer from = at;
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
  if (k > 0 && essLON[size_t(k)] == 0) {
    // Not one cluster of the overflowing run fits after what the line holds: the run starts the next line.
    totEss = k - 1;
    iSeg = essSEG[size_t(k)];
    firstChop = essAT[size_t(k)];
    return;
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
  ++linesWritten;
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

int64_t paragCalculator::prepareLoop() {
  // Every pass that cuts moves the cursor forward by at least one character; the bound is a last guard.
  int64_t guard = 2;
  lastFull_ = -1;
  for (size_t i = 0; i < pgo->tString.size(); ++i) {
    const Integer n = pgo->tString[i]->length();
    guard += int64_t(n) + 2;
    if (n > 0) lastFull_ = Integer(i);
  }
  return guard;
}

bool paragCalculator::layOneLine() {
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
  return ended || (!c && tot <= iSeg);
}

void paragCalculator::phazALL() {
  phaz0_init();
  noteInputs();
  Ref<textPresenter> text = src.lock();
  if (!(text && text->width > 0 && text->wrap)) {
    phaz0_noWrap();
    pgi->keepSegmentWidths(gHelp, pgo, defsty);
    return;
  }
  int64_t guard = prepareLoop();
  while (!layOneLine())
    if (--guard < 0) break;
  pgi->keepSegmentWidths(gHelp, pgo, defsty);
}

std::vector<paragCalculator::runLook> paragCalculator::looksOf(const paragObj& p) {
  std::vector<runLook> looks;
  looks.reserve(p.tString.size());
  for (const Ref<textString>& run : p.tString) looks.push_back({run->tStyle.get(), &typeid(*run)});
  return looks;
}

bool paragCalculator::phazEdit(Integer at, Integer removed, Integer inserted) {
  return pgo && phazEdit(at, removed, inserted, looksOf(*pgo));
}

bool paragCalculator::phazEdit(Integer at, Integer removed, Integer inserted,
                               const std::vector<runLook>& was) {
  Ref<textPresenter> text = src.lock();
  if (!text || !pgo || !pgi || !(text->width > 0 && text->wrap) || removed < 0 || inserted < 0) return false;
  paragPresenter& c = *pgi;
  settle();
  {
    // The lines stand for the settings a layout would use now, on the same surface and zoom.
    const paragPresenter::layoutInputs was = c.laidWith;
    noteInputs();
    const bool same = was == c.laidWith && c.keptWidthsFit(*gHelp);
    c.laidWith = was;
    if (!same) return false;
  }
  const size_t nSeg = c.segTS.size(), nLines = c.lnWRAP.size();
  if (tot < 0 || was.empty() || nSeg == 0 || nLines == 0 || c.lnW.size() != nLines ||
      c.lnH.size() != nLines || c.lnASC.size() != nLines || c.lnWRAP.back() != Integer(nSeg) - 1)
    return false;

  // The old runs' lengths from the segments, which cover every run in order, each from its first character.
  const size_t runs = was.size(), newRuns = size_t(tot) + 1;
  std::vector<int64_t> oldLen(runs, 0);
  for (size_t s = 0, prev = 0; s < nSeg; ++s) {
    const Integer r = c.segTS[s];
    if (r < 0 || size_t(r) >= runs || size_t(r) < prev || size_t(r) > prev + 1 || (s == 0 && r != 0))
      return false;
    if (c.segLON[s] < 0 || c.segAT[s] != oldLen[size_t(r)] + 1) return false;
    oldLen[size_t(r)] += c.segLON[s];
    prev = size_t(r);
    if (s + 1 == nSeg && size_t(r) != runs - 1) return false;
  }
  // Where each old and each new run, and each old line, starts in the paragraph, counted from 0.
  std::vector<int64_t> runStart(runs, 0), newStart(newRuns, 0), newLen(newRuns, 0);
  int64_t oldChars = 0, newChars = 0;
  for (size_t i = 0; i < runs; ++i) {
    runStart[i] = oldChars;
    oldChars += oldLen[i];
  }
  for (size_t i = 0; i < newRuns; ++i) {
    newStart[i] = newChars;
    newLen[i] = pgo->tString[i]->length();
    newChars += newLen[i];
  }
  std::vector<int64_t> lineStart(nLines);
  for (size_t i = 0; i < nLines; ++i) {
    const Integer first = i == 0 ? 0 : c.lnWRAP[i - 1] + 1;
    if (first < 0 || first > c.lnWRAP[i]) return false;
    lineStart[i] = runStart[size_t(c.segTS[size_t(first)])] + c.segAT[size_t(first)] - 1;
    if (i > 0 && lineStart[i] <= lineStart[i - 1]) return false;
  }

  // The edit: characters [e, oldEnd) of the old text became [e, newEnd) of the new one.
  if (at < 1 || at > oldChars + 1) return false;
  const int64_t gone = std::min<int64_t>(removed, oldChars + 1 - at);
  const int64_t delta = int64_t(inserted) - gone;
  if (newChars - oldChars != delta) return false;
  const int64_t e = int64_t(at) - 1, oldEnd = e + gone, newEnd = e + inserted;
  const auto same = [&](size_t i, size_t j) {
    const textString& run = *pgo->tString[j];
    return was[i].style == run.tStyle.get() && was[i].kind == &typeid(run);
  };
  // The runs before the change are the old ones as far as it, the runs after it the old ones moved; the
  // old run i after it is the new run i + dr.
  for (size_t i = 0; i < runs && runStart[i] < e; ++i)
    if (i >= newRuns || newStart[i] != runStart[i] || !same(i, i) ||
        std::min(runStart[i] + oldLen[i], e) != std::min(newStart[i] + newLen[i], e))
      return false;
  const int64_t dr = int64_t(newRuns) - int64_t(runs);
  size_t tailFrom = runs;
  for (size_t i = runs; i-- > 0 && runStart[i] + oldLen[i] > oldEnd;) {
    const int64_t j = int64_t(i) + dr;
    if (j < 0 || !same(i, size_t(j)) ||
        runStart[i] + oldLen[i] + delta != newStart[size_t(j)] + newLen[size_t(j)] ||
        std::max(runStart[i], oldEnd) + delta != std::max(newStart[size_t(j)], newEnd))
      return false;
    tailFrom = i;
  }
  // How far an old run's characters after the change moved within their run.
  const auto shiftIn = [&](size_t o) { return runStart[o] + delta - newStart[size_t(int64_t(o) + dr)]; };

  // From the line before the one holding the change: a change can pull a word back onto it. A first line
  // wider than the others (a negative first indent) reaches over as many lines as its extra width fills.
  const Integer L = Integer(std::upper_bound(lineStart.begin(), lineStart.end(), e) - lineStart.begin()) - 1;
  Integer R = std::max<Integer>(0, L - 1);
  if (dxF < 0 && (width <= 0 || R <= std::ceil(-dxF / width) + 1)) R = 0;
  const size_t f = R == 0 ? 0 : size_t(c.lnWRAP[size_t(R - 1)] + 1);
  int64_t guard = prepareLoop();
  if (R > 0) {
    iSeg = c.segTS[f];
    firstChop = c.segAT[f];
    setFree(width);
  }

  // The old lines move aside; those before R are kept as they are.
  std::vector<Integer> oTS, oAT, oLON, oWRAP, oPXAt, oPX;
  std::vector<double> oW, oH, oASC, oSegW;
  oTS.swap(c.segTS);
  oAT.swap(c.segAT);
  oLON.swap(c.segLON);
  oWRAP.swap(c.lnWRAP);
  oPXAt.swap(c.segPXAt);
  oPX.swap(c.segPX);
  oW.swap(c.lnW);
  oH.swap(c.lnH);
  oASC.swap(c.lnASC);
  oSegW.swap(c.segW);
  const auto head = [](auto& into, const auto& from, size_t n) {
    into.assign(from.begin(), from.begin() + std::ptrdiff_t(n));
  };
  head(c.segTS, oTS, f);
  head(c.segAT, oAT, f);
  head(c.segLON, oLON, f);
  head(c.lnWRAP, oWRAP, size_t(R));
  head(c.lnW, oW, size_t(R));
  head(c.lnH, oH, size_t(R));
  head(c.lnASC, oASC, size_t(R));

  // New lines until one ends where an old one ended, past the change, with the same cursor.
  size_t j = size_t(R) + 1, keptFrom = 0;
  while (!layOneLine()) {
    if (--guard < 0) break;
    if (iSeg < 0 || iSeg > tot) continue;
    const int64_t next = newStart[size_t(iSeg)] + firstChop - 1;
    if (next < newEnd) continue;
    while (j < nLines && lineStart[j] < next - delta) ++j;
    if (j >= nLines || lineStart[j] != next - delta) continue;
    const size_t of = size_t(oWRAP[j - 1] + 1);
    const size_t o = size_t(oTS[of]);
    if (o >= tailFrom && int64_t(o) + dr == iSeg && oAT[of] + shiftIn(o) == firstChop) {
      keptFrom = j;
      break;
    }
  }
  const size_t made = c.segTS.size();
  const size_t tail = keptFrom > 0 ? size_t(oWRAP[keptFrom - 1] + 1) : nSeg;
  if (keptFrom > 0) {
    // The lines after it are the old ones, their segments moved by the edit.
    for (size_t s = tail; s < nSeg; ++s) {
      const size_t o = size_t(oTS[s]);
      c.segTS.push_back(Integer(int64_t(o) + dr));
      c.segAT.push_back(Integer(oAT[s] + shiftIn(o)));
      c.segLON.push_back(oLON[s]);
    }
    const int64_t moved = int64_t(made) - int64_t(tail);
    for (size_t i = keptFrom; i < nLines; ++i) {
      c.lnWRAP.push_back(Integer(oWRAP[i] + moved));
      c.lnW.push_back(oW[i]);
      c.lnH.push_back(oH[i]);
      c.lnASC.push_back(oASC[i]);
    }
  }
  // The sums in the order a whole layout makes them.
  c.height = height;
  c.widthUnwrap = 0;
  for (size_t i = 0; i < c.lnW.size(); ++i) {
    c.widthUnwrap += c.lnW[i];
    c.height += c.lnH[i] + dyL;
  }

  // Kept widths: those of the old segments of runs the edit left as they were, and those of the new lines
  // measured. A run the change lies in may have changed whether its widths can be kept (a character
  // measured on its own, a slice moved past the kept beginning): its other segments are measured again
  // when it is short, which measures it whole once; a long one keeps none, as measuring it would cost its
  // length at every key, and such a segment is measured when it is placed.
  constexpr int64_t kMeasuredWhole = 1 << 12;
  const auto unchanged = [&](size_t r) {
    if (runStart[r] + oldLen[r] <= e) return newLen[r] == oldLen[r];
    return r >= tailFrom && runStart[r] >= oldEnd && newLen[size_t(int64_t(r) + dr)] == oldLen[r];
  };
  const size_t total = c.segTS.size();
  c.segW.assign(total, std::nan(""));
  c.segPXAt.assign(total, -1);
  c.segPX.clear();
  c.segPX.reserve(oPX.size() + size_t(std::max<int64_t>(0, delta)));
  // The segment's index in the old arrays when its widths are kept from them, -1 when they are measured,
  // -2 when it keeps none.
  const auto keptAs = [&](size_t s) -> int64_t {
    const int64_t o = s < f ? int64_t(s) : (keptFrom > 0 && s >= made ? int64_t(s - made + tail) : -1);
    if (o < 0) return -1;
    const size_t r = size_t(oTS[size_t(o)]);
    if (unchanged(r)) return o;
    return newLen[size_t(c.segTS[s])] <= kMeasuredWhole ? -1 : -2;
  };
  for (size_t s = 0; s < total;) {
    const int64_t o = keptAs(s);
    if (o == -2) {
      ++s;
      continue;
    }
    if (o >= 0) {
      c.segW[s] = oSegW[size_t(o)];
      const Integer from = oPXAt[size_t(o)], n = std::max<Integer>(0, oLON[size_t(o)]);
      if (from >= 0 && size_t(from) + size_t(n) <= oPX.size()) {
        c.segPXAt[s] = Integer(c.segPX.size());
        c.segPX.insert(c.segPX.end(), oPX.begin() + from, oPX.begin() + from + n);
      } else {
        c.segW[s] = std::nan("");
      }
      ++s;
      continue;
    }
    size_t e2 = s + 1;
    while (e2 < total && keptAs(e2) == -1) ++e2;
    c.keepSegmentWidths(gHelp, pgo, defsty, s, e2);
    s = e2;
  }
  return true;
}
