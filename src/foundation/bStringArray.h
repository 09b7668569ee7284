#pragma once
// A page path cut into its segments ("index/sub-index/page"), walked level by level by the page views.

#include <vector>

#include "platform/Object.h"

class bStringArray : public Object {
 public:
  // An empty path: no segment, no delimiter.
  bStringArray() = default;
  bStringArray(const String& text, const String& delimiter);

  // Replaces the segments; empty segments at the end are dropped.
  void divide(const String& text, const String& delimiter);
  String toStr() const;
  // Segment i from 0; empty outside the segments.
  String at(Integer i) const;
  // The index of the last segment: -1 for an empty path.
  Integer depth() const;
  // A new path with the segments after segment i.
  Ref<bStringArray> restAfter(Integer i) const;
  void dump() const;

  std::vector<String> seg;
  String lastDel;
};
