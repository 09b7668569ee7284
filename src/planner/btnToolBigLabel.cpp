#include "planner/btnToolBigLabel.h"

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

void btnToolBigLabel::calcWH() {
  btnTool::calcWH();
  if (!bigText) return;
  btnWidth = width;
  txtWidth = bigMargX + bigText->width + 5;
  width = width + txtWidth;
}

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
  if (view) {
    bigText->applyTo(view);
    view->setForeColor(cDK);
    view->drawString(bigText->tData, x, baseline, -999);
    view->drawString(bigText->tData, x + 1, baseline, -999);
    view->setForeColor(cLT);
    view->drawString(bigText->tData, x + 1, baseline + 1, -999);
  }
  if (finder) {
    finder->setFindColor(selfRef(this));
    finder->fillRect(x, top, bigText->width, bigText->height, 0, false);
  }
}
