/*
 * Lays out, draws and scrolls a framed text box on top of the rich-text editor. moveTo and
 * recalcIntern convert in opposite directions between the frame's corner and the text's baseline,
 * so both must use the same margin, inset and rounding. A draw paints the border, then, unless the
 * field is inactive, settles firstShown and shownFrom before the editor paints; drawText and
 * drawSelectionBand depend on those two. Keys the editor declines become commands to the owner.
 */
#include "editing/uiField.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/textStyle.h"
#include "foundation/textUtils.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "text/paragObj.h"
#include "text/textLocator.h"
#include "text/textString.h"

namespace {
// The one conversion to whole pixels of the frame and the text offsets, so that moveTo and
// recalcIntern agree.
Integer whole(double v) {
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
  return Integer(std::round(v));
}
}  // namespace

Ref<uiField> uiField::create(const Ref<ActionnABLE>& boss, const Ref<someParams>& params, Integer width,
                             Integer height, Integer maxLength, const Ref<textMetrics>& label, Integer hue) {
  Ref<uiField> f = make<uiField>();
  f->constructField(boss, params, width, height, maxLength, label, hue);
  return f;
}

void uiField::constructField(const Ref<ActionnABLE>& b, const Ref<someParams>& params, Integer width,
                             Integer height, Integer maxLength, const Ref<textMetrics>& lbl, Integer hue) {
  calcMoveToFromTopPlease = true;
  singleLineOnly = true;
  selectOnOpeningStyle = 1;
  boss = b;
  bounds_uiField = make<bRect>();
  loc = make<bPoint>(0, 0);
  constructorInit();
  align = 1;
  fieldMaximumWidth = width;
  fieldMaximumLength = maxLength;
  fldHeight = height;
  Ref<textPresenter> t = make<textPresenter>();
  t->wrap = false;
  t->width = double(width);
  t->singleLineOnly = true;
  t->becomesWith(String(), params);
  changeSrc(t);
  marge = 3;
  label = lbl;
  setHue(hue);
  // Has to follow setHue, which fills entries 5 and 6 from the field's hue; calling setHue again
  // later replaces the label's own colour.
  if (label) {
    colors[5] = label->tColor;
    colors[6] = mathAndGraphics::HSB(label->tColor, 0, -30, 30);
  }
}

// Entries by use: 0 outer edge at rest, 1 inner edge, 2 inside, 3 outer edge in edition, 4 error
// mark, 5 label, 6 inactive label and static outline. Entry 4 ignores the hue given.
void uiField::setHue(Integer hue) {
  colors[0] = mathAndGraphics::HSB(hue, 20, 50);
  colors[1] = mathAndGraphics::HSB(hue, 20, 80);
  colors[2] = mathAndGraphics::HSB(hue, 3, 97);
  colors[3] = mathAndGraphics::HSB(hue, 20, 20);
  colors[4] = mathAndGraphics::HSB(10, 30, 100);
  colors[5] = colors[3];
  colors[6] = colors[0];
}

Integer uiField::fldWidth() {
  return whole(bounds_uiField->w());
}

// Height 20, text 12 and margin 3 give (20 - 12 - 6) / 2 = 1. Text 15 high gives -0.5, floored to
// -1: the result may be negative, and the text then starts above the margin.
Integer uiField::verticalInset() const {
  return Integer(std::floor(double(fldHeight - Integer(topH) - 2 * marge) / 2.0));
}

bool uiField::isTemporary() {
  return true;
}

void uiField::recalcIntern() {
  uiTextEditor::recalcIntern();
  const bool wraps = src && src->wrap;
  // Undoes moveTo. With margin 3, inset 1 and ascent 10, a frame at y 100 puts the baseline at 114
  // and the text's top at 104; 104 - 3 - 1 gives 100 again.
  const double y = wraps ? topY - marge : topY - marge - verticalInset();
  bounds_uiField->becomes(double(whole(topX - marge)), double(whole(y)), double(whole(topW + 2 * marge)),
                          double(fldHeight));
}

void uiField::moveTo(double x, double y) {
  if (!calcMoveToFromTopPlease) {
    uiTextEditor::moveTo(x, y);
    return;
  }
  // The editor's figures of the text as it stands give the ascent and the height.
  uiTextEditor::recalcIntern();
  const bool wraps = src && src->wrap;
  const double down = wraps ? double(whole(topA + marge)) : double(whole(verticalInset() + topA + marge));
  loc->becomes(x + marge, y + down);
  // Run again because loc has changed: the frame is derived from the text's new place.
  recalcIntern();
}

void uiField::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!view) return;
  const Integer x = whole(bounds_uiField->x()), y = whole(bounds_uiField->y());
  const Integer w = whole(bounds_uiField->w()), h = whole(bounds_uiField->h());
  drawBorder(ev, view, finder, x, y, w, h);
  // An inactive field skips the inside and with it the finder rectangle.
  if (!inactif) drawInside(ev, view, finder, x, y, w, h);
}

