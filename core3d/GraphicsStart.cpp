/*
 * Opens the graphics mode, switches between two pages and writes 24-bit pixels. Drawing goes to
 * ActivePage: FlipPage selects it, and ShowPage displays it once drawn.
 */
#include "core3d/GraphicsStart.h"

#include "graphics2d/WorldGraph.h"
#include "platform/Program.h"
#include "platform/bgi/Graph.h"
#include "platform/video/VideoCard.h"

namespace core3d {

int ActivePage = 0;
int RampStride = 0;
bool TrueColorActive = false;
std::int32_t TrueColorLineBytes = 2048;

int Svga256Detect() {
  int driver = bgi::Detect, mode = 0;
  bgi::DetectGraph(driver, mode);
  return driver == bgi::EGA || driver == bgi::VGA ? 3 : bgi::grError;
}

void InitGraphics(std::string_view path, PaletteStep palette_step) {
  // The driver is installed before OpenGraph so that it can take part in opening the mode; the
  // stride is read afterwards because it depends on the open mode's colours.
  if (bgi::InstallUserDriver("svga256", Svga256Detect) == bgi::grError) platform::Halt(1);
  g2d::OpenGraph(path);
  if (palette_step) palette_step();
  TrueColorActive = false;
  RampStride = ModeRampStride();
}

int ModeRampStride() { return bgi::GetMaxColor() > 15 ? 16 : 0; }

void FlipPage() {
  ActivePage = (ActivePage + 1) % 2;
  bgi::SetActivePage(ActivePage);
}

void ShowPage() { bgi::SetVisualPage(ActivePage); }

void PutPixelRGB(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // 32-bit address with y as an unsigned 16-bit row; a pixel of a line of at
  // most 640 never straddles a 64 KB bank.
  const std::uint32_t address = static_cast<std::uint16_t>(y) * static_cast<std::uint32_t>(TrueColorLineBytes) +
                                3u * static_cast<std::uint32_t>(x);
  video::VideoCard& card = video::Card();
  card.Out(0x3CD, static_cast<std::uint8_t>(address >> 16));
  const auto offset = static_cast<std::uint16_t>(address);
  card.WriteWindow(video::kWindowSegment, offset, b);
  card.WriteWindow(video::kWindowSegment, static_cast<std::uint16_t>(offset + 1), g);
  card.WriteWindow(video::kWindowSegment, static_cast<std::uint16_t>(offset + 2), r);
}

}  // namespace core3d
