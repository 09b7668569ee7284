#include "canvas/clkIDmanagement.h"

#include <cstdint>
#include <unordered_map>

namespace clkIDmanagement {

namespace {
// Colour to the number of live sprites holding it (one, unless a sprite copied another's colour).
std::unordered_map<uint32_t, Integer>& held() {
  static std::unordered_map<uint32_t, Integer> colours;
  return colours;
}
}  // namespace

Color clkidUnique() {
  const uint32_t max = maxIDpossible > 2 ? uint32_t(maxIDpossible) : 16777216u;
  uint32_t id = uint32_t(idNextUnique) % max;
  // Every colour is tried at most once; with all of them held the last one tried is given.
  for (uint32_t tries = 0; tries < max; ++tries) {
    id = (id + 11u) % max;
    if (id == 0 || id == max - 1) id = 1;
    if (!held().count(id)) break;
  }
  idNextUnique = Integer(id);
  return Color(id);
}

void hold(Color c) {
  if (c.value == 0 || c.value == 0xFFFFFFu) return;
  ++held()[c.value];
}

void release(Color c) {
  auto it = held().find(c.value);
  if (it == held().end()) return;
  if (--it->second <= 0) held().erase(it);
}

bool isHeld(Color c) {
  return held().count(c.value) != 0;
}

}  // namespace clkIDmanagement
