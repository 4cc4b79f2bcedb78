#pragma once
// A light source: a polar position, a colour and intensity, a screen symbol,
// and its position turned into the viewer's frame without perspective,
// which the lighting models take as the light's place among the projected
// points.
#include "core3d/Observer.h"

namespace core3d {

class LightSource : public Observer {
 public:
  // At longitude -30, latitude 45, distance 5000; white, intensity 1; a
  // symbol of radius 7 with its ray; centred on the screen and projected
  // for the viewer's default angles.
  LightSource() : Observer(Unplaced{}) { Init(); }
  using Point3D::Init;
  void Init();

  // Viewer's angles in degrees; Projected := view matrix times the
  // position, plus the centre in x and y.
  virtual void Project(Real longitude, Real latitude);
  virtual void SetColor(int color, Real intensity);
  virtual void GetColor(int& color, Real& intensity) const;

  void SetCenter(int cx, int cy) {
    CenterX = cx;
    CenterY = cy;
  }
  void SetSymbol(Real radius, bool ray) {
    Radius = radius;
    Ray = ray;
  }
  void GetProjected(Vector3& v) const { v = Projected; }
  Vector3 GetProjected() const { return Projected; }

  // A filled disc at the projected position, and the ray from the centre
  // when it is on, in world units of the active window.
  void DrawSymbol() const;
  void EraseSymbol() const;

  Real Radius = 7.0;       // of the symbol, world units
  Real Intensity = 1.0;    // I_L of the lighting models
  int CenterX = 0;         // added to the projected x
  int CenterY = 0;         // added to the projected y
  bool Ray = true;         // line from the centre to the symbol
  Vector3 Projected;       // set by Project
  Matrix3 LightInverse;    // inverse of the light's own view matrix, set by the light projection
  int Color = 15;          // standard colour of the light and its symbol

 private:
  void Symbol(int color) const;
};

}  // namespace core3d
