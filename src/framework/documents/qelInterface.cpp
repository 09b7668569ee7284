/*
 * Builds the chrome by steps that can be replaced one at a time, then measures it to place the
 * scroll bars and give the page its margins. init fills two sprite slots: slot 0 takes the scroll
 * bars, slot 1 the parts, the zone bar and the toolbar. synchronizeScrollers reads the panel
 * heights, the band thicknesses and scrollerDim, so it needs init to have run for its numbers to
 * mean anything. The bands read the same panel heights when they draw, which keeps them in line
 * with the layout. Buttons come from makers that may give nil, and a nil button is left out of its
 * group.
 */
#include "framework/documents/qelInterface.h"

#include <algorithm>

#include "canvas/btnGroup.h"
#include "canvas/btnPanel.h"
#include "canvas/btnScroller.h"
#include "canvas/btnTool.h"
#include "canvas/theTools.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiList.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/winFactory.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "menus/optionalPanel.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

using generalUtils::MU;

namespace {

// The button makers give nil for a button that cannot be made, so the test here lets the toolbar
// steps add their results unchecked.
void add(const Ref<btnGroup>& group, const Ref<uiButton>& b) {
  if (b) group->addButton(b, true);
}
}  // namespace

// --- optional bands

optionalInternalPanel::optionalInternalPanel(Integer horizOrVertical, Integer leftUpOrRightBottom,
                                             Integer dim, const String& pictureName)
    : HorizOrVertical(horizOrVertical),
      LeftUpOrRightBottom(leftUpOrRightBottom),
      dimension(dim),
      bounds(make<bRect>()) {
  if (!pictureName.empty()) fond = make<uiBitmap>(pictureName, nullptr, 0);
}

// A band across takes no width and a hidden band takes no room, so the layout can add these values
// without asking for the band's kind or state.
Integer optionalInternalPanel::width() const {
  return HorizOrVertical == 0 || !visible ? 0 : dimension;
}

Integer optionalInternalPanel::height() const {
  return HorizOrVertical == 1 || !visible ? 0 : dimension;
}

void optionalInternalPanel::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                 const Ref<bGraphics>& finder) {
  // The band reads its place from the canvas and the chrome at each draw, so a resize needs no
  // update of the band itself.
  if (!visible || !view) return;
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  Ref<qelInterface> chrome = qelInterface::of(ev);
  if (!canvas || !chrome) return;
  const Integer CW = canvas->Width(), CH = canvas->Height();
  const Integer top = chrome->topPanelHeight(), bottom = chrome->botPanelHeight();
  Integer x, y, w, h;
  // The rectangle starts one pixel outside the band and is two pixels thicker, so that the contour
  // falls outside the inner bounds. For a bottom band of 40 in a canvas 600 high over a zone bar
  // of 30, y is 529 and h is 42; the inner rectangle then starts at 530 and is 40 high.
  if (HorizOrVertical == 0) {
    x = -1;
    w = CW;
    h = dimension + 2;
    y = LeftUpOrRightBottom == 0 ? top - 1 : CH - bottom - dimension - 1;
  } else {
    w = dimension + 2;
    y = top - 1;
    h = CH - bottom - top + 2;
    x = LeftUpOrRightBottom == 0 ? -1 : CW - dimension - 1;
  }
  Ref<Picture> pic = fond ? fond->pic : nullptr;
  // The height test also protects the division by ph in the tiling below.
  if (!pic || pic->Height() <= 0) {
    view->setForeColor(colorBack);
    view->fillRect(x, y, w, h, 0, false);
  } else {
    const Integer ph = pic->Height();
    // The source width is capped at the picture's own, so no pixels are asked for beyond its right
    // edge.
    const Integer srcW = std::min(w, pic->Width());
    Integer cy = y;
    for (Integer i = 0; i < h / ph; ++i) {
      view->drawBitmap(fond, x, cy, w, ph, 0, 0, srcW, ph);
      cy += ph;
      Wait::backgroundYield();
    }
    // The rest that holds no whole tile gets the top of the picture: with h 42 and ph 20, two
    // whole tiles are drawn, then a strip of 2.
    if (h % ph > 0) view->drawBitmap(fond, x, cy, w, h % ph, 0, 0, srcW, h % ph);
  }
  // The bounds are set before the sub-panel draws because it draws into them, and the contour
  // comes last so that it lies over both background and panel.
  bounds->becomes(x + 1, y + 1, w - 2, h - 2);
  if (panelDisplayed) panelDisplayed->drawIntoBounds(ev, view, finder, bounds);
  view->setForeColor(colorContour);
  view->drawRect(x, y, w, h, 0, false);
}

// --- building

Ref<qelInterface> qelInterface::of(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  return canvas ? cast<qelInterface>(canvas->theInterface) : nullptr;
}

