/*
 * Calls mouse functions 0 and 4, then video function 0Fh; the registers they return are dropped.
 */
#include "platform/tv/Drivers.h"

#include "platform/input/Mouse.h"
#include "platform/video/VideoCard.h"

namespace tv {

void InitDrivers() {
  mouse::Regs reset;
  reset.ax = 0;
  mouse::Int33(reset);
  mouse::Regs position;
  position.ax = 4;
  mouse::Int33(position);
  video::Regs mode;
  mode.ax = 0x0F00;
  video::Card().Int10(mode);
}

}  // namespace tv
