// The laid-out text: its layout cache, geometry, change record and the editing operations that lay out
// what they changed.
#include "text/textPresenter.h"

#include <algorithm>

#include "foundation/Profiler.h"
#include "foundation/trace.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "text/paragCalculator.h"
#include "text/paragPresenter.h"

Ref<paragPresenter> textPresenter::presenterOf(const Ref<paragObj>& p) {
  return p ? p->presenterData.objectAs<paragPresenter>() : Ref<paragPresenter>();
}

// ---- layout

namespace {
// A height that adds to a whole top the same way whatever top it is added to.
bool wholeHeight(double h) {
  return h >= 0 && h <= 2147483647.0 && h == double(int64_t(h));
}
}  // namespace

textPresenter::layoutFigures& textPresenter::figures() {
  if (!figures_)
    figures_ = std::make_shared<layoutFigures>();
  else if (figures_.use_count() > 1)
    figures_ = std::make_shared<layoutFigures>(*figures_);
  return *figures_;
}

const textPresenter::layoutFigures& textPresenter::figures() const {
  static const layoutFigures none;
  return figures_ ? *figures_ : none;
}

Integer textPresenter::topOf(size_t i) const {
  const layoutFigures& fig = figures();
  if (fig.topsBySum) return Integer(fig.topSum.sum(i));
  return i < fig.parTop.size() ? fig.parTop[i] : 0;
}

size_t textPresenter::paragraphBelow(double y) const {
  const layoutFigures& fig = figures();
  if (fig.topsBySum) return fig.topSum.countBelow(y);
  if (fig.parTop.empty()) return 0;
  return size_t(std::lower_bound(fig.parTop.begin() + 1, fig.parTop.end(), y,
                                 [](Integer bottom, double v) { return bottom < v; }) -
                (fig.parTop.begin() + 1));
}

size_t textPresenter::paragraphEndingAt(Integer position) const {
  const layoutFigures& fig = figures();
  return fig.lenSum.countBelow(double(position));
}

void textPresenter::finishIndex() {
  layoutFigures& fig = figures();
  // The trees are built from the entries in place: no copy of them is made at each layout.
  fig.lenSum.build(fig.parLen);
  fig.topsBySum = std::all_of(fig.parH.begin(), fig.parH.end(), wholeHeight);
  fig.heightSum = 0;
  if (fig.topsBySum) {
    for (double h : fig.parH) fig.heightSum += int64_t(h);
    fig.topsBySum = fig.heightSum <= 2147483647;
    if (fig.topsBySum) {
      // Whole heights: each entry is its height as a whole number.
      fig.topSum.build(fig.parH);
      fig.parTop.clear();
      return;
    }
  }
  // Heights with fractions: the tops are cut to whole units one after the other, as they always were.
  fig.parTop.clear();
  fig.parTop.reserve(fig.parH.size() + 1);
  Integer top = 0;
  for (double h : fig.parH) {
    fig.parTop.push_back(top);
    top = toInteger(top + h);
  }
  fig.parTop.push_back(top);
}

