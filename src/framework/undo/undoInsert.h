#pragma once
// The record of objects inserted into a page or removed from it, with their content indexes: where each
// was inserted, or where each stood before the removal began.

#include <vector>

#include "framework/undo/undoQEL.h"

class qelObject;

class undoInsert : public undoQEL {
 public:
  using undoQEL::undoQEL;
  undoInsert(const Ref<undoABLE>& resp, bool wasInsert);

  std::vector<Ref<qelObject>> obj;
  bool wasInsertAction = false;
  std::vector<Integer> pos;

  // Appends an object with its index.
  void append(const Ref<qelObject>& o, Integer position) {
    obj.push_back(o);
    pos.push_back(position);
  }
};
