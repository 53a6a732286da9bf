#pragma once

#include <QRect>
#include <QSize>

namespace kaitentai::platform {

// The window designs place and size everything in twips.
inline constexpr int kTwipsPerPixel = 15;

// A design box in twips as a box in pixels, each value rounded to the nearest pixel.
QRect TwipsRect(int left, int top, int width, int height);
QSize TwipsSize(int width, int height);

}  // namespace kaitentai::platform
