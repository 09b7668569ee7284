#pragma once
// The self-test quiz page, the third top page of a study document, for now in its least form: an empty
// page of the study background on its record.

#include "framework/view/plixView.h"

class bStringArray;

class trovGameMasterView : public plixView {
 public:
  static Ref<trovGameMasterView> create(const Ref<ddID>& id);

  // The quiz's own sprite in the canvas's dialog slot; none yet.
  Ref<uiSprite> pseudoDialog;

  // The page's identifier when the first name ends in "TEST" (any letter case), else 0.
  Integer viewIDfromName(const bStringArray& path);
};
