#include "study/records/globLiDB.h"

#include <algorithm>
#include <cmath>

#include "editing/uiTextEditor.h"
#include "foundation/trace.h"
#include "store/pTextPresenter.h"

namespace globLiDB {

namespace {
// Far beyond any page, small enough that every pixel computation stays in range.
constexpr double kLargestSize = 100000;
}  // namespace

void initGlobLiDB() {
  navigHeight = 23;
}

Ref<pTextPresenter> pTP(const String& text, const Ref<someParams>& style) {
  auto presenter = make<pTextPresenter>();
  presenter->becomesWith(text, style);
  return presenter;
}

double saneSize(double value) {
  if (!std::isfinite(value)) return value > 0 ? kLargestSize : 0;
  return std::clamp(value, 0.0, kLargestSize);
}

double moveAndResizeTextEditor(const Ref<uiTextEditor>& editor, double x, double y, double width,
                               double minimumHeight, bool wrap) {
  if (!editor) return 0;
  double height = saneSize(minimumHeight);
  if (height == 0) height = double(editor->heightMinimum());
  editor->loc->becomes(x, y);
  editor->setHeightMinimum(Integer(height));
  // A column narrower than nothing (a side label wider than the card) leaves the text no width, never
  // less: the width is its least width too, and the text writes it.
  if (!(width > 0)) width = 0;
  if (!editor->src) {
    trace::put("moveAndResizeTextEditor() BUT textPresenter == NIL !!!");
  } else if (editor->src->width != width) {
    editor->src->widthMinimum = width;
    editor->src->setWrapAndWidth(width, wrap);
  }
  editor->recalcIntern();
  return editor->topH;
}

}  // namespace globLiDB
