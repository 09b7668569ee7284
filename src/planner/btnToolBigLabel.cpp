/*
 * Widens a tool button by a measured text and draws both as one. Every change of text, size or
 * room ends in calcWH, which fits the text and stores the widths that delta, labelLeft and draw
 * then rely on, so those are right only after it has run.
 */
#include "planner/btnToolBigLabel.h"

#include <algorithm>

#include "foundation/bPoint.h"
#include "foundation/generalUtils.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"

void btnToolBigLabel::makeItBig(const String& text, Integer align, Integer size, bool bold, Color light,
                                Color dark) {
  bigText = make<textMetrics>();
  bigText->set(text, generalUtils::theFontWriting, size, bold, false);
  bigText->setForecolor(Color(0x000000));
  bigText->align = align;
  bigSize = size;
  cLT = light;
  cDK = dark;
  bigText->recalc();
  calcWH();
}

void btnToolBigLabel::setBigText(const String& text) {
  if (!bigText) return;
  bigText->tData = text;
  bigText->recalc();
  calcWH();
}

void btnToolBigLabel::setLabelRoom(Integer room) {
  room = std::max<Integer>(0, room);
  if (room == labelRoom) return;
  labelRoom = room;
  calcWH();
}

// With a labelRoom of 100 and no margin the text may take 95. A result of 0 also stands for no
// limit, so callers test labelRoom first.
Integer btnToolBigLabel::textRoom() const {
  return labelRoom > 0 ? std::max<Integer>(0, labelRoom - bigMargX - 5) : 0;
}

void btnToolBigLabel::calcWH() {
  btnTool::calcWH();
  if (!bigText) return;
  // Each size is measured: the text's width does not follow its size in proportion.
  if (bigSize > 0 && bigText->tSize != bigSize) {
    // Fitting restarts from the size as made, so a label shrunk earlier grows back when its text
    // gets shorter or its room larger.
    bigText->tSize = bigSize;
    bigText->recalc();
  }
  // Stops at smallestSize even if the text is still too wide; txtWidth is then capped to the room
  // and draw crops the text.
  while (labelRoom > 0 && bigText->width > textRoom() && bigText->tSize > smallestSize) {
    --bigText->tSize;
    bigText->recalc();
  }
  btnWidth = width;
  txtWidth = bigMargX + (labelRoom > 0 ? std::min(bigText->width, textRoom()) : bigText->width) + 5;
  width = width + txtWidth;
}

// On axis 0 this is the distance from loc to the button's left edge, loc being the icon's centre.
// With an icon of 40 and a txtWidth of 105, a label on the right gives 20 and one on the left 125.
Integer btnToolBigLabel::delta(Integer axis) {
  if (!bigText) return btnTool::delta(axis);
  if (axis != 0) return Integer(height / 2.0);
  if (bigText->align == 1) return Integer(btnWidth / 2.0);
  return Integer(btnWidth / 2.0 + txtWidth);
}

Integer btnToolBigLabel::labelLeft() const {
  const double x = loc ? loc->x : 0;
  if (bigText && bigText->align == 3) return Integer(x - btnWidth / 2.0 - txtWidth);
  return Integer(x + bigMargX + btnWidth / 2.0 + 1);
}

void btnToolBigLabel::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  btnTool::draw(ev, view, finder);
  if (!bigText || dontShow) return;
  const Integer x = labelLeft();
  const Integer top = Integer((loc ? loc->y : 0) - bigText->height / 2.0);
  const Integer baseline = top + bigText->ascent;
  // Takes the margin and the 5 back out of txtWidth, which leaves the width granted to the text.
  const Integer shown = txtWidth - bigMargX - 5;
  const bool cut = bigText->width > shown;
  if (view) {
    bigText->applyTo(view);
    auto line = [&](Integer atX, Integer atY) {
      if (cut)
        view->drawStringCropped(bigText->tData, atX, atY, shown, -999);
      else
        view->drawString(bigText->tData, atX, atY, -999);
    };
    view->setForeColor(cDK);
    // The dark text is drawn twice, one pixel apart, to thicken it; the light copy goes last, one
    // pixel lower, to give the relief.
    line(x, baseline);
    line(x + 1, baseline);
    view->setForeColor(cLT);
    line(x + 1, baseline + 1);
  }
  if (finder) {
    finder->setFindColor(selfRef(this));
    finder->fillRect(x, top, shown, bigText->height, 0, false);
  }
}
