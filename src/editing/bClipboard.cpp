#include "editing/bClipboard.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"

void bClipboard::open() {
  cObj.clear();
  cX.clear();
  cY.clear();
  cViewID = 0;
  cViewCode.clear();
  cViewPG = -999;
  cViewCtx = nullptr;
  cStyle = nullptr;
  cPic = nullptr;
  cString.clear();
  closeNeeded = true;
}

void bClipboard::open(const Ref<uiEvent>& ev) {
  open();
  cViewCode = "??";
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>();
  Ref<uiLayer> world = canvas ? canvas->theWorld : Ref<uiLayer>();
  if (!world) return;
  cViewID = world->pID();
  cViewCode = world->codeOfView();
  cViewCtx = world->ctx;
}
