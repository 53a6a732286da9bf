#include "screens/exercise_screen.h"

namespace kaitentai {

double PointerAngle(double, double) { return 0; }
void ExerciseScreen::TurnToPointer(float, float) {}

}  // namespace kaitentai
