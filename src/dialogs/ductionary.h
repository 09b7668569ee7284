#pragma once
// A small ordered list of text pairs, a key and a value, that finds a key by equality or, failing that,
// by containment, both without regard to case. It holds the step descriptions of the project templates,
// keyed by the first three characters of each template's name.

#include <vector>

#include "platform/Object.h"

class ductionary : public Object {
 public:
  std::vector<String> vals;
  std::vector<String> keys;

  // Stores the pair at the end, key and value without their outer blanks; an earlier pair of the same
  // key is kept and keeps being found first.
  virtual void setValue(const String& key, const String& val);
  // The first pair whose key equals the text; otherwise the first whose key contains it; -1 when none
  // does (and for an empty text).
  virtual Integer indexOf(const String& text) const;
  // "" outside the pairs.
  virtual String value(Integer i) const;

  // The pairs of a description cache: one a line (lines end at CR, LF or CRLF alike), the key the first
  // three characters before the line's first "|", the value the rest of the line from that "|" on. A
  // line without "|" is skipped.
  static Ref<ductionary> fromCacheText(const String& text);
};
