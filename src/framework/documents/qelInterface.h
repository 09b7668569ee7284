#pragma once
// The chrome of a document window: the interface layer of its canvas, drawn over the page. It holds the
// toolbar along the top (a left and a right button group), the zone bar along the bottom (the same), the
// two scroll bars around the free area the page is drawn in, four optional side bands that each host one
// sub-panel, and named button lists that the pages of one window share. At every layout it hands the page
// view the four margins of the free area and the scroll bars' metrics.
//
// Made bare, then init builds it; every step of init is an operation of its own, so that the chromes of
// the document kinds replace single steps.

#include <array>
#include <functional>

#include "canvas/uiLayer.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "menus/menuServices.h"
#include "platform/Dictionary.h"

class btnGroup;
class btnPanel;
class btnTool;
class optionalPanel;
class qelView;
class rollOverDisplayAble;
class uiBitmap;
class uiButton;
class uiList;
class uiScroller;

// One optional band of the chrome: across the whole width at the top or bottom, or down a side between
// the toolbar and the zone bar. Hidden and empty until a panel tab shows its sub-panel in it.
class optionalInternalPanel : public uiSprite, public optionalPanelSlot {
 public:
  // pictureName: the background tiled down the band; empty or missing: the band is filled plainly.
  optionalInternalPanel(Integer horizOrVertical, Integer leftUpOrRightBottom, Integer dimension,
                        const String& pictureName);

  // 0 a band across (top or bottom), 1 a band down a side (left or right).
  Integer HorizOrVertical = 0;
  // 0 top or left, 1 bottom or right.
  Integer LeftUpOrRightBottom = 0;
  // The band's thickness in pixels.
  Integer dimension = 0;
  bool visible = false;
  Color colorContour{0x345C33};
  Color colorBack{0x957291};
  Ref<uiBitmap> fond;
  // The inner rectangle of the band as last drawn.
  Ref<bRect> bounds;
  Ref<optionalPanel> panelDisplayed;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // 0 while hidden, and for a band across.
  virtual Integer width() const;
  // 0 while hidden, and for a band down a side.
  virtual Integer height() const;

  // What a panel tab asks of its slot.
  Integer slotDimension() const override { return dimension; }
  void setSlotDimension(Integer w) override { dimension = w; }
  bool slotVisible() const override { return visible; }
  void setSlotVisible(bool shown) override { visible = shown; }
  Ref<optionalPanel> slotPanel() const override { return panelDisplayed; }
  void setSlotPanel(const Ref<optionalPanel>& panel) override { panelDisplayed = panel; }
};

class qelInterface : public uiLayer {
 public:
  // The chrome of the event's window; nil when it has none.
  static Ref<qelInterface> of(const Ref<uiEvent>& ev);

  // The right group of the zone bar: pan tool, centring button, zoom slider.
  Ref<btnGroup> funkyGroup;
  Ref<btnPanel> toolbarPanel;
  // The left group of the toolbar: the chrome's own tools, then the current page's buttons.
  Ref<btnGroup> toolboxGroup;
  // 0 the horizontal bar, 1 the vertical one.
  std::array<Ref<uiScroller>, 2> viewScroller;
  // The left group of the zone bar; installBtnAccess appends to it.
  Ref<btnGroup> zonebarGroup;
  Ref<btnPanel> zonebarPanel;
  // The toolbar's bold, italic and underline button; nil until the tools layer makes it.
  Ref<uiButton> btnBIU;
  // Button lists by name, names compared without regard to case.
  Ref<Dictionary> customBtnDict;
  // The thickness of both scroll bars.
  Integer scrollerDim = 16;
  // 0 top, 1 bottom, 2 left, 3 right: index 2 x HorizOrVertical + LeftUpOrRightBottom.
  std::array<Ref<optionalInternalPanel>, 4> optionalPanels;
  // The free area's margins at the last layout: 0 (left, top), 1 (right, bottom).
  std::array<Ref<bPoint>, 2> worldViewMargins;
  // What visible slot 1 shows: the parts under the panels, the zone bar, the toolbar.
  Ref<uiList> layerOne;

  // --- Building, in the order init runs the steps
  virtual void init(Integer zoneHeight);
  virtual void createToolbarPanel();
  virtual void initToolpanel(const Ref<btnGroup>& left, const Ref<btnGroup>& right);
  virtual void createZonebarPanel(Integer height);
  virtual void initZonePanel(const Ref<btnGroup>& zone, const Ref<btnGroup>& right);
  virtual void initOptionalPanels();
  virtual void initScrollers();
  virtual void initInstallScrollers(const Ref<uiList>& list);
  // Parts that lie under the two panels; none in the plain chrome.
  virtual void initInstallAllParts(const Ref<uiList>&) {}

  // --- Heights; 0 before init
  virtual Integer topPanelHeight() const;
  virtual Integer botPanelHeight() const;
  virtual Integer botLineHandleHeight() const;

  // --- Buttons
  virtual void installBtnAccess(const Ref<btnTool>& b);
  // Nil when nothing is stored under the name.
  virtual Ref<uiList> getCustomButtonsList(const String& name);
  virtual void setCustomButtonsList(const String& name, const Ref<uiList>& list);

  // --- Layout
  // Places the bars around the free area and hands the page its margins and, unless keepViewMetrics,
  // the bars' metrics. A nil view only places the bars.
  virtual void synchronizeScrollers(const Ref<qelView>& view, bool keepViewMetrics);
  // Lays out for the canvas's page view, when it shows one.
  void adjustResized(const Ref<uiEvent>& ev) override;
  // True hides the toolbars and panels (the bars stay); false shows them again.
  virtual void debug(bool hide);
};

// The toolbar buttons belong to the tools layer, above this one: it fills these makers at start-up.
// Until then a tool button is a plain button of the registered tool, and the other buttons are left out.
namespace chromeButtons {
// A tool button for a registered tool; nil for a tool that is not registered.
inline std::function<Ref<btnTool>(const String& pictureName, const Ref<uiSprite>& tool,
                                  const Ref<rollOverDisplayAble>& display, const String& tip)>
    newBtnForTool;
// The chrome's other buttons by code: "BIU", "UNDO", "REDO", "CUT", "COPY", "PASTE", "CLEAR", "PRINT",
// "CENTER", "ZOOM"; nil leaves the button out.
inline std::function<Ref<uiButton>(const String& code, const Ref<rollOverDisplayAble>& display)> newButton;

Ref<btnTool> toolButton(const String& pictureName, const Ref<uiSprite>& tool,
                        const Ref<rollOverDisplayAble>& display, const String& tip);
Ref<uiButton> button(const String& code, const Ref<rollOverDisplayAble>& display);
}  // namespace chromeButtons
