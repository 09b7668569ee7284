#include "store/ddID.h"

#include <cstddef>
#include <typeinfo>
#include <vector>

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

ddSerializable* storedValueOf(Object* object) {
  if (!object) return nullptr;
  // A handful of value classes in all: a short list, searched from the start.
  struct Placed {
    const std::type_info* type;
    bool isValue;
    std::ptrdiff_t offset;  // from the object to its stored value
  };
  static std::vector<Placed> classes;
  const std::type_info* type = &typeid(*object);
  char* at = reinterpret_cast<char*>(object);
  for (const Placed& c : classes)
    if (c.type == type) return c.isValue ? reinterpret_cast<ddSerializable*>(at + c.offset) : nullptr;
  ddSerializable* value = dynamic_cast<ddSerializable*>(object);
  classes.push_back({type, value != nullptr, value ? reinterpret_cast<char*>(value) - at : 0});
  return value;
}

Ref<ddSerializable> asSerializable(const Variant& v) {
  Ref<Object> object = v.objectValue();
  ddSerializable* value = storedValueOf(object.get());
  if (!value) return Ref<ddSerializable>();
  // The same object, seen as its stored value.
  return Ref<ddSerializable>(std::shared_ptr<ddSerializable>(object.shared(), value));
}