void uiField::drawBorder(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>&, Integer x,
                         Integer y, Integer w, Integer h) {
  if (beStaticText) {
    view->setForeColor(colors[6]);
    view->setPen(1);
    view->drawRect(x, y, w, h, 0, false);
  } else if (!withoutBorder) {
    // Nested fills make the sunken edge. For a width of 100 they span 0 to 100, 1 to 100 and 2 to
    // 99, so the outer tone stays one pixel wide at the left and top, and the inner one shows
    // beside it and at the right and bottom.
    view->setForeColor(inEdition ? colors[3] : colors[0]);
    view->fillRect(x, y, w, h, 0, false);
    view->setForeColor(colors[1]);
    view->fillRect(x + 1, y + 1, w - 1, h - 1, 0, false);
    // In edition the inside is the edition halo: pure white whatever the hue.
    view->setForeColor(inEdition ? Color(0xFFFFFF) : colors[2]);
    view->fillRect(x + 2, y + 2, w - 3, h - 3, 0, false);
    if (withErrors) {
      view->setForeColor(colors[4]);
      view->fillRect(x + 4, y + 4, w - 8, h - 8, 0, false);
    }
  }
  drawInfo(ev, view, x, whole(y + h / 2.0));
  Ref<bGContext> ctx = view->Context();
  lastCx = ctx ? ctx->sx : 0;
  lastCy = ctx ? ctx->sy : 0;
  if (Ref<textMetrics> l = label) {
    l->tColor = inactif ? colors[6] : colors[5];
    l->draw(view, x, y - 3, 0, 0);
  }
}

void uiField::drawInside(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                         Integer x, Integer y, Integer w, Integer h) {
  if (!beStaticText) {
    // The whole frame, margins included, is marked as this field; the editor's own draw below
    // therefore gets no finder.
    if (finder) {
      finder->setFindColor(selfRef(this));
      finder->fillRect(x, y, w, h, 0, false);
    }
    checkLocatorRefresh();
    // Only a field in edition follows its caret; one at rest reads from its start, cut at its end.
    if (inEdition) {
      keepCaretInView();
    } else {
      firstShown = 1;
      shownFrom = 0;
    }
    uiTextEditor::draw(ev, view, nullptr);
    return;
  }
  firstShown = 1;
  shownFrom = 0;
  const bool printing = view->forPrinting;
  // Changed for this one draw and put back, so that later drawing on the same view keeps its mode.
  view->forPrinting = true;
  uiTextEditor::draw(ev, view, nullptr);
  view->forPrinting = printing;
}

double uiField::scrolledBy() const {
  return shownFrom;
}

void uiField::keepCaretInView() {
  const double room = double(fieldMaximumWidth);
  if (!src || src->wrap || src->chops.size() != 1 || room <= 0) {
    firstShown = 1;
    shownFrom = 0;
    return;
  }
  const Integer end = src->length() + 1;
  Ref<textLocator> probe = make<textLocator>();
  auto xOf = [&](Integer ch) {
    src->char2Loc(ch, probe);
    return probe->x;
  };
  // The first place at or right of the distance, by halving: the places grow left to right.
  auto firstFrom = [&](double from) {
    // The answer stays within lo to hi. With places at 0, 8, 16, 24 and 32 and a distance of 10,
    // mid 3 lowers hi to 3, mid 2 raises lo to 3, and 3 is returned. When no place is far enough
    // the result is end.
    Integer lo = 1, hi = end;
    while (lo < hi) {
      const Integer mid = lo + (hi - lo) / 2;
      if (xOf(mid) >= from)
        hi = mid;
      else
        lo = mid + 1;
    }
    return lo;
  };
  const double last = xOf(end);
  // The text may have become shorter since firstShown was set.
  firstShown = std::clamp(firstShown, Integer(1), end);
  if (last <= room) {
    firstShown = 1;
  } else {
    // The end that moved since the last drawing: keys move the caret, a mouse drag the other end.
    const bool endMoved = !chEnd->inactive && chBegin->ch == shownBegin && chEnd->ch != shownEnd;
    const Ref<textLocator>& moving = endMoved ? chEnd : chBegin;
    const Integer at = std::clamp(moving->ch, Integer(1), end);
    const double atX = xOf(at);
    // Scrolls only when the moving end is outside. With room 100, characters 10 wide and 30 of
    // them, a caret at 21 stands at 200; from firstShown 1 that is too far, so firstFrom(100)
    // gives 11.
    if (at < firstShown)
      firstShown = at;
    else if (atX - xOf(firstShown) > room)
      firstShown = firstFrom(atX - room);
    // After a deletion leaves 15 such characters, starting at 11 would show only 50 of the 100;
    // firstFrom(50) moves the start back to 6.
    if (last - xOf(firstShown) < room) firstShown = firstFrom(last - room);
  }
  shownFrom = firstShown > 1 ? xOf(firstShown) : 0;
  // Kept for the next drawing, which compares them to tell which end moved.
  shownBegin = chBegin->ch;
  shownEnd = chEnd->ch;
}

