#pragma once
// The writing-process page's toolbar button that opens the page's task menu: it is released at once,
// parks the current tool while the menu is open and stays drawn pressed until the page has the answer.

#include "canvas/btnTool.h"

class plixWPview;

class btnMenuTask : public btnTool {
 public:
  btnMenuTask(const Ref<plixWPview>& view, const Ref<rollOverDisplayAble>& rollover);

  // The page whose menu it opens; the page holds its toolbar, not the other way round.
  WeakRef<plixWPview> view;

  bool mouseDown(const Ref<uiEvent>& ev) override;
  // The click is wholly the press's.
  void action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant&) override {}
};
