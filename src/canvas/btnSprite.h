#pragma once
// A button drawn with interface pictures: "btn " + kind + " " + state for the normal face and "hi " + kind
// + " " + state for the face shown while pressed with the pointer over it.

#include "canvas/uiBitmap.h"
#include "canvas/uiButton.h"

class btnSprite : public uiButton {
 public:
  // The state-1 pictures are loaded only for a toggle; each picture is centred on location with the inset.
  btnSprite(const Ref<ActionnABLE>& responder, const String& kind, bool toggle, const Ref<bPoint>& location,
            Integer inset);
  // No pictures: a subclass fills btn and calls calcWH.
  btnSprite(const Ref<ActionnABLE>& responder, const String& kind, bool toggle);

  // [state][look]: look 0 the normal face, 1 the highlighted one.
  Ref<uiBitmap> btn[2][2];
  String kind;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void moveTo(Integer x, Integer y) override;
  // The size of the first picture there is, 20 x 20 without any.
  virtual void calcWH();

 protected:
  // The constructors' sizing (calcWH may be replaced by a subclass).
  void sizeFromPictures();

 private:
  bool calcWHthis(const Ref<uiBitmap>& b);
  void setUp(const Ref<ActionnABLE>& responder, const String& k, bool toggle);
};
