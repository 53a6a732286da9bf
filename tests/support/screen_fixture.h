#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board/angles.h"
#include "board/surface.h"
#include "board/sweep.h"
#include "platform/tick_count.h"
#include "screens/exercise_screen.h"
#include "screens/screen_setup.h"

namespace kaitentai {

// What the pupil should see of each exercise screen, written out here rather than read from its set-up so
// that a wrong entry in the set-up shows.
struct ScreenFacts {
  const char* name;  // "Form2" ...
  int form;
  FigureKind figure;
  ScreenKind kind;
  const char* caption;
  const char* resetCaption;
  const char* designLabel;
  const char* loadLabel;    // the label after Load
  const char* sweptLabel;   // the label after the automatic sweep
  const char* flatCaption;  // the rotation toggle after back-to-flat
  int activationAxis;
  int traceBlueBC;  // blue part of the trace edge B'C' in the sweep
};

inline const std::vector<ScreenFacts>& AllScreens() {
  static const std::vector<ScreenFacts> screens = {
      {"Form2", 2, FigureKind::Triangle, ScreenKind::ShapeChange, "三角形を回転させる_変形版", "初期画面",
       "△ABCの形を変えてみよう。", "△ABCの形を変えてみよう。", "△ABCの形を変えてみよう。", "回転させる(自動)",
       5, 127},
      {"Form3", 3, FigureKind::Triangle, ScreenKind::FigureRotation, "三角形を回転させる_軌跡版", "初期画面",
       "△ABCの形を変えてみよう。", "△ABCの形を変えてみよう", "△ABCを回してみよう", "回転させる", 5, 127},
      {"Form4", 4, FigureKind::Quadrilateral, ScreenKind::ShapeChange, "四角形を回転させる_変形版", "初期値",
       "四角形ABCDの形を変えてみよう。", "四角形ABCDの形を変えてみよう。", "四角形ABCDの形を変えてみよう。",
       "回転させる(自動)", 5, 255},
      {"Form5", 5, FigureKind::Quadrilateral, ScreenKind::FigureRotation, "四角形を回転させる_軌跡版",
       "初期値", "四角形ABCDの形を変えてみよう。", "四角形ABCDの形を変えてみよう", "四角形ABCDを回してみよう",
       "回転させる", 2, 127},
  };
  return screens;
}

inline void PrintTo(const ScreenFacts& facts, std::ostream* os) { *os << facts.name; }

// Row names for tables over the screens.
inline std::string ScreenName(const ::testing::TestParamInfo<ScreenFacts>& info) { return info.param.name; }

inline const ScreenFacts& FactsOf(int form) { return AllScreens().at(static_cast<std::size_t>(form - 2)); }

inline QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

inline const QString kAutoCaption = QStringLiteral("回転させる(自動)");
inline const QString kSolidCaption = QStringLiteral("回転前に戻す");

// The angle of the k-th step of a sweep from -Pi (k from 1 to 36), summed step by step as the sweep does.
inline double PassAngle(int k) {
  double t = -Pi;
  for (int i = 0; i < k; ++i) t += AngleStep;
  return t;
}

inline Rgb PixelAt(const QImage& image, int column, int row) {
  if (column < 0 || row < 0 || column >= image.width() || row >= image.height()) return {-1, -1, -1};
  const QRgb p = image.pixel(column, row);
  return {qRed(p), qGreen(p), qBlue(p)};
}

// True when the pixel is `ink` laid over the white background with at least about half cover, as the
// smoothing of a thin slanted line leaves it.
inline bool IsInkOf(Rgb pixel, Rgb ink) {
  const int inkDepth = std::max({255 - ink.red, 255 - ink.green, 255 - ink.blue});
  if (inkDepth == 0) return pixel == kWhite;
  const int pixelDepth = std::max({255 - pixel.red, 255 - pixel.green, 255 - pixel.blue});
  const double cover = static_cast<double>(pixelDepth) / inkDepth;
  if (cover < 0.45 || cover > 1.01) return false;
  const auto close = [cover](int p, int i) { return std::abs(p - (255 - (255 - i) * cover)) <= 4; };
  return close(pixel.red, ink.red) && close(pixel.green, ink.green) && close(pixel.blue, ink.blue);
}

struct WorldPoint {
  double x;
  double y;
};

// Points on the solid of the initial figure, each clear of every other line that the sweep, the board and
// the flat figure draw. They follow vertex B, whose foot is (0, -6) on the triangle and (0, 4) on the
// quadrilateral, at radius 10 and 8.
inline double FootYOfB(FigureKind figure) { return figure == FigureKind::Triangle ? -6 : 4; }
inline double RadiusOfB(FigureKind figure) { return figure == FigureKind::Triangle ? 10 : 8; }
// B's arc at the parameter angle a (radians), as the sweep draws it.
inline WorldPoint ArcOfB(FigureKind figure, double a) {
  const double r = RadiusOfB(figure);
  return {r * std::cos(a), FootYOfB(figure) + r * 0.333 * std::sin(a)};
}
// In front of the axis, where the arcs are 3 pixels wide (the 5th step).
inline WorldPoint FrontArcOfB(FigureKind figure) { return ArcOfB(figure, 225 * Pi / 180); }
// Behind the axis, where the arcs are 1 pixel wide (the 30th step).
inline WorldPoint BackArcOfB(FigureKind figure) { return ArcOfB(figure, 115 * Pi / 180); }
// A point of the trace edge B'C' at the 30th step, behind the axis, clear of the lines drawn after it.
inline WorldPoint TraceBCBehind(FigureKind figure) {
  const double t = PassAngle(30);
  const double r = RadiusOfB(figure);
  if (figure == FigureKind::Triangle) return {0.6 * r * std::cos(t), -6 + 0.6 * r * std::sin(t) / 3};
  return {r * std::cos(t), -1 + r * std::sin(t) / 3};
}
// The flat figure's edge BC, away from its ends; the last step's trace edge B'C' lies along its middle.
inline WorldPoint FlatBC(FigureKind figure) {
  return figure == FigureKind::Triangle ? WorldPoint{-5, -6} : WorldPoint{-8, -1};
}

// Shows exercise screens as the opening screen would, works their controls with the mouse and reads what
// their drawing area shows. Every screen opened is unloaded and deleted at the end of the test.
class ScreenTest : public ::testing::Test {
 public:
  void TearDown() override {
    for (QPointer<ExerciseScreen>& screen : screens_) {
      if (screen) screen->Unload();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QPointer<ExerciseScreen>& screen : screens_) delete screen.data();
  }

