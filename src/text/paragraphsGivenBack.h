#pragma once
// The texts whose paragraphs an undo has just put back from a snapshot, runs and all. While a scope names
// a text, a style given to the whole of it leaves its paragraphs as they came back (its default styles
// still take the style): the undo lays them out once, and the style would only restyle what comes back.

#include <vector>

#include "platform/Object.h"

class textObj;

namespace paragraphsGivenBack {

bool holds(const textObj* text);

class scope {
 public:
  // Nil entries are skipped.
  explicit scope(const std::vector<Ref<textObj>>& texts);
  ~scope();
  scope(const scope&) = delete;
  scope& operator=(const scope&) = delete;

 private:
  std::vector<const textObj*> named_;
};

}  // namespace paragraphsGivenBack
