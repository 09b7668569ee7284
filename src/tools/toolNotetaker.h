#pragma once
// The note tool: a click on a page sticks a new note where the button went down. The page view makes,
// places, records for undo and opens the note; the tool only checks that the click can be served. It
// stays current, so each further click makes another note.

#include "canvas/uiSprite.h"

class toolNotetaker : public uiSprite {
 public:
  // False, with the error beep, when the canvas shows no page view.
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& click, const Ref<uiEvent>& over) override;
};
