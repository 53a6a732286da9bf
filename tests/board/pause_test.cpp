#include "board/pause.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/fake_event_pump.h"

namespace kaitentai {
namespace {

TEST(Pause, ZeroOrLessReturnsAtOnceAndProcessesNothing) {
  for (std::int32_t ms : {0, -1, -50, INT32_MIN}) {
    SCOPED_TRACE(ms);
    FakeEventPump pump(123);
    Pause(ms, pump);
    EXPECT_TRUE(pump.waits.empty());
    EXPECT_EQ(pump.now, 123u);
  }
}

struct PauseCase {
  const char* name;
  std::uint32_t start;
  std::int32_t ms;
  std::uint32_t msPerProcess;
};

class PauseTest : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PauseTest, LastsItsTimeAndEndsAtTheFirstTestThatFindsItElapsed) {
  const PauseCase& c = GetParam();
  FakeEventPump pump(c.start, c.msPerProcess);
  Pause(c.ms, pump);

  const auto ms = static_cast<std::uint32_t>(c.ms);
  // Every processing comes just after a reading of the tick count; the pause tests the reading before it.
  ASSERT_GE(pump.waits.size(), 1u);
  ASSERT_EQ(pump.reads.size(), pump.waits.size() + 1);
  EXPECT_EQ(pump.reads.front(), c.start);
  const std::uint32_t lastElapsed = pump.reads.back() - c.start;
  const std::uint32_t elapsedBefore = pump.reads[pump.reads.size() - 2] - c.start;
  EXPECT_GE(lastElapsed, ms);
  EXPECT_LT(elapsedBefore, ms);
  EXPECT_GE(static_cast<std::uint32_t>(pump.now - c.start), ms);
  // Each processing is offered the time still to wait, so that the platform can block instead of spinning.
  for (std::size_t k = 0; k < pump.waits.size(); ++k) {
    const std::uint32_t sofar = pump.reads[k + 1] - c.start;
    EXPECT_EQ(pump.waits[k], sofar < ms ? ms - sofar : 0u) << "processing " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Ticks, PauseTest,
                         ::testing::Values(PauseCase{"FromZero", 0, 50, 7}, PauseCase{"OneMs", 1000, 1, 1},
                                           PauseCase{"SlowerEventsThanThePause", 1000, 50, 120},
                                           PauseCase{"AcrossTheWrapOfTheCount", 0xFFFFFFFFu - 20, 50, 3},
                                           PauseCase{"FromTheLastTick", 0xFFFFFFFFu, 50, 1},
                                           PauseCase{"AcrossTheSignBit", 0x7FFFFFFFu - 20, 50, 3},
                                           PauseCase{"FromTheLastSignedTick", 0x7FFFFFFFu, 50, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pause, ABlockingPlatformIsOfferedTheWholePauseAtOnce) {
  FakeEventPump pump(0xFFFFFFF0u);
  pump.blocks = true;
  Pause(50, pump);
  // The whole wait, then one look at what came in while it ended.
  EXPECT_EQ(pump.waits, (std::vector<std::uint32_t>{50, 0}));
  EXPECT_EQ(static_cast<std::uint32_t>(pump.now - 0xFFFFFFF0u), 50u);
}

}  // namespace
}  // namespace kaitentai
