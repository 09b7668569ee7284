#include "scales/globScale.h"

#include "editing/uiTextEditor.h"
#include "foundation/generalUtils.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"

namespace globScale {
void initGlobScale() {
  itmSty = make<textStyle>();
  itmSty->set(generalUtils::theFontWriting, 12, false, false, false, Color(0x000000));
  margX = 2;
  margY = 2;
}

bool drawnApart(const qelObject& object, const Ref<bGraphics>& view) {
  if (view && view->forPrinting) return true;
  Ref<qelView> page = object.myView.lock();
  return page && page->drawingApart;
}

void drawPart(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
              const Ref<uiTextEditor>& part, bool apart, bool frameWhenEmpty, Integer frameMargin,
              Integer findMargin, Color haloColour) {
  if (!part || (apart && !part->isSomethingThere())) return;
  winFactory::drawTextEditorCompletly(ev, view, finder, part, frameWhenEmpty && !apart, frameMargin,
                                      findMargin, haloColour);
}
}  // namespace globScale
