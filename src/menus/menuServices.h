#pragma once
// What the menus layer needs of the layers above it, reached through hooks those layers fill at start-up
// (the window chrome's side-panel slots, its scroll bars, the style panel, the interface's selection
// halo), with plain fallbacks until they do; and the texts of the menus layer.

#include <functional>

#include "platform/Object.h"

class bGraphics;
class bPoint;
class optionalPanel;
class uiBitmap;
class uiEvent;

// A side slot of a window's chrome that hosts one optional panel at a time.
class optionalPanelSlot {
 public:
  virtual ~optionalPanelSlot() = default;
  // The slot's width, for a side slot.
  virtual Integer slotDimension() const = 0;
  virtual void setSlotDimension(Integer width) = 0;
  virtual bool slotVisible() const = 0;
  virtual void setSlotVisible(bool shown) = 0;
  // Nil for none.
  virtual Ref<optionalPanel> slotPanel() const = 0;
  virtual void setSlotPanel(const Ref<optionalPanel>& panel) = 0;
};

namespace menuServices {

// The slot with that index of the chrome of the event's window; nil while no chrome answers. The framework
// framework floor's wiring fills it.
inline std::function<Ref<optionalPanelSlot>(const Ref<uiEvent>&, Integer)> getOptionalInternalPanel;
// Brings the chrome's scroll bars in line with the page area left once a side panel changed; the
// framework floor's wiring fills it.
inline std::function<void(const Ref<uiEvent>&)> synchronizeScrollers;
// The style panel that the style tab shows: the one the style panels' layer makes, else the framework's
// plain one (its wiring fills newBaseStylePanel), else an empty panel. Each hook has one giver, so which
// panel shows does not hang on the order of the start-up's steps.
inline std::function<Ref<optionalPanel>()> newStylePanel;
inline std::function<Ref<optionalPanel>()> newBaseStylePanel;
// Draws the selection halo around the rectangle grown by margin pixels on every side.
inline std::function<void(const Ref<bGraphics>&, double, double, double, double, Integer)> selectionHalo;

Ref<optionalPanelSlot> optionalInternalPanel(const Ref<uiEvent>& ev, Integer index);
void synchronizeScrollersOf(const Ref<uiEvent>& ev);
Ref<optionalPanel> makeStylePanel();
// The hook's halo, or a plain two-colour one.
void drawSelectionHalo(const Ref<bGraphics>& g, double x, double y, double w, double h, Integer margin);
// A new positioned interface picture "btn " + name + " " + suffix at where (not placed for nil).
Ref<uiBitmap> getToolUnderTabBitmap(const String& suffix, const Ref<bPoint>& where, const String& name);

// The key of the colour picker's prompt.
inline const String colorPromptKey = "colorPickerPrompt";
// Registers the texts of the menus layer in the translation tables; a key already there is kept.
void registerTexts();

}  // namespace menuServices
