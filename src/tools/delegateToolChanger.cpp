#include "tools/delegateToolChanger.h"

#include "canvas/btnTool.h"
#include "canvas/theTools.h"
#include "framework/view/qelView.h"
#include "tools/qelToolUtils.h"

void delegateToolChanger::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant&) {
  auto button = cast<btnTool>(sender);
  if (!button) return;
  // Clicking the current tool's button again switches between the text and the select tools.
  theTools::setUnsetTool(button->toolRepresented);
  if (Ref<qelView> view = qelToolUtils::pageViewOf(ev)) view->toolJustChangedByUser(ev, theTools::curTool());
}
