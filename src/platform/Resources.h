#pragma once
// Data built into the program, found by type and number (the start-up pictures are PNG data of type
// "TEXT"); the build writes the table.

#include <cstddef>

#include "platform/Object.h"

namespace Resources {
struct Entry {
  const char* type;
  Integer id;
  const unsigned char* data;
  size_t size;
};
extern const Entry entries[];
extern const size_t entryCount;

// The bytes of the resource, or the empty text when the program holds none of that type and number.
String get(const String& type, Integer id);
}  // namespace Resources
