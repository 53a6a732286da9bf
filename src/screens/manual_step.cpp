#include "screens/exercise_screen.h"

namespace kaitentai {

namespace {

// A tenth short of Pi: the 36th step completes the turn although its summed angle falls a hair short of Pi.
const double kCompletedTurn = Pi - 0.1;

}  // namespace

void ExerciseScreen::ManualStep() {
  // The button is hidden while the automatic sweep runs; a click that slips through must not add a step to
  // it.
  if (Sweeping()) return;
  dragState_ = DragState::Locked;
  const Feet feet = board_.FindFeet(figure_);
  // A running sum, as the automatic sweep keeps it, so both reach the same 36 angles.
  manualAngle_ = manualAngle_ + AngleStep;
  const double t = manualAngle_;
  const Figure turned = board_.TurnFigure(figure_, feet, t);

  Surface& surface = board_.DrawingSurface();
  const bool persistent = setup_.manualLayer == Layer::Persistent;
  if (persistent) surface.SelectLayer(Layer::Persistent);
  board_.SweepStep(t, feet, turned, StepOrder::Manual);
  if (persistent) surface.SelectLayer(Layer::Transient);
  // At the arcs' pen width, which the step leaves in force.
  if (setup_.manualMovingFigure) board_.DrawMovingFigure(turned);

  if (manualAngle_ >= kCompletedTurn) {
    rotated_ = 1;
    command5_->hide();
    command1_->SetCaption(kSolidToggleCaption);
    dragState_ = DragState::Ready;
    manualAngle_ = -Pi;
  }
}

}  // namespace kaitentai
