#pragma once
// Helpers of the store tests: growth of a cost from N to 4N, and guards that put back global state.

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include "foundation/progress.h"
#include "store/ddFIleUtils.h"
#include "support/scriptedResponder.h"

namespace storeTest {
// The best of a few timings of run(n) for 4n over that for n: about 4 for a linear cost, 1 for a constant
// one, 16 for a quadratic one. prepare(n) runs untimed before each timing.
inline double growth(Integer n, const std::function<void(Integer)>& prepare,
                     const std::function<void(Integer)>& run) {
  auto best = [&](Integer size) {
    double b = 1e300;
    for (int i = 0; i < 3; ++i) {
      prepare(size);
      auto start = std::chrono::steady_clock::now();
      run(size);
      b = std::min(b, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return std::max(b, 1e-9);
  };
  double small = best(n);
  return best(4 * n) / small;
}

// Puts back the registry of stored-value factories as it was.
struct FactoriesGuard {
  decltype(ddFIleUtils::ddSerialFactories) saved = ddFIleUtils::ddSerialFactories;
  ~FactoriesGuard() { ddFIleUtils::ddSerialFactories = saved; }
};

// Puts back the progress total.
struct ProgressGuard {
  double saved = progress::theProgressToReach;
  ~ProgressGuard() { progress::theProgressToReach = saved; }
};

// Installs a scripted responder for the test and a fresh one afterwards, as every test starts with.
struct ResponderGuard {
  std::shared_ptr<ScriptedResponder> responder = std::make_shared<ScriptedResponder>();
  ResponderGuard() { Modal::setResponder(responder); }
  ~ResponderGuard() { Modal::setResponder(std::make_shared<ScriptedResponder>()); }
};
}  // namespace storeTest
