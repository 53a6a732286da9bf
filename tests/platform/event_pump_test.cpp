/*
 * Runs a Qt event pump against posted calls, timers and window paints, and checks how long its
 * wait lasts: it ends once an event has been handled and otherwise blocks for the full time. The
 * fixture drains Qt's queue before each test, so leftovers from an earlier one can neither end a
 * wait early nor be counted. The last tests hold the tick count to milliseconds and to unsigned
 * 32-bit wrapping.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <ctime>
#include <thread>
#include <type_traits>

#include "platform/qt_event_pump.h"
#include "platform/tick_count.h"
#include "support/recording_window.h"

namespace kaitentai {
namespace {

using platform::QtEventPump;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double SecondsSince(steady_clock::time_point start) {
  return std::chrono::duration<double>(steady_clock::now() - start).count();
}

class EventPump : public ::testing::Test {
 protected:
  void SetUp() override { QCoreApplication::processEvents(); }
  // The lambda reads cancelled_ when it is called, so a test can change the answer after the pump
  // is built.
  QtEventPump pump_{[this] { return cancelled_; }};
  bool cancelled_ = false;
};

TEST_F(EventPump, RunsPendingHandlersAndReturnsWithoutWaitingOutTheTime) {
  int ran = 0;
  QMetaObject::invokeMethod(
      qApp, [&] { ++ran; }, Qt::QueuedConnection);
  QTimer::singleShot(0, qApp, [&] { ++ran; });
  const auto start = steady_clock::now();
  pump_.ProcessPendingEvents(10'000);
  EXPECT_EQ(ran, 2);
  // Half of the 10 s wait: passing means the handled events ended it, with ample room for a slow
  // machine.
  EXPECT_LT(SecondsSince(start), 5.0);
}

TEST_F(EventPump, AnEventArrivingDuringTheWaitEndsIt) {
  int ran = 0;
  QTimer::singleShot(30, qApp, [&] { ++ran; });
  const auto start = steady_clock::now();
  pump_.ProcessPendingEvents(10'000);
  EXPECT_EQ(ran, 1);
  EXPECT_LT(SecondsSince(start), 5.0);
}

TEST_F(EventPump, WithNothingPendingItBlocksForTheWaitWithoutSpinning) {
  const double cpuBefore = CpuSeconds();
  const auto start = steady_clock::now();
  pump_.ProcessPendingEvents(300);
  const double wall = SecondsSince(start);
  const double cpu = CpuSeconds() - cpuBefore;
  EXPECT_GE(wall, 0.25);
  // A 300 ms wait leaves room for about 75 ms of processor time, far less than a polling loop
  // would burn.
  EXPECT_LT(cpu, wall / 4) << "a wait must block, not poll";
}

class WaitWithNothingPending : public EventPump, public ::testing::WithParamInterface<std::uint32_t> {};

// A pause of n ms asks for the rest of its time; returning sooner would make it spin through its loop.
TEST_P(WaitWithNothingPending, LastsTheWholeWaitByTheTickCount) {
  const std::uint32_t waitMs = GetParam();
  const std::uint32_t before = pump_.TickCount();
  pump_.ProcessPendingEvents(waitMs);
  // Whole-millisecond counts can lose a fraction, hence the 1 ms of slack: a wait of 2 must still
  // show at least 1.
  EXPECT_GE(pump_.TickCount() - before, waitMs - 1);
}

INSTANTIATE_TEST_SUITE_P(, WaitWithNothingPending, ::testing::Values(2u, 15u, 40u, 120u));

TEST_F(EventPump, AZeroWaitProcessesWhatIsPendingAndReturns) {
  int ran = 0;
  QMetaObject::invokeMethod(
      qApp, [&] { ++ran; }, Qt::QueuedConnection);
  pump_.ProcessPendingEvents(0);
  EXPECT_EQ(ran, 1);
  const auto start = steady_clock::now();
  pump_.ProcessPendingEvents(0);
  EXPECT_LT(SecondsSince(start), 1.0);
}

TEST_F(EventPump, PaintsAreAmongThePendingEvents) {
  QStringList log;
  QPointer<RecordingWindow> window = new RecordingWindow("F", log);
  window->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // Showing the window causes paints of its own; they are flushed before the baseline is taken.
  QCoreApplication::processEvents();
  const int paintsBefore = window->paints;
  window->DrawingSurface().Line(0, 0, 300, 300, kRed);
  pump_.ProcessPendingEvents(0);
  EXPECT_GT(window->paints, paintsBefore);
  window->Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(EventPump, SweepCancelledAnswersWhatItWasGiven) {
  EXPECT_FALSE(pump_.SweepCancelled());
  cancelled_ = true;
  EXPECT_TRUE(pump_.SweepCancelled());
  // A pump without a callback must answer "not cancelled" instead of calling it.
  EXPECT_FALSE(QtEventPump(nullptr).SweepCancelled());
}

TEST(TickCount, AdvancesInMilliseconds) {
  const std::uint32_t before = platform::TickCount();
  std::this_thread::sleep_for(milliseconds(120));
  const std::uint32_t elapsed = platform::TickCount() - before;
  EXPECT_GE(elapsed, 110u);
  EXPECT_LT(elapsed, 10'000u);
  QtEventPump pump(nullptr);
  // Read before the platform count: in the other order, a tick in between would wrap the unsigned
  // difference to a huge number.
  const std::uint32_t fromPump = pump.TickCount();
  EXPECT_LE(platform::TickCount() - fromPump, 1000u) << "the pump counts on the platform tick count";
}

TEST(TickCount, TheDifferenceOfTwoCountsHoldsAcrossTheWrap) {
  static_assert(std::is_same_v<decltype(platform::TickCount()), std::uint32_t>);
  // 0xFFFFFFFA lies 6 counts before the wrap and 4 lies 4 after it, so unsigned subtraction gives
  // 10.
  EXPECT_EQ(std::uint32_t{4} - std::uint32_t{0xFFFF'FFFA}, 10u);
}

}  // namespace
}  // namespace kaitentai
