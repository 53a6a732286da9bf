#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPointF>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <memory>

#include "screens/exercise_screen.h"

namespace kaitentai {

// An exercise screen that keeps the pointer as its mouse handlers were given it, in world units.
class ProbedScreen : public ExerciseScreen {
 public:
  using ExerciseScreen::ExerciseScreen;

  QPointF received;

 protected:
  void OnMouseDown(int button, int shift, float x, float y) override {
    received = {x, y};
    ExerciseScreen::OnMouseDown(button, shift, x, y);
  }
  void OnMouseMove(int button, int shift, float x, float y) override {
    received = {x, y};
    ExerciseScreen::OnMouseMove(button, shift, x, y);
  }
  void OnMouseUp(int button, int shift, float x, float y) override {
    received = {x, y};
    ExerciseScreen::OnMouseUp(button, shift, x, y);
  }
};

// Form2 to Form5 at its first show, with a drawing area of 902 by 560 pixels.
inline std::unique_ptr<ProbedScreen> OpenScreen(int formNumber) {
  auto screen = std::make_unique<ProbedScreen>(SetupOf(formNumber));
  screen->Show();
  if (!QTest::qWaitForWindowExposed(screen.get())) return nullptr;
  return screen;
}

// The left button on a screen's drawing area, through the window system as the pupil's mouse reaches it.
// Whole pixels go through QTest; a pixel with a fraction stands for a pointer finer than a pixel, which is
// how a world value such as 0.1 or -2.5 arrives exactly.
class BoardMouse {
 public:
  explicit BoardMouse(ExerciseScreen& screen) : screen_(screen) {}

  // Where a world point lies on the drawing area, unrounded and rounded.
  QPointF Exact(double x, double y) const {
    const UserScale& scale = screen_.DrawingSurface().Scale();
    return {scale.ToPixelX(x), scale.ToPixelY(y)};
  }
  QPoint Pixel(double x, double y) const {
    const QPointF p = Exact(x, y);
    return {static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))};
  }
  // The world point that a whole pixel delivers to the handlers.
  QPointF WorldOf(QPoint pixel) const {
    const UserScale& scale = screen_.DrawingSurface().Scale();
    return {static_cast<float>(scale.ToWorldX(pixel.x())), static_cast<float>(scale.ToWorldY(pixel.y()))};
  }

  void Press(QPoint pixel) { QTest::mousePress(Handle(), Qt::LeftButton, Qt::NoModifier, pixel); }
  void Move(QPoint pixel) { QTest::mouseMove(Handle(), pixel); }
  void Release(QPoint pixel) { QTest::mouseRelease(Handle(), Qt::LeftButton, Qt::NoModifier, pixel); }

  void Press(double x, double y) { Send(QEvent::MouseButtonPress, Exact(x, y)); }
  void Move(double x, double y) { Send(QEvent::MouseMove, Exact(x, y)); }
  void Release(double x, double y) { Send(QEvent::MouseButtonRelease, Exact(x, y)); }

  // Holds the button from (x0, y0) and moves in straight steps of at most `step` units to (x1, y1), where it
  // lets go.
  void Drag(double x0, double y0, double x1, double y1, double step = 0.4) {
    Press(x0, y0);
    const int steps = static_cast<int>(std::ceil(std::hypot(x1 - x0, y1 - y0) / step));
    for (int i = 1; i <= steps; ++i) {
      const double f = static_cast<double>(i) / steps;
      Move(x0 + (x1 - x0) * f, y0 + (y1 - y0) * f);
    }
    Release(x1, y1);
  }

 private:
  QWindow* Handle() { return screen_.windowHandle(); }

  // What QTest does for a whole pixel, at a position with a fraction. The window system's path rounds the
  // position to whole pixels on its way to the widget, so the event goes to the window's widget directly, as
  // QTest's widget functions send theirs.
  void Send(QEvent::Type type, QPointF local) {
    using QTestPrivate::qtestMouseButtons;
    Qt::MouseButton button = Qt::NoButton;
    if (type == QEvent::MouseButtonPress) {
      button = Qt::LeftButton;
      qtestMouseButtons.setFlag(button, true);
    } else if (type == QEvent::MouseButtonRelease) {
      button = Qt::LeftButton;
      qtestMouseButtons.setFlag(button, false);
    }
    QMouseEvent event(type, local, screen_.mapToGlobal(local), button, qtestMouseButtons, Qt::NoModifier);
    QCoreApplication::sendEvent(&screen_, &event);
    QCoreApplication::processEvents();
  }

  ExerciseScreen& screen_;
};

inline bool PureRed(const QImage& image, int x, int y) {
  return image.valid(x, y) && image.pixel(x, y) == qRgb(255, 0, 0);
}

inline bool RedNear(const QImage& image, QPoint centre, int r) {
  for (int y = centre.y() - r; y <= centre.y() + r; ++y) {
    for (int x = centre.x() - r; x <= centre.x() + r; ++x) {
      if (PureRed(image, x, y)) return true;
    }
  }
  return false;
}

// The two images agree on every pixel of the square of half-side r about `centre`.
inline bool SameAround(const QImage& a, const QImage& b, QPoint centre, int r = 2) {
  for (int y = centre.y() - r; y <= centre.y() + r; ++y) {
    for (int x = centre.x() - r; x <= centre.x() + r; ++x) {
      if (a.valid(x, y) && b.valid(x, y) && a.pixel(x, y) != b.pixel(x, y)) return false;
    }
  }
  return true;
}

// Length of the run of pure red pixels along the row through `at`, starting within 3 pixels of it.
inline int RedRunAcross(const QImage& image, QPoint at) {
  for (int dx = 0; dx <= 3; ++dx) {
    for (int x : {at.x() - dx, at.x() + dx}) {
      if (!PureRed(image, x, at.y())) continue;
      int left = x;
      int right = x;
      while (PureRed(image, left - 1, at.y())) --left;
      while (PureRed(image, right + 1, at.y())) ++right;
      return right - left + 1;
    }
  }
  return 0;
}

}  // namespace kaitentai
