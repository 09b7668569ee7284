#include "support/wiring.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testSupport {

namespace {
const WiringFloor* floorNamed(const String& name) {
  const auto& floors = wiringFloors();
  auto f = std::find_if(floors.begin(), floors.end(), [&](const WiringFloor& w) { return name == w.name; });
  return f == floors.end() ? nullptr : &*f;
}
}  // namespace

void wireUpTo(const String& floor) {
  const WiringFloor* last = floorNamed(floor);
  if (!last) {
    ADD_FAILURE() << "no floor wires as " << floor;
    return;
  }
  for (const WiringFloor& f : wiringFloors()) {
    f.wire();
    if (&f == last) return;
  }
}

void wireFloors(const std::vector<String>& floors) {
  for (const String& name : floors)
    if (!floorNamed(name)) ADD_FAILURE() << "no floor wires as " << name;
  for (const WiringFloor& f : wiringFloors())
    if (std::find(floors.begin(), floors.end(), String(f.name)) != floors.end()) f.wire();
}

WiredKept::WiredKept() {
  keepEach();
  std::function<void()> tables = makerTables::keepAll();
  putBack_.push_back(std::move(tables));
}

void WiredKept::putBack() const {
  for (auto p = putBack_.rbegin(); p != putBack_.rend(); ++p) (*p)();
}

}  // namespace testSupport
