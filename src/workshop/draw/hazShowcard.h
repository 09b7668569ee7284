#pragma once
// A card dealt by a deck of the random draw: the card picture framing a picture through its window, or
// a text; a heading and a caption; the whole card can be dragged about the canvas.
//
// Styles: 0, 2 and 4 draw the picture behind the card picture (white window), 1 and 3 over it, 5 is a
// text card whose card picture stretches to its text. Styles 4 and 5 show no heading or caption.

#include "canvas/uiSprite.h"
#include "foundation/bPoint.h"
#include "platform/Color.h"

class Picture;
class hazBucket;
class textPresenter;

class hazShowcard : public uiSprite {
 public:
  // Picture form.
  hazShowcard(const Ref<hazBucket>& deck, Integer x, Integer y, const Ref<Picture>& backCard,
              const Ref<Picture>& picture, const String& heading, const String& caption, Integer style,
              bool scale);
  // Text form.
  hazShowcard(const Ref<hazBucket>& deck, Integer x, Integer y, const Ref<Picture>& backCard,
              const Ref<textPresenter>& text, const String& title, Integer style);

  // The size assumed for a card without its card picture.
  static constexpr Integer missingWidth = 320;
  static constexpr Integer missingHeight = 440;

  String affi;
  String header;
  Ref<bPoint> loc;
  Ref<Picture> ima;
  Ref<Picture> backCard;
  WeakRef<hazBucket> resp;
  Integer bw = 0, bw2 = 0, bh = 0, bh2 = 0;
  Integer iw = 0, ih = 0, iw2 = 0, ih2 = 0, ix = 0, iy = 0;
  Integer w = 0, h = 0;
  Integer styleCard = 0;
  Integer deltaX = 0, deltaY = 0;
  Ref<textPresenter> texte;
  Color DKCOLOR{0};
  bool scaleImage = false;
  Integer headSize1 = 17;
  Integer headSize2 = 17;

  void calcDimensions();
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& press, const Ref<uiEvent>& now) override;
  void mouseUp(const Ref<uiEvent>& press, const Ref<uiEvent>& now) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseLeave(const Ref<uiEvent>& ev) override;

 private:
  void drawBack(const Ref<bGraphics>& view, Integer left, Integer top);
};
