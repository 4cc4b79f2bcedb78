#pragma once
// Clipping of projected polygons by lines in x and y, with z carried along
// and interpolated, and the overlap test of two facets built on it. All
// routines work in fixed buffers and allocate nothing.
#include <array>

#include "core3d/Vector.h"

namespace core3d {

// A closed polygon of at most ten points, used with a separate count; the
// last point connects back to the first. Position 0 holds point 1.
constexpr int kClipPoints = 10;
using ClipPolygon = std::array<Vector3, kClipPoints>;

// The side of a signed line distance: 1 below -0.0001, -1 above 0.0001,
// 0 in between (on the line).
constexpr int ClipSide(Real d) { return d < -0.0001 ? 1 : (d > 0.0001 ? -1 : 0); }

// What a clip does with a point that lies on the line (side 0).
enum class OnLine { Drop, Keep };

// Keeps the part of the polygon where a y - b x - c < -0.0001, that is to
// the right of the line's direction (a, b) (y upward): the inside of every
// edge of a clockwise polygon. With OnLine::Drop a point on the line is
// neither kept nor the start or end of a crossing; with OnLine::Keep it is
// kept. True when at least 3 points remain. A result that would not fit the
// buffer, which only a non-convex polygon can produce, counts as failed
// with count 0.
bool ClipByLine(Real a, Real b, Real c, int& count, ClipPolygon& pts, OnLine on_line = OnLine::Drop);

// Appends the point where the edge pi -> pj meets the line, weighted by the
// absolute distances di and dj of its ends, to out at position k.
void AppendCrossing(Real di, Real dj, Vector3 pi, Vector3 pj, ClipPolygon& out, int& k);

// Twice the signed area of the polygon's x-y outline (negative when it
// runs clockwise with y upward).
Real DoubleArea(int count, const ClipPolygon& pts);

// Which projection of the facets the overlap test compares.
enum class View { Screen, Light };

class Facet;

// Below this area two polygons only touch.
constexpr Real kOverlapArea = 0.0001;

// A's polygon in the chosen view, clipped by the line of every edge of B in
// the same view, points on a line kept. True when the part of A inside B
// has an area above kOverlapArea; then count and pts hold it. Facets that
// only touch along an edge or at a corner do not overlap; neither does a
// facet without a polygon of three points in that view (no light
// projection, or fewer than three vertices).
bool Overlaps(const Facet& a, const Facet& b, View view, int& count, ClipPolygon& pts);
// The same test of the polygon of a's count_a points (at most kClipPoints)
// against the edges of the polygon of b's count_b points; a may be pts.
bool OutlinesOverlap(int count_a, const Vector3* a, int count_b, const Vector3* b, int& count, ClipPolygon& pts);

}  // namespace core3d
