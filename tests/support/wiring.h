#pragma once
// The start-up's wiring as the tests take it: the floors' wire() in the program's order, and a keeper of
// every hook, maker table and start-up value that wiring sets. The test programs' entry wires the floors
// every test shares, keeps what that leaves and puts it back after each test, so a test that wires more,
// or sets a stand-in through a hook after wiring, leaves nothing behind. Both lists are written at build
// time (support/makeWiring.pl), from src/app/initCentral.cpp, the headers and scripts/layer-links.txt.

#include <functional>
#include <type_traits>
#include <vector>

#include "foundation/makerTable.h"
#include "platform/Dictionary.h"
#include "platform/Strings.h"

namespace testSupport {

struct WiringFloor {
  const char* name;
  void (*wire)();
};
// The floors as initCentral::initPlugIns wires them, lowest first, each by the name that owns its wire():
// "ui", "uiEditUtils", ..., "Hyper", then "initCentral" for the application's own.
const std::vector<WiringFloor>& wiringFloors();
// Wires every floor from the lowest up to and with the named one; an unknown name fails the test.
void wireUpTo(const String& floor);
// Wires the named floors alone, in the program's order whatever the order of the names.
void wireFloors(const std::vector<String>& floors);

// Every hook, maker table and start-up value as it is when made, put back by putBack (as often as asked)
// and when it goes.
class WiredKept {
 public:
  WiredKept();
  ~WiredKept() { putBack(); }
  WiredKept(const WiredKept&) = delete;
  WiredKept& operator=(const WiredKept&) = delete;
  void putBack() const;

 private:
  void keepEach();
  // A table that tests change in place, as the message tables that MUdef fills: its entries, and those of
  // the tables it holds, are put back in the same objects, which the program may hold elsewhere too.
  void keep(Ref<Dictionary>& where);
  template <class T>
  void keep(T& where) {
    // A maker table's function (its rows are kept with the tables) has nothing to copy.
    if constexpr (!std::is_function_v<T> && !std::is_base_of_v<makerTables, T>)
      putBack_.push_back([&where, saved = where] { where = saved; });
  }
  std::vector<std::function<void()>> putBack_;
};

}  // namespace testSupport
