#pragma once
// Drawing in world coordinates: one world window (y upward) mapped onto the
// current viewport (rows downward). Every routine that takes reals converts
// with WorldToScreen (RoundToPixel: the program's halves, far and non-finite
// values saturated) and hands viewport-relative pixels to the library.
#include <array>
#include <span>
#include <string_view>

#include "graphics2d/Rounding.h"

namespace g2d {

struct WorldPoint {
  double X = 0.0, Y = 0.0;
  constexpr bool operator==(const WorldPoint&) const = default;
};
// The polygon routines convert at most this many points.
constexpr int kWorldPolygonPoints = 100;
using WorldPolygon = std::array<WorldPoint, kWorldPolygonPoints>;
using WorldPolygon5 = std::array<WorldPoint, 5>;

// World coordinates of the viewport's left, bottom, right and top edges.
struct WorldWindow {
  double WX1 = 0.0, WY1 = 0.0, WX2 = 0.0, WY2 = 0.0;
};
// Pixels per world unit.
struct WorldScale {
  double ScaleX = 0.0, ScaleY = 0.0;
};
// The current viewport in screen pixels, rows counted downward (VY1 top).
struct WorldViewport {
  int VX1 = 0, VY1 = 0, VX2 = 0, VY2 = 0;
};
// The last font, direction and size handed to the library, and the user
// character-size multipliers (over 40) of the stroked fonts 1 to 4.
struct WorldTextStyle {
  int TextFont = 0, TextDirection = 0, TextSize = 1;
  std::array<int, 5> MX{}, MY{};  // indexed by font 1..4; entry 0 unused
};

// The unit's state, shared by every window. The editor's cross-hair and the
// mouse routines read it directly.
struct WorldGraphState {
  WorldWindow window;
  WorldScale scale;
  WorldViewport viewport;
  WorldTextStyle text_style;
};
extern WorldGraphState world;

// Unit start: the state as before any graphics mode (zero, text style 0, 0, 1).
void WorldGraphInit();

void WorldToScreen(double x, double y, int& sx, int& sy);
void ScreenToWorld(int sx, int sy, double& x, double& y);

// Set-up. Viewport corners count rows upward from the bottom screen row.
void OpenWorldGraph(int& driver, int& mode, std::string_view path);
// The world of a fresh mode: window and viewport the whole screen in
// pixels, scales 1, the current point at the bottom left.
void FitWorldToScreen();
void OpenGraph(std::string_view path);
void SetWorldViewport(int x1, int y1, int x2, int y2, bool clip);
void SetWorldWindow(double x1, double y1, double x2, double y2);
void WClearDevice();
void ClearScreen();
void WClearViewport();

// Drawing in world units.
void WLine(double x1, double y1, double x2, double y2);
void WLineTo(double x, double y);
void WMoveTo(double x, double y);
void WRectangle(double x1, double y1, double x2, double y2);
// n is taken up to the size of `points` and at most kWorldPolygonPoints.
void WDrawPoly(int n, std::span<const WorldPoint> points);
void WFillPoly(int n, std::span<const WorldPoint> points);
void WDrawPoly5(const WorldPolygon5& points);
void WFillPoly5(const WorldPolygon5& points);
// Radii are the screen size of r along each axis.
void WFillEllipse(double x, double y, double r);
void WFloodFill(double x, double y, int border);
void FillRegion(double x, double y, int border);
void WOutTextXY(double x, double y, std::string_view text);
void WPutPixel(double x, double y, int colour);
// Only the move has an effect; colour and flag are kept for the callers.
void WMoveToPen(double x, double y, int colour, int flag);
void MovePen(double x, double y, int colour, int flag);

// Text size in world units.
void SetWorldTextStyle(int font, int direction, int size);
void SetWorldTextSize(double w, double h);

}  // namespace g2d
