/*
 * Pins the rules that turn a sweep angle into pen widths, a trace colour and the ends of an arc.
 * The angles come from PassAngles as a running sum, so they miss the round values by a tiny
 * rounding error. Which side they fall on decides several of the expected results, so the tables
 * hold for these sums and not for ideal multiples of 10 degrees.
 */
#include <gtest/gtest.h>

#include <map>

#include "board/board.h"
#include "board/recording_surface.h"
#include "support/board_passes.h"

namespace kaitentai {
namespace {

// Pass 18 ends just below 0 and pass 19 just below one step. The last pass stays short of Pi, and
// one more step would go past it, which is what ends the sweep.
TEST(SweepAngles, RunningSumFromMinusPiGives36PassesJustShortOfTheRoundValues) {
  const std::vector<double> t = PassAngles();
  ASSERT_EQ(t.size(), 36u);
  EXPECT_EQ(t[0], -Pi + AngleStep);
  EXPECT_LT(t[17], 0);
  EXPECT_GT(t[17], -1e-15);
  EXPECT_LT(t[18], AngleStep);
  EXPECT_GT(t[18], AngleStep - 1e-15);
  EXPECT_LT(t[35], Pi);
  EXPECT_GT(t[35] + AngleStep, Pi);
}

// The widths and colours of each pass (1-based) of a sweep from -Pi.
const int kFigureWidths[36] = {5, 5, 5, 6, 6, 7, 7, 7, 7, 7, 7, 7, 6, 6, 6, 5, 5, 4,
                               3, 3, 3, 2, 2, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4};
// Passes 3 and 15 both stand near sin(-t) = 1/2, yet 2 and 3 are expected: rounding in the sum
// puts them on different sides of the limit.
const int kArcWidths[36] = {2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2,
                            2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2};
// The values fit 100 + 100 * sin(t) for red and 100 more for green, fractions cut off. Pass 18 is
// a hair below angle 0, hence 99 and 199 where exactly 0 gives 100 and 200.
const std::map<int, std::pair<int, int>> kTraceRedGreen = {
    {3, {50, 150}},   {9, {0, 100}},    {15, {49, 149}},  {18, {99, 199}},
    {21, {149, 249}}, {27, {200, 255}}, {33, {150, 250}}, {36, {100, 200}},
};

TEST(SweepRules, WidthsAndColoursAtEveryPass) {
  const std::vector<double> t = PassAngles();
  ASSERT_EQ(t.size(), 36u);
  for (int pass = 1; pass <= 36; ++pass) {
    SCOPED_TRACE(testing::Message() << "pass " << pass);
    const double angle = t[pass - 1];
    EXPECT_EQ(FigureWidth(angle), kFigureWidths[pass - 1]);
    EXPECT_EQ(ArcWidth(angle), kArcWidths[pass - 1]);
    const Rgb colour = TraceColor(angle, 127);
    EXPECT_EQ(colour.blue, 127);
    EXPECT_GE(colour.red, 0);
    EXPECT_LE(colour.red, 200);
    EXPECT_GE(colour.green, 100);
    EXPECT_LE(colour.green, 255);
    if (auto it = kTraceRedGreen.find(pass); it != kTraceRedGreen.end()) {
      EXPECT_EQ(colour.red, it->second.first);
      EXPECT_EQ(colour.green, it->second.second);
    }
  }
}

TEST(SweepRules, ArcsOfEveryPassRunForwardFromNoLessThan0ToNoMoreThan2Pi) {
  const std::vector<double> t = PassAngles();
  for (int pass = 1; pass <= 36; ++pass) {
    SCOPED_TRACE(testing::Message() << "pass " << pass);
    const double end = ArcEndAngle(t[pass - 1]);
    const double start = end - AngleStep;
    EXPECT_GT(start, 0);
    EXPECT_LT(end, 2 * Pi);
    // Negative angles are moved up a full turn, so that arcs run forward.
    const double unnudged = t[pass - 1] < 0 ? t[pass - 1] + 2 * Pi : t[pass - 1];
    if (pass == 19) {
      EXPECT_EQ(end, unnudged + 0.001);
    } else {
      EXPECT_EQ(end, unnudged);
    }
  }
  EXPECT_EQ(ArcEndAngle(t[0]), t[0] + 2 * Pi);
  EXPECT_NEAR(ArcEndAngle(t[0]) - AngleStep, Pi, 1e-15);
  // Without the extra 0.001 the arc of pass 19 would start a hair below 0, because its angle is
  // slightly less than one step.
  EXPECT_NEAR(ArcEndAngle(t[18]) - AngleStep, 0.001, 1e-15);
  // Taken to single precision the 18th end lands a hair above 2 Pi, still on the positive x direction.
  EXPECT_GT(static_cast<double>(static_cast<float>(ArcEndAngle(t[17]))), 2 * Pi);
}

TEST(SweepRules, ArcEndAngleTestsAreStrict) {
  // Zero is not negative, so no full turn is added, but it is below one step and gets the 0.001.
  EXPECT_EQ(ArcEndAngle(0), 0.001);
  EXPECT_EQ(ArcEndAngle(AngleStep), AngleStep);
  EXPECT_EQ(ArcEndAngle(-Pi / 2), -Pi / 2 + 2 * Pi);
}

TEST(SweepRules, TraceColourCapsGreenAndKeepsBlue) {
  // Green would be 300 at the back and is held at 255.
  EXPECT_EQ(TraceColor(Pi / 2, 0), (Rgb{200, 255, 0}));
  EXPECT_EQ(TraceColor(-Pi / 2, 255), (Rgb{0, 100, 255}));
  EXPECT_EQ(TraceColor(0, 127), (Rgb{100, 200, 127}));
}

TEST(SweepRules, ArcWidthLimitsBelongToTheOuterWidths) {
  const double half = std::asin(0.5);
  // The limit can be tested only if the sine comes back as exactly 0.5, so that is asserted first.
  ASSERT_EQ(std::sin(half), 0.5);
  ASSERT_EQ(std::sin(-half), -0.5);
  EXPECT_EQ(ArcWidth(half), 1);
  EXPECT_EQ(ArcWidth(-half), 3);
  EXPECT_EQ(ArcWidth(Pi / 2), 1);
  EXPECT_EQ(ArcWidth(-Pi / 2), 3);
  EXPECT_EQ(ArcWidth(0), 2);
}

}  // namespace
}  // namespace kaitentai
