/*
 * Lays out the swatches, the line size grid and the no-fill button, loads the swatches and the
 * grid from the working object's paintInfo, and reports a change as a bag key. presetLines is
 * shared by these steps: its order gives the grid's pictures, the cell to mark and the size to
 * report, so cell k has to keep standing for presetLines[k].
 */
#include "panels/trovPaintStylePanel.h"

#include <cmath>

#include "canvas/btnTool.h"
#include "foundation/bColor.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/objects/qelObject.h"
#include "graphics/paintStyle.h"
#include "menus/btnColor.h"
#include "menus/menuMatrix.h"
#include "panels/trovStylePanel.h"
#include "platform/Strings.h"

namespace {
constexpr Integer kPaintSwatch = 20;
}  // namespace

void trovPaintStylePanel::ConstructPanel() {
  fuzzyStyle = make<someParams>();
  presetLines = {0, 1, 2, 3, 4, 5};
  const Integer s = margeX;
  const Integer gridWidth = Integer(4 * (21 + s) - s - 20 / 4);
  Ref<trovPaintStylePanel> me = selfRef(this);
  linesizeMatrix = menuMatrix::create(me, gridWidth, kPaintSwatch - 3, Integer(presetLines.size()), -1,
                                      kPaintSwatch - 3, 2, 0);
  std::vector<String> names;
  for (double size : presetLines) names.push_back("line " + Str(Integer(std::lround(size))));
  fillWithPictures(linesizeMatrix, names);
  btnForeColor = make<btnColor>(me, kPaintSwatch, nullptr, 210);
  btnBackColor = make<btnColor>(me, kPaintSwatch, nullptr, 210);
  btnNoFill = make<btnTool>(me, "little", "sic noFill", false, true, nullptr);
  btnNoFill->normalyHidden = false;

  const Integer x0 = renduX, y0 = renduY;
  // The fill swatch goes in first, 10 pixels right of and below the starting point.
  renduX = x0 + kPaintSwatch / 2;
  renduY = y0 + kPaintSwatch / 2;
  addButton(btnBackColor, true);
  // Kept because placing the line swatch from x0 moves the pen back; the grid has to start to the
  // right of the fill swatch.
  const Integer x1 = renduX;
  renduX = x0;
  renduY = y0;
  // Added second, so the line swatch is drawn over the fill swatch's top-left part.
  addButton(btnForeColor, true);
  renduX = x1;
  renduY = y0 + kPaintSwatch / 4;
  addMatrix(linesizeMatrix);
  addButton(btnNoFill, true);
  newLine(0);
  renduY += 3;
  addNiceUnderline();
}

void trovPaintStylePanel::updatePanel(const Ref<uiEvent>&) {
  Ref<trovStylePanel> panel = host();
  Ref<qelObject> object = panel ? panel->workingObject : nullptr;
  Ref<paintStyle> paint = object ? object->paintInfo : nullptr;
  const bool active = paint != nullptr;
  btnForeColor->inactif = !active;
  btnBackColor->inactif = !active;
  linesizeMatrix->setActivate(active);
  if (!active) return;
  btnForeColor->curColor = paint->drawColor;
  btnBackColor->curColor = paint->fillColor;
  // Stays -1 when the object's size equals no preset exactly: 3 marks cell 3, 2.5 marks none.
  Integer chosen = -1;
  for (size_t i = 0; i < presetLines.size(); ++i)
    if (presetLines[i] == paint->lineSize) chosen = Integer(i);
  linesizeMatrix->prepare(chosen);
}

void trovPaintStylePanel::actionGrabChanges(const Ref<uiEvent>&, const Ref<uiSprite>& sender) {
  Ref<someParams> bag = freshBag();
  if (sender == btnBackColor) {
    // A swatch without a colour leaves the bag empty; removing the fill has its own key, noFILL.
    if (btnBackColor->curColor) bag->setValue("fillColor", Variant(Ref<Object>(btnBackColor->curColor)));
  } else if (sender == btnForeColor) {
    if (btnForeColor->curColor) bag->setValue("drawColor", Variant(Ref<Object>(btnForeColor->curColor)));
  } else if (sender == btnNoFill) {
    bag->setValue("noFILL", Variant(true));
  } else if (sender == linesizeMatrix) {
    const Integer k = linesizeMatrix->selected;
    // Cell 0 is a real choice, size 0, so only a negative or too large index is dropped.
    if (k >= 0 && k < Integer(presetLines.size())) bag->setValue("linesize", Variant(presetLines[size_t(k)]));
  } else {
    trace::put("trovPaintStylePanel: a report from an unknown control");
  }
}
