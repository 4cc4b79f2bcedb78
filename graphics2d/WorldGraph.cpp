/*
 * Converts world coordinates, whose y grows upward, to viewport pixels, whose y grows downward,
 * and hands the drawing to the graphics library. The conversions share one state, world, made of
 * window, viewport and the scales derived from them. SetWorldViewport and SetWorldWindow each
 * recompute the scales, so a drawing call uses whatever was set last. Text sizes are converted
 * when they are set, so they do not follow a later change of the window until they are set again.
 */
#include "graphics2d/WorldGraph.h"

#include <algorithm>
#include <cmath>

#include "platform/bgi/Graph.h"

namespace g2d {

WorldGraphState world;

void WorldGraphInit() { world = WorldGraphState{}; }

// Pixels count from the viewport's top left corner. With both scales 2, WX1 = 0 and WY2 = 100, the
// point (30, 30) becomes column 60 and row 2 * (100 - 30) = 140. Far points saturate in
// RoundToPixel.
void WorldToScreen(double x, double y, int& sx, int& sy) {
  sx = RoundToPixel(world.scale.ScaleX * (x - world.window.WX1));
  sy = RoundToPixel(world.scale.ScaleY * (world.window.WY2 - y));
}

// Undoes WorldToScreen up to its rounding: with ScaleY = 2 and WY2 = 100, row 140 gives 100 - 70 =
// 30.
void ScreenToWorld(int sx, int sy, double& x, double& y) {
  // A world window of no width or height has scale 0: every pixel is its edge.
  x = world.scale.ScaleX != 0.0 ? sx / world.scale.ScaleX + world.window.WX1 : world.window.WX1;
  y = world.scale.ScaleY != 0.0 ? world.window.WY2 - sy / world.scale.ScaleY : world.window.WY2;
}

namespace {

double Scale(int pixels, double world_span) {
  // A world window of zero size maps everything onto its first pixel.
  if (world_span == 0.0) return 0.0;
  const double scale = pixels / world_span;
  // A span so small that the division overflows, or a NaN bound, is treated like a span of zero.
  return std::isfinite(scale) ? scale : 0.0;
}

void RecomputeScales() {
  const WorldViewport& v = world.viewport;
  // The span runs from first to last pixel, so WX2 falls on the last column itself: 0 to 639 gives
  // 639. A window with WX1 above WX2 gets a negative scale and mirrors the picture.
  world.scale.ScaleX = Scale(v.VX2 - v.VX1, world.window.WX2 - world.window.WX1);
  world.scale.ScaleY = Scale(v.VY2 - v.VY1, world.window.WY2 - world.window.WY1);
}

// MoveTo counts from the viewport's corner, so the bottom row is the difference of the two bounds.
void MoveToViewportBottomLeft() { bgi::MoveTo(0, world.viewport.VY2 - world.viewport.VY1); }

bgi::PointType ToScreen(const WorldPoint& p) {
  bgi::PointType s;
  WorldToScreen(p.X, p.Y, s.x, s.y);
  return s;
}

// Converts into a fixed array on the stack; nothing is allocated.
struct ScreenPolygon {
  std::array<bgi::PointType, kWorldPolygonPoints> points;
  int count = 0;

