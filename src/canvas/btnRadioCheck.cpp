/*
 * Combines a face, two state icons and a label into one clickable box anchored on the face's
 * centre. Both constructors go through setUp, which creates the label's metrics before calcWH2
 * measures from them; draw and delta then work from the anchors calcWH2 leaves. The overrides
 * calcWH and moveIcon are empty, so calls to them change neither size nor icon position.
 */
#include "canvas/btnRadioCheck.h"

#include <algorithm>

#include "canvas/uiBitmapLibrary.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"

btnRadioCheck::btnRadioCheck(const Ref<ActionnABLE>& responder, const String& label,
                             const String& pictureKind, const String& iconBase, bool radio,
                             const Ref<textStyle>& style, bool)
    : btnTool(PictureButtonOnly{}, responder, pictureKind, false, nullptr, 2) {
  normalyHidden = false;
  setUp(label, style, iconBase + " 0", iconBase + " 1", 210);
  isRadio = radio;
}

btnRadioCheck::btnRadioCheck(const Ref<ActionnABLE>& responder, const String& label,
                             const String& pictureKind, const String& iconOff, const String& iconOn,
                             Integer hue, bool hidden, const Ref<textStyle>& style)
    : btnTool(PictureButtonOnly{}, responder, pictureKind, false, nullptr, 2) {
  normalyHidden = hidden;
  setUp(label, style, iconOff, iconOn, hue < 0 ? 210 : hue);
}

void btnRadioCheck::setUp(const String& label, const Ref<textStyle>& style, const String& iconOff,
                          const String& iconOn, Integer hue) {
  kind = label;
  canBeToggled = true;
  if (style) {
    tMet = make<textMetrics>();
    tMet->becomes(style);
    tMet->tData = label;
    tMet->recalc();
  } else {
    tMet = uiBitmapLibrary::buttonLabel(label);
  }
  icon[0] = make<uiBitmap>(iconOff, nullptr, 0);
  icon[1] = make<uiBitmap>(iconOn, nullptr, 0);
  calcWH2();
  tempLoc = make<bPoint>(0, 0);
  tCol[0] = mathAndGraphics::HSB(hue, 46, 20);
  tCol[1] = mathAndGraphics::HSB(hue, 26, 75);
}

void btnRadioCheck::calcWH() {}

void btnRadioCheck::moveIcon(Integer, Integer) {}

void btnRadioCheck::calcWH2() {
  const Ref<uiBitmap>& face = btn[0][0];
  const Integer pw = face && face->pic ? face->pic->Width() : 0;
  const Integer ph = face && face->pic ? face->pic->Height() : 0;
  height = std::max(ph, tMet->height);
  // A face of 16 by 16 and a label 40 wide, 12 high, with an ascent of 10, give width 59, height
  // 16, deltaTX 11 and deltaTY 10 - 6 = 4. An empty label drops the gap of 3 as well, and a
  // missing face counts as 0.
  width = tMet->width < 1 ? pw : pw + 3 + tMet->width;
  topX = Integer(pw / 2.0);
  topY = Integer(ph / 2.0);
  deltaTX = topX + 3;
  deltaTY = Integer(tMet->ascent - tMet->height / 2.0);
}

Integer btnRadioCheck::delta(Integer axis) {
  return axis == 0 ? topX : topY;
}

void btnRadioCheck::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  const Color labelColour = inactif ? tCol[1] : tCol[0];
  // The second face needs both pressed and a non-zero mOver; pressed with mOver at 0 falls back to
  // the resting face.
  Ref<uiBitmap> face = pressed ? btn[0][mOver == 0 ? 0 : 1] : btn[0][0];
  if (face && face->pic) {
    face->draw(ev, view, nullptr, nullptr);
    const Ref<uiBitmap>& stateIcon = icon[state == 0 ? 0 : 1];
    if (!inactif && stateIcon) stateIcon->draw(ev, view, nullptr, nullptr);
  }
  const Integer x = loc->xi(), y = loc->yi();
  if (view && tMet->width > 0) {
    tMet->applyTo(view);
    view->setForeColor(labelColour);
    view->drawString(tMet->tData, x + deltaTX, y + deltaTY, -999);
  }
  // A radio button that is on leaves no area in the finder, which is what keeps it from being
  // clicked. Otherwise the area exceeds the box by 2 on each side.
  if (finder && !inactif && (!isRadio || state == 0)) {
    finder->setFindColor(selfRef(this));
    finder->fillRect(x - topX - 2, y - topY - 2, width + 4, height + 4, 0, false);
  }
}
