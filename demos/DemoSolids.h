#pragma once
// The catalogue's solids as the demonstrations show them: filled. Each type
// is its catalogue kind with Show drawing the body through its own FillShow
// (by shade mode) and Hide erasing it filled, so a generic caller (a
// group's Show, SetPosition) draws it filled where a plain solid draws
// outlines. The default constructors build the demonstrations' fixed
// sizes; the others are the catalogue kind's own.
#include <optional>

#include "solids/Disc.h"
#include "solids/Frustum.h"
#include "solids/Planes.h"
#include "solids/Polyhedra.h"
#include "solids/Sphere.h"
#include "solids/Torus.h"

namespace demos {

template <class Kind>
class Filled : public Kind {
 public:
  using Kind::Kind;

  void Show() override { this->FillShow(); }
  void Hide() override { this->HideFilled(); }
};

class DemoBox : public Filled<solids::Box> {
 public:
  using Filled::Filled;
  DemoBox() : Filled(10, 10, 10, 1) {}
};

class DemoWuerfel : public Filled<solids::Wuerfel> {
 public:
  using Filled::Filled;
  DemoWuerfel() : Filled(10, 2) {}
};

class DemoTetraeder : public Filled<solids::Tetraeder> {
 public:
  using Filled::Filled;
  DemoTetraeder() : Filled(10, 0, 0, 0, 3) {}
};

class DemoOktaeder : public Filled<solids::Oktaeder> {
 public:
  using Filled::Filled;
  DemoOktaeder() : Filled(10, 0, 0, 0, 4) {}
};

class DemoIkosaeder : public Filled<solids::Ikosaeder> {
 public:
  using Filled::Filled;
  DemoIkosaeder() : Filled(10, 0, 0, 0, 6) {}
};

class DemoDodekaeder : public Filled<solids::Dodekaeder> {
 public:
  using Filled::Filled;
  DemoDodekaeder() : Filled(10, 0, 0, 0, 5) {}
};

class DemoXPlane : public Filled<solids::XPlane> {
 public:
  using Filled::Filled;
  DemoXPlane() : Filled(50, 50, 7) {}
};

class DemoYPlane : public Filled<solids::YPlane> {
 public:
  using Filled::Filled;
  DemoYPlane() : Filled(50, 50, 8) {}
};

class DemoZPlane : public Filled<solids::ZPlane> {
 public:
  using Filled::Filled;
  DemoZPlane() : Filled(50, 50, 9) {}
};

class DemoTorus : public Filled<solids::Torus> {
 public:
  using Filled::Filled;
  // 20 profile points, steps of 10 degrees, radii 30 and 100.
  DemoTorus() : Filled(20, 10, 30, 100, 11) {}
};

// Only the sphere's own constructor.
using DemoKugel = Filled<solids::Kugel>;

class DemoPyramidenstumpf : public Filled<solids::Pyramidenstumpf> {
 public:
  using Filled::Filled;
  DemoPyramidenstumpf() : Filled(10, 5, 20, 90, 12) {}
};

class DemoZylinder : public Filled<solids::Zylinder> {
 public:
  using Filled::Filled;
  DemoZylinder() : Filled(10, 20, 10, 13) {}
};

class DemoKegel : public Filled<solids::Kegel> {
 public:
  using Filled::Filled;
  DemoKegel() : Filled(10, 20, 10, 14) {}
};

class DemoPyramide : public Filled<solids::Pyramide> {
 public:
  using Filled::Filled;
  DemoPyramide() : Filled(10, 20, 15) {}
};

class DemoDisc : public Filled<solids::Disc> {
 public:
  using Filled::Filled;
  // Inner radius 10, outer 20, height 1, steps of 10 degrees.
  DemoDisc() : Filled(10, 20, 1, 10, 16) {}
};

// piercedemo's cube, a plain (outlined) one: length 10, body number 2.
void DefaultWuerfel(std::optional<solids::Wuerfel>& cube);

}  // namespace demos
