#pragma once
// The toolbar button of the workshop's pages that opens the document's random-draw dialog. While no
// card decks are installed it says so in a message box; in a document that has no such dialog (a study
// document, a planner) it does nothing.

#include <functional>

#include "canvas/btnTool.h"

class qelDocument;

class btnMagicHat : public btnTool {
 public:
  explicit btnMagicHat(const Ref<rollOverDisplayAble>& display);

  // Opens the dialog of the event's document; the sender and the value are not read.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& value) override;

  // The random-draw dialog lends how it takes over the window; until then a document's dialog cannot be
  // shown and the button only traces.
  static inline std::function<void(const Ref<Object>& dialog, const Ref<uiEvent>& ev)> showDialog;
};
