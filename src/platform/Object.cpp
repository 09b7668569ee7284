#include "platform/Object.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/Color.h"

std::optional<Color> Object::colorValue() const {
  return std::nullopt;
}

namespace platform_detail {
void throwNil(const std::type_info& type) {
  // The readable name of the type, for the unhandled-exception report.
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : type.name();
  std::free(readable);
  throw NilObjectException(name);
}
}  // namespace platform_detail
