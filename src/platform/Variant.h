#pragma once
// A tagged value: nil, Boolean, Integer, Double, Color, String (text or raw bytes) or an object reference.
// Only nil is nil: 0, "" and False are values. Equality: nil equals only nil; Integer, Double and Boolean
// compare as numbers among themselves; texts compare case-blind; colours by value; objects by identity
// unless the object defines its own equality; any other pair of kinds is unequal. Conversions never throw.

#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/Color.h"
#include "platform/Object.h"

class Variant {
 public:
  enum class Kind { Nil, Boolean, Integer, Double, Color, String, Object };

  Variant() = default;
  Variant(std::nullptr_t) {}
  Variant(bool b) : v_(b) {}
  Variant(Integer i) : v_(i) {}
  Variant(double d) : v_(d) {}
  Variant(Color c) : v_(c) {}
  Variant(const String& s) : v_(Text{s, false}) {}
  Variant(String&& s) : v_(Text{std::move(s), false}) {}
  Variant(const char* s) : v_(Text{String(s ? s : ""), false}) {}
  Variant(char* s) : Variant(static_cast<const char*>(s)) {}
  // Any other pointer would silently become a Boolean: hold objects by Ref.
  template <class T>
  Variant(T*) = delete;
  Variant(std::string_view s) : v_(Text{String(s), false}) {}
  template <class T>
  Variant(const Ref<T>& r) {
    if (r) v_ = Ref<Object>(r);
  }
  // A String holding bytes read without a text encoding: kept and written back untouched.
  static Variant rawBytes(String bytes);

  Kind kind() const { return Kind(v_.index()); }
  bool isNil() const { return kind() == Kind::Nil; }
  bool isNumber() const {
    return kind() == Kind::Boolean || kind() == Kind::Integer || kind() == Kind::Double;
  }
  bool isString() const { return kind() == Kind::String; }
  bool isObject() const { return kind() == Kind::Object; }
  bool isColor() const { return kind() == Kind::Color; }
  // A String read without text encoding.
  bool isRaw() const;

  Integer integerValue() const;
  double doubleValue() const;
  String stringValue() const;
  bool booleanValue() const;
  Color colorValue() const;
  Ref<Object> objectValue() const;
  // The object held, moved out (nil for any other kind); the value is left nil.
  Ref<Object> takeObject();
  template <class T>
  Ref<T> objectAs() const {
    return cast<T>(objectValue());
  }

  bool operator==(const Variant& other) const;
  bool operator!=(const Variant& other) const { return !(*this == other); }

  // For Dictionary's index: equal keys give equal hashes (an object key hashes its identity).
  size_t hashKey() const;
  // Dictionary keys: as ==, except that objects are the same key only when they are the same object.
  bool sameKey(const Variant& other) const;

 private:
  struct Text {
    String s;
    bool raw;
  };
  using Storage = std::variant<std::monostate, bool, Integer, double, Color, Text, Ref<Object>>;
  Storage v_;

  // kind() is the index of the alternative: the two lists keep one order.
  template <Kind k, class T>
  static constexpr bool holds = std::is_same_v<std::variant_alternative_t<size_t(k), Storage>, T>;
  static_assert(holds<Kind::Nil, std::monostate> && holds<Kind::Boolean, bool> &&
                holds<Kind::Integer, Integer> && holds<Kind::Double, double> && holds<Kind::Color, Color> &&
                holds<Kind::String, Text> && holds<Kind::Object, Ref<Object>> &&
                std::variant_size_v<Storage> == size_t(Kind::Object) + 1);
};
