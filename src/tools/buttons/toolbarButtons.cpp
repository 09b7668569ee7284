#include "tools/buttons/toolbarButtons.h"

#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "framework/documents/qelInterface.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"
#include "tools/buttons/btn3choices.h"
#include "tools/buttons/btnCentering.h"
#include "tools/buttons/btnCutCopyPasteDup.h"
#include "tools/buttons/btnInsertImage.h"
#include "tools/buttons/btnPrintNow.h"
#include "tools/buttons/btnQuickNewPages.h"
#include "tools/buttons/btnUndoRedo.h"
#include "tools/buttons/btnZoomscale.h"

namespace toolbarButtons {

bool dialogShown(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  return canvas && canvas->theDialog;
}

void setInactive(uiButton& b, const Ref<uiEvent>& ev, bool off) {
  if (b.inactif == off) return;
  b.inactif = off;
  b.mustRedraw(ev, 0);
}

namespace {
Ref<uiButton> chromeButton(const String& code, const Ref<rollOverDisplayAble>& tips) {
  if (sameText(code, "BIU")) return make<btnBoldItalicUnderline>(tips);
  if (sameText(code, "PRINT")) return make<btnPrintNow>(tips);
  if (sameText(code, "CENTER")) return make<btnCentering>(tips);
  if (sameText(code, "ZOOM")) return make<btnZoomscale>(tips);
  if (sameText(code, "UNDO")) return make<btnUndoRedo>(true, tips);
  if (sameText(code, "REDO")) return make<btnUndoRedo>(false, tips);
  struct Clip {
    const char* code;
    Integer which;
  };
  static const Clip clips[] = {{"CUT", 1}, {"COPY", 2}, {"PASTE", 3}, {"CLEAR", 5}};
  for (const Clip& c : clips)
    if (sameText(code, c.code)) return make<btnCutCopyPasteDup>(c.which, tips);
  return nullptr;
}
}  // namespace

void initHooks() {
  chromeButtons::newButton = chromeButton;
  btnQuickNewPages::initMaker();
  globTROV::registerSharedButton("image+", [](const Ref<rollOverDisplayAble>& tips) -> Ref<uiSprite> {
    return make<btnInsertImage>(nullptr, "tool", "ico INSERTIMAGE", false, false, nullptr, tips,
                                generalUtils::MU("ro +image"));
  });
}

}  // namespace toolbarButtons