bool textPresenter::recalcWindow() {
  layoutFigures& fig = figures();
  const size_t n = chops.size();
  if (windowLo_ < 0 || needIndex_ || !fig.topsBySum || n == 0 || !stampCurrent()) return false;
  if (Integer(parOf_.size()) + shift_ != Integer(n)) return false;
  const size_t lo = size_t(std::min<Integer>(windowLo_, Integer(n) - 1));
  const size_t hi = size_t(std::min<Integer>(windowHi_, Integer(n) - 1));
  // The window's entries before the edit: [lo, oldEnd).
  const int64_t oldEnd = int64_t(hi) + 1 - shift_;
  if (oldEnd < int64_t(lo) || oldEnd > int64_t(parOf_.size())) return false;
  // The paragraphs on both sides of the window are those the index holds there.
  if (lo > 0 && (parOf_[lo - 1] != chops[lo - 1].get() || parOf_.front() != chops.front().get()))
    return false;
  if (hi + 1 < n && (parOf_[size_t(oldEnd)] != chops[hi + 1].get() || parOf_.back() != chops.back().get()))
    return false;
  for (size_t i = lo; i <= hi; ++i)
    if (!chops[i]) return false;

  Integer work = 0;
  const size_t count = hi - lo + 1;
  std::vector<const paragObj*> of(count);
  std::vector<paragPresenter*> layouts(count);
  std::vector<Integer> lens(count);
  std::vector<double> hs(count), wus(count);
  double widestNew = 0;
  for (size_t k = 0; k < count; ++k) {
    const Ref<paragObj>& p = chops[lo + k];
    Ref<paragPresenter> layout = presenterOf(p);
    if (!layout) p->dirtyAt = 1;
    lens[k] = p->length();
    if (p->dirtyAt > 0) {
      work += lens[k] - p->dirtyAt;
      layout = paragRecalc(p);
    }
    of[k] = p.get();
    layouts[k] = layout.get();
    hs[k] = layout->height;
    wus[k] = layout->widthUnwrap;
    widestNew = std::max(widestNew, wus[k]);
    // Laid out but not taken in: the walk that follows must read every paragraph again.
    if (!wholeHeight(hs[k])) {
      needIndex_ = true;
      return false;
    }
  }
  Profiler::work(1, work);
  double widestOld = 0;
  int64_t hOld = 0, hNew = 0;
  for (size_t j = lo; j < size_t(oldEnd); ++j) {
    widestOld = std::max(widestOld, fig.parWU[j]);
    hOld += int64_t(fig.parH[j]);
  }
  for (double h : hs) hNew += int64_t(h);
  if (fig.heightSum - hOld + hNew > 2147483647) {
    needIndex_ = true;
    return false;
  }
  if (size_t(oldEnd) - lo == count) {
    // As many paragraphs as before: the sums take the differences.
    for (size_t k = 0; k < count; ++k) {
      const size_t i = lo + k;
      fig.lenSum.add(i, int64_t(lens[k]) - fig.parLen[i]);
      fig.topSum.add(i, int64_t(hs[k]) - int64_t(fig.parH[i]));
      parOf_[i] = of[k];
      fig.parLayout[i] = layouts[k];
      fig.parLen[i] = lens[k];
      fig.parH[i] = hs[k];
      fig.parWU[i] = wus[k];
    }
    fig.heightSum += hNew - hOld;
  } else {
    // Paragraphs came or went: the lists move (as the text's own list did) and the sums are made again.
    auto splice = [&](auto& list, const auto& fresh) {
      list.erase(list.begin() + std::ptrdiff_t(lo), list.begin() + std::ptrdiff_t(oldEnd));
      list.insert(list.begin() + std::ptrdiff_t(lo), fresh.begin(), fresh.end());
    };
    splice(parOf_, of);
    splice(fig.parLayout, layouts);
    splice(fig.parLen, lens);
    splice(fig.parH, hs);
    splice(fig.parWU, wus);
    finishIndex();
  }
  // The widest paragraph: only a narrowed widest one makes the widths be looked at again.
  if (widestNew >= fig.widest) {
    fig.widest = widestNew;
  } else if (widestOld >= fig.widest) {
    fig.widest = 0;
    for (double wu : fig.parWU) fig.widest = std::max(fig.widest, wu);
  }
  return true;
}

// ---- layout

