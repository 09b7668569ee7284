#pragma once
// A deck on the random-draw dialog's index: drawn as its name, hovered as a white box; a click draws a
// card from its deck, tells the dialog and has the deck's kind deal it. The base deals nothing. A
// section header is the title written to the left of its section's first deck.

#include "canvas/uiButton.h"
#include "foundation/bPoint.h"
#include "platform/Color.h"
#include "study/document/hazardable.h"

class hazDialog;
class hazShowcard;

class hazBucket : public uiButton {
 public:
  hazBucket(Integer viewNo, const String& fieldTag, const String& name, const Ref<hazDeck>& deck);

  String name;
  Integer viewNo = 0;
  // The label's place: its text starts 4 pixels to the right with its top on it. The dialog sets it;
  // the button's own centre is not used.
  Ref<bPoint> loc;
  WeakRef<hazDialog> boss;
  Ref<hazDeck> deck;
  Integer marge = 40;
  String fieldTag;
  // The card drawn last; nil before any draw and after one that found no card.
  Ref<hazCard> picked;

  static Color deckColor();

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& value) override;
  // One step of a countdown from 9, centred on the deck; true while the number shown is above 0.
  virtual bool drawAnimation(const Ref<uiEvent>& ev, Integer step, const Ref<bGraphics>& view);
  virtual void drawCardPicked(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                              const Ref<bGraphics>& finder);
  virtual void bringToFront(const Ref<uiEvent>& ev, const Ref<hazShowcard>& card);
  virtual void buildShowcards(const Ref<uiEvent>& ev);
};

class hazBucketSection : public uiSprite {
 public:
  hazBucketSection(const String& name, const Ref<hazBucket>& bucket, Integer cy);

  String name;
  Ref<hazBucket> bucket;
  Color col{0};
  Integer cy = 0;

  // Never into the finder: a header is not clicked.
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
};
