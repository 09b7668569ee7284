/*
 * Keeps one set of text addresses shared by all scopes, which they fill and empty and holds reads.
 */
#include "text/paragraphsGivenBack.h"

#include <unordered_set>

namespace paragraphsGivenBack {

namespace {
std::unordered_set<const textObj*>& named() {
  static std::unordered_set<const textObj*> texts;
  return texts;
}
}  // namespace

bool holds(const textObj* text) {
  return !named().empty() && named().count(text) > 0;
}

scope::scope(const std::vector<Ref<textObj>>& texts) {
  // Only newly added texts are remembered, so a nested scope's end leaves the outer scope's texts
  // named.
  for (const Ref<textObj>& t : texts)
    if (t && named().insert(t.get()).second) named_.push_back(t.get());
}

scope::~scope() {
  for (const textObj* t : named_) named().erase(t);
}

}  // namespace paragraphsGivenBack
