#pragma once
// A text item of a pop-up menu: a label with an optional picture at its left and a command key that is
// not drawn. It is measured once, when it is filled, from the style bag its anchor shares with all its
// items; an active item paints its whole row (the content and both side margins) into the finder, so
// that its mouse calls reach the menu. Anchors pool their items and refill them with recycling.

#include "canvas/btnFantom.h"
#include "menus/menuPopupable.h"
#include "platform/Picture.h"

class someParams;

class menuPopupText : public btnFantom, public menuPopupable {
 public:
  menuPopupText(const Ref<Picture>& picture, const String& text, double y, const String& key,
                const Ref<someParams>& style);

  // The menu owns its entries' list, so the back reference is weak.
  WeakRef<menuPopup> myMenu;
  // The top of the row, in content coordinates.
  double myY = 0;
  String myText;
  // What the row measures and draws of myText: its beginning that the widest menu there can be shows.
  String shownText;
  String myKey;
  Ref<bRect> bounds;
  // The label's baseline, in content coordinates.
  double myYtxt = 0;
  // Shared with the other items of the anchor: missing keys are stored into it.
  Ref<someParams> sty;
  // Marked as the previous choice: drawn on a yellow band.
  bool wasSelected = false;
  Ref<Picture> myImage;
  // The picture's place in the row: 1 top, 2 centred, 3 bottom, 4 on the label's baseline.
  Integer myImaAlign = 3;

  Ref<bRect> getBounds() override;
  void deltaDraw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                 const Ref<bRect>& content, const Ref<bPoint>& margins, Color highlight,
                 bool selected) override;
  void answersTo(const Ref<menuPopup>& menu) override;
  bool isDeactivated() override;
  bool byKeydown(const String& key) override;
  // Leaves inactif, wasSelected, myImaAlign and the menu as the previous use left them.
  virtual void recycling(const Ref<Picture>& picture, const String& text, double y, const String& key,
                         const Ref<someParams>& style);
};
