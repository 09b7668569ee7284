#include "foundation/someParams.h"

#include "foundation/trace.h"

someParams::someParams(std::initializer_list<Variant> pairs) : someParams(std::vector<Variant>(pairs)) {}

someParams::someParams(const std::vector<Variant>& pairs) {
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) setValue(pairs[i], pairs[i + 1]);
}

bool someParams::itHas(const String& key) {
  Variant k(key);
  if (HasKey(k)) {
    itis = Value(k);
    return true;
  }
  itis = Variant();
  return false;
}

void someParams::dump() const {
  trace::put("[dump bPARAM]");
  for (Integer i = 0; i < Count(); ++i) {
    const Variant& value = valueAt(i);
    String line = "     [" + Key(i).stringValue() + "] : ";
    line += value.isObject() ? String("<Object>") : value.stringValue();
    trace::put(line);
  }
  trace::put("**");
}

bool someParams::thisAsBoolean(const Variant& key) {
  if (itHas(key.stringValue())) return itis.booleanValue();
  return false;
}

void someParams::merge(const Ref<someParams>& other) {
  const someParams& o = *other;
  for (Integer i = 0; i < o.Count(); ++i) setValue(o.Key(i), o.valueAt(i));
}

Variant someParams::def(const String& key, const Variant& fallback) {
  if (itHas(key)) return itis;
  if (!fallback.isNil()) setValue(key, fallback);
  itis = fallback;
  return fallback;
}

bool someParams::OK() {
  return thisAsBoolean("OK");
}
