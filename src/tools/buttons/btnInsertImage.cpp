/*
 * Switches an insert-picture button on and off with the kind of layer shown on the canvas, and
 * leaves choosing and pasting the picture to toolbarActions.
 */
#include "tools/buttons/btnInsertImage.h"

#include "canvas/uiCanvas.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovView.h"
#include "tools/buttons/toolbarActions.h"

btnInsertImage::btnInsertImage(const Ref<ActionnABLE>& r, const String& k, const String& iconName,
                               bool toggle, bool noInactiveIcon, const Ref<bPoint>& where,
                               const Ref<rollOverDisplayAble>& display, const String& tipText)
    : btnTool(r, k, iconName, toggle, noInactiveIcon, where, display, tipText) {
  // Off until the first frame has looked at the layer.
  inactif = true;
}

void btnInsertImage::nextFrame(const Ref<uiEvent>& ev) {
  // Written every frame without a redraw: the next draw shows it.
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  Ref<uiLayer> world = canvas ? canvas->theWorld : nullptr;
  // A trovGroupView keeps the button off, and so does a missing event or canvas, which leaves
  // world nil.
  inactif = !(cast<trovView>(world) && !cast<trovGroupView>(world));
}

void btnInsertImage::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  toolbarActions::doImportImageAndPaste(ev);
}
