#pragma once
// A value set for the life of a scope and given back its former value when the scope ends, even when it
// ends by an exception.

template <class T>
class ValueKept {
 public:
  ValueKept(T& value, T during) : value_(value), former_(value) { value_ = during; }
  ~ValueKept() { value_ = former_; }
  ValueKept(const ValueKept&) = delete;
  ValueKept& operator=(const ValueKept&) = delete;

 private:
  T& value_;
  T former_;
};
