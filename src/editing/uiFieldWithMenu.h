#pragma once
// A text field with a small arrow at the right end of its frame that opens a pop-up menu of suggested
// values. The chosen entry's key becomes the field's text and the owner hears "MENU". A choice-only field
// is its menu button all over: taking the focus opens the menu instead of starting an edit.

#include <array>

#include "editing/uiField.h"
#include "menus/menuPopupTriggable.h"

class btnPopMenu;
class menuAnchor;

class uiFieldWithMenu : public uiField, public menuPopupTriggable {
 public:
  uiFieldWithMenu() = default;
  static Ref<uiFieldWithMenu> create(const Ref<ActionnABLE>& boss, const Ref<someParams>& params,
                                     Integer width, Integer height, Integer maxLength,
                                     const Ref<menuAnchor>& anchor, const Ref<textMetrics>& label);

  // Never in a sprite list and draws nothing: it is reached through the hit area the field paints for it.
  Ref<btnPopMenu> menuBtn;
  // The drawn arrow when there is no arrow picture: x1, y1 .. x4, y4 at indexes 1 to 8.
  std::vector<double> cornerLook = std::vector<double>(9, 0.0);
  // The width of the button zone at the right end of the frame.
  Integer btnWidth = 0;
  Ref<Picture> popArrow;
  // Choice-only field. Named apart from the editor's edit lock dontEdit, which is another flag.
  bool dontEdit_uiFieldWithMenu = false;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // The field's focus, then the edit, or the menu for a choice-only field.
  bool focusGetting(const Ref<uiEvent>& ev) override;

  // A chosen text item becomes the text, then the owner hears "MENU"; anything else changes nothing.
  void popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>& menu,
                   const Ref<menuPopupable>& item) override;
  // The menu is always opened by the button through the anchor: nothing to do here.
  bool popupShow(const Ref<uiEvent>& ev, double x, double y) override;
  // Shows a value; select on an editable field selects as an opening edit does. The owner is not told.
  virtual void forceData(const Ref<uiEvent>& ev, const String& text, bool select);
  // The next opening shows this anchor's menu.
  virtual void changeMenuOnTheFly(const Ref<menuAnchor>& anchor);

 protected:
  void constructFieldWithMenu(const Ref<ActionnABLE>& b, const Ref<someParams>& params, Integer width,
                              Integer height, Integer maxLength, const Ref<menuAnchor>& anchor,
                              const Ref<textMetrics>& lbl);
};
