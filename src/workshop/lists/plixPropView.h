#pragma once
// The prop list of a workshop document: the character list's page with a card of props.

#include "workshop/lists/plixCharView.h"

class plixPropView : public plixCharView {
 public:
  static Ref<plixPropView> create(const Ref<ddID>& id);
  void initTemplate() override;
};
