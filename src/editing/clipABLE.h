#pragma once
// The Edit commands and the queries that enable them. Each command answers false when it did not act
// (nothing selected, a lock, nothing usable on the clipboard), so that the caller can offer it to the
// page view instead.

#include "platform/Object.h"

class bClipboard;
class uiEvent;

class clipABLE {
 public:
  virtual ~clipABLE() = default;
  virtual bool clipCopy(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) = 0;
  virtual bool clipCut(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) = 0;
  virtual bool clipPaste(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) = 0;
  // Cut, Copy and Clear are possible.
  virtual bool isSomethingSelected() = 0;
  // Select All is possible.
  virtual bool isSomethingThere() = 0;
  virtual bool clipClear(const Ref<uiEvent>& ev) = 0;
  virtual bool clipDuplicate(const Ref<uiEvent>& ev) = 0;
  virtual void selectAll(const Ref<uiEvent>& ev) = 0;
  virtual void selectClear(const Ref<uiEvent>& ev) = 0;
};
