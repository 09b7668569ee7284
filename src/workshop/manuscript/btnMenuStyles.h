#pragma once
// The manuscript toolbar's button that opens the style menu: active only while the manuscript's own text
// is being edited and no dialog is shown; it stays pressed while the menu is open. Its picture never
// shows the style at the caret.

#include <functional>

#include "canvas/btnTool.h"

class plixPage;

class btnMenuStyles : public btnTool {
 public:
  // Shows the style menu for the press at a canvas point; true when the menu took the click. The page's
  // edit view is the one that shows it.
  using menuShower = std::function<bool(const Ref<uiEvent>& ev, double x, double y)>;

  btnMenuStyles(const Ref<plixPage>& page, menuShower shower, const Ref<rollOverDisplayAble>& display);

  WeakRef<plixPage> page;
  menuShower shower;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  // The menu acts, not the button.
  void action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant&) override {}
};
