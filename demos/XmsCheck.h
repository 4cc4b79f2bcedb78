#pragma once
// lathedemo's extended-memory check: at its start it asks whether an XMS
// driver is installed and records the driver's entry point; without one it
// writes "XMS not supported!" on the console and goes on. Nothing uses the
// memory.
#include <cstdint>

namespace demos {

struct FarAddress {
  std::uint16_t segment = 0, offset = 0;
  constexpr bool operator==(const FarAddress&) const = default;
};

struct XmsState {
  bool XmsAvailable = false;
  FarAddress XmsEntry;  // set only when XmsAvailable
};
extern XmsState xms_state;

// Interrupt 2Fh, function 4300h: a driver answers AL = 80h.
bool XmsPresent();
// The unit start (before the graphics mode opens). An output error on the
// notice ends the program with run-time error 101.
void XmsInit();

}  // namespace demos
