/*
 * Scans the built-in table in order and copies the first match by its stored size, so zero bytes
 * in the data survive.
 */
#include "platform/Resources.h"

namespace Resources {
String get(const String& type, Integer id) {
  for (size_t i = 0; i < entryCount; ++i) {
    const Entry& e = entries[i];
    if (e.id == id && type == e.type) return String(reinterpret_cast<const char*>(e.data), e.size);
  }
  return String();
}
}  // namespace Resources
