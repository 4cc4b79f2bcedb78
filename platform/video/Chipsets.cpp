// The chipsets a card can be built with, by the names TARNO_CHIPSET takes.
// Each chipset family lives in its own file and adds one line here.
#include <algorithm>
#include <cctype>

#include "platform/video/Chipsets.h"
#include "platform/video/Et4000.h"
#include "platform/video/VideoCard.h"

namespace video {

namespace {

// A plain VGA: no registers of its own.
class PlainVga final : public Chipset {
 public:
  std::string Name() const override { return "VGA"; }
};

// The table needs a function returning exactly unique_ptr<Chipset>; make_unique gives a
// unique_ptr<PlainVga>, which is converted on return.
std::unique_ptr<Chipset> MakePlainVga() { return std::make_unique<PlainVga>(); }

// `make` is a plain function pointer, so a lambda in the table must not capture; its model or
// version argument is written inside its body.
struct ChipsetEntry {
  const char* name;
  std::unique_ptr<Chipset> (*make)();
};

// Names must be lower case, since MakeChipset lowers only the requested name. A short name repeats
// the arguments of one member, as "trident" and "trident-9000" both pass 23h, so the two rows have
// to change together.
constexpr ChipsetEntry kChipsets[] = {
    {"et4000", MakeEt4000},
    {"vga", MakePlainVga},
    // A family's plain name is its most capable member.
    {"ahead", [] { return MakeAhead(AheadModel::B); }},
    {"ahead-a", [] { return MakeAhead(AheadModel::A); }},
    {"ahead-b", [] { return MakeAhead(AheadModel::B); }},
    {"ati", [] { return MakeAti(AtiRevision::TwoOrThree); }},
    {"ati-1", [] { return MakeAti(AtiRevision::One); }},
    {"chips", [] { return MakeChips(0x30, false); }},
    {"chips-451", [] { return MakeChips(0x10, false); }},
    {"chips-452", [] { return MakeChips(0x10, true); }},
    {"chips-453", [] { return MakeChips(0x30, false); }},
    {"chips-455", [] { return MakeChips(0x20, false); }},
    {"chips-456", [] { return MakeChips(0x50, false); }},
    {"everex", [] { return MakeEverex(0x678); }},
    {"everex-678", [] { return MakeEverex(0x678); }},
    {"everex-236", [] { return MakeEverex(0x236); }},
    {"everex-620", [] { return MakeEverex(0x620); }},
    {"genoa", [] { return MakeGenoa(0x11); }},
    {"genoa-6200", [] { return MakeGenoa(0x00); }},
    {"genoa-6400", [] { return MakeGenoa(0x11); }},
    {"genoa-6100", [] { return MakeGenoa(0x22); }},
    {"genoa-et3000", [] { return MakeGenoa(0x33); }},
    {"paradise", [] { return MakeParadise(ParadiseChip::Wd90c11); }},
    {"paradise-pvga1a", [] { return MakeParadise(ParadiseChip::Pvga1a); }},
    {"paradise-wd90c00", [] { return MakeParadise(ParadiseChip::Wd90c00); }},
    {"paradise-wd90c10", [] { return MakeParadise(ParadiseChip::Wd90c10); }},
    {"paradise-wd90c11", [] { return MakeParadise(ParadiseChip::Wd90c11); }},
    {"trident", [] { return MakeTrident(0x23); }},
    {"trident-9000", [] { return MakeTrident(0x23); }},
    {"trident-8900", [] { return MakeTrident(0x03); }},
    {"trident-8800cs", [] { return MakeTrident(0x02); }},
    {"trident-8800br", [] { return MakeTrident(0x01); }},
    {"et3000", MakeEt3000},
    {"video7", [] { return MakeVideo7(0x70); }},
    {"video7-vega", [] { return MakeVideo7(0x80); }},
    {"video7-vram", [] { return MakeVideo7(0x70); }},
    {"video7-v5", [] { return MakeVideo7(0x50); }},
    {"video7-1024i", [] { return MakeVideo7(0x41); }},
};

}  // namespace

// Builds a new chipset on each call and hands it to the caller, ignoring case: "ET4000" finds
// "et4000". An unknown or empty name gives null, which the caller has to check.
std::unique_ptr<Chipset> MakeChipset(const std::string& name) {
  std::string key = name;
  // Taking the character as unsigned matters: std::tolower is undefined for negative values other
  // than EOF, which bytes above 7Fh would be where char is signed.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  // The whole name has to match, not a prefix: "trident-89" finds nothing. Were a name listed
  // twice, the earlier row would win.
  for (const ChipsetEntry& entry : kChipsets)
    if (key == entry.name) return entry.make();
  return nullptr;
}

// Lists the names in table order, short names included, so two of them can stand for the same
// chipset.
std::vector<std::string> ChipsetNames() {
  std::vector<std::string> names;
  for (const ChipsetEntry& entry : kChipsets) names.emplace_back(entry.name);
  return names;
}

}  // namespace video
