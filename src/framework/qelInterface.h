#pragma once
// The window chrome of a document window, as far as the window and its factory use it: the heights of
// its top and bottom bars and the scroll bars that follow the page view. The chrome itself (toolbar, zone
// bar, panels, scrollers) fills these in.

#include "canvas/uiLayer.h"

class qelView;

class qelInterface : public uiLayer {
 public:
  // Heights in pixels of the toolbar at the top and the bar at the bottom.
  virtual Integer topPanelHeight() const { return 0; }
  virtual Integer botPanelHeight() const { return 0; }
  // Sets the scroll bars from the view's scrolling state.
  virtual void synchronizeScrollers(const Ref<qelView>&, bool) {}
};
