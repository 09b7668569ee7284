#pragma once
// A group of records that a table decorator shows together: the rows one under the other, a band at the
// left of them and a rule above them. The group only refers to its records (they belong to the view's
// stack) and to its palette (shared, so a new hue shows at the next drawing). It draws no header itself;
// the step groups of the writing-process table do.

#include <vector>

#include "platform/Object.h"

class LiDBcolorPalette;
class bGraphics;
class bRect;
class qelRecord;
class uiEvent;

class plixDecoGrouper : public Object {
 public:
  std::vector<Ref<qelRecord>> content;
  Ref<LiDBcolorPalette> palette;
  // Set by the decorator's arrangement; (0, 0, 0, 0) until the group first holds a record.
  Ref<bRect> bounds;
  Ref<bRect> headBounds;

  static Ref<plixDecoGrouper> create(const Ref<LiDBcolorPalette>& palette);

  // No test of the index: callers loop from 0 to ubound().
  virtual Ref<qelRecord> getBlindly(Integer index) { return content[size_t(index)]; }
  virtual void empty() { content.clear(); }
  virtual void Constructor(const Ref<LiDBcolorPalette>& palette);
  // No test for duplicates.
  virtual void append(const Ref<qelRecord>& record) { content.push_back(record); }
  virtual Integer ubound() { return Integer(content.size()) - 1; }
  virtual void draw(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&) {}
  // Developer trace: one header line, then each record's own dump.
  virtual void dump(Integer number);
};
