#pragma once
// The focused editor of a canvas: anything that edits in place (a text editor, a field, a page object,
// an in-canvas dialog). The canvas switches editors through it, offers it the keys before the interface
// and the world, and blinks its caret on every frame.

#include "platform/Object.h"

class uiEvent;

class focusABLE {
 public:
  virtual ~focusABLE() = default;
  // False refuses the focus.
  virtual bool focusGetting(const Ref<uiEvent>& ev) = 0;
  // Ends the edit.
  virtual void focusLoosing(const Ref<uiEvent>& ev) = 0;
  // True when the editor used the key.
  virtual bool keyDown(const Ref<uiEvent>& ev, const String& key) = 0;
  // Every frame; canvasFocused tells whether the canvas has the keyboard focus.
  virtual void nextBlinking(const Ref<uiEvent>& ev, bool canvasFocused) = 0;
  virtual bool mouseWheel(const Ref<uiEvent>& ev, Integer dx, Integer dy) = 0;
  // A field of a panel or dialog opened for a moment.
  virtual bool isTemporary() = 0;
};
