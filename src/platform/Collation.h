#pragma once
// Texts in the order a language sorts its words, as a pupil reads a list: an accented letter goes with its
// letter and case plays no part ("échelle" and "Échelle" before "Ligne", "é" between "e" and "f"). The order
// comes from the collation tables Qt carries (ICU), so it is the same on every machine, whatever locales it
// has installed. Texts the language orders alike (they differ by case alone, or not at all) compare equal:
// callers that need a strict order break the tie themselves.
//
// A key is made once per text and compared many times: comparing two keys compares bytes, where comparing
// two texts would convert and weigh them again.
//
// A key weighs the first few thousand characters of a text, and no more than 30 combining marks on one
// character (no writing stacks more): a long or hostile title costs what its beginning costs. Texts that
// agree that far compare equal, and go by the caller's tie-break.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/Object.h"

class CollationKey {
 public:
  // The key of no text: equal to another empty key, before every key of a text.
  CollationKey();
  ~CollationKey();
  CollationKey(CollationKey&& other) noexcept;
  CollationKey& operator=(CollationKey&& other) noexcept;
  CollationKey(const CollationKey&) = delete;
  CollationKey& operator=(const CollationKey&) = delete;

  // Negative when this text comes first in its language, 0 when the language orders the two alike.
  int compare(const CollationKey& other) const;
  bool empty() const { return !held_; }

  // The key of a UTF-8 text in the edition's language: 1 French, any other code English.
  static CollationKey of(std::string_view text, Integer language);

  // The UTF-16 units of text handed to the collator so far, by every key: tests count with it how much of a
  // text a key weighs.
  static uint64_t UnitsCollated();

 private:
  struct Held;
  std::unique_ptr<Held> held_;
};
