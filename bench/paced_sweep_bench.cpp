#include <benchmark/benchmark.h>
#include <time.h>

#include <QCoreApplication>
#include <chrono>
#include <memory>

#include "screens/exercise_screen.h"

namespace kaitentai {
namespace {

// CPU time of every thread of the process, Qt's own included.
double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The rotation toggle of exercise screen `range(0)`, pressed on the flat figure: 36 steps with a 50 ms pause
// after each. The pauses wait in the event loop, so the process should be idle for nearly all of the wall
// time; a pause that spun would show a CPU share near 100%. The press back to the flat figure between
// iterations is not timed.
void BM_PacedSweepToggle(benchmark::State& state) {
  auto screen = std::make_unique<ExerciseScreen>(SetupOf(static_cast<int>(state.range(0))));
  screen->Show();
  QCoreApplication::processEvents();
  double wall = 0;
  double cpu = 0;
  for (auto _ : state) {
    const double wallStart = WallSeconds();
    const double cpuStart = ProcessCpuSeconds();
    screen->Command1()->click();
    const double wallTime = WallSeconds() - wallStart;
    cpu += ProcessCpuSeconds() - cpuStart;
    wall += wallTime;
    state.SetIterationTime(wallTime);
    if (screen->Rotated() != 1 || screen->Sweeping()) state.SkipWithError("the sweep did not complete");
    screen->Command1()->click();
    QCoreApplication::processEvents();
  }
  state.counters["wall_s"] = benchmark::Counter(wall, benchmark::Counter::kAvgIterations);
  state.counters["cpu_pct"] = wall > 0 ? 100 * cpu / wall : 0;
}
BENCHMARK(BM_PacedSweepToggle)
    ->ArgName("form")
    ->DenseRange(2, 5)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kaitentai
