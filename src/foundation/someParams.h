#pragma once
// The general bag of named values that settings travel in between subsystems: a dictionary that also
// holds on to the value of its most recent lookup (itis), with defaults, Boolean readings and a merge.

#include <initializer_list>

#include "platform/Dictionary.h"

class someParams : public Dictionary {
 public:
  someParams() = default;
  // name, value, name, value ...; a last name without a value is ignored.
  someParams(std::initializer_list<Variant> pairs);
  explicit someParams(const std::vector<Variant>& pairs);

  // The value found by the most recent lookup; nil when the key was missing.
  Variant itis;

  virtual bool itHas(const String& key);
  // Writes the entries as trace lines.
  virtual void dump() const;
  // False when the key is missing.
  virtual bool thisAsBoolean(const Variant& key);
  // Copies every entry of other into this bag; a nil other throws.
  virtual void merge(const Ref<someParams>& other);
  // The stored value; otherwise the default, which is stored too unless it is nil.
  virtual Variant def(const String& key, const Variant& fallback);
  // True only when the bag holds "OK" with a true value.
  virtual bool OK();
};
