// The link's style parameters, as the style panel and style copy and paste read and write them.

#include "diagram/trovBox.h"
#include "diagram/trovLink.h"
#include "foundation/someParams.h"
#include "framework/objects/qelTextObjectPart.h"
#include "store/pPlainString.h"
#include "study/document/globTROV.h"

void trovLink::styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& params) {
  if (!params) return;
  const String a0 = params->Lookup("arrowStyleName0", "").stringValue();
  const String a1 = params->Lookup("arrowStyleName1", "").stringValue();
  const String ls = params->Lookup("linkStyleName", "").stringValue();
  const Integer oldMode = automaticShortDistMode;
  if (params->itHas("automaticShortDistMode")) automaticShortDistMode = params->itis.integerValue();
  // The names change in place, so the stored record follows; an empty name is never stored.
  if (!a0.empty()) {
    arrowStyleName[0]->text = a0;
    updateArrowStyle(0);
  }
  if (!a1.empty()) {
    arrowStyleName[1]->text = a1;
    updateArrowStyle(1);
  }
  if (!ls.empty()) {
    linkStyleName->text = ls;
    updateLineStyle();
  }
  qelObject::styleApply(ev, params);
  // While some text is being edited, the text keys are meant for that text, not for the label.
  if (myEditor && !globTROV::isRealEditorInEdition(ev) && uiTextEditor::styleReachesText(params))
    myEditor->styleApply(ev, params);
  // A change of mode puts each end on a hook again at once.
  if (!trovBox::styleKeepsShapes(*params)) recalcIntern(automaticShortDistMode != oldMode);
}

Ref<someParams> trovLink::styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& params) {
  Ref<someParams> bag = params ? params : make<someParams>();
  bag->setValue("arrowStyleName0", arrowStyleName[0]->text);
  bag->setValue("arrowStyleName1", arrowStyleName[1]->text);
  bag->setValue("linkStyleName", linkStyleName->text);
  bag->setValue("automaticShortDistMode", automaticShortDistMode);
  if (myEditor && !globTROV::isRealEditorInEdition(ev)) bag = myEditor->styleExtract(ev, bag);
  return qelObject::styleExtract(ev, bag);
}

Ref<someParams> trovLink::styleExtractFor(const Ref<uiEvent>& ev, const Ref<someParams>& style) {
  auto bag = make<someParams>();
  if (!style) return bag;
  if (style->HasKey("arrowStyleName0")) bag->setValue("arrowStyleName0", arrowStyleName[0]->text);
  if (style->HasKey("arrowStyleName1")) bag->setValue("arrowStyleName1", arrowStyleName[1]->text);
  if (style->HasKey("linkStyleName")) bag->setValue("linkStyleName", linkStyleName->text);
  if (style->HasKey("automaticShortDistMode"))
    bag->setValue("automaticShortDistMode", automaticShortDistMode);
  if (myEditor && !globTROV::isRealEditorInEdition(ev) && uiTextEditor::styleReachesText(style))
    bag = myEditor->styleExtract(ev, bag);
  return styleExtractBaseFor(*style, bag);
}
