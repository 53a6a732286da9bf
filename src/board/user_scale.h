#pragma once

namespace kaitentai {

// Maps world units to pixels of a drawing area and back. The two corners given to Set stay in force when the
// area changes size, so the picture stretches with the area until the next Set.
class UserScale {
 public:
  // An area starts in pixels: (0, 0) at the top-left, (width, height) at the bottom-right.
  void SetArea(double widthPixels, double heightPixels);
  void Set(double left, double top, double right, double bottom);

  double AreaWidth() const { return width_; }
  double AreaHeight() const { return height_; }
  // Width and height of the area in the units in force; the height is negative while y grows upwards.
  double ScaleWidth() const { return right_ - left_; }
  double ScaleHeight() const { return bottom_ - top_; }

  double ToPixelX(double x) const;
  double ToPixelY(double y) const;
  double ToWorldX(double px) const;
  double ToWorldY(double py) const;
  // Pixels per world unit across and down (the latter negative while y grows upwards).
  double PixelsPerUnitX() const;
  double PixelsPerUnitY() const;

 private:
  bool pixels_ = true;
  double width_ = 0;
  double height_ = 0;
  double left_ = 0;
  double top_ = 0;
  double right_ = 0;
  double bottom_ = 0;
};

}  // namespace kaitentai
