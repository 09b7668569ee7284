/*
 * Reads a card's values and pictures by index, with an empty result outside the range, and draws
 * cards at random from a deck.
 */
#include "study/document/hazardable.h"

#include "platform/Picture.h"
#include "platform/Random.h"

String hazCard::text() const {
  String out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += EndOfLine();
    out += values[i];
  }
  return out;
}

String hazCard::value(Integer index) const {
  if (index < 0 || index >= Integer(values.size())) return String();
  return values[size_t(index)];
}

Ref<Picture> hazCard::picture(Integer index) const {
  if (index < 0 || index >= Integer(pictures.size())) return nullptr;
  return pictures[size_t(index)];
}

Ref<hazCard> hazDeck::pick() {
  if (cards.empty()) return nullptr;
  // InRange includes both ends, hence the minus one: five cards give indexes 0 to 4.
  return cards[size_t(Random::shared().InRange(0, Integer(cards.size()) - 1))];
}
