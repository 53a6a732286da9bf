#pragma once

#include <cstdint>

#include "board/angles.h"
#include "board/event_pump.h"
#include "board/feet.h"
#include "board/figure.h"
#include "board/figure_drawing.h"
#include "board/pause.h"
#include "board/surface.h"
#include "board/sweep.h"
#include "board/world_frame.h"

namespace kaitentai {

// The drawing board of one exercise screen. Between calls it keeps only its world frame and the last foot
// found; everything else (feet, angles, turned figures) lives in the call that works it out, so a sweep run
// from inside another sweep's pause leaves the outer one undisturbed.
class Board {
 public:
  Board(Surface& surface, SweepSetup setup);

  Surface& DrawingSurface();
  const WorldFrame& Frame() const;

  // Fits the frame to the drawing area (equal units across and up, x from -20 to 20) and paints the
  // background white. An area with no width or no height keeps the frame in force and sets nothing.
  void FitWorldFrame();
  // The axis and, on request, the grid on the persistent layer, after a full clear. Leaves pen width 1 and
  // the transient layer selected.
  void DrawBoard(int axisWidth, bool gridOn);

  // Foot of the perpendicular from (x0, y0) to the line through (x1, y1) and (x2, y2), kept in
  // FootX/FootY, and that perpendicular drawn dotted in blue on the selected layer. When the two points of
  // the line coincide, the foot is that point. Leaves pen width 1 and the solid style.
  void DropPerpendicular(double x0, double y0, double x1, double y1, double x2, double y2);
  double FootX() const;
  double FootY() const;
  // Each vertex's foot on the axis, with its perpendicular drawn on the selected layer.
  Feet FindFeet(const Figure& figure);
  // The figure turned by t about the axis, in the board's oblique view.
  Figure TurnFigure(const Figure& figure, const Feet& feet, double t) const;

  // The red edges at FigureWidth(t) and the black letters. Leaves pen width 1, font size 20 and fore colour
  // black.
  void DrawFigure(const Figure& figure, double t);

  // One step of the solid at t on the selected layer: each vertex's arc and the trace figure. The manual
  // order leaves pen width ArcWidth(t) and fore colour TraceColor(t, 255).
  void SweepStep(double t, const Feet& feet, const Figure& turned, StepOrder order);
  // Red edges at the pen width in force, on the selected layer, without letters.
  void DrawMovingFigure(const Figure& turned);
  // Sweeps from manualAngle + AngleStep up to Pi, pausing pauseMs after every step. Without a pump the
  // sweep runs unpaced. Returns false when the pump, asked after every step's pause (even a pause of 0),
  // said SweepCancelled(): then nothing more is drawn. Either way it leaves pen width 1 and the transient
  // layer selected.
  bool SweepFigure(const Figure& figure, double manualAngle, std::int32_t pauseMs, EventPump* pump);

  // The grid box's Click: gridValue is the box's value (0 unticked, 1 ticked; any other value draws
  // nothing). Draws the board afresh, the whole solid when rotated, and the flat figure on top.
  void RedrawBoard(int gridValue, bool rotated, const Figure& figure, double manualAngle);

 private:
  void DrawTraceFigure(double t, const Figure& turned, StepOrder order);
  void DrawArcs(double t, const Feet& feet);

  Surface& surface_;
  SweepSetup setup_;
  WorldFrame frame_;
  double footX_ = 0;
  double footY_ = 0;
};

}  // namespace kaitentai
