#include <cmath>

#include "screens/exercise_screen.h"

namespace kaitentai {

namespace {

// Straight above or below the centre the pointer counts as this far right of it, so that y / x stays finite.
constexpr double kBesideAxis = 0.001;

}  // namespace

double PointerAngle(double x, double y) {
  if (x == 0) x = kBesideAxis;
  double t = std::atan(y / x);
  if (x < 0) t = t + Pi;
  return t;
}

void ExerciseScreen::TurnToPointer(float x, float y) {
  // The feet are found afresh at every move; their perpendiculars land on the transient layer and go with
  // the clear below.
  const Feet feet = board_.FindFeet(figure_);
  const double t = PointerAngle(x, y);
  const Figure turned = board_.TurnFigure(figure_, feet, t);
  board_.DrawingSurface().Clear();
  board_.DrawFigure(turned, t);
}

}  // namespace kaitentai
