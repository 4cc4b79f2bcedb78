// One listing of the file chooser: find first and find next through a
// directory of many object files (and some pictures the pattern skips).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos/Files.h"

namespace {

namespace fs = std::filesystem;

class Directory {
 public:
  explicit Directory(int files) {
    char pattern[] = "/tmp/tarno-bench-files-XXXXXX";
    path_ = mkdtemp(pattern);
    saved_ = fs::current_path();
    for (int i = 0; i < files; ++i) {
      char name[16];
      // Every tenth in lower case, as files copied from elsewhere come.
      std::snprintf(name, sizeof name, i % 10 == 0 ? "f%05d.dat" : "F%05d.DAT", i);
      std::ofstream(path_ / name) << "  1.00 2.00 3.00 #\r\n";
      if (i % 4 == 0) {
        std::snprintf(name, sizeof name, "P%05d.O3D", i);
        std::ofstream(path_ / name) << "x";
      }
    }
    fs::current_path(path_);
  }
  ~Directory() {
    fs::current_path(saved_);
    fs::remove_all(path_);
  }

 private:
  fs::path path_, saved_;
};

void BM_ListObjectFiles(benchmark::State& state) {
  Directory directory(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    dos::SearchRec rec;
    int found = 0;
    for (int rc = dos::FindFirst("*.DAT", dos::kArchive, rec); rc == dos::kOk; rc = dos::FindNext(rec)) ++found;
    benchmark::DoNotOptimize(found);
    if (found != state.range(0)) state.SkipWithError("files missing from the listing");
  }
}
BENCHMARK(BM_ListObjectFiles)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
