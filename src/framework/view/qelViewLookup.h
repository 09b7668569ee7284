#pragma once
// The place of every object of a page's list, found once for a whole batch of objects.

#include <unordered_map>

#include "framework/objects/qelList.h"

namespace qelViewLookup {
inline std::unordered_map<const uiSprite*, Integer> indexesOf(const Ref<qelList>& list) {
  std::unordered_map<const uiSprite*, Integer> out;
  out.reserve(list->spList.size());
  for (size_t i = 0; i < list->spList.size(); ++i) out.emplace(list->spList[i].get(), Integer(i));
  return out;
}
}  // namespace qelViewLookup
