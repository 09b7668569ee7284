// Runs every registered group and prints one table.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "benchSupport.h"

namespace bench {
namespace {
struct Entry {
  const char* name;
  void (*run)();
};
std::vector<Entry>& groups() {
  static std::vector<Entry> all;
  return all;
}
bool smokeRun = false;
bool failed = false;
}  // namespace

bool smoke() {
  return smokeRun;
}

void fail(const std::string& what) {
  std::printf("FAILED: %s\n", what.c_str());
  std::fflush(stdout);
  failed = true;
}

Group::Group(const char* name, void (*run)()) {
  groups().push_back({name, run});
}

double seconds(const std::function<void()>& f, int runs) {
  if (smokeRun) runs = 1;
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    auto start = std::chrono::steady_clock::now();
    f();
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (s < best) best = s;
  }
  return best;
}

double coldSeconds(const std::function<void()>& f) {
  static std::vector<unsigned char> other(size_t(smokeRun ? 1 : 64) << 20, 1);
  double best = 1e300;
  for (int run = 0; run < (smokeRun ? 1 : 3); ++run) {
    unsigned sum = 0;
    for (size_t i = 0; i < other.size(); i += 64) sum += ++other[i];
    keep(sum);
    best = std::min(best, seconds(f, 1));
  }
  return best;
}

void row(const std::string& operation, const std::string& size, double ours, const std::string& peer,
         double theirs) {
  double ratio = theirs > 0 ? ours / theirs : 0;
  std::printf("%-48s %-10s %12.6f s  %-34s %12.6f s  %9.2f\n", operation.c_str(), size.c_str(), ours,
              peer.c_str(), theirs, ratio);
  std::fflush(stdout);
}
}  // namespace bench

int main(int argc, char** argv) {
  // Widgets are measured too (the canvas group), so the application is a widget one.
  QApplication app(argc, argv);
  // "--smoke" runs every case once at its smallest size; "--shard=i/n" only every n-th group from the i-th,
  // so that the test suite spreads the groups over its cores.
  std::vector<std::string_view> names;
  int shard = 0, shards = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--smoke")
      bench::smokeRun = true;
    else if (arg.starts_with("--shard=") && std::sscanf(argv[i] + 8, "%d/%d", &shard, &shards) == 2 &&
             shards > 0)
      continue;
    else
      names.push_back(arg);
  }
  std::printf("%-48s %-10s %14s  %-34s %14s  %9s\n", "operation", "size", "ours", "peer", "peer time",
              "ratio");
  // Names given on the command line run only the groups whose name starts with one of them.
  auto chosen = [&](const char* name) {
    if (names.empty()) return true;
    for (std::string_view n : names)
      if (std::string_view(name).starts_with(n)) return true;
    return false;
  };
  int index = 0;
  for (auto& g : bench::groups()) {
    if (!chosen(g.name) || index++ % shards != shard) continue;
    std::printf("-- %s\n", g.name);
    g.run();
  }
  return bench::failed ? 1 : 0;
}
