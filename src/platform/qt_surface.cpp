#include "platform/qt_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "platform/fonts.h"

namespace kaitentai::platform {

namespace {

// 96 dots an inch, so that a point size gives the same pixel size on every image whatever the screen says.
constexpr int kDotsPerMeter96 = 3780;

// Below this many device pixels of run across, a line counts as parallel to an edge of the area.
constexpr double kParallelEpsilon = 1e-3;

// The most an arc's polyline may stray from the true ellipse, in device pixels.
constexpr double kArcTolerance = 0.1;
constexpr int kMaxArcSegments = 4096;

QColor ToQColor(Rgb color) {
  return QColor(std::clamp(color.red, 0, 255), std::clamp(color.green, 0, 255),
                std::clamp(color.blue, 0, 255));
}

// The line's centre across its width such that both its edges fall on device pixel boundaries.
double SnapAcross(double logical, int deviceWidth, double dpr) {
  const double device = logical * dpr;
  const double centre = deviceWidth % 2 != 0 ? std::floor(device) + 0.5 : std::round(device);
  return centre / dpr;
}

}  // namespace

struct QtSurface::State {
  QSize area;
  qreal dpr = 1.0;
  UserScale scale;
  QImage persistent;
  QImage window;
  // Kept open between drawing calls: beginning a painter for every line would cost more than the line.
  QPainter persistentPainter;
  QPainter windowPainter;

  Layer layer = Layer::Transient;
  // Persistent drawing has reached W directly since W was last made from P, over whatever transient drawing
  // W held; the next selection of the transient layer makes W from P again.
  bool windowBehind = false;

  Rgb back = kWhite;
  Rgb fore = kBlack;
  int penWidth = 1;
  PenStyle penStyle = PenStyle::Solid;
  QFont font = DesignFont(kGothic, 9);
  bool fontMeasured = false;
  double fontAscent = 0;
  double textX = 0;
  double textY = 0;

  std::function<void()> changed;
  std::vector<QPointF> arcPoints;

  bool Empty() const { return persistent.isNull(); }

  void NewImages() {
    EndPainting();
    persistent = QImage();
    window = QImage();
    windowBehind = false;
    scale.SetArea(area.width(), area.height());
    const QSize device = (QSizeF(area) * dpr).toSize();
    if (area.isEmpty() || device.isEmpty()) return;
    persistent = QImage(device, QImage::Format_RGB32);
    persistent.setDevicePixelRatio(dpr);
    persistent.setDotsPerMeterX(kDotsPerMeter96);
    persistent.setDotsPerMeterY(kDotsPerMeter96);
    persistent.fill(ToQColor(back));
    window = persistent.copy();
    fontMeasured = false;
  }

  static QPainter& Open(QImage& image, QPainter& painter) {
    if (!painter.isActive()) {
      painter.begin(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::TextAntialiasing);
    }
    return painter;
  }

  // While a painter is open its image is never shared (begin detaches it), so the direct writes of Fill and
  // ShowPersistent land in the very buffer that the painter draws on.
  void EndPainting() {
    if (persistentPainter.isActive()) persistentPainter.end();
    if (windowPainter.isActive()) windowPainter.end();
  }

  void Notify() const {
    if (changed) changed();
  }

  void Fill() {
    if (Empty()) return;
    const QColor color = ToQColor(back);
    persistent.fill(color);
    window.fill(color);
    windowBehind = false;
    Notify();
  }

  // W := P.
  void ShowPersistent() {
    windowBehind = false;
    if (Empty()) return;
    std::memcpy(window.bits(), persistent.constBits(), static_cast<size_t>(persistent.sizeInBytes()));
    Notify();
  }

  template <typename Paint>
  void Draw(const Paint& paint) {
    if (layer == Layer::Persistent) {
      paint(Open(persistent, persistentPainter));
      windowBehind = true;
    }
    paint(Open(window, windowPainter));
    Notify();
  }

  int DevicePenWidth() const {
    return std::max(1, static_cast<int>(std::lround(std::max(penWidth, 1) * dpr)));
  }

  QPen Pen(Rgb color) const {
    const int deviceWidth = DevicePenWidth();
    const bool dotted = penStyle == PenStyle::Dotted && penWidth <= 1;
    return QPen(ToQColor(color), deviceWidth / dpr, dotted ? Qt::DotLine : Qt::SolidLine,
                dotted ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin);
  }

  void Line(double x1, double y1, double x2, double y2, Rgb color) {
    if (Empty()) return;
    QPointF from(scale.ToPixelX(x1), scale.ToPixelY(y1));
    QPointF to(scale.ToPixelX(x2), scale.ToPixelY(y2));
    const int deviceWidth = DevicePenWidth();
    if (std::abs(to.x() - from.x()) * dpr < kParallelEpsilon) {
      from.setX(SnapAcross(from.x(), deviceWidth, dpr));
      to.setX(from.x());
    }
    if (std::abs(to.y() - from.y()) * dpr < kParallelEpsilon) {
      from.setY(SnapAcross(from.y(), deviceWidth, dpr));
      to.setY(from.y());
    }
    const QPen pen = Pen(color);
    Draw([&](QPainter& painter) {
      painter.setPen(pen);
      painter.drawLine(from, to);
    });
  }

