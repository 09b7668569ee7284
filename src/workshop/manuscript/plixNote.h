#pragma once
// The margin note of the manuscript: a sticky note kept right of the page's text column, whose header
// adds its place among the page's notes ("3 / 5") and three buttons, active only on the note in front:
// ">" and "<" go to the next and previous note, "≈" exchanges text with the manuscript.

#include "framework/objects/qelNote.h"

class plixPage;

class plixNote : public qelNote {
 public:
  static Ref<plixNote> create(const Ref<qelView>& view);

  void Constructor(const Ref<qelView>& view) override;
  // Never left of the page's right text edge.
  void prepareNew(double x, double y) override;
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  void changeState(bool open) override;
  Ref<pClassID> myKind() override;
  Ref<qelObject> clone() override;
  // The note's text goes to the page's caret or selection; a selection comes back into the note. One undo.
  virtual void swapTextContent(const Ref<uiEvent>& ev, const Ref<plixPage>& page);
  virtual double nxConstraint(double x, bool forOpenNote);
  // The counter of the header: place / count.
  String counterText();
};
