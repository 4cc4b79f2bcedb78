// The chipsets a card can be built with, by the names TARNO_CHIPSET takes.
// Each chipset family lives in its own file and adds one line here.
#include <algorithm>
#include <cctype>

#include "platform/video/Et4000.h"
#include "platform/video/VideoCard.h"

namespace video {

namespace {

// A plain VGA: no registers of its own.
class PlainVga final : public Chipset {
 public:
  std::string Name() const override { return "VGA"; }
};

std::unique_ptr<Chipset> MakePlainVga() { return std::make_unique<PlainVga>(); }

struct ChipsetEntry {
  const char* name;
  std::unique_ptr<Chipset> (*make)();
};

constexpr ChipsetEntry kChipsets[] = {
    {"et4000", MakeEt4000},
    {"vga", MakePlainVga},
};

}  // namespace

std::unique_ptr<Chipset> MakeChipset(const std::string& name) {
  std::string key = name;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const ChipsetEntry& entry : kChipsets)
    if (key == entry.name) return entry.make();
  return nullptr;
}

}  // namespace video
