#include "canvas/btnHandOverToTool.h"

#include "canvas/uiEvent.h"

btnHandOverToTool::btnHandOverToTool(const Ref<uiSprite>& responder, const Ref<uiSprite>& t)
    : resp(responder), tool(t) {}

bool btnHandOverToTool::mouseDown(const Ref<uiEvent>& ev) {
  ev->target = tool;
  ev->sp = resp.lock();
  return tool->mouseDown(ev);
}

void btnHandOverToTool::mouseEnter(const Ref<uiEvent>& ev) {
  Ref<uiSprite> r = resp.lock();
  ev->sp = r;
  r->mouseEnter(ev);
  tool->mouseEnter(ev);
}

void btnHandOverToTool::mouseLeave(const Ref<uiEvent>& ev) {
  Ref<uiSprite> r = resp.lock();
  ev->sp = r;
  r->mouseLeave(ev);
  tool->mouseLeave(ev);
}
