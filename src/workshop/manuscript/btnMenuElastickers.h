#pragma once
// The manuscript toolbar's button that opens the elasticker menu. It stands for the elasticker tool, so it
// shows pressed while that tool is current; its press releases it at once, parks the current tool and
// opens the menu 4 left of and 10 below its place.

#include "canvas/btnTool.h"

class plixEditView;

class btnMenuElastickers : public btnTool {
 public:
  btnMenuElastickers(const Ref<plixEditView>& view, const Ref<rollOverDisplayAble>& rollover);

  // The page whose menu it opens; the page holds its toolbar, not the other way round.
  WeakRef<plixEditView> view;

  bool mouseDown(const Ref<uiEvent>& ev) override;
  // The click is wholly the press's.
  void action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant&) override {}
};