void uiField::drawText(const Ref<bGraphics>& view, double x, double y) {
  if (firstShown <= 1 || src->chops.size() != 1) {
    uiTextEditor::drawText(view, x, y);
    return;
  }
  // No clipping on the surface: only the characters from the first shown on are drawn, cut at the
  // field's right edge.
  const Ref<paragObj>& parag = src->chops[0];
  Ref<textStyle> fallback = src->defaultTextStyle ? src->defaultTextStyle : textUtils::getDefaultTextStyle();
  // x is the start of the whole text, hidden part included; adding shownFrom gives the place of
  // the first visible character.
  double left = x + shownFrom;
  const double baseline = y + topA;
  double room = double(fieldMaximumWidth);
  // Counts hidden characters across the runs. With firstShown 6 and runs of 3 and 8, skip goes
  // from 5 to 2, and the second run is drawn from its character 3 for 6 characters.
  Integer skip = firstShown - 1;
  for (const Ref<textString>& run : parag->tString) {
    if (!run) continue;
    const Integer n = run->length();
    if (skip >= n) {
      skip -= n;
      continue;
    }
    (run->tStyle ? run->tStyle : fallback)->applyTo(view);
    const String shown = run->slice(skip + 1, n - skip);
    const double w = run->vSubstringWidth(view, skip + 1, n - skip);
    skip = 0;
    if (room < w) {
      view->drawStringCropped(shown, left, baseline, room, -999);
      break;
    }
    view->drawString(shown, left, baseline, -999);
    left += w;
    room -= w;
  }
}

void uiField::drawSelectionBand(const Ref<bGraphics>& view, double x, double y, Color c) {
  if (firstShown <= 1) {
    uiTextEditor::drawSelectionBand(view, x, y, c);
    return;
  }
  // A selection made backwards has chEnd before chBegin, so the ends are ordered first.
  const textLocator& first = chEnd->ch < chBegin->ch ? *chEnd : *chBegin;
  const textLocator& last = chEnd->ch < chBegin->ch ? *chBegin : *chEnd;
  const double from = std::max(x + first.x - 1, topX - 1);
  // The band may pass the text box by one pixel on either side; one scrolled wholly out of view
  // ends up with to <= from and is not drawn.
  const double to = std::min(x + last.x + 1, topX + topW + 1);
  if (to <= from) return;
  view->setForeColor(c);
  view->fillRect(from, y + first.y - 1, to - from, first.h + 2, 0, false);
}

void uiField::drawInfo(const Ref<uiEvent>&, const Ref<bGraphics>& view, Integer x, Integer middle) {
  Ref<Picture> pic = infopic;
  if (!pic) return;
  view->drawPicture(pic, double(x - pic->Width() - 1), double(middle - pic->Height() / 2));
}

void uiField::tellBoss(const Ref<uiEvent>& ev, const String& command) {
  if (Ref<ActionnABLE> b = boss.lock()) b->action(ev, selfRef(this), Variant(command));
}

void uiField::keyTab(const Ref<uiEvent>& ev) {
  tellBoss(ev, "TAB");
}

bool uiField::keyDown(const Ref<uiEvent>& ev, const String& key) {
  // The editor has first call on the key. After that, dontPropagate reports it as unhandled;
  // otherwise even a key with no command here counts as handled.
  if (uiTextEditor::keyDown(ev, key)) return true;
  if (dontPropagate) return false;
  const Integer code = key.empty() ? 0 : Asc(key);
  if (code == 9) {
    keyTab(ev);
  } else if (code == 13 || code == 10 || code == 3) {
    tellBoss(ev, "ENTER");
  } else if (code == 27) {
    tellBoss(ev, "ESC");
    // The owner receives ESC before the edit ends.
    endEditing(ev);
  }
  return true;
}

bool uiField::focusGetting(const Ref<uiEvent>& ev) {
  const bool accepted = uiTextEditor::focusGetting(ev);
  if (accepted && src) {
    chBegin->setCH(1);
    // The end lies one past the last character: a text of 5 gives 1 and 6, an empty one 1 and 1.
    chEnd->setCH(src->length() + 1);
    chEnd->inactive = false;
    openedAllSelected = true;
  }
  return accepted;
}

void uiField::setInactivate(const Ref<uiEvent>& ev, bool value) {
  // The edit is given up before the flag is set; without an event or a canvas only the flag
  // changes.
  if (inEdition && value) {
    trace::put("uiField.inactivate ends the edit of " + codeName);
    if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr) canvas->activateEditor(ev, nullptr, true);
  }
  inactif = value;
}
