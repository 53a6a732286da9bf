#include "platform/qt_surface.h"

#include <QFontMetricsF>
#include <QLineF>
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

constexpr int kRoundCapsFrom = 3;  // device pixels of pen width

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

// Mixes a colour into one pixel of an opaque image by alpha out of 256.
inline void Blend(QRgb& pixel, QRgb color, int alpha) {
  const auto mix = [&](int shift) {
    const int under = static_cast<int>(pixel >> shift) & 0xff;
    const int over = static_cast<int>(color >> shift) & 0xff;
    return static_cast<QRgb>((under + (((over - under) * alpha) >> 8)) & 0xff) << shift;
  };
  pixel = 0xff000000u | mix(16) | mix(8) | mix(0);
}

// A line one device pixel wide, antialiased, written straight into the image: the painter's own thin lines
// cost several times as much, and a sweep draws hundreds of them at every pointer move. Each pixel column
// (row, for a steep line) whose centre lies within [start, end) along the line is shared between the two
// pixels nearest to the line, so segments that meet end to start tile without a seam. Coordinates are in
// device pixels.
void ThinLine(QImage& image, QPointF from, QPointF to, QRgb color) {
  if (!std::isfinite(from.x()) || !std::isfinite(from.y()) || !std::isfinite(to.x()) ||
      !std::isfinite(to.y())) {
    return;
  }
  const bool steep = std::abs(to.y() - from.y()) > std::abs(to.x() - from.x());
  double u0 = steep ? from.y() : from.x();
  double v0 = steep ? from.x() : from.y();
  double u1 = steep ? to.y() : to.x();
  double v1 = steep ? to.x() : to.y();
  if (u0 > u1) {
    std::swap(u0, u1);
    std::swap(v0, v1);
  }
  const int majorSize = steep ? image.height() : image.width();
  const int minorSize = steep ? image.width() : image.height();
  const double slope = u1 > u0 ? (v1 - v0) / (u1 - u0) : 0;
  const auto index = [](double value, int size) {
    return static_cast<int>(std::clamp(value, -2.0, static_cast<double>(size) + 1));
  };
  int first = index(std::ceil(u0 - 0.5), majorSize);
  int last = index(std::ceil(u1 - 0.5), majorSize) - 1;
  // Shorter than a pixel: the one column it lies in.
  if (first > last) first = last = index(std::floor((u0 + u1) / 2), majorSize);
  first = std::max(first, 0);
  last = std::min(last, majorSize - 1);
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  const auto plot = [&](int major, int minor, int alpha) {
    if (minor < 0 || minor >= minorSize || alpha <= 0) return;
    const int x = steep ? minor : major;
    const int y = steep ? major : minor;
    Blend(reinterpret_cast<QRgb*>(bits + y * stride)[x], color, alpha);
  };
  // Shifted up by 2 so that every value met is positive and truncation floors it, without a library call.
  const double limit = static_cast<double>(minorSize) + 4;
  for (int i = first; i <= last; ++i) {
    const double across = std::clamp(v0 + (i + 0.5 - u0) * slope + 1.5, 0.0, limit);
    const int below = static_cast<int>(across);
    const int alpha = static_cast<int>((1 - (across - below)) * 256 + 0.5);
    plot(i, below - 2, alpha);
    plot(i, below - 1, 256 - alpha);
  }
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
  std::vector<QLineF> arcLines;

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

  // Drawing that writes the images' pixels itself, past any open painter.
  template <typename Plot>
  void DrawDirect(const Plot& plot) {
    if (layer == Layer::Persistent) {
      plot(persistent);
      windowBehind = true;
    }
    plot(window);
    Notify();
  }

  bool Thin() const { return DevicePenWidth() == 1 && !Dotted(); }

  int DevicePenWidth() const {
    return std::max(1, static_cast<int>(std::lround(std::max(penWidth, 1) * dpr)));
  }

  bool Dotted() const { return penStyle == PenStyle::Dotted && penWidth <= 1; }

  // Round caps would send every stroke down the painter's slow general path, many times the cost of the line
  // itself. Lines are drawn flat or square-capped, which the painter rasterizes directly, and get their round
  // caps as two discs.
  QPen Pen(Rgb color, Qt::PenCapStyle cap) const {
    return QPen(ToQColor(color), DevicePenWidth() / dpr, Dotted() ? Qt::DotLine : Qt::SolidLine, cap);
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
    if (Thin()) {
      const QPointF a = from * dpr, b = to * dpr;
      DrawDirect([&](QImage& image) { ThinLine(image, a, b, ToQColor(color).rgb()); });
      return;
    }
    // Below 3 device pixels a round cap and a square one cover the same pixels.
    const bool roundCaps = !Dotted() && deviceWidth >= kRoundCapsFrom;
    const QPen pen = Pen(color, roundCaps || Dotted() ? Qt::FlatCap : Qt::SquareCap);
    const QColor fill = ToQColor(color);
    const double capRadius = deviceWidth / dpr / 2;
    Draw([&](QPainter& painter) {
      painter.setPen(pen);
      painter.drawLine(from, to);
      if (roundCaps) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(from, capRadius, capRadius);
        painter.drawEllipse(to, capRadius, capRadius);
      }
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
    arcLines.clear();
    QPointF previous(scale.ToPixelX(x + radiusX * std::cos(start)),
                     scale.ToPixelY(y + radiusY * std::sin(start)));
    for (int i = 1; i <= segments; ++i) {
      const double a = i == segments ? last : start + span * i / segments;
      const QPointF next(scale.ToPixelX(x + radiusX * std::cos(a)),
                         scale.ToPixelY(y + radiusY * std::sin(a)));
      arcLines.emplace_back(previous, next);
      previous = next;
    }
    // Separate segments, not a polyline: the painter draws those directly. A segment's square end overlaps
    // the next segment (or the next arc of the sweep) so that no seam shows where they meet.
    if (Thin()) {
      const QRgb rgb = ToQColor(color).rgb();
      DrawDirect([&](QImage& image) {
        for (const QLineF& line : arcLines) ThinLine(image, line.p1() * dpr, line.p2() * dpr, rgb);
      });
      return;
    }
    const QPen pen = Pen(color, Dotted() ? Qt::FlatCap : Qt::SquareCap);
    Draw([&](QPainter& painter) {
      painter.setPen(pen);
      painter.drawLines(arcLines.data(), static_cast<int>(arcLines.size()));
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
