/*
 * Places a light in the viewer's frame and draws its symbol from the stored result. Project reads
 * the position and centre, so both must be set before it, as Init does.
 */
#include "core3d/Light.h"

#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"

namespace core3d {

void LightSource::Init() {
  SetPolar(-30, 45, 5000);
  SetColor(15, 1.0);
  SetSymbol(7.0, true);
  SetCenter(bgi::GetMaxX() / 2, bgi::GetMaxY() / 2);
  Project(-60, 60);
}

void LightSource::Project(Real longitude, Real latitude) {
  const Vector3 p = MatVec(ViewMatrix(longitude, latitude), GetXYZ());
  Projected = {p.x + CenterX, p.y + CenterY, p.z};
}

void LightSource::SetColor(int color, Real intensity) {
  Color = color;
  Intensity = intensity;
}

void LightSource::GetColor(int& color, Real& intensity) const {
  color = Color;
  intensity = Intensity;
}

void LightSource::Symbol(int color) const {
  bgi::SetFillStyle(bgi::SolidFill, color);
  bgi::SetColor(color);
  g2d::WFillEllipse(Projected.x, Projected.y, Radius);
  if (Ray) g2d::WLine(CenterX, CenterY, Projected.x, Projected.y);
}

void LightSource::DrawSymbol() const { Symbol(Color); }

// Repaints the disc and ray in colour 0, so it must run before Project or the setters change their
// place or size.
void LightSource::EraseSymbol() const { Symbol(0); }

}  // namespace core3d
