#pragma once
// An index that counts the rows its orderings go through, for the tests that watch how that work grows.

#include "study/pages/trovGroupView.h"

class rowCountingIndex : public trovGroupView {
 public:
  static inline long rowsOrdered = 0;
  void recalcCatalog() override {
    rowsOrdered += long(content().objects()->uBound() + 1);
    trovGroupView::recalcCatalog();
  }
};
