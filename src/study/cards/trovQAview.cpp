#include "study/cards/trovQAview.h"

trovQAview::trovQAview(const String& kind, const String& label) : trovRecordView(kind, label) {
  headerSpace = 28;
}

Ref<trovQAview> trovQAview::create(const Ref<ddID>& id, const String& kind, const String& label) {
  return createKind<trovQAview>(id, kind, label);
}
