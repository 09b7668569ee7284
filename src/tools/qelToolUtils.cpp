/*
 * Builds the shared canvas tools, enters them in the theTools registry and makes the buttons that
 * select them. A button keeps just the registry index of its tool; a click goes to the one
 * delegateChanger, which passes that index to theTools. Tools must therefore be registered, and
 * the changer made, before newBtnForTool is called.
 */
#include "tools/qelToolUtils.h"

#include "canvas/btnSeparTool.h"
#include "canvas/btnTool.h"
#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/qelInterface.h"
#include "framework/view/qelView.h"
#include "study/document/globTROV.h"
#include "tools/buttons/toolbarButtons.h"
#include "tools/delegateToolChanger.h"
#include "tools/toolCenter.h"
#include "tools/toolClick.h"
#include "tools/toolNotetaker.h"

namespace qelToolUtils {

void initTheTools() {
  if (doneOnce) {
    trace::put("tools ARE ALREADY inited");
    return;
  }
  doneOnce = true;
  delegateChanger = make<delegateToolChanger>();
  theToolNULL = make<toolClick>();
  // Fills the theTools handles that are registered below, so it must come before them.
  toolbarButtons::makeSharedTools();
  theToolCentering = make<toolCenter>();
  theToolClicking = make<toolClick>();
  theToolLinking = make<toolClick>();
  theToolSpacing = make<toolClick>();
  // Element 0 must exist before it's assigned, and the accelerator list gets an entry too, so that
  // the two lists stay in step.
  if (theTools::toolList.empty()) {
    theTools::toolList.push_back(nullptr);
    theTools::toolAccel.push_back(String());
  }
  theTools::toolList[0] = theToolNULL;
  theTools::registerTool(theTools::theToolSelecting, "01s");
  theTools::registerTool(theTools::theToolEditing, "2t");
  theTools::registerTool(theToolBoxEditing, "4b");
  theTools::registerTool(theToolLinking, "3l");
  theTools::registerTool(theToolSpacing, "8");
  theTools::registerTool(theToolClicking, "ca");
  theTools::registerTool(theToolCentering, "x");
  theTools::registerTool(theTools::theToolZooming, "z");
  theTools::registerTool(theTools::theToolPanning, "v");
}

void initNoteTool() {
  // Tests the tool itself, not doneOnce, so it works before initTheTools has run.
  if (theToolNotetaking) return;
  theToolNotetaking = make<toolNotetaker>();
  theTools::registerTool(theToolNotetaking, "n");
}

Ref<btnTool> newBtnForTool(const String& pictureName, const Ref<uiSprite>& tool,
                           const Ref<rollOverDisplayAble>& rollOver, const String& tip) {
  // A nil tool is refused before the lookup, since the registry itself can hold a nil element, the
  // one for theToolBoxEditing.
  const Integer index = tool ? theTools::isToolRegistered(tool) : -1;
  if (index < 0) {
    trace::put("ERREUR :: tool nonexistant ???,  WHEN toolname=" + pictureName);
    return nullptr;
  }
  auto b = make<btnTool>(delegateChanger, "tool", pictureName, true, false, nullptr);
  b->toolRepresented = index;
  b->rollover = rollOver;
  b->rollOverText = tip;
  return b;
}

void initTipDisplays() {
  toolbarButtons::makeTipDisplays();
}

Ref<qelView> pageViewOf(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>();
  return canvas ? cast<qelView>(canvas->theWorld) : nullptr;
}

void showCursor(const Ref<uiEvent>& ev, const Ref<MouseCursor>& cursor) {
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>()) canvas->cursor(cursor);
}

}  // namespace qelToolUtils
