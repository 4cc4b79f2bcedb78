// Any file read as an object file must load without a crash, undefined
// behaviour or a hang, and leave a body that is safe to use: finite
// points, facets of 1 to 5 vertices that all address points of the body,
// no more than a body holds. What loaded without an error saves and loads
// back to the same counts.
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core3d/Body.h"
#include "core3d/GraphicsStart.h"
#include "graphics2d/GraphWin.h"
#include "graphics2d/WorldGraph.h"
#include "platform/dos/Files.h"

namespace {

char scratch[] = "/tmp/loaddat-fuzz-XXXXXX";

void RemoveScratch() {
  for (const char* name : {"FUZZ.DAT", "AGAIN.DAT", "AGAIN.$$$"})
    std::remove((std::string(scratch) + "/" + name).c_str());
  rmdir(scratch);
}

void Check(core3d::Body& body) {
  const int points = body.GetPoints().Count();
  if (points > tv::kMaxCollectionSize || body.Facets.Count() > tv::kMaxCollectionSize) std::abort();
  for (const core3d::Point3D* p : body.GetPoints())
    if (!std::isfinite(p->X) || !std::isfinite(p->Y) || !std::isfinite(p->Z)) std::abort();
  for (const core3d::Facet* f : body.Facets) {
    if (f->n < 1 || f->n > 5) std::abort();
    for (int k = 1; k <= f->n; ++k)
      if (f->Vertex(k) < 1 || f->Vertex(k) > points) std::abort();
  }
}

bool Small(core3d::Body& body) {
  for (const core3d::Point3D* p : body.GetPoints())
    if (std::fabs(p->X) > 1e6 || std::fabs(p->Y) > 1e6 || std::fabs(p->Z) > 1e6) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("TARNO_VIDEO", "headless", 1);
  // The object files live in a scratch directory, entered for each input
  // only: libFuzzer reads and writes its corpus by relative paths.
  if (mkdtemp(scratch) == nullptr) std::abort();
  std::atexit(RemoveScratch);
  g2d::WorldGraphInit();
  g2d::GraphWinInit();
  core3d::InitGraphics("c:\\tp\\bgi", nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int home = open(".", O_RDONLY | O_DIRECTORY);
  if (home < 0 || chdir(scratch) != 0) std::abort();
  if (FILE* f = std::fopen("FUZZ.DAT", "wb")) {
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  core3d::Body body;
  body.LoadDat("fuzz.dat");
  Check(body);
  if (Small(body)) {
    body.SaveDat("again.dat");
    core3d::Body again;
    again.LoadDat("again.dat");
    Check(again);
    if (again.GetPoints().Count() != body.GetPoints().Count() || again.Facets.Count() != body.Facets.Count())
      std::abort();
  }
  if (fchdir(home) != 0) std::abort();
  close(home);
  return 0;
}
