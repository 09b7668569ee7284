#pragma once
// The diagram page (kind "dlDG"), for now in its least form: an empty page of the study background with the
// kind's code, label and title, whose stored record is kept whole (entries it cannot rebuild stay listed) and
// whose object factory makes notes.

#include "study/pages/trovView.h"

class trovTopoView : public trovView {
 public:
  trovTopoView();

  static Ref<trovTopoView> create(const Ref<ddID>& id);
};
