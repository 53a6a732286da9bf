#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "platform/qt_surface.h"

namespace kaitentai::platform {
namespace {

// A window at its first size with the board's frame, a persistent picture, and the transient layer selected.
void SetUp(QtSurface& surface) {
  surface.SetScale(-20, 12.5f, 20, -12.5f);
  surface.SelectLayer(Layer::Persistent);
  surface.SetPenWidth(1);
  for (int i = -20; i <= 20; ++i)
    surface.Line(static_cast<float>(i), 12.5f, static_cast<float>(i), -12.5f, kGrey);
  surface.SetPenWidth(3);
  surface.Line(-20, 0, 20, 0, kBlack);
  surface.SelectLayer(Layer::Transient);
}

// What the shape-change drag draws at every pointer move with the solid shown: the flat quadrilateral with
// its letters, then 36 steps of 4 arcs (1 to 3 pixels wide, about feet on the axis x = 0) and 4 trace edges.
enum Parts { kFigure = 1, kArcs = 2, kTrace = 4, kAll = 7 };

void DrawSolid(QtSurface& surface, int parts) {
  constexpr double kVertices[4][2] = {{2, 8}, {6, -2}, {9, -6}, {3, -8}};
  constexpr double kStep = std::numbers::pi / 18;
  surface.SetPenWidth(4);
  for (int i = 0; i < 4 && (parts & kFigure); ++i) {
    const auto& from = kVertices[i];
    const auto& to = kVertices[(i + 1) % 4];
    surface.Line(static_cast<float>(from[0]), static_cast<float>(from[1]), static_cast<float>(to[0]),
                 static_cast<float>(to[1]), kRed);
  }
  surface.SetPenWidth(1);
  surface.SetFontSize(20);
  const char* letters[] = {"A", "B", "C", "D"};
  for (int i = 0; i < 4 && (parts & kFigure); ++i) {
    surface.SetTextPosition(static_cast<float>(kVertices[i][0] + 0.3),
                            static_cast<float>(kVertices[i][1] + 1.2));
    surface.Print(letters[i]);
  }
  double t = -std::numbers::pi;
  for (int step = 0; step < 36; ++step) {
    t += kStep;
    const double s = std::sin(t);
    surface.SetPenWidth(s >= 0.5 ? 1 : s <= -0.5 ? 3 : 2);
    double turned[4][2];
    for (int i = 0; i < 4; ++i) {
      const double r = kVertices[i][0];
      if (parts & kArcs) {
        surface.Arc(0, static_cast<float>(kVertices[i][1]), static_cast<float>(r), kBlue,
                    static_cast<float>(t - kStep + std::numbers::pi),
                    static_cast<float>(t + std::numbers::pi), 0.333f);
      }
      turned[i][0] = r * std::cos(t);
      turned[i][1] = kVertices[i][1] + r * 0.333 * s;
    }
    surface.SetPenWidth(1);
    for (int i = 0; i < 4 && (parts & kTrace); ++i) {
      const auto& from = turned[i];
      const auto& to = turned[(i + 1) % 4];
      surface.Line(static_cast<float>(from[0]), static_cast<float>(from[1]), static_cast<float>(to[0]),
                   static_cast<float>(to[1]), Rgb{100, 200, 255});
    }
  }
}

void BM_TransientClear(benchmark::State& state) {
  QtSurface surface(QSize(902, 560), static_cast<qreal>(state.range(0)));
  SetUp(surface);
  for (auto _ : state) {
    surface.Clear();
    benchmark::DoNotOptimize(surface.WindowImage().constBits());
  }
}
BENCHMARK(BM_TransientClear)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_250Lines(benchmark::State& state) {
  QtSurface surface(QSize(902, 560), 1);
  SetUp(surface);
  const int width = static_cast<int>(state.range(0));
  surface.SetPenWidth(width);
  for (auto _ : state) {
    for (int i = 0; i < 250; ++i) {
      const double a = i * 0.0251;
      surface.Line(static_cast<float>(-10 * std::cos(a)), static_cast<float>(-4 * std::sin(a)),
                   static_cast<float>(10 * std::cos(a)), static_cast<float>(4 * std::sin(a)), kBlue);
    }
    benchmark::DoNotOptimize(surface.WindowImage().constBits());
  }
}
BENCHMARK(BM_250Lines)->Arg(1)->Arg(3)->Arg(7)->Unit(benchmark::kMicrosecond);

// One frame of the drag, including the window image being taken for the paint: arguments are the device
// pixel ratio and the parts drawn (all, or the figure with its letters, the arcs or the trace edges alone).
void BM_ShapeChangeFrame(benchmark::State& state) {
  QtSurface surface(QSize(902, 560), static_cast<qreal>(state.range(0)));
  SetUp(surface);
  for (auto _ : state) {
    surface.Clear();
    DrawSolid(surface, static_cast<int>(state.range(1)));
    benchmark::DoNotOptimize(surface.WindowImage().constBits());
  }
}
BENCHMARK(BM_ShapeChangeFrame)
    ->Args({1, kAll})
    ->Args({1, kFigure})
    ->Args({1, kArcs})
    ->Args({1, kTrace})
    ->Args({2, kAll})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kaitentai::platform
