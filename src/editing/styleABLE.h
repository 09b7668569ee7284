#pragma once
// Anything that takes a style from the style commands and panels (page objects, text editors): it
// applies the entries of a style bag it knows and writes its current style into a bag.

#include "foundation/someParams.h"

class uiEvent;

class styleABLE {
 public:
  virtual ~styleABLE() = default;
  // A nil bag does nothing.
  virtual void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) = 0;
  // Writes into the bag, or into a new one when it is nil, and answers it.
  virtual Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) = 0;
  // The current values of what applying the style would change, as an undo record keeps them: applying
  // the answer later gives exactly those back. By default the whole style; a taker that knows which of its
  // values each key reaches answers only those, so that a record and its undo cost what the style holds.
  virtual Ref<someParams> styleExtractFor(const Ref<uiEvent>& ev, const Ref<someParams>&) {
    return styleExtract(ev, nullptr);
  }
};
