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
    // They were laid out when they came back; only what the style gives besides them is left to do:
    // the paragraphs a new look of the default styles shows in.
    if (start < 1) {
      becomesStyle(style);
      if (std::any_of(chops.begin(), chops.end(), [](const Ref<paragObj>& p) { return p && p->dirtyAt > 0; }))
        recalcAfter(false);
    }
    return;
  }
  if (len == 0) {
    // A style given to characters changes them whatever the text's restrictions and style lock; an empty
    // text has no characters yet, so its default styles take the style as its first characters would.
    // They become new styles: the characters cut or copied from the text, and its undo steps, keep theirs.
    const Ref<textStyle> was = defaultTextStyle;
    defaultParagStyleTakes(style, nullptr);
    defaultTextStyleTakes(style, nullptr);
    // The empty run that held the default style takes the new one, as the next character typed would.
    for (const Ref<paragObj>& p : chops) {
      if (!p || !was || was == defaultTextStyle) continue;
      for (const Ref<textString>& r : p->tString) {
        if (r->tStyle != was) continue;
        r->pasteStyle(defaultTextStyle);
        p->dirtyAt = 1;
      }
    }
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
