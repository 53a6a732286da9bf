/*
 * Converts between world units and pixels by linear scaling from the top-left corner, with factors
 * worked out afresh from the area and corners at each call.
 */
#include "board/user_scale.h"

namespace kaitentai {

void UserScale::SetArea(double widthPixels, double heightPixels) {
  width_ = widthPixels;
  height_ = heightPixels;
  // Set ends this pixel mode, after which a resize leaves the corners alone.
  if (pixels_) {
    right_ = width_;
    bottom_ = height_;
  }
}

void UserScale::Set(double left, double top, double right, double bottom) {
  pixels_ = false;
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
}

double UserScale::PixelsPerUnitX() const {
  double span = right_ - left_;
  return span == 0 ? 0 : width_ / span;
}

// Top 10, bottom -10 and height 560 give 560 / -20 = -28.
double UserScale::PixelsPerUnitY() const {
  double span = bottom_ - top_;
  return span == 0 ? 0 : height_ / span;
}

double UserScale::ToPixelX(double x) const { return (x - left_) * PixelsPerUnitX(); }
double UserScale::ToPixelY(double y) const { return (y - top_) * PixelsPerUnitY(); }

double UserScale::ToWorldX(double px) const {
  double k = PixelsPerUnitX();
  // A zero factor cannot be inverted, so the left edge stands in.
  return k == 0 ? left_ : left_ + px / k;
}

double UserScale::ToWorldY(double py) const {
  double k = PixelsPerUnitY();
  return k == 0 ? top_ : top_ + py / k;
}

}  // namespace kaitentai