void textPresenter::recalcAfter(bool force) {
  // A forced layout lays every paragraph out whole.
  if (force) charsEdit_ = tailEdit_ = charsEdit();
  // Lines let go: no paragraph holds a layout the index could lend, so each one is laid out for its
  // figures and let go again below.
  if (linesReleased_) needIndex_ = true;
  if (ctx) lastZ = ctx->z;
  // Taken before the width below follows the minimum: it is the width the paragraphs are laid out at.
  laidOutWith_ = currentSettings();
  biggestWidth = 0;
  height = 0;
  firstAscent = 0;
  Ref<textPresenter> self = selfRef(this);
  // Changed since the index was stamped, by other than an edit of this class: no length or layout
  // kept in it can be trusted.
  if (!stampCurrent()) needIndex_ = true;
  if (chops.empty()) {
    needIndex_ = true;
    parOf_.clear();
    figures_.reset();
    if (linesReleased_) {
      // Its lines are let go: the empty paragraph's figures are measured, none is made and laid out.
      paragCalculator::emptyFigures(self, height, firstAscent);
    } else {
      prepareEmpty();
      emptyStyler->recalc(self, emptyParag);
      height = emptyStyler->height;
      if (!emptyStyler->lnASC.empty()) firstAscent = emptyStyler->lnASC[0];
    }
  } else {
    layoutFigures& fig = figures();
    Profiler::start(1, "textPresenter.recalcAfter()");
    if (!force && recalcWindow()) {
      // Only the edit's window was laid out; the rest of the index stands, moved by the sums.
      stampIndex();
      height = double(fig.heightSum);
      biggestWidth = fig.widest;
      if (!fig.parLayout.front()->lnASC.empty()) firstAscent = fig.parLayout.front()->lnASC[0];
    } else {
      double total = 0;
      Integer work = 0;
      const size_t n = chops.size();
      std::vector<const paragObj*> of;
      std::vector<paragPresenter*> layouts;
      std::vector<Integer> lens;
      std::vector<double> hs, wus;
      hs.reserve(n);
      wus.reserve(n);
      of.reserve(n);
      layouts.reserve(n);
      lens.reserve(n);
      size_t j = 0;  // where this paragraph stood in the last layout's index
      for (const Ref<paragObj>& p : chops) {
        if (!p) continue;
        // An unchanged paragraph keeps its layout and length from the index; edits move the paragraphs
        // after them by a few places at most, which the search below follows.
        const Integer i = Integer(of.size());
        const bool lookAtIt = windowLo_ < 0 || (i >= windowLo_ && i <= windowHi_);
        bool known = false;
        if (!force && !needIndex_) {
          for (size_t k = j; k < parOf_.size() && k < j + 8; ++k) {
            if (parOf_[k] == p.get()) {
              j = k;
              known = true;
              break;
            }
          }
          if (!known && shift_ != 0 && i - shift_ >= 0 && size_t(i - shift_) < parOf_.size() &&
              parOf_[size_t(i - shift_)] == p.get()) {
            j = size_t(i - shift_);
            known = true;
          }
          // Outside the edit's window an unchanged paragraph is not even read.
          if (known && lookAtIt && p->dirtyAt > 0) known = false;
        }
        paragPresenter* pp;
        Integer len;
        double h, wu;
        if (known) {
          pp = fig.parLayout[j];
          len = fig.parLen[j];
          h = fig.parH[j];
          wu = fig.parWU[j];
          ++j;
        } else {
          Ref<paragPresenter> layout = presenterOf(p);
          if (!layout || force) p->dirtyAt = 1;
          len = p->length();
          if (p->dirtyAt > 0) {
            work += len - p->dirtyAt;
            layout = paragRecalc(p);
          }
          pp = layout.get();
          h = pp->height;
          wu = pp->widthUnwrap;
        }
        of.push_back(p.get());
        layouts.push_back(pp);
        lens.push_back(len);
        hs.push_back(h);
        wus.push_back(wu);
        total += h;
        biggestWidth = std::max(biggestWidth, wu);
        Wait::backgroundYield();
      }
      if (!layouts.empty() && !layouts[0]->lnASC.empty()) firstAscent = layouts[0]->lnASC[0];
      parOf_ = std::move(of);
      fig.parLayout = std::move(layouts);
      fig.parLen = std::move(lens);
      fig.parH = std::move(hs);
      fig.parWU = std::move(wus);
      finishIndex();
      fig.widest = biggestWidth;
      needIndex_ = false;
      stampIndex();
      height = total;
      Profiler::work(1, work);
    }
    Profiler::stop(1);
  }
  windowLo_ = windowHi_ = -1;
  shift_ = 0;
  charsEdit_ = tailEdit_ = charsEdit();
  width = wrap ? std::max(widthMinimum, width) : std::max(widthMinimum, biggestWidth);
  needRedraw = true;
  if (linesReleased_) dropLines();
}

void textPresenter::releaseLines() {
  dropLines();
}

