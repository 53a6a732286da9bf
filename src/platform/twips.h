#pragma once

#include <QRect>
#include <QSize>

namespace kaitentai::platform {

// The window designs give places and sizes in twips, 15 to a pixel.
inline constexpr int kTwipsPerPixel = 15;

inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
}

inline QSize TwipsSize(int width, int height) {
  return QSize(width / kTwipsPerPixel, height / kTwipsPerPixel);
}

}  // namespace kaitentai::platform