  ScreenPolygon(int n, std::span<const WorldPoint> world_points) {
    const int available = static_cast<int>(std::min<std::size_t>(world_points.size(), kWorldPolygonPoints));
    // A negative n gives an empty polygon, and a larger n is cut to the points at hand and to the
    // array's size. Entries from count on are not set.
    count = std::clamp(n, 0, available);
    for (int i = 0; i < count; ++i) points[static_cast<std::size_t>(i)] = ToScreen(world_points[static_cast<std::size_t>(i)]);
  }
};

}  // namespace

// Sets the state but not the library's viewport, so it expects that to be the full screen, as
// after InitGraph. One world unit is one pixel, with (0, 0) at the bottom left.
void FitWorldToScreen() {
  const int max_x = bgi::GetMaxX(), max_y = bgi::GetMaxY();
  bgi::MoveTo(0, max_y);
  world.window = {0.0, 0.0, static_cast<double>(max_x), static_cast<double>(max_y)};
  world.scale = {1.0, 1.0};
  world.viewport = {0, 0, max_x, max_y};
}

void OpenWorldGraph(int& driver, int& mode, std::string_view path) {
  // Replaces whatever driver the caller passed in.
  driver = bgi::Detect;
  bgi::InitGraph(driver, mode, path);
  FitWorldToScreen();
}

void OpenGraph(std::string_view path) {
  int driver = bgi::Detect, mode = 0;
  OpenWorldGraph(driver, mode, path);
}

void SetWorldViewport(int x1, int y1, int x2, int y2, bool clip) {
  const int max_y = bgi::GetMaxY();
  // The caller's y counts from the bottom of the screen, so the bounds are mirrored and change
  // places: with max_y = 479, y from 0 to 99 becomes rows 380 to 479.
  world.viewport = {x1, max_y - y2, x2, max_y - y1};
  const WorldViewport& v = world.viewport;
  bgi::SetViewPort(v.VX1, v.VY1, v.VX2, v.VY2, clip);
  MoveToViewportBottomLeft();
  RecomputeScales();
}

void SetWorldWindow(double x1, double y1, double x2, double y2) {
  world.window = {x1, y1, x2, y2};
  bgi::ViewPortType view;
  // Reads the viewport back from the library, so one that was set there directly counts too.
  bgi::GetViewSettings(view);
  world.viewport = {view.x1, view.y1, view.x2, view.y2};
  MoveToViewportBottomLeft();
  RecomputeScales();
}

void WClearDevice() {
  bgi::ClearDevice();
  // Clearing leaves the current position at the top left; this returns it to the world's bottom
  // left.
  MoveToViewportBottomLeft();
}

void ClearScreen() { WClearDevice(); }

void WClearViewport() {
  bgi::ClearViewPort();
  MoveToViewportBottomLeft();
}

void WLine(double x1, double y1, double x2, double y2) {
  const bgi::PointType a = ToScreen({x1, y1}), b = ToScreen({x2, y2});
  bgi::Line(a.x, a.y, b.x, b.y);
}

void WLineTo(double x, double y) {
  const bgi::PointType p = ToScreen({x, y});
  bgi::LineTo(p.x, p.y);
}

void WMoveTo(double x, double y) {
  const bgi::PointType p = ToScreen({x, y});
  bgi::MoveTo(p.x, p.y);
}

void WRectangle(double x1, double y1, double x2, double y2) {
  const bgi::PointType a = ToScreen({x1, y1}), b = ToScreen({x2, y2});
  bgi::Rectangle(a.x, a.y, b.x, b.y);
}

void WDrawPoly(int n, std::span<const WorldPoint> points) {
  const ScreenPolygon screen(n, points);
  bgi::DrawPoly(screen.count, screen.points.data());
}

void WFillPoly(int n, std::span<const WorldPoint> points) {
  const ScreenPolygon screen(n, points);
  bgi::FillPoly(screen.count, screen.points.data());
}

void WDrawPoly5(const WorldPolygon5& points) { WDrawPoly(5, points); }
void WFillPoly5(const WorldPolygon5& points) { WFillPoly(5, points); }

// A world circle becomes an ellipse when the scales differ: r = 10 with scales 2 and 1 gives radii
// 20 and 10. The absolute value is needed because the edge point normally lies above the centre,
// on a smaller row.
void WFillEllipse(double x, double y, double r) {
  const bgi::PointType centre = ToScreen({x, y}), edge = ToScreen({x + r, y + r});
  bgi::FillEllipse(centre.x, centre.y, std::abs(edge.x - centre.x), std::abs(edge.y - centre.y));
}

void WFloodFill(double x, double y, int border) {
  const bgi::PointType p = ToScreen({x, y});
  bgi::FloodFill(p.x, p.y, border);
}

void FillRegion(double x, double y, int border) { WFloodFill(x, y, border); }

void WOutTextXY(double x, double y, std::string_view text) {
  const bgi::PointType p = ToScreen({x, y});
  bgi::OutTextXY(p.x, p.y, text);
}

void WPutPixel(double x, double y, int colour) {
  const bgi::PointType p = ToScreen({x, y});
  bgi::PutPixel(p.x, p.y, colour);
}

// Moves the current position only; colour and flag have no effect.
void WMoveToPen(double x, double y, int colour, int flag) {
  (void)colour;
  (void)flag;
  WMoveTo(x, y);
}

void MovePen(double x, double y, int colour, int flag) { WMoveToPen(x, y, colour, flag); }

void SetWorldTextStyle(int font, int direction, int size) {
  world.text_style.TextFont = font;
  world.text_style.TextDirection = direction;
  world.text_style.TextSize = size;
  bgi::SetTextStyle(font, direction, size);
  // For fonts 1 to 4 the size is also a width and height in world units. This call comes last
  // because SetWorldTextSize reads the font stored above.
  if (font >= 1 && font <= 4) SetWorldTextSize(size, size);
}

void SetWorldTextSize(double w, double h) {
  WorldTextStyle& t = world.text_style;
  const double pw = w * world.scale.ScaleX, ph = h * world.scale.ScaleY;
  // Fitted to the stroked fonts' designs: multipliers over 40 that give a
  // character pw pixels wide and ph pixels high.
  t.MX[1] = RoundToPixel(pw * 20.0);
  t.MY[1] = RoundToPixel(ph * 13.43 + 0.93);
  t.MX[2] = RoundToPixel(pw * 56.7 + 1.67);
  t.MY[2] = RoundToPixel(ph * 53.09 - 10.0);
  t.MX[3] = RoundToPixel(pw * 20.0);
  t.MY[3] = RoundToPixel(ph * 13.43 + 0.93);
  t.MX[4] = RoundToPixel(pw * 21.56 + 2.13);
  t.MY[4] = RoundToPixel(ph * 13.96 - 0.4);
  // Replaces the size that SetWorldTextStyle stored by the height in pixels.
  t.TextSize = RoundToPixel(ph);
  if (t.TextFont >= 1 && t.TextFont <= 4) {
    const auto f = static_cast<std::size_t>(t.TextFont);
    // With pw = 10, font 1 gets MX = 200, a width factor of 200 / 40 = 5.
    bgi::SetUserCharSize(t.MX[f], 40, t.MY[f], 40);
  } else {
    // Other fonts take one whole-number size, so the height alone decides and the width is
    // ignored.
    bgi::SetTextStyle(t.TextFont, t.TextDirection, t.TextSize);
  }
}

}  // namespace g2d
