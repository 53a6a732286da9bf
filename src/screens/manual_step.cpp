#include "screens/exercise_screen.h"

namespace kaitentai {

void ExerciseScreen::ManualStep() {}

}  // namespace kaitentai
