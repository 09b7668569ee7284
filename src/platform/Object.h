#pragma once
// Objects held by reference, as the framework held them: a checked shared pointer (a nil dereference
// throws), weak back references, and the IsA cast.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

using Integer = int32_t;
using String = std::string;

struct Color;

class NilObjectException : public std::runtime_error {
 public:
  explicit NilObjectException(const std::string& typeName)
      : std::runtime_error("NilObjectException: nil " + typeName + " dereferenced") {}
};

class KeyNotFoundException : public std::runtime_error {
 public:
  explicit KeyNotFoundException(const std::string& key)
      : std::runtime_error("KeyNotFoundException: " + key) {}
};

class OutOfBoundsException : public std::runtime_error {
 public:
  explicit OutOfBoundsException(const std::string& what)
      : std::runtime_error("OutOfBoundsException: " + what) {}
};

// Base of everything the system holds by reference.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // Identity unless a class defines its own equality.
  virtual bool equals(const Object& other) const { return this == &other; }
  // The object's text form, when it has one.
  virtual std::optional<String> toText() const { return std::nullopt; }
  // The colour an object stands for, when it holds one.
  virtual std::optional<Color> colorValue() const;
};

namespace platform_detail {
[[noreturn]] void throwNil(const std::type_info& type);
}

template <class T>
class WeakRef;

// Checked shared pointer: dereferencing nil throws NilObjectException.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::shared_ptr<T> p) : p_(std::move(p)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : p_(other.shared()) {}

  T* operator->() const {
    if (!p_) platform_detail::throwNil(typeid(T));
    return p_.get();
  }
  T& operator*() const {
    if (!p_) platform_detail::throwNil(typeid(T));
    return *p_;
  }
  T* get() const { return p_.get(); }
  explicit operator bool() const { return p_ != nullptr; }
  bool isNil() const { return p_ == nullptr; }
  const std::shared_ptr<T>& shared() const { return p_; }
  void reset() { p_.reset(); }

  // One object seen through two of its bases is one object: compare the owners, not the sub-object
  // addresses, which differ between bases.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return !p_.owner_before(other.shared()) && !other.shared().owner_before(p_);
  }
  bool operator==(std::nullptr_t) const { return p_ == nullptr; }

 private:
  std::shared_ptr<T> p_;
};

// Back reference that does not keep its target alive.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(std::nullptr_t) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  WeakRef(const Ref<U>& r) : p_(r.shared()) {}

  Ref<T> lock() const { return Ref<T>(p_.lock()); }
  // The target, or nil once it is gone.
  Ref<T> value() const { return lock(); }
  bool expired() const { return p_.expired(); }
  void reset() { p_.reset(); }

 private:
  std::weak_ptr<T> p_;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
  return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// The framework's IsA test and cast: nil when the object is not a T.
template <class T, class U>
Ref<T> cast(const Ref<U>& r) {
  // An object of exactly the kind asked for is told by its type alone; the class tree is searched only
  // for the others (and wherever a plain downcast cannot reach T).
  if constexpr (std::is_polymorphic_v<U> && requires(U * u) { static_cast<T*>(u); }) {
    if (const U* held = r.get(); held && typeid(*held) == typeid(T))
      return Ref<T>(std::static_pointer_cast<T>(r.shared()));
  }
  return Ref<T>(std::dynamic_pointer_cast<T>(r.shared()));
}

template <class T, class U>
bool isA(const Ref<U>& r) {
  return dynamic_cast<T*>(r.get()) != nullptr;
}

// The reference to an object from inside one of its methods (never from a constructor).
template <class T>
Ref<T> selfRef(T* self) {
  return Ref<T>(std::static_pointer_cast<T>(self->shared_from_this()));
}
template <class T>
Ref<T> selfRef(const T* self) {
  return Ref<T>(std::const_pointer_cast<T>(std::static_pointer_cast<const T>(self->shared_from_this())));
}

// A handler for a platform object (a window's onClose, a timer's Action...) that reaches its owner weakly:
// a handler that held its owner would keep it alive for ever. Once the owner is gone the handler does
// nothing and answers a default value.
//   w->onClose = weakHandler(w, &DocWindow::closed);
//   w->onCancelClose = weakHandler(w, [](DocWindow& d, bool quitting) { return d.mustStay(quitting); });
template <class T, class F>
auto weakHandler(const Ref<T>& owner, F f) {
  return [weak = WeakRef<T>(owner), f](auto&&... args) {
    using Result = decltype(std::invoke(f, std::declval<T&>(), std::forward<decltype(args)>(args)...));
    if (auto target = weak.lock()) return std::invoke(f, *target, std::forward<decltype(args)>(args)...);
    if constexpr (!std::is_void_v<Result>) return Result{};
  };
}
