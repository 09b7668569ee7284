#pragma once
// Timing and the table that `make bench` prints: each case is ours beside a peer doing the same job.

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace bench {
// Best of `runs` timings of f, in seconds.
double seconds(const std::function<void()>& f, int runs = 3);

// One row: the operation, its size, our time, the peer's name and time, and the ratio ours / peer.
void row(const std::string& operation, const std::string& size, double ours, const std::string& peer,
         double theirs);

// The same for a measure in megabytes: ours against the peer's figure (a goal, for instance).
void memoryRow(const std::string& operation, const std::string& size, double oursMB, const std::string& peer,
               double theirsMB);

// Registers a group of cases; every group runs once, in the order of registration. The file is the one
// that registers it.
struct Group {
  Group(const char* name, void (*run)(), const char* file = __builtin_FILE());
};

// Best of three timings of f, each after the caches were filled with other data, as when the pupil comes
// back to a page after working elsewhere.
double coldSeconds(const std::function<void()>& f);

// Whether this is the smoke run of the test suite: every case once at its smallest size, nothing timed
// for its figure, so that a case that no longer runs is seen.
bool smoke();

// The sizes a group runs at: all of them, or in the smoke run only the first `inSmoke`.
template <typename T>
std::vector<T> sizes(std::initializer_list<T> all, size_t inSmoke = 1) {
  std::vector<T> out(all);
  if (smoke() && out.size() > inSmoke) out.resize(inSmoke);
  return out;
}

// A part of a case that runs in a process of its own: the bench program started with "--child=name" runs
// it in place of the groups, before any application object exists, and ends with what it answers.
struct Child {
  Child(const char* name, int (*run)(int argc, char** argv));
};

// Starts the bench program again on the child of that name and waits for it to end (a minute at most): the
// seconds from the start of the process to the first line it wrote, negative when it wrote none or failed.
double secondsToChildsFirstLine(const char* name);

// A case whose result is wrong: printed, and the run ends with a failure status.
void fail(const std::string& what);

// "10^5 ch." for a hundred thousand characters.
inline std::string characters(long n) {
  int power = 0;
  for (long m = n; m >= 10; m /= 10) ++power;
  return "10^" + std::to_string(power) + " ch.";
}

// Keeps the optimiser from dropping a computed value.
template <typename T>
inline void keep(const T& value) {
  asm volatile("" : : "g"(&value) : "memory");
}
}  // namespace bench
