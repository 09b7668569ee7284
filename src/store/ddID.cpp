#include "store/ddID.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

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

namespace {
// Where the stored value stands in an object of a class, by the address of the class's type: a handful of
// classes in all, each found in a step or two. A class that is no stored value is remembered too.
struct StoredValuePlace {
  const std::type_info* type = nullptr;
  bool isValue = false;
  std::ptrdiff_t offset = 0;  // from the object to its stored value
};
constexpr size_t storedValueSlots = 64;
// Beyond this many classes they are cast each time, so that a slot is always found free.
constexpr size_t storedValueClassesAtMost = 48;
std::array<StoredValuePlace, storedValueSlots> storedValuePlaces;
size_t storedValueClasses = 0;

size_t storedValueSlot(const std::type_info* type) {
  return size_t((uint64_t(reinterpret_cast<uintptr_t>(type)) * 0x9E3779B97F4A7C15ull) >> 58);
}
}  // namespace

ddSerializable* storedValueOf(Object* object) {
  if (!object) return nullptr;
  const std::type_info* type = &typeid(*object);
  char* at = reinterpret_cast<char*>(object);
  size_t slot = storedValueSlot(type);
  for (; storedValuePlaces[slot].type; slot = (slot + 1) % storedValueSlots) {
    const StoredValuePlace& p = storedValuePlaces[slot];
    if (p.type == type) return p.isValue ? reinterpret_cast<ddSerializable*>(at + p.offset) : nullptr;
  }
  ddSerializable* value = dynamic_cast<ddSerializable*>(object);
  if (storedValueClasses < storedValueClassesAtMost) {
    storedValuePlaces[slot] = {type, value != nullptr, value ? reinterpret_cast<char*>(value) - at : 0};
    ++storedValueClasses;
  }
  return value;
}

Ref<ddSerializable> asSerializable(const Variant& v) {
  Ref<Object> object = v.objectValue();
  ddSerializable* value = storedValueOf(object.get());
  if (!value) return Ref<ddSerializable>();
  // The same object, seen as its stored value.
  return Ref<ddSerializable>(std::shared_ptr<ddSerializable>(object.shared(), value));
}
