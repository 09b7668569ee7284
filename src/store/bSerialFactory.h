#pragma once
// The one factory of the stored wrappers: it registers itself for their type codes and makes the empty
// value of each (nil for code 3, which is registered but has no value).

#include "store/ddSerializable.h"

class bSerialFactory : public Object, public newInstanceCapable {
 public:
  // A factory registered for codes 2, 6, 3, 11, 14, 10, 4, 13, 15, 16, 103 and 102, in that order; it
  // lives on in the registry.
  static Ref<bSerialFactory> create();

  Variant newInstance(Integer code) override;
  ddMadeValue newValue(Integer code) override;
};
