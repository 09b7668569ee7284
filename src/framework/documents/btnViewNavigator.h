#pragma once
// A tab of the window chrome's zone bar standing for one view of the document: the tab picture (the
// zone), a shadow under it while the tab can be used and a halo over it while it cannot; a click makes
// the document show the tab's view. It keeps the tool button's pressing, hovering and tip, without its
// faces, its tool or its fast response. The document kinds' tabs set the view and may also make the tab
// of the view shown inactive.

#include "canvas/btnTool.h"

class bVContext;
class qelInterface;

class btnViewNavigator : public btnTool {
 public:
  // Pictures "zone " + zoneName, "halo " + zoneName and "shadow " + shadowName.
  btnViewNavigator(const Ref<qelInterface>& chrome, const String& zoneName, const String& shadowName,
                   const String& tipText);

  // The view the tab shows; view 0 is none yet, page -999 no page.
  Ref<bVContext> viewRepresented;
  // The halo's registration point; the zone and the shadow share (w / 2, 46).
  Ref<bPoint> regPoint;
  Ref<uiBitmap> shadow;
  // The chrome that holds the tab.
  WeakRef<qelInterface> myInterface;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // A tab does not follow the tool registry.
  void nextFrame(const Ref<uiEvent>&) override {}
  // Asks the document of the canvas's window to show the tab's view.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  // The zone and the halo at (x, y), the shadow 2 pixels lower.
  void moveTo(Integer x, Integer y) override;
  // The zone picture's size.
  void calcWH() override;

  // Inactive (and so drawn with its halo) while the canvas shows a dialog.
  virtual void checkInactive(const Ref<uiEvent>& ev);
  // Nil while no view is set.
  virtual Ref<bVContext> viewInfo();
  // A hook; nothing draws through it.
  virtual void drawTab(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&) {}
};
