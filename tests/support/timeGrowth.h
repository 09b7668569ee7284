#pragma once
// Growth instead of wall-clock limits: time a job at size n and at 4n and compare the two.

#include <algorithm>
#include <chrono>
#include <functional>

namespace testSupport {
// The best of a few timings of job(n), in seconds; prepare(n), when given, runs untimed before each.
inline double bestSeconds(const std::function<void(int)>& job, int n, int runs = 3,
                          const std::function<void(int)>& prepare = {}) {
  double best = 1e300;
  for (int r = 0; r < runs; ++r) {
    if (prepare) prepare(n);
    auto start = std::chrono::steady_clock::now();
    job(n);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// How much longer job(4n) takes than job(n): about 4 when it grows linearly, 1 when it is constant, 16
// when quadratically. prepare(n), when given, runs untimed before each timing; more runs steady a short
// job on a loaded machine.
inline double growthOfFourfold(const std::function<void(int)>& job, int n,
                               const std::function<void(int)>& prepare = {}, int runs = 3) {
  double small = bestSeconds(job, n, runs, prepare);
  double large = bestSeconds(job, 4 * n, runs, prepare);
  return large / std::max(small, 1e-9);
}
}  // namespace testSupport