  // Form2 to Form5, shown for the first time: Load, Resize, Activate.
  ExerciseScreen& Open(int form) {
    auto* screen = new ExerciseScreen(SetupOf(form));
    screens_.emplace_back(screen);
    screen->Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
    return *screen;
  }

  // Hidden and shown again, as the opening button and the opening screen do: Activate alone.
  static void ShowAgain(ExerciseScreen& screen) {
    screen.Hide();
    screen.Show();
  }

  static void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

  // Runs `action` once the event loop has run `ms` milliseconds: inside a pause of a sweep under way.
  static void Later(int ms, std::function<void()> action) { QTimer::singleShot(ms, std::move(action)); }

  // Clicks the rotation toggle and gives the milliseconds of tick count that the click took.
  static std::uint32_t ClickToggle(ExerciseScreen& screen) {
    const std::uint32_t start = platform::TickCount();
    Click(screen.Command1());
    return platform::TickCount() - start;
  }

  // The pixel whose square holds the world point.
  static int Column(const ExerciseScreen& screen, double x) {
    return static_cast<int>(std::floor(screen.DrawingSurface().Scale().ToPixelX(x)));
  }
  static int Row(const ExerciseScreen& screen, double y) {
    return static_cast<int>(std::floor(screen.DrawingSurface().Scale().ToPixelY(y)));
  }
  static QPoint PixelPoint(const ExerciseScreen& screen, double x, double y) {
    return {Column(screen, x), Row(screen, y)};
  }
  // What the screen shows at a world point.
  static Rgb Pixel(const ExerciseScreen& screen, double x, double y) {
    return PixelAt(screen.DrawingSurface().WindowImage(), Column(screen, x), Row(screen, y));
  }

