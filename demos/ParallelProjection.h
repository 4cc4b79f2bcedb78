#pragma once
// Body operations of the demonstrations: a projection from so far away that
// it is parallel for all practical purposes, a projection from wherever the
// body's own observer stands, and rotations of a whole body about its
// reference point and of the points of one facet. Each goes through the
// body's virtual operations, so it works on every level of the chain.
#include "core3d/Body.h"

namespace demos {

using core3d::Real;

// The observer's distance of ProjectParallel: a perspective factor within
// about 0.1 percent of 1 for depths of up to 1000 units.
inline constexpr Real kParallelDistance = 1.0e6;

// Project(longitude, latitude, kParallelDistance).
void ProjectParallel(core3d::PlainBody& body, Real longitude, Real latitude);
// Project from the place of the body's Observer (moved by RotateObserver,
// or where the body's construction put it).
void ProjectFromObserver(core3d::PlainBody& body);
// Every world point, in list order, about the reference point (X, Y, Z);
// degrees, z first, then y, then x, an angle of exactly 0 skipped. The
// reference point, the projected points and the observer stay.
void RotateAboutPlace(core3d::PointOwner& body, Real ax, Real ay, Real az);
// The world points of facet number n (from 1, in the list's current order)
// about (cx, cy, cz). A number outside the list turns nothing.
void RotateFacet(core3d::PointOwner& body, int n, Real cx, Real cy, Real cz, Real ax, Real ay, Real az);
// For each vertex, the world point it numbers, in the body's own list: a
// point that other facets share moves for them too. Nothing is projected
// or drawn; vertex numbers outside the list are passed over.
void RotateFacetPoints(const core3d::Facet& facet, Real cx, Real cy, Real cz, Real ax, Real ay, Real az);

}  // namespace demos
