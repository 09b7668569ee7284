#pragma once
// A packing kept, so that a few boxes taken out and put in again (a label changed) are packed again only
// as far as rows change: the answer is the packing of all boxes anew, found without walking them all.

#include <unordered_map>
#include <utility>
#include <vector>

#include "scales/scaleValues.h"

namespace scaleValues {

class keptRows {
 public:
  struct entry {
    box b;
    size_t id = 0;  // the caller's name for the box, one a box
  };
  // Packs the entries as packRows does, answers their rows in them and keeps them.
  void build(std::vector<entry>& entries, double gap = 6);
  void clear();
  bool has(size_t id) const { return byId_.count(id) != 0; }
  size_t size() const { return order_.size(); }
  size_t rowCount() const { return rows_.size(); }
  // The boxes of a row, in the packing's order.
  const std::vector<entry>& row(size_t r) const { return rows_[r]; }
  // Takes the boxes named in `out` away and puts those of `in` (each with a new id or one taken away).
  // Answers in `moved` each kept box whose row changed and each box put in, with its row. Answers false,
  // the packing then lost, when the change reaches too far to be worth it or names what it does not hold:
  // the caller packs all again. steps counts the rows tried.
  bool change(const std::vector<size_t>& out, std::vector<entry> in,
              std::vector<std::pair<size_t, Integer>>& moved, size_t* steps = nullptr);

 private:
  double gap_ = 6;
  std::vector<entry> order_;
  std::vector<std::vector<entry>> rows_;
  std::unordered_map<size_t, box> byId_;
};

}  // namespace scaleValues
