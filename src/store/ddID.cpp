#include "store/ddID.h"

#include "platform/Strings.h"
#include "store/ddDepot.h"

ddID::ddID(const Ref<ddDepot>& store, Integer number) : no(number), dd(store) {}

ddID::ddID(const Ref<ddDepot>& store, Integer number, const String& name) : no(number), dd(store), nm(name) {}

Integer ddID::operator_compare(const Ref<ddID>& other) const {
  if (!other) return -1;
  if (other.get() == this) return 0;
  return other->no == no ? 0 : -1;
}

Integer ddID::operator_compare(Integer number) const {
  return number == no ? 0 : -1;
}

String ddID::name() const {
  if (no < 0) return Mid(nm, 2);
  return nm;
}

void ddID::becomes(const Ref<ddID>& other) {
  dd = other->dd;
  no = other->no;
  nm = other->nm;
}

void ddID::serializeREAD(const Ref<ddDepot>& store, Integer n, const Ref<BinaryStream>&) {
  dd = store;
  no = n;
}

String ddID::textForm() const {
  return "<" + Str(no) + ":" + nm + ">";
}

Ref<ddSerializable> asSerializable(const Variant& v) {
  return cast<ddSerializable>(v.objectValue());
}
