#pragma once
// The extended-memory driver as DOS programs find it, through the multiplex
// interrupt 2Fh: function 4300h answers AL = 80h when a driver is installed,
// function 4310h hands over its entry point in ES:BX. Linux always has the
// memory, so the driver counts as installed unless TARNO_XMS=absent says
// otherwise (or a test says so with SetDriver). Nothing here allocates
// extended memory; no program of the system uses it.
#include <cstdint>

namespace xms {

struct Regs {
  std::uint16_t ax = 0, bx = 0, es = 0;
};

// The entry point that function 4310h reports. It is only recorded: calling
// it is not modelled.
inline constexpr std::uint16_t kEntrySegment = 0xC800;
inline constexpr std::uint16_t kEntryOffset = 0x0010;

// Interrupt 2Fh for the driver's two functions; any other function, and
// 4310h without a driver, leaves the registers as they were.
void Int2F(Regs& regs);

enum class Driver { Present, Absent };
// The answer of the setting TARNO_XMS (present, the default, or absent);
// another value ends the program with a message and exit code 1.
Driver SettingDriver();
// Test hook: the answer from now on, in place of the setting.
void SetDriver(Driver driver);
// Back to the setting.
void ClearDriver();

}  // namespace xms
