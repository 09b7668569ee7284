#pragma once
// The object as a T, or nil, for loops over a whole document: the cast through the class tree is asked
// once for each concrete kind met, and every later object of that kind only finds its kind. A document
// holds tens of thousands of pages, objects and editors of a few kinds. T is a plain (not virtual) base of
// every kind that is one, so the cast down is exact.

#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/Object.h"

// The same without a reference taken, for a test inside a loop.
template <class T, class U>
T* kindCast(U* object) {
  // The kinds met, a handful, looked through in turn by their type's identity.
  static std::vector<std::pair<const std::type_info*, bool>> kinds;
  if (!object) return nullptr;
  const std::type_info* kind = &typeid(*object);
  for (const auto& [seen, isOne] : kinds)
    if (seen == kind) return isOne ? static_cast<T*>(object) : nullptr;
  const bool isOne = dynamic_cast<T*>(object) != nullptr;
  kinds.emplace_back(kind, isOne);
  return isOne ? static_cast<T*>(object) : nullptr;
}

template <class T, class U>
Ref<T> kindCast(const Ref<U>& object) {
  return kindCast<T>(object.get()) ? Ref<T>(std::static_pointer_cast<T>(object.shared())) : Ref<T>();
}
