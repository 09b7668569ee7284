/*
 * Keeps the parallel arrays of a drag record at equal length: every method that writes one array
 * writes all four. Entries are either set by index after snapPrepare has made room, or appended.
 */
#include "framework/undo/undoDrag.h"

#include "foundation/trace.h"
#include "framework/objects/qelObject.h"
#include "platform/Strings.h"

void undoDrag::snapThis(Integer i, Integer position, const Ref<qelObject>& o, double ox, double oy) {
  // An empty record has uBound -1, so it refuses every index.
  if (i < 0 || i > uBound()) {
    trace::put("<undoDrag> entry " + Str(i) + " outside the prepared size");
    return;
  }
  pos[size_t(i)] = position;
  obj[size_t(i)] = o;
  x[size_t(i)] = ox;
  y[size_t(i)] = oy;
}

void undoDrag::dump() {
  trace::put("<undoDrag> " + undoDescription);
  for (size_t i = 0; i < obj.size(); ++i)
    trace::put("   " + (obj[i] ? obj[i]->myName() : String("nil")) + " at " + Str(x[i]) + ", " + Str(y[i]) +
               " index " + Str(pos[i]));
}

void undoDrag::snapPrepare(Integer n) {
  // n is a last index, not a count: 2 gives three entries and -1 none. A smaller n cuts entries
  // off the end.
  const size_t count = n < 0 ? 0 : size_t(n) + 1;
  obj.resize(count);
  x.resize(count, 0.0);
  y.resize(count, 0.0);
  pos.resize(count, 0);
}

void undoDrag::snapThis(Integer position, const Ref<qelObject>& o, double ox, double oy) {
  pos.push_back(position);
  obj.push_back(o);
  x.push_back(ox);
  y.push_back(oy);
}
