#pragma once
// The quiz page's panel: it floats over the window chrome while the quiz page is shown, and draws, in the
// chrome's pixels, the band that holds the stop button, the input field and the OK button, with the
// prompt or the verdict buttons above it. The page draws it; the panel only knows its picture and size.

#include "canvas/uiSprite.h"

class bBitmap;
class trovGameMasterView;

class trovGamePanel : public uiSprite {
 public:
  trovGamePanel(const Ref<trovGameMasterView>& game, Integer width);

  // The page owns its panel, so the panel does not keep the page alive.
  WeakRef<trovGameMasterView> activeGame;
  // The interface picture "fond game"; nil when the library lacks it.
  Ref<bBitmap> fond;
  // Of the band's middle, between the two big buttons.
  Integer width = 0;
  // Of the band: the picture's height minus 28; 100 without the picture.
  Integer height = 100;

  // Only while its page is the canvas's world.
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
};
