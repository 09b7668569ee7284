#include "foundation/paperInfo.h"

#include "foundation/trace.h"
#include "platform/Strings.h"

bool paperInfo::prepare(const Ref<PrinterSetup>& ps, Integer editingResolution) {
  Integer h = ps->HorizontalResolution();
  Integer v = ps->VerticalResolution();
  // Every size below is divided by these.
  if (h <= 0 || v <= 0 || editingResolution <= 0) {
    trace::put("<!> paperInfo.prepare: resolution " + Str(h) + " x " + Str(v) + " at editing resolution " +
               Str(editingResolution) + " refused");
    return false;
  }
  hoRes = double(h) / editingResolution;
  viRes = double(v) / editingResolution;
  paintableWidth = ps->Width() / hoRes;
  paintableHeight = ps->Height() / viRes;
  realWidth = ps->PageWidth() / hoRes;
  realHeight = ps->PageHeight() / viRes;
  limX[0] = -ps->PageLeft() / hoRes;
  limX[1] = realWidth - (paintableWidth + limX[0]);
  limY[0] = -ps->PageTop() / viRes;
  limY[1] = realHeight - (paintableHeight + limY[0]);
  editingRes = editingResolution;
  psLeft = ps->Left();
  psTop = ps->Top();
  return true;
}

void paperInfo::dump() {
  trace::put("Paper Information in Points:");
  trace::put("  Horizontal Resolution : " + Str(hoRes));
  trace::put("  Vertical Resolution   : " + Str(viRes));
  trace::put("  width       x height       = " + Str(realWidth) + " x " + Str(realHeight));
  trace::put("  insideWidth x insideHeight = " + Str(paintableWidth) + " x " + Str(paintableHeight));
  trace::put("  LimX[1,2] = [ " + Str(limX[0]) + ", " + Str(limX[1]) + " ]");
  trace::put("  LimY[1,2] = [ " + Str(limY[0]) + ", " + Str(limY[1]) + " ]");
  trace::put("EditingResolution = " + Str(editingRes));
  trace::put("(ps.left,ps.top)=(" + Str(psLeft) + ", " + Str(psTop) + ")");
  trace::put("--------------------");
  trace::put("");
}