void textPresenter::dropLines() {
  // The calculator holds the paragraph it laid out last.
  pCalculator = nullptr;
  needIndex_ = true;
  linesReleased_ = true;
  // The index keeps only its paragraphs, to know them again; its figures are made again with the lines.
  figures_.reset();
  if (chops.empty()) {
    // The empty paragraph that gives an empty text its height is made again with its layout.
    emptyStyler = nullptr;
    emptyParag = nullptr;
    return;
  }
  for (const Ref<paragObj>& p : chops) {
    // A paragraph another text also holds keeps its lines: that text's index may point at them.
    if (!p || p.shared().use_count() > 1) continue;
    p->presenterData = Variant();
    for (const Ref<textString>& run : p->tString)
      if (run) run->releaseKeptWidths();
  }
}

void textPresenter::keepLines() {
  if (!linesReleased_) return;
  linesReleased_ = false;
  needIndex_ = true;
  recalcAfter(false);
}

Integer textPresenter::editAt(Integer position) {
  // An edited text keeps its lines: each edit then lays out only what it changed.
  keepLines();
  // The calculator holds the paragraph it laid out last; the text's position index would take that
  // paragraph for one shared with another text, and walk every paragraph after the edit.
  if (pCalculator) pCalculator->pgo = nullptr;
  // A change to any other text since the last layout leaves the index stale though every paragraph here
  // keeps its lines: it is brought up to date (a walk of the paragraphs, none laid out), or the edit would
  // lay its whole paragraph out again.
  if (!indexFresh()) ensureIndex();
  if (!indexFresh()) return -1;
  const Integer p = std::max<Integer>(1, position);
  return Integer(std::min(paragraphEndingAt(p), parOf_.size() - 1));
}

void textPresenter::editDone(Integer at, size_t countBefore) {
  if (at < 0) return;
  // The index was current before the edit and the window covers what the edit changed.
  stampIndex();
  shift_ = Integer(chops.size()) - Integer(countBefore);
  windowLo_ = std::max<Integer>(0, at - 1);
  windowHi_ = at + std::max<Integer>(0, shift_) + 2;
}

void textPresenter::noteCharsEdit(Integer at, Integer position, Integer removed, Integer inserted) {
  charsEdit_ = charsEdit();
  if (at < 0 || size_t(at) >= chops.size() || removed < 0 || inserted < 0) return;
  const Ref<paragObj>& p = chops[size_t(at)];
  // A paragraph marked before the edit changed in some other way as well: it is laid out whole.
  if (!p || p->dirtyAt > 0 || !presenterOf(p)) return;
  const Integer chars = std::max<Integer>(0, p->length() - 1);
  // As the edit finds it: the offset in the paragraph that the index gives, clamped to its characters.
  const Integer local =
      Integer(std::clamp<int64_t>(int64_t(position) - startOf(size_t(at)), 1, int64_t(chars) + 1));
  charsEdit_ = {p.get(), local, removed, inserted, paragCalculator::looksOf(*p)};
}

textPresenter::splitEdit textPresenter::noteSplit(Integer at, Integer position, Integer removed) {
  charsEdit_ = tailEdit_ = charsEdit();
  if (at < 0 || size_t(at) >= chops.size() || removed < 0) return {};
  const Ref<paragObj>& p = chops[size_t(at)];
  Ref<paragPresenter> lines = p ? presenterOf(p) : Ref<paragPresenter>();
  if (!lines || p->dirtyAt > 0) return {};
  const Integer chars = std::max<Integer>(0, p->length() - 1);
  const Integer local =
      Integer(std::clamp<int64_t>(int64_t(position) - startOf(size_t(at)), 1, int64_t(chars) + 1));
  // Nothing cleared before: the old lines then stand for the old paragraph as it was.
  if (removed > 0 || local > chars + 1) return {};
  return {p, lines, paragCalculator::looksOf(*p), local, removed, chars};
}

