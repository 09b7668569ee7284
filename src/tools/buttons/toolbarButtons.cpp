/*
 * Supplies the makers through which window chromes, index pages and shared page rows get their
 * buttons. Wiring stores functions, not buttons: a maker runs later, when its code is asked for,
 * and receives the tip display from its caller. The shared tools and the tip displays are made by
 * separate steps here, which qelToolUtils calls during its own set-up.
 */
#include "tools/buttons/toolbarButtons.h"

#include "canvas/btnSeparTool.h"
#include "canvas/theTools.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"
#include "study/pages/trovGroupView.h"
#include "tools/buttons/btn3choices.h"
#include "tools/buttons/btnCentering.h"
#include "tools/buttons/btnCutCopyPasteDup.h"
#include "tools/buttons/btnInsertImage.h"
#include "tools/buttons/btnPrintNow.h"
#include "tools/buttons/btnQuickNewPages.h"
#include "tools/buttons/btnUndoRedo.h"
#include "tools/buttons/btnZoomscale.h"
#include "tools/qelToolUtils.h"
#include "tools/rollOverDisplay.h"
#include "tools/toolPan.h"
#include "tools/toolSelect.h"
#include "tools/toolTextedit.h"
#include "tools/toolZoom.h"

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
  // One class serves these four clipboard codes and is told by the number which one it is.
  static const Clip clips[] = {{"CUT", 1}, {"COPY", 2}, {"PASTE", 3}, {"CLEAR", 5}};
  for (const Clip& c : clips)
    if (sameText(code, c.code)) return make<btnCutCopyPasteDup>(c.which, tips);
  // A code that matches nothing ends here with nil, so a caller must test the result.
  return nullptr;
}
}  // namespace

void lendChromeButtons() {
  chromeButtons::newBtnForTool = qelToolUtils::newBtnForTool;
  chromeButtons::newButton = chromeButton;
  trovGroupView::makeQuickButton = [](const String& command) -> Ref<uiButton> {
    return btnQuickNewPages::create(command);
  };
  globTROV::registerSharedButton("image+", [](const Ref<rollOverDisplayAble>& tips) -> Ref<uiSprite> {
    return make<btnInsertImage>(nullptr, "tool", "ico INSERTIMAGE", false, false, nullptr, tips,
                                generalUtils::MU("ro +image"));
  });
}

void wire() {
  lendChromeButtons();
  // The tool buttons of the page families' shared rows; the tool of each is read when the row is made.
  struct Code {
    const char* code;
    const char* picture;
    const char* tip;
    // A function, not a Ref: at wiring time the tool may still be nil, and a stored Ref would keep
    // that nil.
    Ref<uiSprite> (*tool)();
  };
  static const Code codes[] = {
      {"TEXT", "mode TEXT", "ro text", [] { return theTools::theToolEditing; }},
      {"SELECT", "mode SELECT", "ro select", [] { return theTools::theToolSelecting; }},
      {"note+", "ico ADDNOTEdrab", "ro note", [] { return qelToolUtils::theToolNotetaking; }},
  };
  for (const Code& c : codes) {
    // c is captured by copy because the maker outlives the loop. If the tool isn't registered when
    // the row is made, newBtnForTool traces and the maker returns nil.
    globTROV::registerSharedButton(c.code, [c](const Ref<rollOverDisplayAble>& rollOver) -> Ref<uiSprite> {
      return qelToolUtils::newBtnForTool(c.picture, c.tool(), rollOver, generalUtils::MU(c.tip));
    });
  }
  globTROV::registerSharedButton("!", [](const Ref<rollOverDisplayAble>&) -> Ref<uiSprite> {
    return make<btnSeparTool>(globTROV::globSEPARTOOLheight, 0);
  });
}

// Makes new objects at each call; initTheTools guards its call with doneOnce and registers the
// tools only afterwards, because it reads these handles.
void makeSharedTools() {
  theTools::theToolSelecting = make<toolSelect>();
  theTools::theToolEditing = make<toolTextedit>();
  theTools::theToolPanning = make<toolPan>();
  theTools::theToolZooming = make<toolZoom>();
}

void makeTipDisplays() {
  // After the metrics come place, align, cx and cy. On a page view this tip sits at the zone's
  // bottom edge and starts 24 pixels left of the hovered point: hovered at 100, it starts at 76
  // unless a zone edge pushes it.
  winFactory::ROzoneDisplay = make<rollOverDisplay>(winFactory::ROzoneMetrics, 2, 1, -24, 2);
  // The constructor clamps the align of -1 to 0, which centres the tip on the hovered point.
  winFactory::ROtoptoolDisplay = make<rollOverDisplay>(winFactory::ROtoptoolMetrics, 1, -1, 0, 0);
  winFactory::RObottoolDisplay = make<rollOverDisplay>(winFactory::ROtoptoolMetrics, 2, 0, 0, 0);
}

}  // namespace toolbarButtons
