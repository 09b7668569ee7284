/*
 * Converts, compares and hashes the tagged value by switching on its kind. The conversions lean on
 * one another: doubleValue feeds integerValue, whose result decides booleanValue, and colorValue
 * clamps the same double. sameKey and hashKey must change together, since keys that sameKey calls
 * equal have to hash alike.
 */
#include "platform/Variant.h"

#include <cmath>
#include <functional>

#include "platform/Strings.h"

Variant Variant::rawBytes(String bytes) {
  Variant v;
  // The flag changes only what isRaw answers; conversions, == and hashing treat the bytes like any
  // other text.
  v.v_ = Text{std::move(bytes), true};
  return v;
}

bool Variant::isRaw() const {
  auto t = std::get_if<Text>(&v_);
  return t && t->raw;
}

double Variant::doubleValue() const {
  switch (kind()) {
    case Kind::Boolean:
      return std::get<bool>(v_) ? 1 : 0;
    case Kind::Integer:
      return std::get<Integer>(v_);
    case Kind::Double:
      return std::get<double>(v_);
    case Kind::Color:
      return double(std::get<Color>(v_).value);
    case Kind::String:
      return Val(std::get<Text>(v_).s);
    default:
      return 0;
  }
}

Integer Variant::integerValue() const {
  switch (kind()) {
    case Kind::Integer:
      return std::get<Integer>(v_);
    case Kind::Color:
      return Integer(std::get<Color>(v_).value);
    default:
      // Boolean, Double and String go through the double, so a text is first parsed by Val.
      return toInteger(doubleValue());
  }
}

String Variant::stringValue() const {
  switch (kind()) {
    case Kind::Nil:
      return String();
    case Kind::Boolean:
      return std::get<bool>(v_) ? "True" : "False";
    case Kind::Integer:
      return Str(std::get<Integer>(v_));
    case Kind::Double:
      return Str(std::get<double>(v_));
    case Kind::Color:
      return std::get<Color>(v_).toText();
    case Kind::String:
      return std::get<Text>(v_).s;
    case Kind::Object: {
      auto t = std::get<Ref<Object>>(v_)->toText();
      return t ? *t : String("<Object>");
    }
  }
  return String();
}

bool Variant::booleanValue() const {
  // The system's truth of a value (generalUtils.asBool): false for nil, a zero Integer value (so 0.4, a
  // black colour and an object), an empty text and False.
  switch (kind()) {
    case Kind::Nil:
      return false;
    case Kind::Boolean:
      return std::get<bool>(v_);
    case Kind::String: {
      const String& s = std::get<Text>(v_).s;
      return !s.empty() && integerValue() != 0;
    }
    default:
      return integerValue() != 0;
  }
}

namespace {
// A number as a colour value, clamped to 0 .. &hFFFFFFFF (the colour keeps the low three bytes).
Color colorOfNumber(double d) {
  // NaN fails both range comparisons, and casting it or an out-of-range double to uint32_t is
  // undefined, so those cases leave before the cast. In range the fraction is dropped: 255.9 gives
  // 255.
  if (std::isnan(d) || d <= 0) return Color();
  if (d >= 4294967295.0) return Color(0xFFFFFFFFu);
  return Color(uint32_t(d));
}
}  // namespace

Color Variant::colorValue() const {
  if (auto c = std::get_if<Color>(&v_)) return *c;
  if (auto o = std::get_if<Ref<Object>>(&v_)) {
    if (auto c = (*o)->colorValue()) return *c;
    return Color();
  }
  if (kind() == Kind::String || isNumber()) return colorOfNumber(doubleValue());
  return Color();
}

Ref<Object> Variant::objectValue() const {
  if (auto o = std::get_if<Ref<Object>>(&v_)) return *o;
  return Ref<Object>();
}

Ref<Object> Variant::takeObject() {
  Ref<Object> taken;
  if (auto o = std::get_if<Ref<Object>>(&v_)) taken = std::move(*o);
  // Moving the reference out leaves the variant still of kind Object. Setting it to nil keeps the
  // rule that an Object value holds a reference, which stringValue and == rely on when they
  // dereference it.
  v_ = std::monostate();
  return taken;
}

bool Variant::operator==(const Variant& other) const {
  if (isNil() || other.isNil()) return isNil() && other.isNil();
  if (isNumber() && other.isNumber()) {
    if (kind() == Kind::Integer && other.kind() == Kind::Integer) {
      return std::get<Integer>(v_) == std::get<Integer>(other.v_);
    }
    return doubleValue() == other.doubleValue();
  }
  // Numbers of different kinds were settled above, so Integer 1 equals Double 1.0, while 1 and "1"
  // stop here as unequal.
  if (kind() != other.kind()) return false;
  switch (kind()) {
    case Kind::Color:
      return std::get<Color>(v_) == std::get<Color>(other.v_);
    case Kind::String:
      return sameText(std::get<Text>(v_).s, std::get<Text>(other.v_).s);
    case Kind::Object: {
      const auto& a = std::get<Ref<Object>>(v_);
      const auto& b = std::get<Ref<Object>>(other.v_);
      // Identity is tried first; after that the left object's equals alone decides.
      return a.get() == b.get() || a->equals(*b);
    }
    default:
      return false;
  }
}

bool Variant::sameKey(const Variant& other) const {
  if (isObject() || other.isObject())
    return isObject() && other.isObject() && objectValue() == other.objectValue();
  return *this == other;
}

size_t Variant::hashKey() const {
  switch (kind()) {
    case Kind::Nil:
      return 0;
    case Kind::Boolean:
    case Kind::Integer:
    case Kind::Double: {
      // True, 1 and 1.0 are equal under ==, so all three must hash through the same double.
      double d = doubleValue();
      if (d == 0) d = 0;  // -0 and 0 are one key
      return std::hash<double>()(d) ^ 0x9e3779b9u;
    }
    case Kind::Color:
      return std::hash<uint32_t>()(std::get<Color>(v_).value) ^ 0x7f4a7c15u;
    case Kind::String:
      // sameText ignores case, so hashText must too: "Key" and "KEY" are one key.
      return hashText(std::get<Text>(v_).s);
    case Kind::Object:
      // The address matches sameKey's identity test; distinct objects that equals calls equal
      // remain separate keys.
      return std::hash<const void*>()(std::get<Ref<Object>>(v_).get());
  }
  return 0;
}
