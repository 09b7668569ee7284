/*
 * Wires the floors listed by wiringFloors(), in that list's order, and lets a test's changes to
 * the wired tables be undone. Keeping a table records its entries and those of nested tables;
 * putBack() then runs the recorded steps, last one first.
 */
#include "support/wiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace testSupport {

namespace {
const WiringFloor* floorNamed(const String& name) {
  const auto& floors = wiringFloors();
  auto f = std::find_if(floors.begin(), floors.end(), [&](const WiringFloor& w) { return name == w.name; });
  return f == floors.end() ? nullptr : &*f;
}

// A table's entries as they were, and those of the tables among its values.
struct KeptTable {
  Ref<Dictionary> table;
  std::vector<Variant> keys;
  std::vector<Variant> values;
  std::vector<KeptTable> inner;
};

KeptTable keptTable(const Ref<Dictionary>& table) {
  KeptTable kept{table, table->Keys(), table->Values(), {}};
  // The test against the table itself stops endless recursion when a table holds itself as a
  // value.
  for (const Variant& v : kept.values)
    if (Ref<Dictionary> inner = v.objectAs<Dictionary>(); inner && inner != table)
      kept.inner.push_back(keptTable(inner));
  return kept;
}

// Writes the entries back only where they changed: most tests leave the tables alone.
void putBackTable(const KeptTable& kept) {
  const Ref<Dictionary>& table = kept.table;
  bool same = table->Count() == Integer(kept.keys.size());
  // Compared by position, so the same entries in another order count as changed and are refilled
  // in the old order.
  for (Integer i = 0; same && i < table->Count(); ++i)
    same = table->Key(i) == kept.keys[size_t(i)] && table->valueAt(i) == kept.values[size_t(i)];
  if (!same) {
    table->Clear();
    for (size_t i = 0; i < kept.keys.size(); ++i) table->setValue(kept.keys[i], kept.values[i]);
  }
  // Runs even when the outer table is unchanged, since an inner one may have been altered in
  // place.
  for (const KeptTable& inner : kept.inner) putBackTable(inner);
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
  // Walks the floor list, not the request: names given as C, A wire A first if it is listed first,
  // and a repeated name wires once.
  for (const WiringFloor& f : wiringFloors())
    if (std::find(floors.begin(), floors.end(), String(f.name)) != floors.end()) f.wire();
}

void WiredKept::keep(Ref<Dictionary>& where) {
  if (!where) {
    putBack_.push_back([&where] { where = nullptr; });
    return;
  }
  auto kept = std::make_shared<const KeptTable>(keptTable(where));
  // Holds the variable by reference, so it must outlive this step; the old table returns first, in
  // case another replaced it.
  putBack_.push_back([&where, kept] {
    where = kept->table;
    putBackTable(*kept);
  });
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
