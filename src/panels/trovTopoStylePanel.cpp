/*
 * Shows and changes the shape, text side, links and toggles of the diagram's selection. The code
 * lists tie the menus and grids to the style: a control holds a position, and the code at that
 * position is what the bag carries, so updatePanel looks positions up from codes and
 * actionGrabChanges goes the other way. Making a box the page's title follows its own path, since
 * its key is applied through propViewApply instead of styleApply. A menu or grid with no choice
 * leaves the bag empty, and actionApply then changes nothing.
 */
#include "panels/trovTopoStylePanel.h"

#include <algorithm>

#include "canvas/btnText.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiClickPicture.h"
#include "canvas/uiEvent.h"
#include "diagram/trovBox.h"
#include "diagram/trovTopoView.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/someParams.h"
#include "foundation/textStyle.h"
#include "foundation/trace.h"
#include "framework/objects/qelList.h"
#include "menus/menuMatrix.h"
#include "panels/trovStylePanel.h"
#include "platform/Strings.h"
#include "store/ddID.h"
#include "tools/buttons/btnLine3menus.h"
#include "tools/buttons/btnLoneToggle.h"

namespace {
// The position of the name in the list; -1 when the list does not offer it.
Integer topoPanelIndexOf(const std::vector<String>& codes, const String& name) {
  for (size_t i = 0; i < codes.size(); ++i)
    if (sameText(codes[i], name)) return Integer(i);
  return -1;
}

// The list's entry at the chosen position, the last entry for a position beyond it.
String topoPanelCode(const std::vector<String>& codes, Integer chosen) {
  // Needs a non-empty list and a position of at least 0, which the callers test first. Position 5
  // in the three link codes gives index 2, ortho.
  return codes[size_t(std::min<Integer>(chosen, Integer(codes.size()) - 1))];
}
}  // namespace

void trovTopoStylePanel::ConstructPanel() {
  fuzzyStyle = make<someParams>();
  codesArrow = {"none", "std", "circle", "rhombus"};
  codesLink = {"straight", "curve", "ortho"};
  // Same order as the pictures put into mtxBox below; a shape added to one list must be added at
  // the same place in the other.
  codesBox = {"rect", "rounded", "decision", "ellipse", "bulle", "underline"};
  // The codes name the text's side and the pictures the image's, so they pair as opposites:
  // textBottom goes with imatop, textRight with imaleft.
  codesTxtDispo = {"textBottom", "textRight", "textTop", "textLeft"};
  // Position and value differ here: the first cell, lnkFluid, writes 1 and the second, lnkFixed,
  // writes 0.
  codesAutoLink = {1, 0};

  Ref<trovTopoStylePanel> me = selfRef(this);
  const Integer s = margeX;
  const Integer gridWidth = 5 * (21 + s) - s + 1;
  mtxBox = menuMatrix::create(me, gridWidth, 2 * 24, 3, -1, 24, 2, 0);
  fillWithPictures(mtxBox,
                   {"box rect", "box roundrect", "box lozange", "box ovale", "box bulle", "box underline"});
  mtxTxtDispo = menuMatrix::create(me, gridWidth, 24, 4, -1, 24, 2, 0);
  fillWithPictures(mtxTxtDispo, {"chx imatop", "chx imaleft", "chx imabottom", "chx imaright"});
  mtxAutoLink = menuMatrix::create(me, gridWidth, 13, 2, -1, 13, 2, 0);
  const Integer cellWidth = gridWidth / 2;
  mtxAutoLink->addBlindly(make<uiClickPicture>(generalUtils::MU("lnkFluid"), 2, 0, cellWidth, 13));
  mtxAutoLink->addBlindly(make<uiClickPicture>(generalUtils::MU("lnkFixed"), 2, 0, cellWidth, 13));

  btnKEEPSQUARE = make<btnLoneToggle>(me, "sic locksquare", 22, 27, nullptr, String());
  btnSURFATTACH = make<btnLoneToggle>(me, "sic surfattach", 22, 27, nullptr, String());
  auto look = make<textStyle>();
  look->set(generalUtils::theFontSystem, 9, false, false, false, mathAndGraphics::HSB(106, 46, 40));
  btnMakeTitle = make<btnText>(me, generalUtils::MU("btnPageTitle"), 40, look, "little 0");
  threeChoicesLink = make<btnLine3menus>(me, gridWidth + 4, 30, nullptr, String());

  addMatrix(mtxBox);
  addButton(btnKEEPSQUARE, true);
  newLine(0);
  addMatrix(mtxTxtDispo);
  addButton(btnSURFATTACH, true);
  newLine(0);
  addButton(btnMakeTitle, true);
  newLine(0);
  addNiceUnderline();
  renduY += 4;
  addButton(threeChoicesLink, true);
  newLine(0);
  addMatrix(mtxAutoLink);
  newLine(0);
}

bool trovTopoStylePanel::isPossibleToMakeTitle(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  Ref<trovTopoView> page = canvas ? cast<trovTopoView>(canvas->theWorld) : nullptr;
  // uBound is the last index, so 0 means exactly one object; an empty selection and a pair of
  // boxes are both refused.
  if (!page || !page->content().selection || page->content().selection->uBound() != 0) return false;
  return isA<trovBox>(page->content().selection->getObj(0));
}

