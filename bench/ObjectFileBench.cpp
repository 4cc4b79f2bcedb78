// Loading the largest body an object file may hold: 16,380 points and as
// many facets into a new body, as OpenDat does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bench/BenchScreen.h"
#include "core3d/Body.h"
#include "core3d/DatFile.h"

namespace {

namespace fs = std::filesystem;

// Writes one object file of the largest size into a temporary directory, then times loading it
// into a fresh Body, whose construction and destruction are timed too. The working directory is
// switched for the run and put back before the temporary one is deleted.
void BM_LoadLargestBody(benchmark::State& state) {
  bench::OpenScreen();
  char pattern[] = "/tmp/tarno-bench-dat-XXXXXX";
  const fs::path directory = mkdtemp(pattern), saved = fs::current_path();
  fs::current_path(directory);
  {
    std::ofstream out("LARGE.DAT", std::ios::binary);
    const int count = tv::kMaxCollectionSize;
    for (int k = 1; k <= count; ++k) out << core3d::DatPointLine(k, k == count, k % 181, k % 97, k % 13) << "\r\n";
    // The corners wrap at the end: the last facet joins points count, 1 and 2, so each number
    // names an existing point.
    for (int k = 1; k <= count; ++k)
      out << core3d::DatFacetLine(k, k == count, k, k % count + 1, (k + 1) % count + 1, 0, 0, 3, 1, 7) << "\r\n";
  }
  for (auto _ : state) {
    core3d::Body body;
    body.LoadDat("large.dat");
    if (body.Facets.Count() != tv::kMaxCollectionSize) state.SkipWithError("the body did not load whole");
  }
  fs::current_path(saved);
  fs::remove_all(directory);
}
BENCHMARK(BM_LoadLargestBody)->Unit(benchmark::kMillisecond);

}  // namespace
