#pragma once

#include <cstdint>
#include <vector>

#include "platform/Strings.h"

namespace storeBytes {

// Where each record of a store file begins, then the file's end: the frames walked as the format lays them
// out (an identifier or a record reference inline, every other code followed by its length).
inline std::vector<size_t> recordStarts(const String& bytes) {
  auto number = [&](size_t at) {
    auto b = [&](size_t k) { return uint32_t(uint8_t(bytes[at + k])); };
    return int32_t((b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3));
  };
  size_t at = 17;
  const int32_t names = number(at);
  at += 4;
  for (int32_t i = 0; i < names; ++i) at += 1 + uint8_t(bytes[at]) + 4;
  std::vector<size_t> starts;
  while (at < bytes.size()) {
    starts.push_back(at);
    const int32_t t = number(at + 12);
    at += 20 + (t == -1 || t == -2 ? 0 : size_t(number(at + 16)));
  }
  starts.push_back(bytes.size());
  return starts;
}

}  // namespace storeBytes
