#pragma once
// A quick new-page button: one of the big square buttons an index page draws beside its catalog, which
// adds a page of one kind in one click. The index owns, places and draws them in its own world, so they
// move and zoom with the page; they have no responder, so their command goes to the page shown, the index.
// The timeline button opens the menu of the timeline kinds offered at its centre first; its click area
// belongs to its menu button.

#include "canvas/uiButton.h"
#include "menus/menuPopupTriggable.h"
#include "study/pages/trovGroupView.h"

class btnPopMenu;

class btnQuickNewPages : public uiButton, public menuPopupTriggable, public quickNewPageABLE {
 public:
  // 68 by 68 at (0, 0), sending the command; the "dlSH" button gets its timeline menu button while that
  // menu offers a kind.
  static Ref<btnQuickNewPages> create(const String& command);

  // The outline drawn when the picture is missing.
  Color bgCol;
  // Which big picture: 0 to 5.
  Integer number = 0;
  Ref<btnPopMenu> menuBtn;
  // How often the pointer entered it, which sets how soon its tip shows.
  Integer tipShown = 0;

  void place(Integer number, Color colour, Integer x, Integer y) override;
  // The picture at loc in world units, or its outline; the click area in the finder.
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // loc is the top-left corner.
  Integer delta(Integer) override { return 0; }
  // The tip shown above the button while the pointer rests on it: what a click adds.
  String tip() const;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseLeave(const Ref<uiEvent>& ev) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  // Opens the timeline menu at the button's centre, in canvas pixels; false without a menu.
  bool popupShow(const Ref<uiEvent>& ev, double x, double y) override;
  // A chosen kind is sent as the button's command.
  void popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>& menu,
                   const Ref<menuPopupable>& item) override;
};
