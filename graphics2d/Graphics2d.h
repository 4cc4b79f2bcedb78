#pragma once
// The 2D graphics and interaction layer.
//
// Rounding      the program's one choice of where exact halves go.
// WorldGraph    one world window (y upward) on the current viewport; lines,
//               polygons, ellipses, fills, text and pixels in world units.
// StatusLine    ShowMessage on the bottom 11 rows; WaitKeyOrMouse.
// HeapGuard     an exhausted heap ends the program with its one line.
// GraphWin      BackColor and the unit start (GraphWinInit).
// GraphWindow   a viewport with a colour; Activate, Clear, SetWorld.
// GraphList     the non-owning list that listed kinds enter on construction.
// GraphElement  the base of 2D elements, facets and bodies: position, scale,
//               rotation, styles, Done/Show/Hide/MoveTo/SetPosition/Drag.
// RectElement   a rotated, scaled, filled rectangle.
// TextElement   a text in world units.
// Drag          the mouse calls shared with the editor's cross-hair.
// TextWindow    a window of character cells over a saved background.
// KeyStack      keys pushed back for the next read.
// LineEditor    a line of text edited in place with the editing keys.
// InputField    string, integer and real fields edited in text windows.
// NumberText    the number conversions of the fields.
//
// Start order of a program: platform::Start, HeapGuardInit, the mouse
// reset, GraphWinInit; then OpenGraph (through the core's graphics start).
#include "graphics2d/Drag.h"
#include "graphics2d/GraphElement.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/GraphWin.h"
#include "graphics2d/GraphWindow.h"
#include "graphics2d/HeapGuard.h"
#include "graphics2d/InputField.h"
#include "graphics2d/KeyStack.h"
#include "graphics2d/LineEditor.h"
#include "graphics2d/NumberText.h"
#include "graphics2d/RectElement.h"
#include "graphics2d/Rounding.h"
#include "graphics2d/StatusLine.h"
#include "graphics2d/TextElement.h"
#include "graphics2d/TextWindow.h"
#include "graphics2d/WorldGraph.h"
