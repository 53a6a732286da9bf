#pragma once

#include <QFont>
#include <QImage>
#include <QSize>
#include <functional>
#include <memory>

#include "board/surface.h"
#include "board/user_scale.h"

namespace kaitentai::platform {

// The drawing surface of one window on two images the size of its drawing area (times the device pixel
// ratio): P, the persistent layer the window keeps, and W, the window image that the screen shows and on
// which transient drawing lands. Paint code only copies W.
class QtSurface final : public Surface {
 public:
  explicit QtSurface(QSize areaPixels = QSize(), qreal devicePixelRatio = 1.0);
  ~QtSurface() override;
  QtSurface(const QtSurface&) = delete;
  QtSurface& operator=(const QtSurface&) = delete;

  // A new size (or pixel ratio) of the drawing area: both images start afresh in the background colour; the
  // corners of the user scale stay in force.
  void Resize(QSize areaPixels, qreal devicePixelRatio);

  // Both images are at rest while they are looked at: a copy taken of either is a true snapshot.
  const QImage& WindowImage() const;
  const QImage& PersistentImage() const;
  // W := P: a repaint from the persistent layer, losing every transient drawing.
  void Refresh();
  // Called whenever W has changed, so that the widget showing it can schedule a paint.
  void SetChangedCallback(std::function<void()> changed);
  const UserScale& Scale() const;

  void SetScale(float x1, float y1, float x2, float y2) override;
  float ScaleWidth() const override;
  float ScaleHeight() const override;
  float PixelWidth() const override;
  float PixelHeight() const override;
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

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kaitentai::platform