void textPresenter::takeSplit(Integer at, size_t countBefore, const splitEdit& split) {
  charsEdit_ = tailEdit_ = charsEdit();
  if (!split.old || at < 0 || chops.size() < countBefore) return;
  const size_t added = chops.size() - countBefore;
  if (size_t(at) + added >= chops.size()) return;
  const Ref<paragObj>& first = chops[size_t(at)];
  const Ref<paragObj>& last = chops[size_t(at) + added];
  if (!first || !last || first == split.old || last == split.old) return;
  // The characters kept before the change and after it.
  const int64_t before = split.local - 1, after = int64_t(split.chars) - before - split.removed;
  auto give = [&](const Ref<paragObj>& p, charsEdit& edit, Integer local, int64_t removed, int64_t kept) {
    const int64_t inserted = int64_t(std::max<Integer>(0, p->length() - 1)) - kept;
    if (p->dirtyAt < 1 || presenterOf(p) || inserted < 0) return;
    Ref<paragPresenter> lines = make<paragPresenter>();
    lines->takeLinesOf(*split.lines);
    p->presenterData = Variant(lines);
    edit = {p.get(), local, Integer(removed), Integer(inserted), split.was};
  };
  if (added == 0) {
    give(first, charsEdit_, split.local, split.removed, before + after);
    return;
  }
  give(first, charsEdit_, split.local, split.chars - before, before);
  give(last, tailEdit_, 1, before + split.removed, after);
}

void textPresenter::keepCharsEdit(Integer at) {
  if (shift_ != 0 || at < 0 || size_t(at) >= chops.size() || chops[size_t(at)].get() != charsEdit_.parag)
    charsEdit_ = charsEdit();
}

void textPresenter::ensureLayout() {
  if (linesReleased_) {
    keepLines();
    return;
  }
  if (chops.empty()) {
    if (!emptyStyler || emptyStyler->lnWRAP.empty()) recalcAfter(false);
    return;
  }
  // A paragraph keeps the layout it was given: while the index is in step, each one has its layout and
  // only a mark is looked for.
  const bool fresh = indexFresh();
  for (const Ref<paragObj>& p : chops) {
    if (p && (p->dirtyAt > 0 || (!fresh && !presenterOf(p)))) {
      recalcAfter(false);
      return;
    }
  }
  if (!fresh) rebuildIndex();
}

bool textPresenter::indexFresh() const {
  if (needIndex_ || chops.empty() || parOf_.size() != chops.size() || !stampCurrent()) return false;
  return chops.front().get() == parOf_.front() && chops.back().get() == parOf_.back();
}

bool textPresenter::stampCurrent() const {
  return stampCount_ == textChangeCount && stampData_ == static_cast<const void*>(chops.data()) &&
         stampSize_ == chops.size();
}

void textPresenter::stampIndex() {
  stampCount_ = textChangeCount;
  stampData_ = chops.data();
  stampSize_ = chops.size();
}

void textPresenter::ensureIndex() {
  if (!indexFresh()) ensureLayout();
}

void textPresenter::rebuildIndex() {
  needIndex_ = true;
  // Nothing is marked: this walks the paragraphs and lays none out.
  recalcAfter(false);
}

Ref<paragPresenter> textPresenter::paragRecalc(const Ref<paragObj>& p) {
  Ref<paragPresenter> pp = presenterOf(p);
  const bool tailEdited = pp && tailEdit_.parag == p.get();
  const bool edited = tailEdited || (pp && charsEdit_.parag == p.get());
  charsEdit edit;
  if (tailEdited)
    std::swap(edit, tailEdit_);
  else if (edited)
    std::swap(edit, charsEdit_);
  if (!pp) {
    pp = make<paragPresenter>();
    p->presenterData = Variant(pp);
    p->dirtyAt = 1;
  } else if (pp->heldByCopies) {
    // The lines are shared with a copy's paragraph, which must keep them as they are.
    Ref<paragPresenter> own = make<paragPresenter>();
    own->takeLinesOf(*pp);
    pp = own;
    p->presenterData = Variant(pp);
  }
  if (edited)
    pp->recalcEdit(selfRef(this), p, edit.at, edit.removed, edit.inserted, edit.was);
  else
    pp->recalc(selfRef(this), p);
  p->dirtyAt = 0;
  return pp;
}

Ref<paragCalculator> textPresenter::getCalculator(const Ref<paragObj>& p, const Ref<paragPresenter>& pp) {
  if (!pCalculator) pCalculator = make<paragCalculator>(selfRef(this));
  pCalculator->pgo = p;
  pCalculator->pgi = pp;
  return pCalculator;
}

