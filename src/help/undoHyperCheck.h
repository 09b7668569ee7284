#pragma once
// The undo record of a click on a check-box link: the link run itself and its text before and after the
// click, with the page where it happened. Undo puts the text before back, redo the text after: ticking
// again would not give back a run that held empty and ticked boxes together.

#include "framework/undo/undoQEL.h"

class hyperString;

class undoHyperCheck : public undoQEL {
 public:
  using undoQEL::undoQEL;

  Ref<hyperString> checkTarget;
  // The run's text that undoing this record puts back, and the one it replaces.
  String textBefore;
  String textAfter;

  // The other record's place and, from a check-box record, its run and texts.
  void snapREDO(const Ref<undoQEL>& other) override;
};
