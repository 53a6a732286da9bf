#include <benchmark/benchmark.h>

#include "board/board.h"
#include "platform/qt_surface.h"

namespace kaitentai {
namespace {

using platform::QtSurface;

// The quadrilateral shape-change screen's set-up: everything on the transient layer, one trace colour.
SweepSetup QuadrilateralShapeChange() { return {Layer::Transient, false, {255, 255, 255, 255}, true}; }

// What a drag move draws while the solid is shown: a transient clear, the flat figure, and the whole solid at
// once over the board that the persistent layer holds.
void BM_ShapeChangeDragRedraw(benchmark::State& state) {
  QtSurface surface(QSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
  Board board(surface, QuadrilateralShapeChange());
  board.FitWorldFrame();
  board.DrawBoard(5, false);
  const Figure figure = InitialQuadrilateral();
  for (auto _ : state) {
    surface.Clear();
    board.DrawFigure(figure, 0);
    board.SweepFigure(figure, -Pi, 0, nullptr);
  }
  benchmark::DoNotOptimize(surface.WindowImage().constBits());
}

// The floor under it: the transient clear alone, a copy of the persistent image.
void BM_DragRedrawFloor(benchmark::State& state) {
  QtSurface surface(QSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
  Board board(surface, QuadrilateralShapeChange());
  board.FitWorldFrame();
  board.DrawBoard(5, false);
  for (auto _ : state) surface.Clear();
  benchmark::DoNotOptimize(surface.WindowImage().constBits());
}

BENCHMARK(BM_DragRedrawFloor)->Args({902, 560})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShapeChangeDragRedraw)->Args({902, 560})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragRedrawFloor)->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShapeChangeDragRedraw)->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kaitentai
