#pragma once
// The record of objects moved on a page: for each one, where it was and its place in the page's
// content order. The four arrays run in parallel, one entry per moved object.

#include <vector>

#include "framework/undo/undoQEL.h"

class qelObject;

class undoDrag : public undoQEL {
 public:
  using undoQEL::undoQEL;

  std::vector<Ref<qelObject>> obj;
  std::vector<double> x;
  std::vector<double> y;
  std::vector<Integer> pos;

  // Sets entry i, which must lie within the prepared size (ignored otherwise).
  virtual void snapThis(Integer i, Integer position, const Ref<qelObject>& o, double ox, double oy);
  virtual void dump();
  // Resizes the arrays to last index n (-1 empties them); new entries are empty until set.
  virtual void snapPrepare(Integer n);
  // Appends one entry.
  virtual void snapThis(Integer position, const Ref<qelObject>& o, double ox, double oy);
  // The last index of the arrays.
  Integer uBound() const { return Integer(obj.size()) - 1; }
};
