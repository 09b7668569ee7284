#include "editing/bClipboard.h"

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
