/*
 * Edits two targets from one panel: the page's paperWidth and the style of the selected record
 * fields. updatePanel loads the controls from the view's properties and the host's working style.
 * actionGrabChanges writes a key for the control that changed, and actionApply hands fuzzyStyle to
 * the view twice, once for the page and once for the selection. The move buttons leave this cycle
 * in action and call moveManyFld on the page directly.
 */
#include "panels/trovRecordStylePanel.h"

#include <algorithm>

#include "canvas/btnTool.h"
#include "editing/uiField.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "framework/view/qelView.h"
#include "menus/menuMatrix.h"
#include "panels/trovStylePanel.h"
#include "platform/Strings.h"
#include "study/cards/trovRecordView.h"
#include "study/document/globTROV.h"
#include "study/pages/trovLiDBview.h"
#include "study/records/globPlix.h"
#include "study/records/qelField.h"

void trovRecordStylePanel::ConstructPanel() {
  fuzzyStyle = make<someParams>();
  Ref<trovRecordStylePanel> me = selfRef(this);
  const Integer b = 21, m = margeX;
  // With a margeX of 4, wf is 36.75 + 4 cut to 40, and decoWidth is 126 + 20 = 146.
  const Integer wf = Integer(1.75 * b + m);
  const Integer decoWidth = 6 * b + 5 * m;
  mtxDeco = menuMatrix::create(me, decoWidth, 26, 5, -1, 26, 2, 0);
  fillWithPictures(mtxDeco, {"chx deco0", "chx deco1", "chx deco2", "chx deco3", "chx deco4"});
  mtxSideOrStack = menuMatrix::create(me, wf + b + m, 26, 2, -1, 22, 2, 0);
  fillWithPictures(mtxSideOrStack, {"sic labeltop", "sic labelside"});
  btnMoveUp = make<btnTool>(me, "little", "sic fldUp", false, true, nullptr);
  btnMoveDn = make<btnTool>(me, "little", "sic fldDn", false, true, nullptr);
  btnMoveUp->normalyHidden = false;
  btnMoveDn->normalyHidden = false;
  minHeightFld = uiField::create(me, globPlix::styLabel, wf, 20, 0, nullptr, 210);
  globTROV::setInfoPic(minHeightFld, "sic fldheight");
  largeurFicheFld = uiField::create(me, globPlix::styLabel, wf, 20, 0, nullptr, 210);
  globTROV::setInfoPic(largeurFicheFld, "sic recwidth");

  addMatrix(mtxDeco);
  newLine(0);
  addMatrix(mtxSideOrStack);
  // One left edge for the move buttons and for the width field below them, chosen so that the
  // field ends at decoWidth. Both fields are made with the width wf, so measuring minHeightFld
  // serves for largeurFicheFld too.
  const Integer rightColumn = decoWidth - minHeightFld->fldWidth();
  renduX = rightColumn;
  addButton(btnMoveUp, true);
  addButton(btnMoveDn, true);
  newLine(0);
  renduX += b + m;
  addField(minHeightFld);
  renduX = rightColumn;
  addField(largeurFicheFld);
  newLine(0);
}

Ref<qelView> trovRecordStylePanel::availableView(const Ref<uiEvent>&) {
  Ref<trovStylePanel> panel = host();
  return panel ? panel->workingView : nullptr;
}

Ref<qelField> trovRecordStylePanel::availableField(const Ref<uiEvent>&) {
  Ref<trovStylePanel> panel = host();
  return panel ? cast<qelField>(panel->workingObject) : nullptr;
}

