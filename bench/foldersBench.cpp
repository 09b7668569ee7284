// Folder listings: Item(i) for every child beside listing the folder once with std::filesystem.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "platform/FolderItem.h"
#include "platform/Strings.h"

namespace {
namespace fs = std::filesystem;

// Each size gets its own subfolder under a root named with the process id, so runs at the same
// time don't share files. Files are made before either timing starts.
void items() {
  const fs::path root = fs::temp_directory_path() / ("zibbench-folders-" + std::to_string(::getpid()));
  for (int n : bench::sizes({500, 1000, 2000})) {
    const fs::path dir = root / std::to_string(n);
    fs::create_directories(dir);
    // The temporary stream closes at the end of each pass, so one file at most is open and its
    // byte is written before any listing.
    for (int i = 0; i < n; ++i) std::ofstream(dir / ("File " + std::to_string(i) + ".txt")) << "x";
    auto folder = make<FolderItem>(dir.string());
    double ours = bench::seconds([&] {
      size_t total = 0;
      // Items count from 1, and Count() is asked again at each test: 500 files cost 501 calls to
      // it within the timing.
      for (Integer i = 1; i <= folder->Count(); ++i) total += folder->Item(i)->Name().size();
      bench::keep(total);
    });
    double peer = bench::seconds([&] {
      std::vector<std::string> names;
      for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
      // directory_iterator gives no set order, so the peer pays for a sort too.
      std::sort(names.begin(), names.end(),
                [](const std::string& a, const std::string& b) { return compareText(a, b) < 0; });
      size_t total = 0;
      for (const auto& name : names) total += make<FolderItem>((dir / name).string())->Name().size();
      bench::keep(total);
    });
    bench::row("FolderItem.Item(i) for every file", std::to_string(n), ours, "list once, sort, make items",
               peer);
  }
  // With an error code, a failed removal doesn't throw and the rows already reported stand.
  std::error_code ec;
  fs::remove_all(root, ec);
}

bench::Group foldersBenchGroup("folders", items);
}  // namespace
