#pragma once
// A small square (or round) button showing one letter, drawn by its owner where it wants it; a release
// tells the owner, naming the button.

#include "canvas/uiSprite.h"

class textMetrics;

class btnLiCircle : public uiSprite {
 public:
  btnLiCircle(const Ref<uiSprite>& owner, Integer index, double diameter, const String& letter, double corX,
              double corY);

  double diametre = 0;
  // Added to the letter's position and baseline.
  double corX = 0;
  double corY = 0;
  // The owner may replace it; it stays placed by the measure of the constructor's letter.
  String letter;
  Ref<textMetrics> txtMtrcs;
  String textFont;
  Integer textSize = 0;
  bool textBold = true;
  bool isDown = false;
  bool isOver = false;
  bool isRound = false;
  // The owner holds its buttons: reached without being kept alive.
  WeakRef<uiSprite> resp;
  bool inactif = false;
  Integer lequel = 0;
  // Entry 0 normally, 1 while pressed.
  Color bgColor[2];
  Color foColor[2];
  bool underlined = false;

  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseLeave(const Ref<uiEvent>& ev) override;
  // The release counts wherever the pointer is.
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  // Centred on (x, y); finder may be nil.
  virtual void drawAt(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                      double x, double y);
};
