#pragma once

namespace kaitentai {

// Pen width (1 to 7 pixels) of a red figure standing at angle t: thick in front of the axis, thin behind.
int FigureWidth(double t);

}  // namespace kaitentai
