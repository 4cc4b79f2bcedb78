#include "demos/XmsCheck.h"

#include <cstdio>

#include "platform/Program.h"
#include "platform/dos/Console.h"
#include "platform/dos/Files.h"
#include "platform/xms/Xms.h"

namespace demos {

XmsState xms_state;

bool XmsPresent() {
  xms::Regs regs;
  regs.ax = 0x4300;
  xms::Int2F(regs);
  return (regs.ax & 0xFF) == 0x80;
}

void XmsInit() {
  if (XmsPresent()) {
    xms_state.XmsAvailable = true;
    xms::Regs regs;
    regs.ax = 0x4310;
    xms::Int2F(regs);
    xms_state.XmsEntry = {regs.es, regs.bx};
    return;
  }
  console::WriteLn("XMS not supported!");
  if (std::ferror(stdout)) platform::RunError(dos::kDiskWriteError);
  xms_state.XmsAvailable = false;
}

}  // namespace demos
