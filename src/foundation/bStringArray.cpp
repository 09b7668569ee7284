#include "foundation/bStringArray.h"

#include "foundation/trace.h"
#include "platform/Strings.h"

bStringArray::bStringArray(const String& text, const String& delimiter) {
  divide(text, delimiter);
}

void bStringArray::divide(const String& text, const String& delimiter) {
  lastDel = delimiter;
  seg = Split(text, delimiter);
  while (!seg.empty() && seg.back().empty()) seg.pop_back();
  dump();
}

String bStringArray::toStr() const {
  return Join(seg, lastDel);
}

String bStringArray::at(Integer i) const {
  if (i < 0 || i >= Integer(seg.size())) return String();
  return seg[size_t(i)];
}

Integer bStringArray::depth() const {
  return Integer(seg.size()) - 1;
}

Ref<bStringArray> bStringArray::restAfter(Integer i) const {
  if (seg.empty() || i >= depth()) return make<bStringArray>();
  auto rest = make<bStringArray>();
  rest->lastDel = lastDel;
  // Below -1 reads as -1: the whole path.
  size_t from = i < -1 ? 0 : size_t(i + 1);
  rest->seg.assign(seg.begin() + long(from), seg.end());
  rest->dump();
  return rest;
}

void bStringArray::dump() const {
  trace::put("PATH has " + Str(Integer(seg.size())) + " items:");
  for (size_t k = 0; k < seg.size(); ++k) trace::put(String(3 * k, ' ') + seg[k] + lastDel);
}
