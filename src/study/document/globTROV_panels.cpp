/*
 * Connects the study layer to the framework by installing callbacks, and gives helpers for the
 * window's optional panels, image scaling and title editors. The panel helpers find the chrome
 * through the event and do nothing, or return nil, when there is none. Scaling requests and title
 * styles travel as someParams bags, in which an absent key means that nothing was asked.
 */
#include "study/document/globTROV.h"

#include <algorithm>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/styleABLE.h"
#include "editing/uiEditUtils.h"
#include "foundation/bPoint.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/plixView.h"
#include "framework/view/qelView.h"
#include "graphics/textMetrics.h"
#include "menus/menuServices.h"
#include "study/document/imageScaling.h"
#include "study/document/plixDocument.h"
#include "study/pages/trovChromeABLE.h"
#include "study/records/globLiDB.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelField.h"

namespace globTROV {

// Has to run before study pages are drawn: until isStudyChrome is set, drawTheDontQuestionMarks
// returns without drawing.
void wire() {
  // Record fields drawn as question cards take their card from here.
  qelField::QAdrawFieldAsCard = QAdrawFieldAsCard;
  // The page views' export header reads the document's story values; the quiz marks ask for the study
  // window's chrome.
  plixView::storyInfo = [](const Ref<qelDocument>& doc, const String& tag, bool placeholder) -> Variant {
    auto story = cast<plixDocument>(doc);
    // A document of another class has no story values and gives an empty Variant.
    if (!story) return Variant();
    return Variant(story->storyInfo(tag, placeholder));
  };
  isStudyChrome = [](const Ref<uiSprite>& chrome) { return isA<trovChromeABLE>(chrome); };
  // The list pages' note button comes from the shared button registry.
  plixLiDBView::addSharedButtons = createSharedButton;
}

void letFieldsStyleThemselves() {
  globLiDB::fieldsAreStylingThemselves = true;
}

// Nil stands for no chrome, an index outside 0 to 3, or a slot that holds no panel.
Ref<optionalInternalPanel> getOptionalInternalPanel(const Ref<uiEvent>& ev, Integer index) {
  Ref<qelInterface> chrome = qelInterface::of(ev);
  if (!chrome || index < 0 || index > 3) return nullptr;
  return chrome->optionalPanels[size_t(index)];
}

void hideAllOptionalInternalPanel(const Ref<uiEvent>& ev) {
  Ref<qelInterface> chrome = qelInterface::of(ev);
  if (!chrome) return;
  for (const auto& panel : chrome->optionalPanels) {
    if (!panel) continue;
    panel->visible = false;
    // Clearing this matters to drawTheDontQuestionMarks, which tests panelDisplayed of slot 3 and
    // does not look at visible.
    panel->panelDisplayed = nullptr;
  }
}

void synchronizeScrollers(const Ref<uiEvent>& ev) {
  Ref<qelInterface> chrome = qelInterface::of(ev);
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  if (chrome && canvas) chrome->synchronizeScrollers(cast<qelView>(canvas->theWorld), false);
}

Ref<styleABLE> getRealEditorInEdition(const Ref<uiEvent>& ev) {
  return uiEditUtils::getRealEditorInEdition(ev);
}

bool isRealEditorInEdition(const Ref<uiEvent>& ev) {
  return uiEditUtils::isRealEditorInEdition(ev);
}

namespace {
// The bounds of "scaleValue" in each scaling mode; none outside 1-4.
void valueBounds(Integer mode, double& low, double& high) {
  if (mode >= 1 && mode <= 4) {
    imageScaling::bounds(mode, low, high);
    return;
  }
  // An unknown mode gets an empty range, so the clamp in styleApplyImageScalingMode turns the
  // value into 0.
  low = 0, high = 0;
}
}  // namespace

// The pair holds the scaling in force, x the mode and y the value, and is updated in place. A
// style with neither key leaves it alone.
void styleApplyImageScalingMode(const Ref<someParams>& style, const Ref<bPoint>& pair,
                                const Ref<qelBitmapObjectPart>& part) {
  if (!style || !pair) return;
  bool asked = false;
  Integer mode;
  double value;
  if (style->HasKey("scaleMode")) {
    // Modes out of range are pulled to the nearest end, 0 to 1 and 9 to 4. The value then comes
    // from what the part holds for that mode, or stays as it was without a part; "scaleValue" may
    // still replace it below.
    mode = std::clamp<Integer>(style->Value("scaleMode").integerValue(), 1, 4);
    value = part ? part->getCurrentModeValue(mode) : pair->y;
    asked = true;
  } else {
    mode = Integer(pair->x);
    value = pair->y;
  }
  if (style->HasKey("scaleValue")) {
    double low, high;
    valueBounds(mode, low, high);
    value = std::clamp(style->Value("scaleValue").doubleValue(), low, high);
    asked = true;
  }
  // Asking for the mode and value already in force changes nothing and spares the part a rescale.
  if (!asked || (mode == Integer(pair->x) && value == pair->y)) return;
  pair->x = double(mode);
  pair->y = value;
  if (part) part->automaticScaling(mode, value);
}

// The style reaches the title only if linkStuff created it and its text is empty, while the
// placeholder is rebuilt at each call.
void linkTitleEditor(const Ref<ddStuff>& stuff, const Ref<qelTextObjectPart>& title, Integer x, Integer y,
                     Integer size, Integer align, const String& placeholderKey) {
  if (!stuff || !title) return;
  auto style = make<someParams>();
  style->setValue("font", generalUtils::theFontWriting);
  style->setValue("size", size);
  style->setValue("align", align);
  title->singleLineOnly = true;
  title->linkStuff(stuff, "USER-TITLE", String(), make<bPoint>(double(x), double(y)));
  // A title read back from the store keeps its own style.
  if (title->createdAtLinkStuff && title->src && title->src->length() == 0)
    title->src->becomesWith(String(), style);
  if (title->src) {
    title->src->widthMinimum = 200;
    title->src->wrap = false;
    title->src->recalcWrapOrWidth(false);
  }
  // Runs after the wrap and width settings, so that the layout is computed with them.
  title->recalcIntern();
  auto label = make<textMetrics>();
  label->set(generalUtils::MU(placeholderKey), generalUtils::theFontWriting, size, false, false);
  label->setForecolor(Color(0x777777));
  // Only 2 and 3 carry over; another value, such as 0, gives the placeholder alignment 1, though
  // the style above keeps the value as passed.
  label->align = (align == 2 || align == 3) ? align : 1;
  title->changeExplicText(label);
}

}  // namespace globTROV
