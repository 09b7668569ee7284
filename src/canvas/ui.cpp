#include "canvas/ui.h"

#include "canvas/uiEvent.h"

namespace ui {
void mouse2world(const Ref<uiEvent>& ev, const Ref<bGContext>& ctx) {
  if (!ctx) return;
  ev->mousex = (ev->mousex - ctx->sx) / ctx->z;
  ev->mousey = (ev->mousey - ctx->sy) / ctx->z;
}

void mouse2world(const Ref<bPoint>& pt, const Ref<bGContext>& ctx) {
  if (!ctx) return;
  pt->x = (pt->x - ctx->sx) / ctx->z;
  pt->y = (pt->y - ctx->sy) / ctx->z;
}
}  // namespace ui
