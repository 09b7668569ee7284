#pragma once
// The model and builder of one pop-up menu, owned by the client that wants the menu. The client fills it
// (addStart, then the add operations in display order), opens it from a press with popupShow, and is
// told through menuPopupTriggable which entry was chosen, or nil. The anchor owns the menu sprite, the
// entry list and a pool of text items that later fillings reuse, last created first.

#include <vector>

#include "canvas/uiList.h"
#include "foundation/bPoint.h"
#include "menus/menuPopup.h"
#include "menus/menuPopupText.h"
#include "menus/menuPopupTriggable.h"

class someParams;

class menuAnchor : public uiSprite, public menuPopupTriggable {
 public:
  explicit menuAnchor(const Ref<menuPopupTriggable>& client);

  Ref<uiList> items;
  Ref<menuPopup> menu;
  // Told of the outcome; clients point it at themselves or at another receiver before opening. The
  // client owns the anchor, so it is not kept alive by it.
  WeakRef<menuPopupTriggable> myResp;
  // The bag every text item reads.
  Ref<someParams> sty;
  // The top of the next entry, from the top of the content.
  double renduY = 0;
  Ref<bPoint> loc;
  // Set by the add forms that answer nothing.
  Ref<menuPopupText> last;
  // Every text item the anchor ever made, in creation order.
  std::vector<Ref<menuPopupText>> recyclingSimples;
  // The pool index of the next item to reuse; -1 when all are in use.
  Integer recyclingRendu = -1;

  // The key goes to the client when it is a sprite.
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;

  bool popupShow(const Ref<uiEvent>& ev, double x, double y) override;
  void popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>& m, const Ref<menuPopupable>& item) override;

  // A nil style gives "Verdana" 12; wantColours writes the anchor's two label colours into the bag.
  virtual void addStart(const Ref<someParams>& style, bool wantColours);
  // The full add: picture (nil for none), label and command key.
  virtual Ref<menuPopupText> addSimple(const Ref<Picture>& picture, const String& text, const String& key);
  // The key is the number as text.
  virtual Ref<menuPopupText> addSimple(const String& text, Integer key);
  virtual Ref<menuPopupText> addSimple(const String& text, const String& key);
  // The forms that answer nothing keep the new item in last instead (C++ cannot overload on the result
  // alone, hence the longer name). pictureName names an interface picture.
  virtual void addSimpleAsLast(const String& text, const String& key);
  virtual void addSimpleAsLast(const Ref<Picture>& picture, const String& text, const String& key);
  virtual void addSimpleAsLast(const String& pictureName, const String& text, const String& key);
  virtual void addSimpleAsLast(const String& text, Integer key);
  virtual void addSeparator();
  // The last entry when it is a text item; nil otherwise.
  virtual Ref<menuPopupText> getLast();
  // A pooled item refilled, or a new one; it always takes the running height and the anchor's bag.
  virtual Ref<menuPopupText> getMeMenuPopupText(const Ref<Picture>& picture, const String& text, double y,
                                                const String& key, const Ref<someParams>& style);
  // Sizes the menu without opening it.
  virtual void recalcBounds();
};
