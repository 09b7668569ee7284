#pragma once
// The "Move pages" button of a study window's tool panel: a press opens the menu of the document's index
// pages through the index page that moves the pages (the one shown, or the one holding the page shown).
// It is active only where there is something to move and somewhere to move it: the document has more
// than one index, the page shown is a study page other than the content index, and an index shown has a
// selected row. The index gives the button back its idle look when the menu closes.

#include "canvas/btnTool.h"

class qelDocument;

class btnMenuTransfer : public btnTool {
 public:
  explicit btnMenuTransfer(const Ref<rollOverDisplayAble>& display);

  // The study document whose pages the menu moves; nil until the document links it.
  WeakRef<qelDocument> myDoc;

  // Decides whether the button is active, then draws it as a tool button.
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // Opens the menu on the press; false when refused.
  bool mouseDown(const Ref<uiEvent>& ev) override;
  // The button acts on the press only.
  void action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant&) override {}

  // Whether the button may open its menu with the page shown on the event's canvas.
  bool mayMove(const Ref<uiEvent>& ev) const;
};
