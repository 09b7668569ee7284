#pragma once
// The box tool of diagram pages: a click on empty page space adds a box there, opened for typing; a press
// on anything else is the select tool's. In its linked form, with one box selected, the new box comes
// with a link from the selected box, both undone at once; the new box being selected, further clicks make
// a chain.

#include "canvas/uiSprite.h"

class trovBox;
class trovTopoView;

class toolBoxItem : public uiSprite {
 public:
  bool withAutomaticLink = false;

  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;

  // A "rect" box at the pointer, inserted with its undo and opened; alone on the page it is the title box.
  static Ref<trovBox> placeNewBox(const Ref<uiEvent>& ev, const Ref<trovTopoView>& page);
};
