#include "board/figure_drawing.h"

#include <cmath>
#include <string_view>

#include "board/board.h"

namespace kaitentai {

int FigureWidth(double t) { return static_cast<int>(std::floor(std::sin(-t) * 3 + 4.5)); }

void Board::DrawFigure(const Figure& figure, double t) {
  surface_.SetPenWidth(FigureWidth(t));
  for (std::size_t n = 0; n < figure.vertices.size(); ++n) {
    const Vertex& from = figure.vertices[n];
    const Vertex& to = figure.vertices[EdgeEnd(figure, n)];
    surface_.Line(static_cast<float>(from.x), static_cast<float>(from.y), static_cast<float>(to.x),
                  static_cast<float>(to.y), kRed);
  }
  surface_.SetPenWidth(1);
  surface_.SetFontSize(20);
  surface_.SetForeColor(kBlack);
  for (const Vertex& v : figure.vertices) {
    // The text position is the top-left of the letter's cell: the letter stands right of and above its
    // vertex.
    surface_.SetTextPosition(static_cast<float>(v.x + 0.3), static_cast<float>(v.y + 1.2));
    surface_.Print(std::string_view(&v.letter, 1));
  }
}

}  // namespace kaitentai
