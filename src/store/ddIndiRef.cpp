/*
 * Holds a record number with a weak link to its store, both set together when the value is read.
 */
#include "store/ddIndiRef.h"

#include "foundation/trace.h"
#include "platform/Strings.h"
#include "store/ddDepot.h"

ddIndiRef::ddIndiRef(const Ref<ddDepot>& store, Integer number) : rec(number), dd(store) {}

Integer ddIndiRef::operator_compare(const Ref<ddIndiRef>& other) const {
  if (!other) return -1;
  if (other.get() == this) return 0;
  return other->rec == rec ? 0 : -1;
}

String ddIndiRef::serializeDUMP() {
  return Str(rec);
}

void ddIndiRef::serializeREAD(const Ref<ddDepot>& store, Integer n, const Ref<BinaryStream>&) {
  dd = store;
  rec = n;
  // The number is kept even when this check fails; the trace is the only sign of it.
  if (!store || !store->isValidRecord(n)) {
    trace::put("ERREUR: ddIndiRef.fromStr(" + Str(n) + ") record inexistant?");
  }
}
