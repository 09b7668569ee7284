#pragma once
// The diagram page (kind "dlDG"), for now in its least form: a page of the study background with the
// kind's code, label and title, whose stored record is kept whole (entries it cannot rebuild stay listed) and
// whose object factory makes notes and diagram boxes.

#include "study/pages/trovView.h"

class trovBox;

class trovTopoView : public trovView {
 public:
  trovTopoView();

  static Ref<trovTopoView> create(const Ref<ddID>& id);

  Ref<qelObject> newAnyObject(const Ref<pClassID>& code) override;
  // Re-places the links attached to the box after it changed; relink moves ends that keep chosen hooks
  // to the nearest hook of the new outline. The page holds no links yet.
  virtual void adjustBoxLinkPos(const Ref<trovBox>& box, bool relink);
};
