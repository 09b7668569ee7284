/*
 * Each function here calls a hook that another layer may have filled and copes when it is empty:
 * with nil, with nothing done, or with a plain substitute. Callers therefore never test the hooks
 * themselves, and the menus layer needs no link to the layers that fill them.
 */
#include "menus/menuServices.h"

#include "canvas/uiBitmap.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "menus/optionalPanel.h"

namespace menuServices {

Ref<optionalPanelSlot> optionalInternalPanel(const Ref<uiEvent>& ev, Integer index) {
  return getOptionalInternalPanel ? getOptionalInternalPanel(ev, index) : nullptr;
}

void synchronizeScrollersOf(const Ref<uiEvent>& ev) {
  if (synchronizeScrollers) synchronizeScrollers(ev);
}

Ref<optionalPanel> makeStylePanel() {
  if (newStylePanel)
    if (Ref<optionalPanel> p = newStylePanel()) return p;
  // Reached also when the first hook is set but gives nil, so the caller gets a panel in every
  // case.
  if (newBaseStylePanel)
    if (Ref<optionalPanel> p = newBaseStylePanel()) return p;
  return make<optionalPanel>(0, 0, 1, 1);
}

void drawSelectionHalo(const Ref<bGraphics>& g, double x, double y, double w, double h, Integer margin) {
  if (!g) return;
  if (selectionHalo) {
    selectionHalo(g, x, y, w, h, margin);
    return;
  }
  // With margin 3, a 100 by 20 rectangle at (10, 10) gets a halo of 106 by 26 at (7, 7).
  g->drawHalo(x - margin, y - margin, w + 2 * margin, h + 2 * margin, mathAndGraphics::HSB(214, 50, 80),
              mathAndGraphics::HSB(214, 20, 95));
}

Ref<uiBitmap> getToolUnderTabBitmap(const String& suffix, const Ref<bPoint>& where, const String& name) {
  return make<uiBitmap>("btn " + name + " " + suffix, where, 0);
}

void registerTexts() {
  struct Text {
    const char* key;
    const char* english;
    const char* french;
  };
  static const Text texts[] = {
      {"colorPickerPrompt", "Color", "Couleur"},
      {"ro PALETstyle", "Style Panel", "Tiroir des styles"},
  };
  // Each key is checked per language, so one present only in English still gets its French text.
  for (const Text& t : texts)
    for (Integer language : {0, 1})
      if (!generalUtils::MUisDictionaryExist(language) ||
          !generalUtils::MUdictionary(language)->HasKey(t.key))
        generalUtils::MUdef(t.key, language, language == 0 ? t.english : t.french);
}

}  // namespace menuServices
