/*
 * Computes the corners and facets of each solid and hands them to a body. A shape function fills
 * one table of corners about the origin and one of faces, and Build shifts the corners to the
 * place and turns both into a Shape. The constructors check first and touch the body last; those
 * with a place share BuildAbout. Faces name corners by position, so reordering a corner table
 * breaks the faces.
 */
#include "solids/Polyhedra.h"

#include "solids/BuildShape.h"

namespace solids {

namespace {

// The golden-ratio constants as the solids have always used them; q is
// not computed from p.
constexpr Real kP = 1.618034;
constexpr Real kQ = 2.618034;

struct Corner {
  Real x, y, z;
};
// Corner numbers from 1, padded with 0 up to five, the vertex count of a dodecahedron facet.
struct Face {
  int v[5];
  int colour;
};

// Points about (x, y, z), facets of n vertices each.
template <std::size_t P, std::size_t F>
Shape Build(const Corner (&corners)[P], const Face (&faces)[F], int n, Real x, Real y, Real z, int pn) {
  Shape shape;
  shape.points.reserve(P);
  // Points keep the table's order, so vertex number v means points[v - 1].
  for (const Corner& c : corners) shape.points.push_back({x + c.x, y + c.y, z + c.z});
  shape.facets.reserve(F);
  for (const Face& f : faces)
    shape.facets.push_back({f.v[0], f.v[1], f.v[2], f.v[3], f.v[4], n, pn, f.colour});
  return shape;
}

}  // namespace

Shape BoxShape(Real x_length, Real y_length, Real z_length, int pn) {
  const Real hx = x_length / 2.0, hy = y_length / 2.0, hz = z_length / 2.0;
  // Corner v + 4 stands above corner v, for v from 1 to 4. The faces below are bottom, -x, +y, +x,
  // -y and top.
  const Corner corners[] = {{-hx, -hy, -hz}, {-hx, hy, -hz}, {hx, hy, -hz}, {hx, -hy, -hz},
                            {-hx, -hy, hz},  {-hx, hy, hz},  {hx, hy, hz},  {hx, -hy, hz}};
  const Face faces[] = {{{4, 3, 2, 1, 0}, 2}, {{2, 6, 5, 1, 0}, 4},  {{3, 7, 6, 2, 0}, 15},
                        {{4, 8, 7, 3, 0}, 1}, {{5, 8, 4, 1, 0}, 14}, {{6, 7, 8, 5, 0}, 5}};
  // The place is the origin; the corners are the place plus or minus the halves.
  return Build(corners, faces, 4, 0.0, 0.0, 0.0, pn);
}

Shape TetraederShape(Real length, Real x, Real y, Real z, int pn) {
  const Real h = length / 2.0;
  // The fourth corner lies in the plane of the second and third, so the
  // solid is not regular; that is how it has always been built.
  const Corner corners[] = {{h, h, h}, {h, -h, -h}, {-h, h, -h}, {-h, -h, -h}};
  // For length 2, corners 2, 3 and 4 lie at z = -1; edges 2-4 and 3-4 measure 2, edge 1-4 about
  // 3.46 and the other three about 2.83.
  const Face faces[] = {
      {{1, 2, 4, 0, 0}, 4}, {{1, 4, 3, 0, 0}, 1}, {{1, 3, 2, 0, 0}, 14}, {{2, 3, 4, 0, 0}, 2}};
  return Build(corners, faces, 3, x, y, z, pn);
}

Shape OktaederShape(Real length, Real x, Real y, Real z, int pn) {
  const Real h = length / 2.0;
  // Here length is the distance between opposite corners, not the edge: length 2 gives edges of
  // about 1.41. The first four faces fan out from the top corner 5, the last four from the bottom
  // corner 6.
  const Corner corners[] = {{0, -h, 0}, {h, 0, 0}, {0, h, 0}, {-h, 0, 0}, {0, 0, h}, {0, 0, -h}};
  const Face faces[] = {{{5, 2, 1, 0, 0}, 4},  {{5, 3, 2, 0, 0}, 14}, {{5, 4, 3, 0, 0}, 2},
                        {{5, 1, 4, 0, 0}, 6},  {{6, 1, 2, 0, 0}, 1},  {{6, 2, 3, 0, 0}, 7},
                        {{6, 3, 4, 0, 0}, 15}, {{6, 4, 1, 0, 0}, 12}};
  return Build(corners, faces, 3, x, y, z, pn);
}

Shape DodekaederShape(Real length, Real x, Real y, Real z, int pn) {
  const Real h = length / 2.0;
  // The ratio 1 : p : q makes the pentagons regular as closely as the rounded constants allow. The
  // edge is 2s, not length: for length 6, s is about 1.618, u 2.618, w 4.236 and the edge 3.236.
  const Real s = h * kP / 3.0, u = s * kP, w = s * kQ;
  const Corner corners[] = {{-u, u, u}, {-s, w, 0},  {-u, u, -u},  {0, s, -w},  {u, u, -u},
                            {w, 0, -s}, {w, 0, s},   {u, u, u},    {0, s, w},   {s, w, 0},
                            {-w, 0, s}, {-w, 0, -s}, {-u, -u, -u}, {0, -s, -w}, {u, -u, -u},
                            {s, -w, 0}, {u, -u, u},  {0, -s, w},   {-u, -u, u}, {-s, -w, 0}};
  const Face faces[] = {{{2, 10, 8, 9, 1}, 8},     {{5, 6, 7, 8, 10}, 1},     {{3, 4, 5, 10, 2}, 2},
                        {{11, 12, 3, 2, 1}, 3},    {{7, 17, 18, 9, 8}, 4},    {{14, 15, 6, 5, 4}, 5},
                        {{19, 20, 13, 12, 11}, 6}, {{20, 19, 18, 17, 16}, 5}, {{20, 16, 15, 14, 13}, 7},
                        {{9, 18, 19, 11, 1}, 9},   {{3, 12, 13, 14, 4}, 10},  {{6, 15, 16, 17, 7}, 11}};
  return Build(corners, faces, 5, x, y, z, pn);
}

Shape IkosaederShape(Real length, Real x, Real y, Real z, int pn) {
  const Real h = length / 2.0;
  // Here length is the edge itself: corners 1 and 6 differ only in x, by 2h. Length 2 gives h = 1
  // and g = 1.618034.
  const Real g = h * kP;
  const Corner corners[] = {{-h, 0, g}, {-g, h, 0}, {-h, 0, -g}, {h, 0, -g},  {g, -h, 0},  {h, 0, g},
                            {0, g, h},  {0, g, -h}, {g, h, 0},   {-g, -h, 0}, {0, -g, -h}, {0, -g, h}};
  const Face faces[] = {
      {{2, 7, 1, 0, 0}, 12},  {{8, 7, 2, 0, 0}, 9},   {{3, 8, 2, 0, 0}, 2},   {{4, 8, 3, 0, 0}, 3},
      {{4, 9, 8, 0, 0}, 4},   {{5, 9, 4, 0, 0}, 5},   {{6, 9, 5, 0, 0}, 6},   {{7, 9, 6, 0, 0}, 7},
      {{1, 7, 6, 0, 0}, 8},   {{8, 9, 7, 0, 0}, 1},   {{10, 2, 1, 0, 0}, 10}, {{10, 3, 2, 0, 0}, 11},
      {{10, 11, 3, 0, 0}, 3}, {{11, 4, 3, 0, 0}, 13}, {{11, 5, 4, 0, 0}, 14}, {{11, 12, 5, 0, 0}, 15},
      {{12, 6, 5, 0, 0}, 8},  {{6, 12, 1, 0, 0}, 1},  {{12, 10, 1, 0, 0}, 2}, {{12, 11, 10, 0, 0}, 3}};
  return Build(corners, faces, 3, x, y, z, pn);
}

namespace {

// A Platonic solid: its place is its reference point and every point's offset.
void BuildAbout(core3d::Body& body, Shape (*shape)(Real, Real, Real, Real, int), Real length, Real x, Real y,
                Real z, int pn) {
  if (!Accept(AllFinite({length, x, y, z}) ? "" : kNotFinite)) return;
  const Shape s = shape(length, x, y, z, pn);
  // Finite inputs can still overflow when the place is added to a corner, so the finished points
  // are tested too, before the body is touched.
  if (!Accept(ShapeRefusal(s))) return;
  body.SetPlace(x, y, z);
  AddShape(body, s);
}

}  // namespace

Box::Box(Real x_length, Real y_length, Real z_length, int pn) {
  if (!Accept(AllFinite({x_length, y_length, z_length}) ? "" : kNotFinite)) return;
  SetPlace(0.0, 0.0, 0.0);
  // The corners are plain halves about the origin and cannot overflow, so the shape gets no second
  // test here.
  AddShape(*this, BoxShape(x_length, y_length, z_length, pn));
}

Wuerfel::Wuerfel(Real length, int pn) : Box(length, length, length, pn) {}

Tetraeder::Tetraeder(Real length, Real x, Real y, Real z, int pn) {
  BuildAbout(*this, TetraederShape, length, x, y, z, pn);
}
Oktaeder::Oktaeder(Real length, Real x, Real y, Real z, int pn) {
  BuildAbout(*this, OktaederShape, length, x, y, z, pn);
}
Dodekaeder::Dodekaeder(Real length, Real x, Real y, Real z, int pn) {
  BuildAbout(*this, DodekaederShape, length, x, y, z, pn);
}
Ikosaeder::Ikosaeder(Real length, Real x, Real y, Real z, int pn) {
  BuildAbout(*this, IkosaederShape, length, x, y, z, pn);
}

}  // namespace solids
