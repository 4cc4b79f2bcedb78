#pragma once
// What the smoke program draws, shared with its test, which draws the same
// in process and compares the pictures.
#include "platform/bgi/Graph.h"
#include "platform/text/Cp437.h"

namespace smoke {

// The detect callback of the svga256 user driver: 800 x 600 x 256 on a VGA.
inline int DetectSvga256() {
  int driver = bgi::Detect, mode = 0;
  bgi::DetectGraph(driver, mode);
  return (driver == bgi::EGA || driver == bgi::VGA) ? 3 : bgi::grError;
}

// Opens the mode as the programs do; false when the driver is refused.
inline bool OpenScreen() {
  if (bgi::InstallUserDriver("svga256", DetectSvga256) == bgi::grError) return false;
  int driver = bgi::Detect, mode = 0;
  bgi::InitGraph(driver, mode, "c:\\tp\\bgi");
  return true;
}

inline void DrawPicture() {
  bgi::SetColor(15);
  bgi::Rectangle(10, 10, 789, 589);
  bgi::SetFillStyle(bgi::SolidFill, 4);
  bgi::Bar(100, 100, 299, 199);
  bgi::SetColor(14);
  bgi::Line(0, 599, 799, 0);
  bgi::SetFillStyle(bgi::SolidFill, 2);
  bgi::SetColor(2);
  bgi::FillEllipse(600, 150, 80, 50);
  bgi::SetColor(11);
  bgi::Circle(400, 420, 60);
  bgi::SetColor(15);
  bgi::OutTextXY(320, 300, "Tarno: Grüße"_cp);
}

}  // namespace smoke