void textPresenter::prepareEmpty() {
  if (!emptyParag) {
    emptyParag = make<paragObj>("", defaultParagStyle, defaultTextStyle);
  } else {
    emptyParag->pStyle = defaultParagStyle;
    if (!emptyParag->tString.empty()) emptyParag->tString[0]->tStyle = defaultTextStyle;
  }
  if (!emptyStyler) emptyStyler = make<paragPresenter>();
}

void textPresenter::recalcBefore(Integer position, Integer removed, Integer inserted, bool force) {
  touchChars(position, removed, inserted, force);
}

void textPresenter::recalcWrapOrWidth(bool changed) {
  recalcAfter(wrap || changed);
}

textPresenter::layoutSettings textPresenter::currentSettings() const {
  layoutSettings s;
  s.valid = true;
  s.wrap = wrap;
  s.width = width;
  s.zoom = ctx ? ctx->z : 0;
  s.ctx = ctx.get();
  s.paragStyle = defaultParagStyle.get();
  s.textStyle = defaultTextStyle.get();
  return s;
}

bool textPresenter::layoutStands() const {
  return layoutStandsAt(width);
}

bool textPresenter::layoutStandsAt(double laidOutWidth) const {
  const layoutFigures& fig = figures();
  const layoutSettings now = currentSettings();
  const layoutSettings& was = laidOutWith_;
  if (!was.valid || now.wrap != was.wrap || laidOutWidth != was.width || now.zoom != was.zoom ||
      now.ctx != was.ctx || now.paragStyle != was.paragStyle || now.textStyle != was.textStyle ||
      windowLo_ >= 0 || shift_ != 0)
    return false;
  if (chops.empty())
    return parOf_.empty() && (linesReleased_ || (emptyStyler && !emptyStyler->lnWRAP.empty()));
  // Every paragraph is the one laid out at its place, with that layout and no mark since, and held by no
  // other text that could have laid it out at another width (this text's calculator keeps the last one).
  // Lines let go keep the index's paragraphs (not their layouts): the figures stand for them.
  if ((needIndex_ && !linesReleased_) || parOf_.size() != chops.size()) return false;
  const paragObj* lastLaidOut = pCalculator ? pCalculator->pgo.get() : nullptr;
  for (size_t i = 0; i < chops.size(); ++i) {
    const Ref<paragObj>& p = chops[i];
    if (!p || p.get() != parOf_[i] || p->dirtyAt > 0) return false;
    // Let go, no paragraph holds lines: one that kept them is shared with another text.
    if (linesReleased_ ? bool(presenterOf(p)) : presenterOf(p).get() != fig.parLayout[i]) return false;
    if (p.shared().use_count() > (p.get() == lastLaidOut ? 2 : 1)) return false;
  }
  return true;
}

void textPresenter::recalcWrapOrWidthUnlessLaidOut(bool changed) {
  if (changed || !layoutStands()) {
    recalcWrapOrWidth(changed);
    return;
  }
  // What the layout would have left besides the paragraphs' lines: the width follows a new minimum.
  width = wrap ? std::max(widthMinimum, width) : std::max(widthMinimum, biggestWidth);
  needRedraw = true;
}

void textPresenter::setWidth(double w) {
  if (w < widthMinimum || w == width) return;
  width = w;
  recalcWrapOrWidth(false);
}

void textPresenter::setWrap(bool b) {
  if (b == wrap) return;
  wrap = b;
  recalcWrapOrWidth(true);
}

void textPresenter::setWrapAndWidth(double w, bool b) {
  // A width below the minimum is the minimum: asking it again changes nothing.
  if (width == std::max(widthMinimum, w) && wrap == b) return;
  const bool changed = wrap != b;
  // Unwrapped, a paragraph's lines do not depend on the width: a layout that stands but for the width is
  // what laying the text out again at the new one would give (a field's label takes its width so as it
  // opens). The width then follows the widest line, as after a layout.
  if (!b && !changed && layoutStandsAt(laidOutWith_.width)) {
    laidOutWith_.width = std::max(widthMinimum, w);
    width = std::max(widthMinimum, biggestWidth);
    needRedraw = true;
    return;
  }
  wrap = b;
  width = std::max(widthMinimum, w);
  recalcWrapOrWidth(changed);
}

