/*
 * Converts pixels to world units and installs the hooks through which the foundation reaches the
 * canvas.
 */
#include "canvas/ui.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/debugWindow.h"
#include "foundation/picFileUtils.h"

namespace ui {
void mouse2world(const Ref<uiEvent>& ev, const Ref<bGContext>& ctx) {
  if (!ctx) return;
  // With offset 50 and zoom 2, pixel 250 becomes 100.
  ev->mousex = (ev->mousex - ctx->sx) / ctx->z;
  ev->mousey = (ev->mousey - ctx->sy) / ctx->z;
}

void mouse2world(const Ref<bPoint>& pt, const Ref<bGContext>& ctx) {
  if (!ctx) return;
  pt->x = (pt->x - ctx->sx) / ctx->z;
  pt->y = (pt->y - ctx->sy) / ctx->z;
}

void wire() {
  trace::toggleBufferFinder = [] {
    DEBUG_DONTPAINT_BUFFER = !DEBUG_DONTPAINT_BUFFER;
    DEBUG_PAINT_FINDER = DEBUG_DONTPAINT_BUFFER;
    return DEBUG_PAINT_FINDER;
  };
  picFileUtils::restCanvas = [](const Ref<uiEvent>& ev) -> std::function<void()> {
    Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
    if (!canvas) return nullptr;
    canvas->sleep();
    // The returned function holds its own reference, so the canvas lives until it can be woken.
    return [canvas] { canvas->wake(); };
  };
}
}  // namespace ui
