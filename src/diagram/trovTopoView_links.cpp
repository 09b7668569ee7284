#include "diagram/trovTopoView.h"

#include "diagram/trovBox.h"

bool trovTopoView::isLinkObject(const Ref<qelObject>&) {
  return false;
}

void trovTopoView::reasignTopoLinkObj() {}

void trovTopoView::adjustBoxLinkPos(const Ref<trovBox>&, bool) {}