void textPresenter::setWidthMinimum(double w) {
  if (w == widthMinimum) return;
  widthMinimum = w;
  if (width < w) setWidth(w);
}

bool textPresenter::setCtx(const Ref<bGContext>& c) {
  ctx = c;
  if (c && c->z != lastZ) {
    recalcAfter(true);
    return true;
  }
  return false;
}

void textPresenter::simplify() {
  for (const Ref<paragObj>& p : chops) {
    if (p) p->simplify();
    Wait::backgroundYield();
  }
}

// ---- change record

void textPresenter::touchChars(Integer position, Integer removed, Integer inserted, bool force) {
  if (position >= 1 || force) touchedCHARS[0] = position;
  if (removed >= 1 || force) touchedCHARS[1] = removed;
  if (inserted >= 1 || force) touchedCHARS[2] = inserted;
}

void textPresenter::touchRESETALL() {
  touchedCHARS = {0, 0, 0};
}

// ---- editing

Ref<textObj> textPresenter::cut(Integer start, Integer length) {
  recalcBefore(start, length, 0, false);
  const Integer at = editAt(start);
  noteCharsEdit(at, start, length, 0);
  const size_t before = chops.size();
  Ref<textObj> slice = textObj::cut(start, length);
  editDone(at, before);
  keepCharsEdit(at);
  recalcAfter(false);
  return slice;
}

void textPresenter::clear(Integer start, Integer length) {
  recalcBefore(start, length, 0, false);
  const Integer at = editAt(start);
  noteCharsEdit(at, start, length, 0);
  const size_t before = chops.size();
  textObj::clear(start, length);
  editDone(at, before);
  keepCharsEdit(at);
  recalcAfter(false);
}

void textPresenter::paste(Integer start, Integer length, const String& text, const Ref<someParams>& style) {
  recalcBefore(start, length, Len(text), false);
  const Integer at = editAt(start);
  // Plain characters go into the run at the place; styled ones or paragraph breaks make new paragraphs.
  const bool plain = !style && text.find('\r') == String::npos;
  splitEdit split;
  if (plain)
    noteCharsEdit(at, start, length, Len(text));
  else
    split = noteSplit(at, start, length);
  const size_t before = chops.size();
  textObj::paste(start, length, text, style);
  editDone(at, before);
  if (plain)
    keepCharsEdit(at);
  else
    takeSplit(at, before, split);
  recalcAfter(false);
}

void textPresenter::paste(Integer start, Integer length, const Ref<textObj>& t) {
  recalcBefore(start, length, t ? t->length() : 0, false);
  const Integer at = editAt(start);
  const splitEdit split = noteSplit(at, start, length);
  const size_t before = chops.size();
  textObj::paste(start, length, t);
  editDone(at, before);
  takeSplit(at, before, split);
  recalcAfter(false);
}

void textPresenter::pasteSpecial(Integer start, Integer length, const Ref<textObj>& t) {
  recalcBefore(start, length, t ? t->length() : 0, false);
  const Integer at = editAt(start);
  const splitEdit split = noteSplit(at, start, length);
  const size_t before = chops.size();
  textObj::pasteSpecial(start, length, t);
  editDone(at, before);
  takeSplit(at, before, split);
  recalcAfter(false);
}

void textPresenter::undoParagsPaste(const Ref<textObj>& snapshot) {
  textObj::undoParagsPaste(snapshot);
  recalcAfter(false);
}

void textPresenter::becomesWith(const String& text, const Ref<someParams>& style) {
  touchChars(0, length(), Len(text), false);
  textObj::becomesWith(text, style);
  recalcAfter(true);
}

void textPresenter::becomesWith(const Ref<textObj>& t) {
  touchChars(0, length(), t->length(), false);
  textObj::becomes(t);
  recalcAfter(true);
}

void textPresenter::becomes(const Ref<textPresenter>& t) {
  const textPresenter& s = *t;
  touchChars(0, length(), s.length(), false);
  textObj::becomes(t);
  biggestWidth = s.biggestWidth;
  firstAscent = s.firstAscent;
  height = s.height;
  width = s.width;
  wrap = s.wrap;
  widthMinimum = s.widthMinimum;
  needRedraw = true;
  needIndex_ = true;
}