// The order matters: the panels must exist before they are added to the parts. A context set
// beforehand is kept, but the dictionary is made anew, so button lists stored before this call are
// dropped. The zone height grows by 2 here and by 2 again in createZonebarPanel: 20 reaches the
// panel as 24.
void qelInterface::init(Integer zoneHeight) {
  if (!ctx) ctx = make<bGContext>();
  customBtnDict = make<Dictionary>();
  createToolbarPanel();
  createZonebarPanel(zoneHeight + 2);
  initOptionalPanels();
  initScrollers();
  auto bars = make<uiList>();
  initInstallScrollers(bars);
  setSpriteVisible(0, bars);
  auto parts = make<uiList>();
  initInstallAllParts(parts);
  if (zonebarPanel) parts->addBlindly(zonebarPanel);
  if (toolbarPanel) parts->addBlindly(toolbarPanel);
  setSpriteVisible(1, parts);
  // Kept so that debug can put the same list back in slot 1 after emptying it.
  layerOne = parts;
  worldViewMargins[0] = make<bPoint>(0, 0);
  worldViewMargins[1] = make<bPoint>(0, 0);
}

// The groups are filled before the panel is made, since the panel takes its height from the left
// group. fixedPartHere must follow initToolpanel: at that moment the group holds just the chrome's
// own tools, and the page's buttons come after them.
void qelInterface::createToolbarPanel() {
  auto left = make<btnGroup>(-2, 0, 1, 3);
  auto right = make<btnGroup>(-2, 0, 3, 3);
  initToolpanel(left, right);
  toolbarPanel = make<btnPanel>(left->height() + 2);
  toolbarPanel->add(left);
  toolbarPanel->add(right);
  toolboxGroup = left;
  toolboxGroup->fixedPartHere();
}

void qelInterface::initToolpanel(const Ref<btnGroup>& left, const Ref<btnGroup>& right) {
  const Ref<rollOverDisplayAble>& tips = winFactory::ROtoptoolDisplay;
  left->setMarges(16, 1);
  add(left, chromeButtons::toolButton("mode TEXT", theTools::theToolEditing, tips, MU("ro text")));
  add(left, chromeButtons::toolButton("mode SELECT", theTools::theToolSelecting, tips, MU("ro select")));
  left->addSpace(winFactory::spaceBetweenTools);

  right->setMarges(16, 1);
  btnBIU = chromeButtons::button("BIU", tips);
  add(right, btnBIU);
  right->addSpace(winFactory::spaceBetweenTools);
  add(right, chromeButtons::button("UNDO", tips));
  add(right, chromeButtons::button("REDO", tips));
  right->addSpace(winFactory::spaceBetweenTools);
  for (const char* code : {"CUT", "COPY", "PASTE", "CLEAR"}) add(right, chromeButtons::button(code, tips));
  right->addSpace(winFactory::spaceBetweenTools);
  add(right, chromeButtons::button("PRINT", tips));
}

void qelInterface::createZonebarPanel(Integer h) {
  zonebarGroup = make<btnGroup>(6, 1, 1, 1);
  funkyGroup = make<btnGroup>(-2, 1, 3, 1);
  initZonePanel(zonebarGroup, funkyGroup);
  zonebarPanel = make<btnPanel>(h + 2);
  zonebarPanel->add(zonebarGroup);
  zonebarPanel->add(funkyGroup);
  zonebarPanel->bottomAttached = true;
}

void qelInterface::initZonePanel(const Ref<btnGroup>& zone, const Ref<btnGroup>& right) {
  const Ref<rollOverDisplayAble>& tips = winFactory::RObottoolDisplay;
  zone->setMarges(18, 1);
  add(right, chromeButtons::toolButton("mode PAN", theTools::theToolPanning, tips, MU("ro nav")));
  add(right, chromeButtons::button("CENTER", tips));
  add(right, chromeButtons::button("ZOOM", tips));
}

// The positions are a contract: synchronizeScrollers and the panel tabs pick a band by its index.
// Each starts with thickness 0 and hidden, so it takes no room until a tab sets both.
void qelInterface::initOptionalPanels() {
  optionalPanels[0] = make<optionalInternalPanel>(0, 0, 0, "fond marqrela");
  optionalPanels[1] = make<optionalInternalPanel>(0, 1, 0, "fond marqrela");
  optionalPanels[2] = make<optionalInternalPanel>(1, 0, 0, "fond marqrela");
  optionalPanels[3] = make<optionalInternalPanel>(1, 1, 0, "fond marqrela");
}

void qelInterface::initScrollers() {
  // The sizes given here are provisional, as synchronizeScrollers sets the bounds of both bars.
  // The horizontal bar's picture decides the thickness of the two.
  auto h = make<btnScroller>(nullptr, 480, 100, 0, "v");
  viewScroller[0] = h;
  // Without the bar's picture the thickness stays at its default.
  if (h->picFond && h->picFond->pic) scrollerDim = h->picFond->pic->Height();
  viewScroller[1] = make<btnScroller>(nullptr, 120, 120, 1, "v");
}

