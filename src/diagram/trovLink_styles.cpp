// The link's style parameters, as the style panel and style copy and paste read and write them.

#include "diagram/trovBox.h"
#include "diagram/trovLink.h"
#include "foundation/someParams.h"
#include "framework/objects/qelTextObjectPart.h"
#include "store/pPlainString.h"
#include "study/document/globTROV.h"

namespace {
// The link's style keys, hashed once: each object a style reaches reads them.
const Dictionary::HashedKey kLinkArrow0{"arrowStyleName0"}, kLinkArrow1{"arrowStyleName1"},
    kLinkStyleName{"linkStyleName"}, kLinkShortDistMode{"automaticShortDistMode"};
}  // namespace

void trovLink::styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& params) {
  if (!params) return;
  const String a0 = params->Lookup(kLinkArrow0, "").stringValue();
  const String a1 = params->Lookup(kLinkArrow1, "").stringValue();
  const String ls = params->Lookup(kLinkStyleName, "").stringValue();
  const Integer oldMode = automaticShortDistMode;
  // As itHas, which leaves the value found in itis.
  const Variant* mode = params->valueIfAny(kLinkShortDistMode);
  params->itis = mode ? *mode : Variant();
  if (mode) automaticShortDistMode = params->itis.integerValue();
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
  bag->setValue(kLinkArrow0, arrowStyleName[0]->text);
  bag->setValue(kLinkArrow1, arrowStyleName[1]->text);
  bag->setValue(kLinkStyleName, linkStyleName->text);
  bag->setValue(kLinkShortDistMode, automaticShortDistMode);
  if (myEditor && !globTROV::isRealEditorInEdition(ev)) bag = myEditor->styleExtract(ev, bag);
  return qelObject::styleExtract(ev, bag);
}

Ref<someParams> trovLink::styleExtractFor(const Ref<uiEvent>& ev, const Ref<someParams>& style) {
  auto bag = make<someParams>();
  if (!style) return bag;
  if (style->HasKey(kLinkArrow0)) bag->setValue(kLinkArrow0, arrowStyleName[0]->text);
  if (style->HasKey(kLinkArrow1)) bag->setValue(kLinkArrow1, arrowStyleName[1]->text);
  if (style->HasKey(kLinkStyleName)) bag->setValue(kLinkStyleName, linkStyleName->text);
  if (style->HasKey(kLinkShortDistMode)) bag->setValue(kLinkShortDistMode, automaticShortDistMode);
  if (myEditor && !globTROV::isRealEditorInEdition(ev) && uiTextEditor::styleReachesText(style))
    bag = myEditor->styleExtract(ev, bag);
  return styleExtractBaseFor(*style, bag);
}
