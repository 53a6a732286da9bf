#include "board/board.h"

namespace kaitentai {

void Board::RedrawBoard(int gridValue, bool rotated, const Figure& figure, double manualAngle) {
  if (gridValue == 0) {
    DrawBoard(2, false);
  } else if (gridValue == 1) {
    DrawBoard(2, true);
  } else {
    // The box's third, dimmed state: no code of the program sets it, and it draws nothing.
    return;
  }
  if (rotated) SweepFigure(figure, manualAngle, 0, nullptr);
  DrawFigure(figure, 0);
}

}  // namespace kaitentai
