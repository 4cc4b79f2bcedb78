/*
 * Answers the two driver calls from one yes-or-no state: the choice made with SetDriver, or else
 * the TARNO_XMS setting, read anew at each query.
 */
#include "platform/xms/Xms.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Program.h"

namespace xms {
namespace {

std::optional<Driver> chosen;

// Once a choice is made the environment is not consulted, so a bad value there cannot end the
// program.
bool Installed() { return (chosen ? *chosen : SettingDriver()) == Driver::Present; }

}  // namespace

Driver SettingDriver() {
  const char* value = std::getenv("TARNO_XMS");
  const std::string text = value ? value : "";
  if (text.empty() || text == "present") return Driver::Present;
  if (text == "absent") return Driver::Absent;
  const std::string name(platform::ProgramName());
  std::fprintf(stderr, "%s: TARNO_XMS must be present or absent, not \"%s\"\n", name.c_str(), text.c_str());
  platform::Halt(1);
}

void SetDriver(Driver driver) { chosen = driver; }

void ClearDriver() { chosen.reset(); }

void Int2F(Regs& regs) {
  switch (regs.ax) {
    case 0x4300:  // installation check: AL = 80h when installed, else AL unchanged
      // AH is kept, so AX goes from 4300h to 4380h.
      if (Installed()) regs.ax = static_cast<std::uint16_t>((regs.ax & 0xFF00) | 0x80);
      break;
    case 0x4310:  // the driver's entry point
      if (Installed()) {
        regs.es = kEntrySegment;
        regs.bx = kEntryOffset;
      }
      break;
    default:
      break;
  }
}

}  // namespace xms
