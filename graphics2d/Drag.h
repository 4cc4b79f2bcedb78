#pragma once
// The mouse calls that dragging and the editor's cross-hair share. The
// driver speaks absolute screen pixels; these take world coordinates of the
// active window (through the current viewport's corner).
namespace g2d {

void MouseReset();
void MouseHide();
// Left, Right and Middle are set (never cleared) when that button alone is
// down; a chord sets none. Returns the driver's button bits (1 left, 2
// right, 4 middle).
int MouseState(double& x, double& y, bool& left, bool& right, bool& middle);
void MouseSetPos(double x, double y);
// Keeps the pointer inside the screen rectangle of the two world points.
void MouseRange(double x1, double y1, double x2, double y2);

// Key-mode steps in pixels: F1 1, F2 5, F3 10, F4 20.
constexpr int kDragSteps[] = {1, 5, 10, 20};

}  // namespace g2d
