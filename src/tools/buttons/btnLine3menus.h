#pragma once
// The diagram style panel's link-end control: one framed button in three thirds, each opening a picture
// menu (the head at the link's first end, its path, the head at its second end) and showing the item
// chosen in it. A choice is kept in the button and reported to the responder with the menu's index.

#include <array>

#include "canvas/uiButton.h"
#include "menus/menuPopupTriggable.h"
#include "platform/Color.h"

class bVeil;
class Picture;
class rollOverDisplayAble;
class btnPopMenu;
class menuAnchor;

class btnLine3menus : public uiButton, public menuPopupTriggable {
 public:
  // The tip display and text are taken and not used.
  btnLine3menus(const Ref<ActionnABLE>& responder, Integer w, Integer h,
                const Ref<rollOverDisplayAble>& rollOver, const String& tip);

  // 0 the outer line, 1 the inner line, 2 the face while inactive.
  std::array<Color, 3> colors{};
  std::array<Ref<menuAnchor>, 3> troisMenus;
  std::array<Ref<btnPopMenu>, 3> troisBtnMenus;
  Ref<Picture> popArrow;
  // The position of each menu's chosen item.
  std::array<Integer, 3> troisChoix{};
  // Drawn left of the button when set.
  Ref<Picture> infopic;
  Integer lastClicked = 0;
  Ref<bVeil> inactiveVeil;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  Integer delta(Integer axis) override;
  void popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>& menu,
                   const Ref<menuPopupable>& item) override;
  bool popupShow(const Ref<uiEvent>& ev, double x, double y) override;

  virtual void drawBorder(const Ref<uiEvent>& ev, const Ref<bGraphics>& g, Integer x, Integer y, Integer w,
                          Integer h);
  virtual void setHue(Integer hue);
  virtual void drawInfo(const Ref<uiEvent>& ev, const Ref<bGraphics>& g, Integer x, Integer y);

 private:
  // The picture of the chosen item of menu i; nil when the choice names no item.
  Ref<Picture> chosenPicture(size_t i) const;
};
