#include "diagram/trovTopoView.h"

trovTopoView::trovTopoView() {
  keepsUnbuiltEntries = true;
}

Ref<trovTopoView> trovTopoView::create(const Ref<ddID>& id) {
  return createKind<trovTopoView>(id);
}
