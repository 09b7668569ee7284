// Style operations of the laid-out text: each changes the model, then lays out what it marked.
#include <algorithm>

#include "foundation/textUtils.h"
#include "platform/Wait.h"
#include "text/paragraphsGivenBack.h"
#include "text/textPresenter.h"
#include "text/textUtils_parag.h"

void textPresenter::pasteStyle(Integer start, Integer length, const Ref<someParams>& style) {
  if (!style) return;
  const Integer len = this->length();
  if (len > 0 && start <= 1 && length >= len && paragraphsGivenBack::holds(this)) {
    // They were laid out when they came back; only what the style gives besides them is left to do.
    if (start < 1) becomesStyle(style);
    return;
  }
  if (len == 0) {
    // A style given to characters changes them whatever the text's restrictions and style lock; an empty
    // text has no characters yet, so its default styles take the style as its first characters would.
    defaultParagStyleTakes(style, nullptr);
    defaultTextStyle = textUtils::someParams2textStyle(style, nullptr, nullptr, defaultTextStyle);
  } else if (start < 1 && length >= len) {
    wholeStyle(0, -1, -1, style);
  } else {
    recalcBefore(start, 0, 0, true);
    textObj::pasteStyle(start, length, style);
  }
  recalcAfter(false);
}

void textPresenter::wholeStyle(Integer position, Integer first, Integer last, const Ref<someParams>& style) {
  if (!style) return;
  becomesStyle(style);
  recalcBefore(position, 0, 0, true);
  const Integer lastIndex = Integer(chops.size()) - 1;
  const Integer to = last < 0 ? lastIndex : std::min(last, lastIndex);
  const Integer from = first < 0 ? 0 : std::max<Integer>(0, std::min(first, to));
  for (Integer i = from; i <= to && i >= 0; ++i) {
    if (chops[size_t(i)]) chops[size_t(i)]->styleApply(style);
    Wait::backgroundYield();
  }
  recalcAfter(false);
}

void textPresenter::paragStyleApply(const Ref<paragObj>& model) {
  if (!model || !model->pStyle || chops.empty() || !chops[0]) return;
  chops[0]->styleApply(model->pStyle, Ref<textStyle>());
  recalcAfter(false);
}

void textPresenter::paragStyleApplyToAll(const Ref<paragObj>& model) {
  if (!model || !model->pStyle || chops.empty()) return;
  for (const Ref<paragObj>& p : chops) {
    if (p) p->styleApply(model->pStyle);
    Wait::backgroundYield();
  }
  recalcAfter(false);
}
