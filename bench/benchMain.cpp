// Runs every registered group and prints one table.
#include <QApplication>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "benchSupport.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/winFactory.h"
#include "platform/FolderItem.h"

namespace bench {
namespace {
struct Entry {
  const char* name;
  void (*run)();
  // The name of the file that registered it, without its folder and extension.
  std::string_view file;
};
std::vector<Entry>& groups() {
  static std::vector<Entry> all;
  return all;
}
std::vector<std::pair<const char*, int (*)(int, char**)>>& children() {
  static std::vector<std::pair<const char*, int (*)(int, char**)>> all;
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

Group::Group(const char* name, void (*run)(), const char* file) {
  std::string_view path(file);
  path = path.substr(path.find_last_of('/') + 1);
  groups().push_back({name, run, path.substr(0, path.find('.'))});
}

Child::Child(const char* name, int (*run)(int argc, char** argv)) {
  children().emplace_back(name, run);
}

double secondsToChildsFirstLine(const char* name) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const auto start = std::chrono::steady_clock::now();
  child.start(QCoreApplication::applicationFilePath(), {QString("--child=") + name});
  double line = -1;
  QByteArray out;
  while (line < 0 && child.waitForReadyRead(60000)) {
    out += child.readAllStandardOutput();
    if (out.contains('\n'))
      line = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (!child.waitForFinished(60000)) {
    child.kill();
    child.waitForFinished();
    return -1;
  }
  return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 ? line : -1;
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
void memoryRow(const std::string& operation, const std::string& size, double oursMB, const std::string& peer,
               double theirsMB) {
  double ratio = theirsMB > 0 ? oursMB / theirsMB : 0;
  std::printf("%-48s %-10s %11.2f MB  %-34s %11.2f MB  %9.2f\n", operation.c_str(), size.c_str(), oursMB,
              peer.c_str(), theirsMB, ratio);
  std::fflush(stdout);
}

}  // namespace bench

namespace {
// The folders of this run, in place of the builder's own: a case that starts the program would otherwise
// offer the builder's recovery copies, and a document left changed would add to them.
struct runFolders {
  String root;
  runFolders() {
    char name[] = "/tmp/zibBench.XXXXXX";
    if (::mkdtemp(name) == nullptr || !SpecialFolder::keepWithin(name)) {
      std::fprintf(stderr, "zib_bench: cannot make the folders of its run\n");
      std::exit(2);
    }
    root = name;
  }
  ~runFolders() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
};
}  // namespace

int main(int argc, char** argv) {
  const runFolders folders;
  // A child of a case makes its own application object, as the process it stands for does.
  if (argc > 1 && std::strncmp(argv[1], "--child=", 8) == 0) {
    for (const auto& [name, run] : bench::children())
      if (std::strcmp(argv[1] + 8, name) == 0) return run(argc, argv);
    std::fprintf(stderr, "no child %s\n", argv[1] + 8);
    return 2;
  }
  // Widgets are measured too (the canvas group), so the application is a widget one.
  QApplication app(argc, argv);
  // "--smoke" runs every case once at its smallest size; "--shard=i/n" only every n-th group from the i-th;
  // "--file=name" only the groups that bench/name.cpp registers, so that the test suite runs each file as a
  // test of its own and spreads them over its cores.
  std::vector<std::string_view> names;
  std::string_view file;
  int shard = 0, shards = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--smoke")
      bench::smokeRun = true;
    else if (arg.starts_with("--shard=") && std::sscanf(argv[i] + 8, "%d/%d", &shard, &shards) == 2 &&
             shards > 0)
      continue;
    else if (arg.starts_with("--file="))
      file = arg.substr(7);
    else
      names.push_back(arg);
  }
  std::printf("%-48s %-10s %14s  %-34s %14s  %9s\n", "operation", "size", "ours", "peer", "peer time",
              "ratio");
  // Names given on the command line run only the groups whose name starts with one of them.
  auto chosen = [&](const bench::Entry& g) {
    if (!file.empty() && g.file != file) return false;
    const char* name = g.name;
    if (names.empty()) return true;
    for (std::string_view n : names)
      if (std::string_view(name).starts_with(n)) return true;
    return false;
  };
  int index = 0;
  for (auto& g : bench::groups()) {
    if (!chosen(g) || index++ % shards != shard) continue;
    std::printf("-- %s\n", g.name);
    g.run();
  }
  // The documents and windows the groups left open go before the application object, as the program lets
  // them go at its end; a group run alone would otherwise leave its window to the exit's clean-up.
  docManagement::documentList.clear();
  winFactory::releaseAll();
  return bench::failed ? 1 : 0;
}
