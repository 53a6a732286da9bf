#include "board/board.h"

#include <cmath>
#include <utility>

namespace kaitentai {

Board::Board(Surface& surface, SweepSetup setup) : surface_(surface), setup_(std::move(setup)) {}

Surface& Board::DrawingSurface() { return surface_; }

const WorldFrame& Board::Frame() const { return frame_; }

void Board::FitWorldFrame() {
  const float h = std::fabs(surface_.PixelHeight());
  const float w = std::fabs(surface_.PixelWidth());
  // A minimised or shrunk-away area has no ratio; the screen needs a valid frame at all times.
  if (!(h > 0) || !(w > 0)) return;

  frame_.XMin = -20;
  frame_.XMax = 20;
  const int span = frame_.XMax - frame_.XMin;
  const float product = h * static_cast<float>(span);
  const float ratio = product / w;
  frame_.YMin = ratio * -0.5;
  frame_.YMax = ratio * 0.5;

  surface_.SetScale(static_cast<float>(frame_.XMin), static_cast<float>(frame_.YMax),
                    static_cast<float>(frame_.XMax), static_cast<float>(frame_.YMin));
  surface_.SetBackColor(kWhite);
}

void Board::DrawBoard(int axisWidth, bool gridOn) {
  const auto yMin = static_cast<float>(frame_.YMin);
  const auto yMax = static_cast<float>(frame_.YMax);
  const auto xMin = static_cast<float>(frame_.XMin);
  const auto xMax = static_cast<float>(frame_.XMax);

  surface_.SelectLayer(Layer::Persistent);
  surface_.Clear();
  surface_.SetPenWidth(axisWidth);
  surface_.Line(0, yMin, 0, yMax, kBlack);
  surface_.SetPenWidth(1);
  if (gridOn) {
    // The horizontal lines take the same values as the vertical ones, whatever the frame's height.
    for (int i = frame_.XMin; i <= frame_.XMax; i += 2) {
      const auto at = static_cast<float>(i);
      surface_.Line(at, yMin, at, yMax, kGrey);
      surface_.Line(xMin, at, xMax, at, kGrey);
    }
  }
  surface_.SelectLayer(Layer::Transient);
}

}  // namespace kaitentai
