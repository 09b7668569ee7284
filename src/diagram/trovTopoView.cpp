#include "diagram/trovTopoView.h"

#include "diagram/trovBox.h"
#include "platform/Strings.h"
#include "store/pClassID.h"

trovTopoView::trovTopoView() {
  keepsUnbuiltEntries = true;
}

Ref<trovTopoView> trovTopoView::create(const Ref<ddID>& id) {
  return createKind<trovTopoView>(id);
}

Ref<qelObject> trovTopoView::newAnyObject(const Ref<pClassID>& code) {
  if (code && sameText(code->k4, "TBOX")) return trovBox::create(selfRef(this), "rect");
  return trovView::newAnyObject(code);
}

void trovTopoView::adjustBoxLinkPos(const Ref<trovBox>&, bool) {}
