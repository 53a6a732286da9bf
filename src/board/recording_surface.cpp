/*
 * Logs drawing calls instead of painting them. The layer, pen, fore colour and font setters update
 * the held state first and then go through Record, which stamps every entry with the state in
 * force, so a line's pen and layer can be read from its own entry without replaying earlier calls.
 */
#include "board/recording_surface.h"

namespace kaitentai {

RecordingSurface::RecordingSurface(float pixelWidth, float pixelHeight)
    : pixelWidth_(pixelWidth), pixelHeight_(pixelHeight) {
  scale_.SetArea(pixelWidth, pixelHeight);
}

// Callers fill in color or text through the returned reference at once, before another entry is
// appended.
RecordedCall& RecordingSurface::Record(SurfaceOp op, std::vector<float> values) {
  RecordedCall call;
  call.op = op;
  call.values = std::move(values);
  call.layer = layer_;
  call.style = style_;
  call.penWidth = penWidth_;
  call.foreColor = fore_;
  call.fontSize = fontSize_;
  calls_.push_back(std::move(call));
  return calls_.back();
}

void RecordingSurface::SetScale(float x1, float y1, float x2, float y2) {
  scale_.Set(x1, y1, x2, y2);
  Record(SurfaceOp::SetScale, {x1, y1, x2, y2});
}

float RecordingSurface::ScaleWidth() const { return static_cast<float>(scale_.ScaleWidth()); }
float RecordingSurface::ScaleHeight() const { return static_cast<float>(scale_.ScaleHeight()); }

// Updates the scale's area but adds no entry to the log.
void RecordingSurface::SetPixelSize(float width, float height) {
  pixelWidth_ = width;
  pixelHeight_ = height;
  scale_.SetArea(width, height);
}

void RecordingSurface::SetBackColor(Rgb color) { Record(SurfaceOp::SetBackColor).color = color; }

// The layer changes before recording, so the entry carries the layer being selected, not the one
// being left.
void RecordingSurface::SelectLayer(Layer layer) {
  layer_ = layer;
  Record(SurfaceOp::SelectLayer);
}

void RecordingSurface::Clear() { Record(SurfaceOp::Clear); }

void RecordingSurface::SetPenWidth(int pixels) {
  penWidth_ = pixels;
  Record(SurfaceOp::SetPenWidth, {static_cast<float>(pixels)});
}

void RecordingSurface::SetPenStyle(PenStyle style) {
  style_ = style;
  Record(SurfaceOp::SetPenStyle);
}

void RecordingSurface::SetForeColor(Rgb color) {
  fore_ = color;
  Record(SurfaceOp::SetForeColor).color = color;
}

void RecordingSurface::SetFontSize(float points) {
  fontSize_ = points;
  Record(SurfaceOp::SetFontSize, {points});
}

void RecordingSurface::SetTextPosition(float x, float y) { Record(SurfaceOp::SetTextPosition, {x, y}); }

void RecordingSurface::Print(std::string_view utf8) { Record(SurfaceOp::Print).text = std::string(utf8); }

void RecordingSurface::Line(float x1, float y1, float x2, float y2, Rgb color) {
  Record(SurfaceOp::Line, {x1, y1, x2, y2}).color = color;
}

// Has its own op, so CallsOf(SurfaceOp::Line) leaves these out; the colour is the fore colour at
// this moment.
void RecordingSurface::Line(float x1, float y1, float x2, float y2) {
  Record(SurfaceOp::LineFore, {x1, y1, x2, y2}).color = fore_;
}

void RecordingSurface::Arc(float x, float y, float radius, Rgb color, float start, float end, float aspect) {
  Record(SurfaceOp::Arc, {x, y, radius, start, end, aspect}).color = color;
}

// Returns copies in call order, empty when the op was not recorded.
std::vector<RecordedCall> RecordingSurface::CallsOf(SurfaceOp op) const {
  std::vector<RecordedCall> out;
  for (const auto& call : calls_) {
    if (call.op == op) out.push_back(call);
  }
  return out;
}

}  // namespace kaitentai