void trovTopoStylePanel::prepareMakeTitle(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  Ref<trovTopoView> page = canvas ? cast<trovTopoView>(canvas->theWorld) : nullptr;
  // page is read only when isPossibleToMakeTitle has answered true, which needs a diagram page in
  // front, so it is not null at that point.
  Ref<qelObject> box = isPossibleToMakeTitle(ev) ? page->content().selection->getObj(0) : nullptr;
  // A refusal adds no key, so the bag emptied by actionGrabChanges stays empty and nothing is
  // applied after the beep.
  if (!box || !box->privID) {
    trace::beepError();
    return;
  }
  fuzzyStyle->setValue("BoxMadeTitle", Variant(box->privID->no));
}

void trovTopoStylePanel::updatePanel(const Ref<uiEvent>& ev) {
  Ref<trovStylePanel> panel = host();
  Ref<someParams> style = panel && panel->workingStyle ? panel->workingStyle : make<someParams>();
  const bool hasLink = style->itHas("linkStyleName");
  const bool hasBox = style->itHas("boxStyleName");
  threeChoicesLink->inactif = !hasLink;
  mtxBox->setActivate(hasBox);
  mtxTxtDispo->setActivate(hasBox);
  mtxAutoLink->setActivate(hasLink);
  btnKEEPSQUARE->inactif = !hasBox;
  btnSURFATTACH->inactif = !hasBox;
  // This button follows the page's selection itself and not the style's keys, so it is set before
  // the return below.
  btnMakeTitle->inactif = !isPossibleToMakeTitle(ev);
  if (!hasBox && !hasLink) return;

  const char* const linkKeys[] = {"arrowStyleName0", "linkStyleName", "arrowStyleName1"};
  for (size_t k = 0; k < 3; ++k) {
    const String name = style->Lookup(linkKeys[k], "").stringValue();
    // A missing name leaves the earlier choice, whereas a name not in the list gives -1, which
    // actionGrabChanges does not put into the bag.
    if (!name.empty())
      threeChoicesLink->troisChoix[k] = topoPanelIndexOf(k == 1 ? codesLink : codesArrow, name);
  }
  const String shape = style->Lookup("boxStyleName", "").stringValue();
  if (!shape.empty()) mtxBox->prepare(topoPanelIndexOf(codesBox, shape));
  const String side = style->Lookup("textDisposition", "").stringValue();
  if (!side.empty()) mtxTxtDispo->prepare(topoPanelIndexOf(codesTxtDispo, side));
  const Integer mode = style->Lookup("automaticShortDistMode", Integer(0)).integerValue();
  // A missing key reads as 0, found at position 1 of {1, 0}, so the second cell is prepared; a
  // value such as 2 is not found and gives -1.
  const auto at = std::find(codesAutoLink.begin(), codesAutoLink.end(), mode);
  mtxAutoLink->prepare(at == codesAutoLink.end() ? -1 : Integer(at - codesAutoLink.begin()));
  btnKEEPSQUARE->state = generalUtils::asBool(style->Lookup("sameWidthAndHeight", false)) ? 1 : 0;
  btnSURFATTACH->state = generalUtils::asBool(style->Lookup("surfaceHook", false)) ? 1 : 0;
}

void trovTopoStylePanel::actionGrabChanges(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender) {
  Ref<someParams> bag = freshBag();
  if (sender == threeChoicesLink) {
    // Positions 0 and 2 take arrow codes and 1 takes a link code; the limit keeps k inside
    // troisChoix whatever lastClicked holds.
    const Integer k = std::clamp<Integer>(threeChoicesLink->lastClicked, 0, 2);
    const Integer c = threeChoicesLink->troisChoix[size_t(k)];
    if (c < 0) return;
    if (k == 0) bag->setValue("arrowStyleName0", Variant(topoPanelCode(codesArrow, c)));
    if (k == 1) bag->setValue("linkStyleName", Variant(topoPanelCode(codesLink, c)));
    if (k == 2) bag->setValue("arrowStyleName1", Variant(topoPanelCode(codesArrow, c)));
  } else if (sender == btnKEEPSQUARE) {
    bag->setValue("sameWidthAndHeight", Variant(btnKEEPSQUARE->state == 1));
  } else if (sender == btnSURFATTACH) {
    bag->setValue("surfaceHook", Variant(btnSURFATTACH->state == 1));
  } else if (sender == mtxBox) {
    if (mtxBox->selected >= 0)
      bag->setValue("boxStyleName", Variant(topoPanelCode(codesBox, mtxBox->selected)));
  } else if (sender == mtxTxtDispo) {
    if (mtxTxtDispo->selected >= 0)
      bag->setValue("textDisposition", Variant(topoPanelCode(codesTxtDispo, mtxTxtDispo->selected)));
  } else if (sender == mtxAutoLink) {
    if (mtxAutoLink->selected >= 0) {
      const size_t at = size_t(std::min<Integer>(mtxAutoLink->selected, Integer(codesAutoLink.size()) - 1));
      bag->setValue("automaticShortDistMode", Variant(codesAutoLink[at]));
    }
  } else if (sender == btnMakeTitle) {
    prepareMakeTitle(ev);
  } else {
    trace::put("trovTopoStylePanel: a report from an unknown control");
  }
}

void trovTopoStylePanel::actionApply(const Ref<uiEvent>& ev) {
  Ref<trovStylePanel> panel = host();
  if (!panel || !panel->workingView || bagIsEmpty()) return;
  // The bag holds at most one key per change, so a title request does not share it with style keys
  // and the whole bag can go to one call.
  if (fuzzyStyle->itHas("BoxMadeTitle"))
    panel->workingView->propViewApply(ev, fuzzyStyle);
  else
    panel->workingView->styleApply(ev, fuzzyStyle);
  showAfterApply(ev);
}
