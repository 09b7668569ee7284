#include "platform/Object.h"

#include "platform/Color.h"

std::optional<Color> Object::colorValue() const {
  return std::nullopt;
}

namespace platform_detail {
void throwNil(const std::type_info& type) {
  throw NilObjectException(type.name());
}
}  // namespace platform_detail
