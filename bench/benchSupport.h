#pragma once
// Timing and the table that `make bench` prints: each case is ours beside a peer doing the same job.

#include <chrono>
#include <functional>
#include <string>

namespace bench {
// Best of `runs` timings of f, in seconds.
double seconds(const std::function<void()>& f, int runs = 3);

// One row: the operation, its size, our time, the peer's name and time, and the ratio ours / peer.
void row(const std::string& operation, const std::string& size, double ours, const std::string& peer,
         double theirs);

// Registers a group of cases; every group runs once, in the order of registration.
struct Group {
  Group(const char* name, void (*run)());
};

// Keeps the optimiser from dropping a computed value.
template <typename T>
inline void keep(const T& value) {
  asm volatile("" : : "g"(&value) : "memory");
}
}  // namespace bench
