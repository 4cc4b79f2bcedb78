#pragma once
// The start of the application framework's driver layer: the mouse driver
// reset, its pointer put at the top-left corner, and the video mode read.
namespace tv {

void InitDrivers();

}  // namespace tv
