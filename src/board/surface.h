#pragma once

#include <string_view>

namespace kaitentai {

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kGrey{192, 192, 192};

// The persistent layer is kept by the window and shown again at every repaint; the transient layer is
// drawn straight on the window and lost at the next repaint.
enum class Layer { Persistent, Transient };

// Dotted comes out dotted only at pen width 1.
enum class PenStyle { Solid, Dotted };

// The drawing surface of one window's drawing area. Every value is a world value in the user scale in force,
// y growing upwards once the scale is set by a top-left corner above its bottom-right corner.
class Surface {
 public:
  virtual ~Surface() = default;

  // User scale by two corners: (x1, y1) at the top-left of the drawing area, (x2, y2) at its bottom-right.
  virtual void SetScale(float x1, float y1, float x2, float y2) = 0;
  // The drawing area's width and height in the units in force; the height is negative while y grows upwards.
  virtual float ScaleWidth() const = 0;
  virtual float ScaleHeight() const = 0;
  // The drawing area's size in pixels, whatever the user scale; 0 while the area is empty.
  virtual float PixelWidth() const = 0;
  virtual float PixelHeight() const = 0;

  // Setting the background colour also empties both layers.
  virtual void SetBackColor(Rgb color) = 0;
  virtual void SelectLayer(Layer layer) = 0;
  // With the persistent layer selected: a full clear of both layers. With the transient layer selected: the
  // transient drawing goes and the persistent picture shows again.
  virtual void Clear() = 0;

  virtual void SetPenWidth(int pixels) = 0;
  virtual void SetPenStyle(PenStyle style) = 0;
  virtual void SetForeColor(Rgb color) = 0;
  virtual void SetFontSize(float points) = 0;
  // The top-left corner of the next printed text's cell.
  virtual void SetTextPosition(float x, float y) = 0;
  virtual void Print(std::string_view utf8) = 0;

  virtual void Line(float x1, float y1, float x2, float y2, Rgb color) = 0;
  // A line in the fore colour.
  virtual void Line(float x1, float y1, float x2, float y2) = 0;
  // An arc of the ellipse about (x, y) with horizontal radius `radius` and vertical radius radius * aspect,
  // counter-clockwise from `start` to `end`, angles being the ellipse's parameter angle (0 along +x, Pi/2
  // along +y).
  virtual void Arc(float x, float y, float radius, Rgb color, float start, float end, float aspect) = 0;
};

}  // namespace kaitentai
