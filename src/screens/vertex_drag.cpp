#include "screens/exercise_screen.h"

namespace kaitentai {

void ExerciseScreen::PickVertex(float, float) {}
void ExerciseScreen::DragVertex(float, float) {}
void ExerciseScreen::EndDrag() {}

}  // namespace kaitentai
