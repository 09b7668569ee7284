#pragma once
// A reference kind without content; the store compares two of them by identity.

#include "platform/Variant.h"

class ddDepot;

class ddLibraRef : public Object {
 public:
  ddLibraRef() = default;
  // Keeps none of its arguments.
  ddLibraRef(const Ref<ddDepot>&, const Variant&, Integer) {}
};
