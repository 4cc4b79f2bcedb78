#pragma once
// A graphics window: a viewport of its own, a colour in which it is filled
// and in which elements erase themselves, and the world window it last set.
// Activating it makes it the target of all world drawing; the world window
// stays the one set last by anyone. Windows do not enter GraphList.
namespace g2d {

class GraphWindow {
 public:
  // Nothing is set until Init: a window can be declared before the
  // graphics mode is open.
  GraphWindow() = default;
  virtual ~GraphWindow() = default;

  // Colour := the library's background colour; viewport and world the
  // whole screen; clipping on. Draws nothing.
  void Init();

  virtual void Done() {}
  virtual void Show() {}
  virtual void Hide() {}
  // Corners count rows upward from the bottom screen row. Sets BackColor.
  virtual void SetViewport(int x1, int y1, int x2, int y2, bool clip, int colour);
  virtual void SetWorld(double x1, double y1, double x2, double y2);
  // Clears the viewport and fills it with the window colour.
  virtual void Clear();
  // Makes the viewport current and sets BackColor; fills only the first time.
  virtual void Activate();

  int Color = 0;
  bool Visible = false;
  int ViewX1 = 0, ViewY1 = 0, ViewX2 = 0, ViewY2 = 0;
  double WorldX1 = 0.0, WorldY1 = 0.0, WorldX2 = 0.0, WorldY2 = 0.0;
  bool Clip = true;

 private:
  void FillFromCentre();
};

}  // namespace g2d