void qelInterface::initInstallScrollers(const Ref<uiList>& list) {
  list->addBlindly(viewScroller[0]);
  list->addBlindly(viewScroller[1]);
}

// --- heights

Integer qelInterface::topPanelHeight() const {
  return toolbarPanel ? toolbarPanel->height() : 0;
}

Integer qelInterface::botPanelHeight() const {
  return zonebarPanel ? zonebarPanel->height() : 0;
}

Integer qelInterface::botLineHandleHeight() const {
  return zonebarPanel && zonebarPanel->myLine ? zonebarPanel->myLine->height : 0;
}

// --- buttons

void qelInterface::installBtnAccess(const Ref<btnTool>& b) {
  if (b && zonebarGroup) zonebarGroup->addButton(b, true);
}

Ref<uiList> qelInterface::getCustomButtonsList(const String& name) {
  if (!customBtnDict) return nullptr;
  return customBtnDict->Lookup(name, Variant()).objectAs<uiList>();
}

void qelInterface::setCustomButtonsList(const String& name, const Ref<uiList>& list) {
  if (!customBtnDict) customBtnDict = make<Dictionary>();
  customBtnDict->setValue(name, Variant(list));
}

// --- layout

void qelInterface::synchronizeScrollers(const Ref<qelView>& view, bool keepViewMetrics) {
  Ref<scrollMetrics> hm, vm;
  // With keepViewMetrics both stay nil, and the view is handed nil in place of the bars' metrics.
  if (!keepViewMetrics) {
    if (viewScroller[0]) hm = viewScroller[0]->helper;
    if (viewScroller[1]) vm = viewScroller[1]->helper;
  }
  auto thickness = [this](size_t i, bool across) -> Integer {
    const Ref<optionalInternalPanel>& p = optionalPanels[i];
    if (!p) return 0;
    return across ? p->height() : p->width();
  };
  const Integer d = scrollerDim;
  Integer top = topPanelHeight() + thickness(0, true);
  Integer bottom = botPanelHeight() + thickness(1, true);
  Integer left = thickness(2, false);
  Integer right = std::max<Integer>(0, thickness(3, false));
  const Integer W = width - left - right;
  const Integer H = height - top - bottom;
  if (viewScroller[0]) viewScroller[0]->setBounds(left, top + H - d + 1, W, d);
  if (viewScroller[1]) viewScroller[1]->setBounds(left + W - d + 1, top, d, H);
  // Added only after the bars are placed: they stand inside the area between the panels, while the
  // page must end before them.
  bottom += d;
  right += d;
  if (!worldViewMargins[0]) worldViewMargins[0] = make<bPoint>(0, 0);
  if (!worldViewMargins[1]) worldViewMargins[1] = make<bPoint>(0, 0);
  worldViewMargins[0]->becomes(left, top);
  worldViewMargins[1]->becomes(right, bottom);
  if (!view) return;
  // The view gets the window's size before the margins, which are measured from its edges.
  view->width = width;
  view->height = height;
  view->synchronizeScrollers(hm, vm, top, bottom, left, right);
}

void qelInterface::adjustResized(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  Ref<qelView> view = canvas ? cast<qelView>(canvas->theWorld) : nullptr;
  // Without a page view nothing is laid out, not even the bars.
  if (!view) return;
  synchronizeScrollers(view, false);
  // The page was drawn before the chrome measured the window: it is drawn again at its new place.
  view->mustRedraw(ev, 0);
}

void qelInterface::debug(bool hide) {
  setSpriteVisible(1, hide ? Ref<uiSprite>() : Ref<uiSprite>(layerOne));
}

// --- the makers of the toolbar buttons

namespace chromeButtons {

// An installed maker decides alone, and the registration test is then not made. Otherwise the tool
// must be registered, as the button stores its index; 0 is a valid index and a nil tool counts as
// -1.
Ref<btnTool> toolButton(const String& pictureName, const Ref<uiSprite>& tool,
                        const Ref<rollOverDisplayAble>& display, const String& tip) {
  if (newBtnForTool) return newBtnForTool(pictureName, tool, display, tip);
  const Integer index = tool ? theTools::isToolRegistered(tool) : -1;
  if (index < 0) {
    trace::put("<chrome> no tool for the button " + pictureName);
    return nullptr;
  }
  auto b = make<btnTool>(nullptr, "tool", pictureName, true, false, nullptr, display, tip);
  b->toolRepresented = index;
  return b;
}

// There is no plain substitute here as there is for tools: without a maker the result is nil and
// the button is left out.
Ref<uiButton> button(const String& code, const Ref<rollOverDisplayAble>& display) {
  return newButton ? newButton(code, display) : nullptr;
}

}  // namespace chromeButtons