  void Arc(double x, double y, double radius, Rgb color, double start, double end, double aspect) {
    if (Empty()) return;
    constexpr double kTurn = 2 * std::numbers::pi;
    double span = end - start;
    if (span < 0) span = std::fmod(span, kTurn) + kTurn;
    span = std::min(span, kTurn);
    const double radiusX = radius;
    const double radiusY = radius * aspect;
    const double deviceRadius =
        std::max(std::abs(radiusX * scale.PixelsPerUnitX()), std::abs(radiusY * scale.PixelsPerUnitY())) *
        dpr;
    if (deviceRadius < kArcTolerance || span == 0) return;
    const double step = 2 * std::acos(std::max(0.0, 1 - kArcTolerance / deviceRadius));
    const int segments = std::clamp(static_cast<int>(std::ceil(span / step)), 1, kMaxArcSegments);
    // The last point is worked out from `end` itself, so that arcs sharing an angle meet exactly.
    const double last = end - start > kTurn ? start + kTurn : end;
    arcPoints.clear();
    for (int i = 0; i <= segments; ++i) {
      const double a = i == segments ? last : start + span * i / segments;
      arcPoints.emplace_back(scale.ToPixelX(x + radiusX * std::cos(a)),
                             scale.ToPixelY(y + radiusY * std::sin(a)));
    }
    const QPen pen = Pen(color);
    Draw([&](QPainter& painter) {
      painter.setPen(pen);
      painter.drawPolyline(arcPoints.data(), static_cast<int>(arcPoints.size()));
    });
  }

  void Print(std::string_view utf8) {
    if (Empty() || utf8.empty()) return;
    if (!fontMeasured) {
      fontAscent = QFontMetricsF(font, &window).ascent();
      fontMeasured = true;
    }
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QPointF baseline(scale.ToPixelX(textX), scale.ToPixelY(textY) + fontAscent);
    const QPen pen(ToQColor(fore));
    Draw([&](QPainter& painter) {
      painter.setFont(font);
      painter.setPen(pen);
      painter.drawText(baseline, text);
    });
  }
};

QtSurface::QtSurface(QSize areaPixels, qreal devicePixelRatio) : state_(std::make_unique<State>()) {
  Resize(areaPixels, devicePixelRatio);
}

QtSurface::~QtSurface() { state_->EndPainting(); }

void QtSurface::Resize(QSize areaPixels, qreal devicePixelRatio) {
  state_->area = areaPixels.expandedTo(QSize(0, 0));
  state_->dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  state_->NewImages();
  state_->Notify();
}

const QImage& QtSurface::WindowImage() const {
  if (state_->windowPainter.isActive()) state_->windowPainter.end();
  return state_->window;
}

const QImage& QtSurface::PersistentImage() const {
  if (state_->persistentPainter.isActive()) state_->persistentPainter.end();
  return state_->persistent;
}

void QtSurface::Refresh() { state_->ShowPersistent(); }

void QtSurface::SetChangedCallback(std::function<void()> changed) { state_->changed = std::move(changed); }

const UserScale& QtSurface::Scale() const { return state_->scale; }

void QtSurface::SetScale(float x1, float y1, float x2, float y2) { state_->scale.Set(x1, y1, x2, y2); }

float QtSurface::ScaleWidth() const { return static_cast<float>(state_->scale.ScaleWidth()); }

float QtSurface::ScaleHeight() const { return static_cast<float>(state_->scale.ScaleHeight()); }

float QtSurface::PixelWidth() const {
  return state_->Empty() ? 0.0f : static_cast<float>(state_->area.width());
}

float QtSurface::PixelHeight() const {
  return state_->Empty() ? 0.0f : static_cast<float>(state_->area.height());
}

void QtSurface::SetBackColor(Rgb color) {
  state_->back = color;
  state_->Fill();
}

void QtSurface::SelectLayer(Layer layer) {
  state_->layer = layer;
  if (layer == Layer::Transient && state_->windowBehind) state_->ShowPersistent();
}

void QtSurface::Clear() {
  if (state_->layer == Layer::Persistent) {
    state_->Fill();
  } else {
    state_->ShowPersistent();
  }
}

void QtSurface::SetPenWidth(int pixels) { state_->penWidth = std::max(pixels, 1); }

void QtSurface::SetPenStyle(PenStyle style) { state_->penStyle = style; }

void QtSurface::SetForeColor(Rgb color) { state_->fore = color; }

void QtSurface::SetFontSize(float points) {
  if (!(points > 0)) return;
  state_->font = DesignFont(kGothic, points);
  state_->fontMeasured = false;
}

void QtSurface::SetTextPosition(float x, float y) {
  state_->textX = x;
  state_->textY = y;
}

void QtSurface::Print(std::string_view utf8) { state_->Print(utf8); }

void QtSurface::Line(float x1, float y1, float x2, float y2, Rgb color) {
  state_->Line(x1, y1, x2, y2, color);
}

void QtSurface::Line(float x1, float y1, float x2, float y2) { state_->Line(x1, y1, x2, y2, state_->fore); }

void QtSurface::Arc(float x, float y, float radius, Rgb color, float start, float end, float aspect) {
  state_->Arc(x, y, radius, color, start, end, aspect);
}

}  // namespace kaitentai::platform
