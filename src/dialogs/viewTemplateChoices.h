#pragma once
// An ordered list of choices, each a type (a page kind code as text, a page, a file: whatever the owner
// stores) and the description the dialog shows, with one chosen index and an optional limit on the count.
// Entries added first are kept first; addFirst puts the most recent in front without repeating it.

#include <vector>

#include "platform/Variant.h"

class viewTemplateChoices : public Object {
 public:
  std::vector<Variant> LstType;
  std::vector<String> LstDesc;
  // Only choose and clearItems move it, so it may name another entry, or none, after a change.
  Integer currentChoice = 0;
  // The most entries kept; 0 or less keeps all.
  Integer myLimit = 0;

  // Appends (nothing for a nil type), then applies the limit.
  virtual void addItem(const Variant& type, const String& desc);
  virtual void clearItems();
  // Out of range changes nothing.
  virtual void choose(Integer i);
  virtual Variant chosenType() const;
  virtual String chosenDesc() const;
  // Nil and "" out of range.
  virtual Variant thisType(Integer i) const;
  virtual String thisDesc(Integer i) const;
  virtual bool empty() const;
  virtual Integer chosen() const;
  // -1 when empty.
  virtual Integer uBound() const;
  // In front, after removing an entry of the same type (the same object, or a text equal without regard
  // to case); nothing for a nil type; then the limit.
  virtual void addFirst(const Variant& type, const String& desc);
  // Drops entries from the end down to the limit.
  virtual void limitCount();
};
