#pragma once
// The three kinds of decks: a text card (large and centred, or smaller and indented for a long text), a
// record card (the deck's name, the title, then each filled field's label and value), and one, three
// or five picture cards spread on an arc, dealt one more at each drawing.

#include <array>

#include "workshop/draw/hazBucket.h"

class Picture;
class someParams;
class textPresenter;

class hazBucketShowTextOnly : public hazBucket {
 public:
  hazBucketShowTextOnly(Integer viewNo, const String& fieldTag, const String& name, const Ref<hazDeck>& deck,
                        const Ref<Picture>& backCard, bool longText);

  Ref<textPresenter> tPres;
  // The card picture's width, 320 without one.
  Integer width = 320;
  Ref<hazShowcard> showCard;
  Ref<Picture> backCard;
  String header;
  Ref<someParams> sty;

  void drawCardPicked(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                      const Ref<bGraphics>& finder) override;
  void buildShowcards(const Ref<uiEvent>& ev) override;
};

class hazBucketShowRecord : public hazBucketShowTextOnly {
 public:
  using hazBucketShowTextOnly::hazBucketShowTextOnly;
  // Without labels the card shows the deck's name and the values alone.
  void buildShowcards(const Ref<uiEvent>& ev) override;
};

class hazBucketShowTextAndPic : public hazBucket {
 public:
  hazBucketShowTextAndPic(Integer viewNo, const String& fieldTag, const String& name,
                          const Ref<hazDeck>& deck, const Ref<Picture>& backCard, Integer qty,
                          Integer styleMode, bool scaleImage);

  Integer width = 320;
  Integer qty = 0;
  Ref<Picture> backCard;
  // Offsets of each card's centre: across as a fraction of the canvas width, down in pixels.
  std::array<double, 5> xs{};
  std::array<Integer, 5> ys{};
  // Drawing order: the last is on top.
  std::array<Ref<hazShowcard>, 5> showcard{};
  String defaultHeader;
  bool scaleImage = false;
  Integer styleMode = 0;
  // Drawings of the dealt cards since the deck was made; never reset.
  Integer rendu = 0;

  // The heading of a three-card deck: after the first " - ", else the first word.
  static String threeCardHeader(const String& name);

  void drawCardPicked(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                      const Ref<bGraphics>& finder) override;
  void bringToFront(const Ref<uiEvent>& ev, const Ref<hazShowcard>& card) override;
  void buildShowcards(const Ref<uiEvent>& ev) override;

 private:
  Integer dealt() const { return std::min<Integer>(std::max<Integer>(qty, 0), 5); }
};
