#pragma once
// An independent copy of a text, to hold an edited text's lines against: the same paragraphs and runs,
// every style a new object of the same values, laid out whole in the text's own context.

#include "foundation/bGContext.h"
#include "text/paragObj.h"
#include "text/textPresenter.h"
#include "text/textString.h"

inline Ref<textPresenter> freshLayout(const Ref<textPresenter>& t) {
  Ref<textPresenter> f = make<textPresenter>();
  if (t->defaultTextStyle) f->defaultTextStyle = t->defaultTextStyle->wholeCopy();
  if (t->defaultParagStyle) f->defaultParagStyle = t->defaultParagStyle->wholeCopy();
  for (const Ref<paragObj>& p : t->chops) {
    const Integer i = f->addPrep(nullptr);
    if (p->pStyle) f->chops[size_t(i)]->pStyle = p->pStyle->wholeCopy();
    for (const Ref<textString>& r : p->tString) {
      Ref<textString> run = make<textString>();
      run->setTData(r->tData());
      run->tStyle = r->tStyle ? r->tStyle->wholeCopy() : nullptr;
      f->addQuickTxt(i, run);
    }
  }
  f->wrap = t->wrap;
  f->width = t->width;
  f->widthMinimum = t->widthMinimum;
  f->setCtx(t->ctx ? t->ctx : make<bGContext>());
  f->recalcAfter(true);
  return f;
}
