#pragma once
// A page view whose own properties the style panel edits (the layout of a card page, the calendar of the
// planner...): it reports them into a bag and takes them back from one.

#include "foundation/someParams.h"

class uiEvent;

class propABLE {
 public:
  virtual ~propABLE() = default;
  // Adds the page's properties to the bag (a new one for nil) and answers it.
  virtual Ref<someParams> propExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) = 0;
  // Applies the properties found in the bag; keys the page does not know are left alone.
  virtual void propApply(const Ref<uiEvent>& ev, const Ref<someParams>& props) = 0;
};
