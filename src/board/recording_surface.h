#pragma once

#include <string>
#include <vector>

#include "board/surface.h"
#include "board/user_scale.h"

namespace kaitentai {

enum class SurfaceOp {
  SetScale,
  SetBackColor,
  SelectLayer,
  Clear,
  SetPenWidth,
  SetPenStyle,
  SetForeColor,
  SetFontSize,
  SetTextPosition,
  Print,
  Line,      // in a colour of its own
  LineFore,  // in the fore colour
  Arc,
};

// What one drawing call asked for, with the pen state in force when it was made.
struct RecordedCall {
  SurfaceOp op{};
  // The numbers of the call in the order the call takes them: SetScale x1 y1 x2 y2; SetPenWidth width;
  // SetFontSize points; SetTextPosition x y; Line x1 y1 x2 y2; Arc x y radius start end aspect.
  std::vector<float> values;
  Rgb color{};  // SetBackColor, SetForeColor, Line, Arc; the fore colour for LineFore
  Layer layer = Layer::Transient;  // the layer selected (the argument of SelectLayer)
  PenStyle style = PenStyle::Solid;  // the style in force (the argument of SetPenStyle)
  std::string text;  // Print
  int penWidth = 1;  // the pen width in force after the call
  Rgb foreColor{};
  float fontSize = 0;
};

// A Surface that keeps every call, for tests of what the board draws.
class RecordingSurface : public Surface {
 public:
  explicit RecordingSurface(float pixelWidth = 902, float pixelHeight = 560);

  void SetScale(float x1, float y1, float x2, float y2) override;
  float ScaleWidth() const override;
  float ScaleHeight() const override;
  float PixelWidth() const override { return pixelWidth_; }
  float PixelHeight() const override { return pixelHeight_; }
  void SetBackColor(Rgb color) override;
  void SelectLayer(Layer layer) override;
  void Clear() override;
  void SetPenWidth(int pixels) override;
  void SetPenStyle(PenStyle style) override;
  void SetForeColor(Rgb color) override;
  void SetFontSize(float points) override;
  void SetTextPosition(float x, float y) override;
  void Print(std::string_view utf8) override;
  void Line(float x1, float y1, float x2, float y2, Rgb color) override;
  void Line(float x1, float y1, float x2, float y2) override;
  void Arc(float x, float y, float radius, Rgb color, float start, float end, float aspect) override;

  // Changes the area's size, as a resize does; the corners of the user scale stay.
  void SetPixelSize(float width, float height);

  const std::vector<RecordedCall>& Calls() const { return calls_; }
  std::vector<RecordedCall> CallsOf(SurfaceOp op) const;
  void Forget() { calls_.clear(); }

  // The pen state now in force.
  int PenWidth() const { return penWidth_; }
  PenStyle Style() const { return style_; }
  Layer SelectedLayer() const { return layer_; }
  Rgb ForeColor() const { return fore_; }
  float FontSize() const { return fontSize_; }

 private:
  RecordedCall& Record(SurfaceOp op, std::vector<float> values = {});

  float pixelWidth_;
  float pixelHeight_;
  UserScale scale_;
  std::vector<RecordedCall> calls_;
  int penWidth_ = 1;
  PenStyle style_ = PenStyle::Solid;
  Layer layer_ = Layer::Transient;
  Rgb fore_ = kBlack;
  float fontSize_ = 9;
};

}  // namespace kaitentai
