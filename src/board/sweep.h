#pragma once

#include <vector>

#include "board/surface.h"

namespace kaitentai {

// What differs between the screens in a sweep; each screen fills it from its own set-up.
struct SweepSetup {
  Layer layer = Layer::Transient;  // where a sweep draws perpendiculars, arcs and trace figures
  bool movingFigure = false;       // red moving figure after each pause (only when the pause is not 0)
  std::vector<int> traceBlues;     // blue part of each trace edge in sweep order
  bool traceInForeColor = false;   // sweep-order trace drawn in the fore colour TraceColor(t, 255)
};

// Sweep order: arcs, then trace figure (the automatic sweep). Manual order: trace figure, then arcs (one
// manual step).
enum class StepOrder { Sweep, Manual };

// Pen width of a step's arcs: 3 in front of the axis, 1 behind, 2 at the sides.
int ArcWidth(double t);
// The angle at which a step's arcs end; they start AngleStep before it, never below 0.
double ArcEndAngle(double t);
// Colour of a trace edge at angle t: dark in front, light behind.
Rgb TraceColor(double t, int blue);

}  // namespace kaitentai
