#pragma once
// The tab order of a scale object's editors.

#include <initializer_list>

#include "editing/uiEditor.h"

namespace scaleEditorOrder {
// The editor after the given one in the order, missing ones passed over; the first for nil; nil after
// the last one or for an editor not in the order.
inline Ref<uiEditor> next(std::initializer_list<Ref<uiEditor>> order, const Ref<uiEditor>& after) {
  bool found = !after;
  for (const Ref<uiEditor>& e : order) {
    if (!e) continue;
    if (found) return e;
    if (e == after) found = true;
  }
  return nullptr;
}
}  // namespace scaleEditorOrder
