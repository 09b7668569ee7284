#include "study/cards/trovRecordView.h"

trovRecordView::trovRecordView(const String& kind, const String& label)
    : recordKind(kind), headerText(label), headerSpace(label.empty() ? 0 : 34) {
  keepsUnbuiltEntries = true;
}

Ref<trovRecordView> trovRecordView::create(const Ref<ddID>& id, const String& kind, const String& label) {
  return createKind<trovRecordView>(id, kind, label);
}