  // Length of the run of `color` across (or down) through the pixel of a world point.
  static int RunAcross(const ExerciseScreen& screen, double x, double y, Rgb color) {
    return Run(screen, x, y, color, 1, 0);
  }
  static int RunDown(const ExerciseScreen& screen, double x, double y, Rgb color) {
    return Run(screen, x, y, color, 0, 1);
  }
  // The axis's width on screen, low on the board where nothing else is drawn; the grid line x = 0 runs down
  // its middle.
  static int AxisWidth(const ExerciseScreen& screen) {
    const QImage& image = screen.DrawingSurface().WindowImage();
    const int row = Row(screen, -11);
    const auto axis = [&](int column) {
      const Rgb c = PixelAt(image, column, row);
      return c == kBlack || c == kGrey;
    };
    const int middle = Column(screen, 0);
    if (!axis(middle)) return 0;
    int width = 1;
    for (int x = middle + 1; axis(x); ++x) ++width;
    for (int x = middle - 1; axis(x); --x) ++width;
    return width;
  }
  // Grid lines x = 4 and y = -10, each checked between two lines of the other direction.
  static bool GridShown(const ExerciseScreen& screen) {
    return Pixel(screen, 4, -11) == kGrey && Pixel(screen, 5, -10) == kGrey;
  }
  static bool GridAbsent(const ExerciseScreen& screen) {
    return Pixel(screen, 4, -11) == kWhite && Pixel(screen, 5, -10) == kWhite;
  }

  static Rgb Pixel(const ExerciseScreen& screen, WorldPoint p) { return Pixel(screen, p.x, p.y); }
  // The most inked pixel within two pixels of a world point: a thin slanted line shares its ink between two
  // neighbouring pixels.
  static Rgb Inkiest(const ExerciseScreen& screen, WorldPoint p) {
    const QImage& image = screen.DrawingSurface().WindowImage();
    Rgb best = kWhite;
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        const Rgb c = PixelAt(image, Column(screen, p.x) + dx, Row(screen, p.y) + dy);
        if (c.red >= 0 && c.red + c.green + c.blue < best.red + best.green + best.blue) best = c;
      }
    }
    return best;
  }
  // Pixels of the arcs and perpendiculars' blue, and of the bluest trace edges: none shows without a solid.
  static int BluishPixels(const ExerciseScreen& screen) {
    const QImage& image = screen.DrawingSurface().WindowImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        count += qBlue(line[x]) > qRed(line[x]) + 60 && qBlue(line[x]) > qGreen(line[x]) + 60;
      }
    }
    return count;
  }

  // Presses B where it stands, drags it to (x, y) in moves short enough for it to follow, and lets go.
  static void DragB(ExerciseScreen& screen, double x, double y) {
    const Vertex b = screen.Vertices().vertices.at(1);
    Press(screen, b.x, b.y);
    const int moves = static_cast<int>(std::ceil(std::hypot(x - b.x, y - b.y) / 0.2));
    for (int i = 1; i <= moves; ++i) {
      Move(screen, b.x + (x - b.x) * i / moves, b.y + (y - b.y) * i / moves);
    }
    Release(screen, x, y);
  }

  // The pointer on the drawing area, at world points.
  static void Press(ExerciseScreen& screen, double x, double y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(screen.windowHandle(), button, Qt::NoModifier, PixelPoint(screen, x, y));
  }
  static void Move(ExerciseScreen& screen, double x, double y) {
    QTest::mouseMove(screen.windowHandle(), PixelPoint(screen, x, y));
  }
  static void Release(ExerciseScreen& screen, double x, double y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(screen.windowHandle(), button, Qt::NoModifier, PixelPoint(screen, x, y));
  }

 private:
  static int Run(const ExerciseScreen& screen, double x, double y, Rgb color, int dx, int dy) {
    const QImage& image = screen.DrawingSurface().WindowImage();
    const int column = Column(screen, x);
    const int row = Row(screen, y);
    if (PixelAt(image, column, row) != color) return 0;
    int run = 1;
    for (int i = 1; PixelAt(image, column + i * dx, row + i * dy) == color; ++i) ++run;
    for (int i = 1; PixelAt(image, column - i * dx, row - i * dy) == color; ++i) ++run;
    return run;
  }

  std::vector<QPointer<ExerciseScreen>> screens_;
};

}  // namespace kaitentai
