/*
 * Reads one style from the selected objects and writes a style back to them. The read result is
 * cached in currentStyle, which drawing and applying both clear, so styleExtract rebuilds it on
 * the next request. Applying goes to the open text editor first and then to the selection, whose
 * former styles end up in one undo record.
 */
#include "framework/qelView.h"

#include "canvas/uiCanvas.h"
#include "editing/uiTextEditor.h"
#include "foundation/generalUtils.h"
#include "framework/qelObject.h"
#include "framework/undoStyle.h"
#include "framework/undos.h"

void qelView::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  currentStyle = nullptr;
  uiLayer::draw(ev, view, finder);
}

bool qelView::scrollForEditor(const Ref<uiEvent>&, const Ref<bRect>&, const Ref<uiEditor>&) {
  return false;
}

Ref<someParams> qelView::styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) {
  Ref<someParams> out = bag ? bag : make<someParams>();
  if (!currentStyle) recalcCurrentStyle(ev);
  // A bag passed in is changed in place; the cache itself is only read, so callers may alter the
  // answer.
  out->merge(currentStyle);
  return out;
}

void qelView::styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) {
  if (!style) return;
  // The text being edited takes the style first, with its own undo record.
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<uiTextEditor> editing = stage ? cast<uiTextEditor>(stage->theEditor) : nullptr;
  if (editing && editing->inEdition) editing->styleApply(ev, style);
  auto record = make<undoStyle>(selfRef(this));
  record->snapView(ev, selfRef(this));
  // A copy, so the loop holds even if applying a style changes the selection.
  const std::vector<Ref<uiSprite>> selected = selection->spList;
  for (const Ref<uiSprite>& s : selected) {
    auto taker = cast<styleABLE>(s);
    if (!taker || taker == cast<styleABLE>(editing)) continue;
    // The former style must be read before the next step overwrites it, as this is what undoSTY
    // puts back.
    record->objStyles->setValue(Variant(s), Variant(taker->styleExtract(ev, nullptr)));
    taker->styleApply(ev, style);
  }
  record->undoDescription = generalUtils::MU("undoStyle");
  // No selected style taker: nothing of the page changed, and an empty step would undo nothing.
  if (record->objStyles->Count() > 0) undos::doAdd(ev, record);
  currentStyle = nullptr;
  if (stage) stage->pleaseRedraw(0);
}

void qelView::recalcCurrentStyle(const Ref<uiEvent>& ev) {
  currentStyle = make<someParams>();
  const std::vector<Ref<uiSprite>> selected = selection->spList;
  for (const Ref<uiSprite>& s : selected)
    if (auto taker = cast<styleABLE>(s)) taker->styleExtract(ev, currentStyle);
}
