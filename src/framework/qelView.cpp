#include "framework/qelView.h"

#include "framework/qelObject.h"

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
  out->merge(currentStyle);
  return out;
}

void qelView::styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) {
  if (!style) return;
  const std::vector<Ref<uiSprite>> selected = selection->spList;
  for (const Ref<uiSprite>& s : selected)
    if (auto taker = cast<styleABLE>(s)) taker->styleApply(ev, style);
  currentStyle = nullptr;
}

void qelView::recalcCurrentStyle(const Ref<uiEvent>& ev) {
  currentStyle = make<someParams>();
  const std::vector<Ref<uiSprite>> selected = selection->spList;
  for (const Ref<uiSprite>& s : selected)
    if (auto taker = cast<styleABLE>(s)) taker->styleExtract(ev, currentStyle);
}
