#pragma once
// What the random draw deals with: the owner that receives a drawn card, a deck to draw from and the
// card drawn. A deck draws uniformly among its cards and a card may come again; a deck without cards
// gives none.

#include <vector>

#include "platform/Object.h"
#include "platform/Strings.h"

class Picture;

class hazCard : public Object {
 public:
  // Index 0 is the title.
  std::vector<String> values;
  std::vector<Ref<Picture>> pictures;

  // The values joined by line ends.
  virtual String text() const;
  // Empty beyond the last index.
  virtual String value(Integer index) const;
  // Nil beyond the pictures held.
  virtual Ref<Picture> picture(Integer index) const;
  virtual Integer lastIndex() const { return Integer(values.size()) - 1; }
};

class hazDeck : public Object {
 public:
  std::vector<Ref<hazCard>> cards;
  // The tags of the record fields that the values go into; may be nil.
  Ref<hazCard> labels;

  // One card chosen with the framework's random source, or nil when the deck holds none.
  virtual Ref<hazCard> pick();
};

// The owner of a random-draw dialog: told once per closing that inserts a drawn card.
class hazardable {
 public:
  virtual ~hazardable() = default;
  virtual void hazardHasHappened(Integer viewNo, const String& fieldTag, const Ref<hazCard>& card,
                                 const Ref<hazCard>& labels) = 0;
};
