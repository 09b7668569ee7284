#pragma once
// Growth instead of wall-clock limits: time a job at size n and at 4n and compare the two. Where the code
// can count its work (listings, calls), a test counts instead of timing.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <sstream>

namespace testSupport {
// Whether job(4n) takes less than `bound` times as long as job(n): about 4 when the job grows linearly, 1
// when it is constant, 16 when quadratically. prepare(n), when given, runs untimed before each timing.
// Load only ever slows a run down, so the timings of the two sizes alternate (a spell of load falls on
// both), each size keeps its best, and while the figure is not below the bound more rounds follow, up to
// a budget: a slow run never fails the test alone, a job that does grow too fast fails after every round.
inline ::testing::AssertionResult growsLessThan(double bound, const std::function<void(int)>& job, int n,
                                                const std::function<void(int)>& prepare = {},
                                                double budgetSeconds = 20) {
  using Clock = std::chrono::steady_clock;
  auto timed = [&](int size) {
    if (prepare) prepare(size);
    auto start = Clock::now();
    job(size);
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  const auto begin = Clock::now();
  double small = 1e300, large = 1e300, growth = 0;
  int rounds = 0;
  constexpr int kFewest = 3;
  while (true) {
    // Each round in turn starts with the other size.
    if (rounds % 2 == 0) {
      small = std::min(small, timed(n));
      large = std::min(large, timed(4 * n));
    } else {
      large = std::min(large, timed(4 * n));
      small = std::min(small, timed(n));
    }
    ++rounds;
    growth = large / std::max(small, 1e-9);
    if (rounds < kFewest) continue;
    if (growth < bound) return ::testing::AssertionSuccess() << "growth " << growth;
    if (std::chrono::duration<double>(Clock::now() - begin).count() > budgetSeconds) break;
  }
  std::ostringstream why;
  why << "job(" << 4 * n << ") took " << growth << " times as long as job(" << n << ") (best of " << rounds
      << " rounds: " << large << " s against " << small << " s); the bound is " << bound;
  return ::testing::AssertionFailure() << why.str();
}
}  // namespace testSupport
