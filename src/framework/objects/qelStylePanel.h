#pragma once
// The side panel that shows the style of the page's selection and changes it: rows of sub-panels, each one
// block of controls for one kind of style. Every change made in a sub-panel goes to the working view's
// selection at once, as one undo step; Tab walks the fields of a sub-panel, then of the next one.

#include <vector>

#include "canvas/btnGroup.h"
#include "menus/optionalPanel.h"

class qelObject;
class qelSubPanel;
class qelView;
class someParams;
class uiEditor;
class uiField;

class qelStylePanel : public optionalPanel {
 public:
  qelStylePanel();
  // Made and built: the overrides of the building hooks take part.
  template <class P = qelStylePanel>
  static Ref<P> create() {
    auto p = make<P>();
    p->Constructor();
    return p;
  }

  // In the order they were added, which is the Tab order between them.
  std::vector<Ref<qelSubPanel>> subPanels;
  // Set by findPanelOfButton.
  Ref<qelSubPanel> curPanel;
  Integer curPanIndex = -1;
  // Set by the concrete panels from the event's canvas; references only.
  Ref<uiEditor> workingEditor;
  Ref<qelObject> workingObject;
  // Nil while the window shows no page view.
  Ref<qelView> workingView;
  Ref<someParams> workingStyle;

  // The sub-panels, then the outer margins 13 and 22.
  virtual void Constructor();
  // Makes the sub-panels and adds them row by row; nothing here.
  virtual void ConstructAllPanel();
  // Refreshes the working references and the sub-panels from the event's canvas; nothing here.
  virtual void updatePanel(const Ref<uiEvent>& ev);
  // Hands the Tab over to the sub-panel after from (Shift+Tab: before it), wrapping; stops once every
  // sub-panel was tried.
  virtual void actionNextFLD(const Ref<uiEvent>& ev, const Ref<qelSubPanel>& from);
  // The last sub-panel that holds sprite directly, or nil and -1.
  virtual void findPanelOfButton(const Ref<uiSprite>& sprite);
  // Places the sub-panel at the layout cursor; it starts available.
  virtual void addSubPanel(const Ref<qelSubPanel>& sub);
  void justBeenOpened(const Ref<uiEvent>& ev) override;

  // The sub-panels answer their own controls: this only traces.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  // Refreshed from the selection at every drawing.
  void drawIntoBounds(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                      const Ref<bRect>& area) override;

 private:
  // Hand-overs of the walk under way; a walk that found no active field stops after one turn.
  size_t handOvers = 0;
};

class qelSubPanel : public btnGroup {
 public:
  qelSubPanel();
  template <class S = qelSubPanel>
  static Ref<S> create(const Ref<qelStylePanel>& host, Integer spacingX, Integer spacingY, Integer alignX,
                       Integer alignY) {
    auto s = make<S>();
    s->Constructor(host, spacingX, spacingY, alignX, alignY);
    return s;
  }

  // Drawn only while true; decided by the host's updatePanel.
  bool available = false;
  // The text fields in Tab order.
  std::vector<Ref<uiField>> tabNavig;
  WeakRef<qelStylePanel> myPanelHost;
  // The style read from the controls, applied to the working view.
  Ref<someParams> fuzzyStyle;

  // Opens the next active field after from (Shift+Tab: the one before), or hands over to the host.
  virtual void actionNextFLD(const Ref<uiEvent>& ev, const Ref<uiSprite>& from);
  // The alignment arguments are accepted and not used: a sub-panel is always laid out from its top left.
  virtual void Constructor(const Ref<qelStylePanel>& host, Integer spacingX, Integer spacingY, Integer alignX,
                           Integer alignY);
  // Refills fuzzyStyle from the controls; nothing here.
  virtual void actionGrabChanges(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender);
  // Styles the working view's selection with fuzzyStyle; nothing without a working view.
  virtual void actionApply(const Ref<uiEvent>& ev);
  // Shows the working selection's style in the controls; nothing here.
  virtual void updatePanel(const Ref<uiEvent>& ev);
  // Makes the controls, fills tabNavig and fuzzyStyle; nothing here.
  virtual void ConstructPanel();
  // A separator rule at the layout cursor; the next row starts 6 pixels higher than a plain new row.
  virtual void addNiceUnderline();
  // actionApply as one undo step.
  virtual void actionDoApply(const Ref<uiEvent>& ev);

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // The responder of the sub-panel's controls and fields.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;

 protected:
  // The page's editor on hold, when there is one, gets the focus back.
  void resumeEditorOnHold(const Ref<uiEvent>& ev);
};