void trovRecordStylePanel::updatePanel(const Ref<uiEvent>& ev) {
  Ref<qelView> view = availableView(ev);
  Ref<qelField> field = availableField(ev);
  // Only a card page is asked for its properties. On any other view, or when paperWidth is absent,
  // width is -1 and the width field goes inactive.
  Ref<someParams> props = isA<trovRecordView>(view) ? view->propViewExtract(ev, nullptr) : nullptr;
  const Integer width = props ? props->Lookup("paperWidth", Integer(-1)).integerValue() : -1;
  if (width == -1) {
    setFieldActive(ev, largeurFicheFld, false);
  } else if (!isBeingEdited(largeurFicheFld)) {
    showUnlessEdited(ev, largeurFicheFld, Str(width));
    setFieldActive(ev, largeurFicheFld, true);
  }
  // The width field was dealt with above, so it stays usable on a card page even when no record
  // field is selected.
  if (!field) {
    showUnlessEdited(ev, minHeightFld, String());
    setFieldActive(ev, minHeightFld, false);
    mtxSideOrStack->setActivate(false);
    mtxDeco->setActivate(false);
    return;
  }
  mtxSideOrStack->setActivate(true);
  mtxDeco->setActivate(true);
  setFieldActive(ev, minHeightFld, true);
  Ref<trovStylePanel> panel = host();
  // With no working style an empty one stands in, and the Lookup defaults below show height 0,
  // label above and decoration 1.
  Ref<someParams> style = panel && panel->workingStyle ? panel->workingStyle : make<someParams>();
  const double least = style->Lookup("heightMinimum", Integer(0)).doubleValue();
  // A stored height of 650 is shown as 650; the limit of heightMax applies to what is typed, in
  // actionGrabChanges.
  showUnlessEdited(ev, minHeightFld, Str(clampedWhole(least, -999999, 999999)));
  mtxSideOrStack->prepare(generalUtils::asBool(style->Lookup("sideLabel", false)) ? 1 : 0);
  const double deco = style->Lookup("decorationCode", Integer(1)).doubleValue();
  mtxDeco->prepare(clampedWhole(deco, 0, 4));
}

void trovRecordStylePanel::actionGrabChanges(const Ref<uiEvent>&, const Ref<uiSprite>& sender) {
  Ref<someParams> bag = freshBag();
  if (sender == minHeightFld) {
    // Typing 650 stores 500, and a negative number stores 0.
    bag->setValue("heightMinimum", Variant(double(clampedWhole(leadingNumber(minHeightFld), 0, heightMax))));
  } else if (sender == largeurFicheFld) {
    const Integer w = clampedWhole(leadingNumber(largeurFicheFld), widthMin, widthMax);
    bag->setValue("paperWidth", Variant(w));
    // Typing 120 stores 300, and the field has to show that. updatePanel would not correct it
    // while the field is still being edited, so the text is replaced here.
    largeurFicheFld->changeSrcData(Str(w));
  } else if (sender == mtxDeco) {
    // A grid with no chosen cell has a negative selection and adds no key, and actionApply then
    // stops at the empty bag.
    if (mtxDeco->selected >= 0)
      bag->setValue("decorationCode", Variant(std::min<Integer>(mtxDeco->selected, 4)));
  } else if (sender == mtxSideOrStack) {
    if (mtxSideOrStack->selected >= 0) bag->setValue("sideLabel", Variant(mtxSideOrStack->selected != 0));
  }
}

void trovRecordStylePanel::actionApply(const Ref<uiEvent>& ev) {
  Ref<qelView> view = availableView(ev);
  if (!view || bagIsEmpty()) return;
  view->propViewApply(ev, fuzzyStyle);
  view->styleApply(ev, fuzzyStyle);
  showAfterApply(ev);
}

void trovRecordStylePanel::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender,
                                  const Variant& command) {
  // Up is -1 and down is 1, the step given to moveManyFld; 0 marks every other sender, which goes
  // to the base class.
  const Integer delta = sender == btnMoveUp ? -1 : sender == btnMoveDn ? 1 : 0;
  if (delta == 0) {
    trovSubPanel::action(ev, sender, command);
    return;
  }
  Ref<qelView> view = availableView(ev);
  // A view that is neither a card page nor a list page, or no view at all, leaves the move without
  // effect.
  if (Ref<trovRecordView> card = cast<trovRecordView>(view))
    card->moveManyFld(ev, delta);
  else if (Ref<trovLiDBview> list = cast<trovLiDBview>(view))
    list->moveManyFld(ev, delta);
}
