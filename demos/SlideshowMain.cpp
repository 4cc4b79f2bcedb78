// slideshow: seven saved pictures in turn, each with its caption on the
// status line, a key or a mouse button between them.
#include <array>
#include <string>
#include <string_view>

#include "core3d/Picture.h"
#include "demos/DemoStart.h"
#include "graphics2d/StatusLine.h"

namespace {

struct Slide {
  std::string_view picture;  // passed to LoadPicture, without extension
  std::string_view shown;    // the name as the caption writes it
  std::string_view ending;
};

constexpr std::array<Slide, 7> kSlides{{
    {"text", "TEXT", "mittels Constant-Shading"},
    {"torcone", "TORCONE", "mittels Constant-Shading"},
    {"sphcone", "SPHCONE", "mittels Phong-Shading"},
    {"cubecyl", "CUBECYL", "mittels Phong-Shading"},
    {"cogopho2", "COGOPHO2", "Flat/Gouraud/Phong-Shading"},
    {"tower", "TOWER", "mittels Constant-Shading"},
    {"f2phong", "F2PHONG", "Raumflaeche mit RGB-Phong-Schattierung"},
}};

std::string Caption(const Slide& slide) {
  std::string caption = "Dargestelltes Bild \" ";
  caption.append(slide.shown).append(".O3D \" ").append(slide.ending);
  return caption;
}

}  // namespace

int main() {
  demos::StartDemo(demos::kSlideshow);
  // A picture that is missing or damaged is reported by LoadPicture; its
  // caption then stands over the picture before it. A missing one's caption
  // follows at once; any other failure's message stays until the wait, so
  // that it can be read.
  for (const Slide& slide : kSlides) {
    if (core3d::LoadPicture(slide.picture) == core3d::PictureLoad::Failed) g2d::WaitKeyOrMouse();
    g2d::ShowMessage(Caption(slide), g2d::kMessageCaption);
    g2d::WaitKeyOrMouse();
  }
  demos::EndDemo();
}
