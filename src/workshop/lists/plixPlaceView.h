#pragma once
// The place list of a workshop document: the character list's page with a card of places.

#include "workshop/lists/plixCharView.h"

class plixPlaceView : public plixCharView {
 public:
  static Ref<plixPlaceView> create(const Ref<ddID>& id);
  void initTemplate() override;
};
