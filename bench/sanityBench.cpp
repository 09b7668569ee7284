// The timer against itself: a ratio near 1 shows the table is sound.
#include <numeric>
#include <vector>

#include "benchSupport.h"

namespace {
void sanityBenchRun() {
  std::vector<long> v(1000000);
  std::iota(v.begin(), v.end(), 0);
  auto sum = [&] {
    long s = std::accumulate(v.begin(), v.end(), 0L);
    bench::keep(s);
  };
  bench::row("sum of 1,000,000 longs", "1e6", bench::seconds(sum), "the same loop", bench::seconds(sum));
}
bench::Group sanityBenchGroup("timer", sanityBenchRun);
}  // namespace
