#include <cmath>
#include <cstddef>

#include "screens/exercise_screen.h"

namespace kaitentai {

namespace {

// A press picks a vertex, and a move drags it, only while the pointer is less than this far from it.
constexpr double kReach = 1;
// The shape-change screens take the pointer only up to a hair right of the axis.
constexpr float kShapeChangeRightmost = 0.1f;

double Distance(const Vertex& v, double x, double y) {
  return std::sqrt((v.x - x) * (v.x - x) + (v.y - y) * (v.y - y));
}

// The number (1 = A, 2 = B, ...) of the first vertex within reach of the pointer, or 0.
int HitVertex(const Figure& figure, double x, double y) {
  for (std::size_t n = 0; n < figure.vertices.size(); ++n) {
    if (Distance(figure.vertices[n], x, y) < kReach) return static_cast<int>(n) + 1;
  }
  return 0;
}

// The whole unit of the board nearest to a pointer value, halves to the even one (the default rounding
// mode).
double WholeUnit(float value) { return std::nearbyint(static_cast<double>(value)); }

}  // namespace

void ExerciseScreen::PutVertex(int n, float x, float y) {
  Vertex& v = figure_.vertices[static_cast<std::size_t>(n - 1)];
  if (setup_.wholeNumberVertices) {
    v.x = WholeUnit(x);
    v.y = WholeUnit(y);
  } else {
    v.x = x;
    v.y = y;
  }
}

void ExerciseScreen::PickVertex(float x, float y) {
  // The sweep pauses on the event pump; a drag begun in one of its pauses would draw into the solid being
  // swept.
  if (Sweeping()) return;
  const bool shapeChange = setup_.screenKind == ScreenKind::ShapeChange;
  if (shapeChange && x > kShapeChangeRightmost) return;
  if (dragState_ == DragState::Locked) return;
  dragState_ = DragState::Held;
  // Once the solid stands on a figure-rotation screen a press only starts a turn.
  if (!shapeChange && rotated_ != 0) return;
  // A vertex picked right of the axis would snap to x = 1, where no move could reach it again.
  if (!shapeChange && WholeUnit(x) > 0) return;

  const int n = HitVertex(figure_, x, y);
  if (n == 0) return;
  PutVertex(n, x, y);
  selectedVertex_ = n;
}

void ExerciseScreen::DragVertex(float x, float y) {
  if (Sweeping()) return;
  const bool shapeChange = setup_.screenKind == ScreenKind::ShapeChange;
  if (shapeChange && x > kShapeChangeRightmost) return;
  if (dragState_ != DragState::Held) return;
  if (!shapeChange && rotated_ == 1) {
    TurnToPointer(x, y);
    return;
  }
  if (!shapeChange && x > 0) return;
  const int n = selectedVertex_;
  if (n == 0) return;
  if (Distance(figure_.vertices[static_cast<std::size_t>(n - 1)], x, y) >= kReach) return;

  Surface& surface = board_.DrawingSurface();
  surface.Clear();
  PutVertex(n, x, y);
  board_.DrawFigure(figure_, 0);
  // The solid of the new shape, all at once: a drag must not wait between the steps.
  if (rotated_ == 1) board_.SweepFigure(figure_, manualAngle_, 0, nullptr);
}

void ExerciseScreen::EndDrag() {
  if (Sweeping()) return;
  if (dragState_ != DragState::Locked) dragState_ = DragState::Ready;
}

}  // namespace kaitentai
