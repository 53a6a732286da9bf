/*
 * Rounds each design value on its own, so a right edge may differ from its own rounding.
 */
#include "platform/twips.h"

#include <cmath>

namespace kaitentai::platform {

namespace {

// 22 twips give 1 pixel, 23 give 2.
int ToPixels(int twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel)); }

}  // namespace

QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}

QSize TwipsSize(int width, int height) { return QSize(ToPixels(width), ToPixels(height)); }

}  // namespace kaitentai::platform
