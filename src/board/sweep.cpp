/*
 * Draws a figure's rotation step by step, as blue arcs about its feet and a coloured trace of its
 * edges, from one step past a given angle up to Pi. SweepFigure finds the feet once, turns the
 * original figure afresh for each t and hands the result to SweepStep, which runs DrawArcs and
 * DrawTraceFigure in the order asked for. Pen width, fore colour and layer are state of the shared
 * surface_, so they must be set before the drawing that relies on them.
 */
#include "board/sweep.h"

#include <algorithm>
#include <cmath>

#include "board/board.h"

namespace kaitentai {

namespace {

// Blue part of trace edges for which the set-up names none.
constexpr int kDefaultTraceBlue = 255;
constexpr float kArcAspect = 0.333f;
// Keeps the arcs of the step just past 0 from starting a hair below 0.
constexpr double kArcEndNudge = 0.001;

}  // namespace

// The sine picks the width: t = Pi/2 gives 1, t = 0 gives 2, t = -Pi/2 gives 3.
int ArcWidth(double t) {
  const double s = std::sin(t);
  if (s >= 0.5) return 1;
  if (s <= -0.5) return 3;
  return 2;
}

// A negative t moves up one turn, so -Pi/2 becomes 3 Pi/2. Without the nudge, a t rounded to just
// under AngleStep would make DrawArcs start below 0.
double ArcEndAngle(double t) {
  double a = t;
  if (t < 0) a = t + 2 * Pi;
  if (a < AngleStep) a = a + kArcEndNudge;
  return a;
}

// At t = 0 this gives red 100 and green 200; at Pi/2 red is about 200 and green is capped at 255.
Rgb TraceColor(double t, int blue) {
  const double s = std::sin(t);
  const int red = static_cast<int>(std::floor((s + 1) * 100));
  const int green = std::min(255, static_cast<int>(std::floor((s + 1) * 100 + 100)));
  return {red, green, blue};
}

void Board::DrawArcs(double t, const Feet& feet) {
  const double a = ArcEndAngle(t);
  for (const Foot& foot : feet) {
    surface_.Arc(static_cast<float>(foot.x), static_cast<float>(foot.y), static_cast<float>(foot.radius),
                 kBlue, static_cast<float>(a - AngleStep), static_cast<float>(a), kArcAspect);
  }
}

void Board::DrawTraceFigure(double t, const Figure& turned, StepOrder order) {
  const bool inForeColor = order == StepOrder::Manual || setup_.traceInForeColor;
  // With blue fixed at 255 one colour serves all the edges; it stays in force after the return.
  if (inForeColor) surface_.SetForeColor(TraceColor(t, 255));
  for (std::size_t n = 0; n < turned.vertices.size(); ++n) {
    const Vertex& from = turned.vertices[n];
    const Vertex& to = turned.vertices[EdgeEnd(turned, n)];
    const auto x1 = static_cast<float>(from.x);
    const auto y1 = static_cast<float>(from.y);
    const auto x2 = static_cast<float>(to.x);
    const auto y2 = static_cast<float>(to.y);
    if (inForeColor) {
      surface_.Line(x1, y1, x2, y2);
    } else {
      const int blue = n < setup_.traceBlues.size() ? setup_.traceBlues[n] : kDefaultTraceBlue;
      surface_.Line(x1, y1, x2, y2, TraceColor(t, blue));
    }
  }
}

// What is drawn second lies on top. The manual order returns with the arc width still on the pen.
void Board::SweepStep(double t, const Feet& feet, const Figure& turned, StepOrder order) {
  if (order == StepOrder::Sweep) {
    surface_.SetPenWidth(ArcWidth(t));
    DrawArcs(t, feet);
    surface_.SetPenWidth(1);
    DrawTraceFigure(t, turned, order);
  } else {
    surface_.SetPenWidth(1);
    DrawTraceFigure(t, turned, order);
    surface_.SetPenWidth(ArcWidth(t));
    DrawArcs(t, feet);
  }
}

void Board::DrawMovingFigure(const Figure& turned) {
  for (std::size_t n = 0; n < turned.vertices.size(); ++n) {
    const Vertex& from = turned.vertices[n];
    const Vertex& to = turned.vertices[EdgeEnd(turned, n)];
    surface_.Line(static_cast<float>(from.x), static_cast<float>(from.y), static_cast<float>(to.x),
                  static_cast<float>(to.y), kRed);
  }
}

bool Board::SweepFigure(const Figure& figure, double manualAngle, std::int32_t pauseMs, EventPump* pump) {
  const bool paced = pump != nullptr && pauseMs > 0;
  const bool persistent = setup_.layer == Layer::Persistent;
  if (persistent) surface_.SelectLayer(Layer::Persistent);
  // The feet and the angles are this sweep's own: handlers that run in its pauses (even another sweep)
  // change neither.
  const Feet feet = FindFeet(figure);
  for (double t = manualAngle + AngleStep; t <= Pi; t += AngleStep) {
    const Figure turned = TurnFigure(figure, feet, t);
    SweepStep(t, feet, turned, StepOrder::Sweep);
    if (pump != nullptr) {
      if (paced) Pause(pauseMs, *pump);
      // Asked even without a pause; cancelling leaves pen width 1 and the transient layer
      // selected.
      if (pump->SweepCancelled()) {
        surface_.SetPenWidth(1);
        surface_.SelectLayer(Layer::Transient);
        return false;
      }
    }
    if (paced) {
      if (setup_.movingFigure) {
        // After persistent drawing, QtSurface remakes the window from the persistent picture here,
        // which removes the previous step's red figure.
        surface_.SelectLayer(Layer::Transient);
        surface_.SetPenWidth(FigureWidth(t));
        DrawMovingFigure(turned);
      }
      // A handler run in the pause may have left the transient layer selected.
      if (persistent) surface_.SelectLayer(Layer::Persistent);
    }
  }
  surface_.SetPenWidth(1);
  if (persistent) surface_.SelectLayer(Layer::Transient);
  return true;
}

}  // namespace kaitentai
