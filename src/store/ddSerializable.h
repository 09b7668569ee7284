#pragma once
// The interfaces of stored values: a value that knows its type code and writes and reads its own payload,
// the owner told just before its value is written or dumped, and the factories of empty values.

#include "platform/BinaryStream.h"
#include "platform/Variant.h"

class ddDepot;

class ddSerializable {
 public:
  virtual ~ddSerializable() = default;
  // A short readable text for the store's dumps.
  virtual String serializeDUMP() = 0;
  // The type code; a negative code means the value is held inline.
  virtual Integer serializTYP() = 0;
  // For a negative code n is the inline value and there is no stream; otherwise n is the payload's length
  // and the stream stands at the payload's first byte.
  virtual void serializeREAD(const Ref<ddDepot>& store, Integer n, const Ref<BinaryStream>& stream) = 0;
  // Writes the payload at the stream's position (codes of 0 and above only).
  virtual void serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) = 0;
  // The inline value (codes of 0 and above answer 0).
  virtual Integer serializeVALUE() = 0;
};

class ddSerialNoticable {
 public:
  virtual ~ddSerialNoticable() = default;
  // Called by an owned value just before it is written or dumped, so the owner can copy its state into it.
  virtual void prepareSerialize(const Ref<ddSerializable>& value) = 0;
};

// The stored value a variant holds, or nil.
Ref<ddSerializable> asSerializable(const Variant& v);
// The stored value that an object is, or nil (also for nil). A cast across the bases of a value's class
// costs hundreds of steps and the store file's writer asks it of every record: where the stored value
// sits is remembered for each class met.
ddSerializable* storedValueOf(Object* object);

// A new stored value seen both as a stored value and as the object a record holds. The store file's reader
// makes one per record: a factory that knows the value's class hands both over without a cast.
struct ddMadeValue {
  Ref<ddSerializable> value;  // nil: the code has no value
  Ref<Object> object;
  template <class T>
  static ddMadeValue of(const Ref<T>& made) {
    return {made, made};
  }
};

class newInstanceCapable {
 public:
  virtual ~newInstanceCapable() = default;
  // A new empty stored value for the code, or nil.
  virtual Variant newInstance(Integer code) = 0;
  // The same value as newInstance, both ways; nil in both when it is no stored value.
  virtual ddMadeValue newValue(Integer code) {
    Variant made = newInstance(code);
    ddMadeValue both{asSerializable(made), nullptr};
    if (both.value) both.object = made.objectValue();
    return both;
  }
};
