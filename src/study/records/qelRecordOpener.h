#pragma once
// The invisible editor that an index page lends to each of its record lines: a click on a line opens that
// record's page in the card view.

#include "editing/uiEditor.h"

class plixLiDBViewABLE;

class qelRecordOpener : public uiEditor {
 public:
  explicit qelRecordOpener(const Ref<plixLiDBViewABLE>& view);

  WeakRef<plixLiDBViewABLE> myLiDBview;

  // Takes the click, asking for a redraw.
  bool mouseDown(const Ref<uiEvent>& ev) override;
  // A click that went down on a record line shows that record's page; any other does nothing.
  void mouseUp(const Ref<uiEvent>& click, const Ref<uiEvent>& current) override;
};
