#pragma once
// Scale objects of the tests: the walk through an object's editors in tab order.

#include <vector>

#include "editing/uiEditor.h"
#include "framework/objects/qelObject.h"

namespace scaleTest {
// Every editor the object's tab walk gives, from the first; at most ten, so that a loop shows as a fault.
inline std::vector<Ref<uiEditor>> editorWalk(const Ref<qelObject>& o) {
  std::vector<Ref<uiEditor>> out;
  for (Ref<uiEditor> e = o->hasNextEditor(nullptr, false); e && out.size() < 10;
       e = o->hasNextEditor(e, false))
    out.push_back(e);
  return out;
}
}  // namespace scaleTest
