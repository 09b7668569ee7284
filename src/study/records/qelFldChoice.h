#pragma once
// The check-box field of a record card: a text field whose one-character value is shown as a box, ticked
// or empty. The state lives in the value text, so it is stored and copied as any text value; a click
// types the new state into the value, with undo, as the pupil would.

#include "study/records/qelFldText.h"

class qelFldChoice : public qelFldText {
 public:
  // An empty check box, not bound yet.
  static Ref<qelFldChoice> create();

  // Whether the box was drawn ticked at the last drawing; the next click reads it.
  bool checked = false;

  // The value text: "", "0", " " and "-" are an empty box, anything else a tick.
  static bool isTicked(const String& value);

  void Constructor() override;
  bool mouseDown(const Ref<uiEvent>&) override { return true; }
  void mouseUp(const Ref<uiEvent>& click, const Ref<uiEvent>& over) override;
  void internalChange(const Ref<uiEvent>& ev, const Variant& what) override;
  Ref<pClassID> myKind() override;
  Ref<qelObject> clone() override;
  Ref<qelField> cloneTemplate() override;
  void drawValue(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
};
