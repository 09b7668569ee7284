#pragma once
// The layout strategy of a card page: a sprite that owns the page's card rectangle (the view's own, never a
// copy), places the page's objects on it and draws the card behind them.

#include "canvas/uiSprite.h"

class qelDecorator : public uiSprite {
 public:
  // The rectangle shared with the view: growing it grows the view's card.
  Ref<bRect> roomRect;

  virtual void arrange() {}
  virtual void Constructor(const Ref<bRect>& room) { roomRect = room; }
};