bool textPresenter::becomesLaidOut(const Ref<textPresenter>& t) {
  const textPresenter& s = *t;
  // Asked before the copy: the source's layout is only worth taking while it stands.
  const bool sourceLaidOut = &s != this && s.ctx == ctx && s.layoutStands();
  textPresenter::becomes(t);
  return sourceLaidOut && takeLayoutOf(s);
}

namespace {
// What of a paragraph style the layout reads, compared by value (the copies are new objects).
bool sameParagLayout(const paragStyle* a, const paragStyle* b) {
  if (!a || !b) return a == b;
  return a->dxLeft == b->dxLeft && a->dxRight == b->dxRight && a->dxFirst == b->dxFirst &&
         a->dyBefore == b->dyBefore && a->dyAfter == b->dyAfter && a->dyLine == b->dyLine &&
         a->align == b->align && a->name == b->name && a->tabsX == b->tabsX && a->tabsI == b->tabsI &&
         a->pageFeed == b->pageFeed;
}

bool sameTextLayout(const textStyle* a, const textStyle* b) {
  if (!a || !b) return a == b;
  return a->tFont == b->tFont && a->tSize == b->tSize && a->tBold == b->tBold && a->tItalic == b->tItalic &&
         a->tUnderline == b->tUnderline && a->tColor == b->tColor && a->width == b->width &&
         a->height == b->height && a->ascent == b->ascent && a->tSpecial.isNil() && b->tSpecial.isNil();
}
}  // namespace

bool textPresenter::takeLayoutOf(const textPresenter& s) {
  const size_t n = chops.size();
  if (n == 0 || n != s.chops.size() || s.figures().parLayout.size() != n) return false;
  if (!sameParagLayout(defaultParagStyle.get(), s.defaultParagStyle.get()) ||
      !sameTextLayout(defaultTextStyle.get(), s.defaultTextStyle.get()))
    return false;
  for (size_t i = 0; i < n; ++i) {
    const paragObj* from = s.chops[i].get();
    const paragObj* to = chops[i].get();
    if (!from || !to || !s.figures().parLayout[i] || from->tString.size() != to->tString.size() ||
        !sameParagLayout(to->pStyle.get(), from->pStyle.get()))
      return false;
    // The runs are clones sharing their styles: only their styles' objects need be the same.
    for (size_t r = 0; r < from->tString.size(); ++r)
      if (!from->tString[r] || !to->tString[r] || from->tString[r]->tStyle != to->tString[r]->tStyle)
        return false;
  }
  std::vector<const paragObj*> of(n);
  for (size_t i = 0; i < n; ++i) {
    // The source's lines themselves, until either text lays the paragraph out again.
    paragPresenter* layout = s.figures().parLayout[i];
    layout->heldByCopies = true;
    chops[i]->presenterData = Variant(selfRef(layout));
    chops[i]->dirtyAt = 0;
    of[i] = chops[i].get();
  }
  parOf_ = std::move(of);
  // The figures name the same layouts, lengths and heights: they are shared until either text writes them.
  figures_ = s.figures_;
  needIndex_ = false;
  windowLo_ = windowHi_ = -1;
  shift_ = 0;
  stampIndex();
  laidOutWith_ = currentSettings();
  return true;
}

Ref<textPresenter> textPresenter::clone() {
  Ref<textPresenter> copy = make<textPresenter>();
  copy->becomes(selfRef(this));
  return copy;
}

// ---- developer aids

void textPresenter::dumpSEG() {
  trace::put("----TEXTPRESENTER.dump(qty=" + Str(length()) + ")----(DUMP SEG!)");
  if (chops.empty()) {
    trace::put(" <textobj is empty right now!>");
  } else {
    for (size_t i = 0; i < chops.size(); ++i) {
      Ref<paragPresenter> pp = presenterOf(chops[i]);
      if (pp) pp->dumpSEG(Integer(i));
    }
  }
  trace::put("--------------------");
  trace::put("");
}

String textPresenter::peekAt(Integer position, Integer length) {
  Ref<textObj> slice = copy(position, length);
  if (!slice || slice->chops.empty() || !slice->chops[0]) return String();
  return slice->chops[0]->xtractData();
}
