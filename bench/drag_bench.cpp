#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "screens/exercise_screen.h"
#include "screens/screen_setup.h"

namespace kaitentai {
namespace {

using Clock = std::chrono::steady_clock;

// Form4 at its design size with the solid shown (36 manual steps) and the button held down on B: every move
// that follows drags B and draws the flat figure and the whole solid of the new shape.
class Form4Held {
 public:
  Form4Held() : screen_(SetupOf(4)) {
    screen_.Show();
    ready_ = QTest::qWaitForWindowExposed(&screen_);
    for (int k = 0; k < 36; ++k) screen_.Command5()->click();
    ready_ = ready_ && screen_.Rotated() == 1 && screen_.DrawingSurface().PixelWidth() == 902 &&
             screen_.DrawingSurface().PixelHeight() == 560;
    QTest::mousePress(screen_.windowHandle(), Qt::LeftButton, Qt::NoModifier, B());
    ready_ = ready_ && screen_.Drag() == DragState::Held && screen_.SelectedVertex() == 2;
  }
  ~Form4Held() { QTest::mouseRelease(screen_.windowHandle(), Qt::LeftButton, Qt::NoModifier, B()); }

  bool Ready() const { return ready_; }
  ExerciseScreen& Screen() { return screen_; }
  // B of the initial quadrilateral, (-8, 4), to the nearest pixel.
  QPoint B() const {
    const UserScale& scale = screen_.DrawingSurface().Scale();
    return {static_cast<int>(std::lround(scale.ToPixelX(-8))),
            static_cast<int>(std::lround(scale.ToPixelY(4)))};
  }

 private:
  ExerciseScreen screen_;
  bool ready_ = false;
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

void Report(benchmark::State& state, const std::vector<double>& microseconds) {
  state.counters["median_us"] = Median(microseconds);
  state.counters["max_us"] =
      microseconds.empty() ? 0 : *std::max_element(microseconds.begin(), microseconds.end());
}

// One drag move as the pupil makes it: a mouse-move event through the window system, delivered at once to
// the window's handler, timed until the handler has put its pixels into the window image. With `painted`,
// QTest's event processing after the event is inside the time as well: the paint that copies the window image
// to the screen. The pointer steps one pixel to and fro, so that every move is accepted.
void DragMoves(benchmark::State& state, bool painted) {
  Form4Held form;
  if (!form.Ready()) {
    state.SkipWithError("Form4 did not reach the solid with B held");
    return;
  }
  ExerciseScreen& screen = form.Screen();
  QWindow* window = screen.windowHandle();
  const QPoint to[2] = {form.B() + QPoint(1, 0), form.B()};
  std::vector<double> microseconds;
  int n = 0;
  for (auto _ : state) {
    const QPoint pixel = to[n++ % 2];
    const QPointF local(pixel);
    const QPointF global = window->mapToGlobal(local);
    QTest::lastMouseTimestamp += 1;
    const auto start = Clock::now();
    if (painted) {
      QTest::mouseMove(window, pixel);
    } else {
      qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove,
                          Qt::NoModifier, QTest::lastMouseTimestamp);
    }
    benchmark::DoNotOptimize(screen.DrawingSurface().WindowImage().constBits());
    const std::chrono::duration<double> took = Clock::now() - start;
    state.SetIterationTime(took.count());
    microseconds.push_back(took.count() * 1e6);
    if (!painted) QCoreApplication::processEvents();
  }
  const UserScale& scale = screen.DrawingSurface().Scale();
  const QPoint last = to[(n - 1) % 2];
  if (screen.Vertices().vertices[1].x != static_cast<float>(scale.ToWorldX(last.x()))) {
    state.SkipWithError("the moves did not drag B");
  }
  Report(state, microseconds);
}

void BM_DragMoveWithTheSolidShown(benchmark::State& state) { DragMoves(state, false); }
void BM_DragMoveWithTheSolidShownAndPainted(benchmark::State& state) { DragMoves(state, true); }

// The floor under it, on the same screen in the same state: a transient clear alone.
void BM_DragMoveFloor(benchmark::State& state) {
  Form4Held form;
  if (!form.Ready()) {
    state.SkipWithError("Form4 did not reach the solid with B held");
    return;
  }
  Surface& surface = form.Screen().DrawingSurface();
  std::vector<double> microseconds;
  for (auto _ : state) {
    const auto start = Clock::now();
    surface.Clear();
    benchmark::DoNotOptimize(form.Screen().DrawingSurface().WindowImage().constBits());
    const std::chrono::duration<double> took = Clock::now() - start;
    state.SetIterationTime(took.count());
    microseconds.push_back(took.count() * 1e6);
  }
  Report(state, microseconds);
}

BENCHMARK(BM_DragMoveFloor)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragMoveWithTheSolidShown)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragMoveWithTheSolidShownAndPainted)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kaitentai
