#pragma once
// Animate: the scene turned frame after frame by the steps of the Options
// menu (objects, observer, lights) and drawn in the render mode, each frame
// on the page not shown and then shown, until a key is pending or the
// right mouse button alone is down. The turns stay. Gouraud and Phong are
// refused. A turn of the observer that would leave the range of a Real is
// refused with a message, keeping the last angles. The key or the
// right-button press that stops it is taken, so the next pick does not
// start it again.
namespace editor {

void Animate();

// One frame of the scene by RenderMode (Wire, Hidden, Solid or Flat), the
// light symbols and the axes when they are switched on. Unlike the main
// loop's redraw: no notice, the objects' own outline colours, and Solid
// unlit.
void RenderFrame();

}  // namespace editor
