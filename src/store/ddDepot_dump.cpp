#include "foundation/trace.h"
#include "platform/Strings.h"
#include "store/ddDepot.h"
#include "store/ddRef.h"

Ref<Dictionary> ddDepot::extractObjectsIntoDictionary(const String& name) {
  auto object = asIDsystem(name);
  auto cursor = make<ddRef>();
  search(Ref<ddRef>(), cursor, object, 0, Variant(), 0, Variant());
  auto result = make<Dictionary>();
  Integer ordinal = 1;
  while (!cursor->noMore()) {
    String key = cursor->prp();
    Variant value = cursor->vlu();
    bool take = true;
    if (key.empty()) {
      trace::put("ERROR?? propName=EMPTY :: " + Str(ordinal) + " : [" + key + "] => " + dumpV(value));
      cursor->dump();
      take = false;
    }
    if (value.isNil()) {
      trace::put("ERROR?? value=NIL :: " + Str(ordinal) + " : [" + key + "] => " + dumpV(value));
      take = false;
    }
    // The cursor lists the newest record first, and the newest record of a property gives its value.
    if (take && !result->HasKey(key)) result->setValue(key, value);
    ordinal += 1;
  }
  return result;
}

void ddDepot::dump() {
  trace::put("DUMP--ddDepot TOT=" + Str(rowCount()));
  for (Integer i = 1; i <= rowCount(); ++i) dumpLine(i);
  trace::put("END Dump-----");
}

String ddDepot::dumpLineText(Integer index) const {
  auto idText = [](const Ref<ddID>& id) { return id ? id->serializeDUMP() : String("--nil--"); };
  const String bar = "  |  ";
  return Str(index) + "  ---  " + Str(getN(index)) + bar + idText(getO(index)) + bar + idText(getP(index)) +
         bar + dumpV(getV(index)) + bar + Str(getT(index)) + bar + (isDead(index) ? "DEAD!" : "(live)");
}

void ddDepot::dumpLine(Integer index) {
  trace::put(dumpLineText(index));
}

void ddDepot::dumpDict() {
  auto list = [](const Ref<Dictionary>& d) {
    for (Integer i = 0; i < d->Count(); ++i) {
      if (auto id = d->valueAt(i).objectAs<ddID>()) trace::put("     " + id->serializeDUMP());
    }
    trace::put("**");
  };
  trace::put("[id2nm]");
  issuedByNumber_.forEach([](Integer, const Ref<ddID>& id) { trace::put("     " + id->serializeDUMP()); });
  list(id2nm);
  trace::put("[nm2id]");
  list(nm2id);
}

String ddDepot::toDUMP(Integer number) const {
  if (auto id = toID(number)) return id->nm + "(" + Str(number) + ")";
  return "(" + Str(number) + ")";
}

String ddDepot::dumpV(const Variant& value) const {
  if (auto s = asSerializable(value)) return s->serializeDUMP();
  return value.stringValue();
}
