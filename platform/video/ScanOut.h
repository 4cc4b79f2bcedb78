#pragma once
// Scan-out: the visible picture of the card as 32-bit pixels 0x00RRGGBB,
// the way the monitor shows it (256 and 16 colours through the DAC, 24-bit
// pixels as B, G, R bytes, text mode as a black screen). Lines that lie
// past the end of video memory show black.
#include <cstdint>
#include <vector>

#include "platform/video/VideoCard.h"

namespace video {

void RenderVisible(const VideoCard& card, std::vector<std::uint32_t>& rgb, int& width, int& height);

}  // namespace video
