#include <cmath>

#include "board/board.h"

namespace kaitentai {

void Board::DropPerpendicular(double x0, double y0, double x1, double y1, double x2, double y2) {
  const double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  const double lengthSquared = length * length;
  if (lengthSquared == 0) {
    // A line of one point (the axis of an area with no height): that point is the nearest the line has.
    footX_ = x1;
    footY_ = y1;
  } else {
    const double c = x2 * y1 - x1 * y2;
    const double s = x0 * (x1 - x2) + y0 * (y1 - y2);
    footX_ = ((y1 - y2) * c - (x2 - x1) * s) / lengthSquared;
    footY_ = ((y1 - y2) * s - (x1 - x2) * c) / lengthSquared;
  }

  surface_.SetPenWidth(1);
  surface_.SetPenStyle(PenStyle::Dotted);
  surface_.Line(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(footX_),
                static_cast<float>(footY_), kBlue);
  surface_.SetPenStyle(PenStyle::Solid);
}

double Board::FootX() const { return footX_; }

double Board::FootY() const { return footY_; }

Feet Board::FindFeet(const Figure& figure) {
  Feet feet;
  feet.reserve(figure.vertices.size());
  for (const Vertex& v : figure.vertices) {
    DropPerpendicular(v.x, v.y, 0, frame_.YMin, 0, frame_.YMax);
    feet.push_back({footX_, footY_, std::fabs(v.x - footX_)});
  }
  return feet;
}

Figure Board::TurnFigure(const Figure& figure, const Feet& feet, double t) const {
  Figure turned{figure.kind, {}};
  const double c = std::cos(t);
  const double s = std::sin(t);
  for (std::size_t n = 0; n < figure.vertices.size() && n < feet.size(); ++n) {
    const Foot& foot = feet[n];
    // The circle about the axis is seen as an ellipse squashed vertically to a third.
    turned.vertices.push_back(
        {figure.vertices[n].letter, foot.x + c * foot.radius, foot.y + (s * foot.radius) / 3});
  }
  return turned;
}

}  // namespace kaitentai
