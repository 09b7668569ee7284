#include "canvas/btnHandOverToTool.h"

#include "canvas/uiEvent.h"

btnHandOverToTool::btnHandOverToTool(const Ref<uiSprite>& responder, const Ref<uiSprite>& t)
    : resp(responder), tool(t) {}

// Without a tool installed, or once the responder is gone, there is no one to hand the pointer to.

bool btnHandOverToTool::mouseDown(const Ref<uiEvent>& ev) {
  Ref<uiSprite> r = resp.lock();
  if (!tool || !r) return false;
  ev->target = tool;
  ev->sp = r;
  return tool->mouseDown(ev);
}

void btnHandOverToTool::mouseEnter(const Ref<uiEvent>& ev) {
  Ref<uiSprite> r = resp.lock();
  if (!tool || !r) return;
  ev->sp = r;
  r->mouseEnter(ev);
  tool->mouseEnter(ev);
}

void btnHandOverToTool::mouseLeave(const Ref<uiEvent>& ev) {
  Ref<uiSprite> r = resp.lock();
  if (!tool || !r) return;
  ev->sp = r;
  r->mouseLeave(ev);
  tool->mouseLeave(ev);
}
