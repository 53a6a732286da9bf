/*
 * Checks the sweep that builds the solid of revolution, from a single step up to a whole run with
 * pauses, cancelling and a nested redraw. SweepFigure drops the perpendiculars and then makes
 * passes of arcs and trace lines; in a paced run each pass then pauses and, where the setup asks
 * for it, draws the moving figure. The expected calls are assembled from the setup and compared
 * with the recording. Angles come from the same running sum as the sweep, since coordinates are
 * compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/board.h"
#include "board/recording_surface.h"
#include "support/board_passes.h"
#include "support/fake_event_pump.h"

namespace kaitentai {
namespace {

// The set-ups of the four exercise screens.
SweepSetup TriangleShapeChange() { return {Layer::Transient, false, {255, 127, 0}, false}; }
// The fields are the layer for the solid, whether a moving figure is drawn in a paced sweep, the
// blue part of the trace colour for each edge, and whether the trace is drawn in the fore colour
// instead.
SweepSetup TriangleFigureRotation() { return {Layer::Persistent, true, {255, 127, 0}, false}; }
// With the trace in the fore colour, all edges share one colour of blue 255, whatever the list of
// blues holds.
SweepSetup QuadrilateralShapeChange() { return {Layer::Transient, false, {255, 255, 255, 255}, true}; }
// A quadrilateral needs four blues, one per edge, because the list is indexed by edge.
SweepSetup QuadrilateralFigureRotation() { return {Layer::Persistent, true, {255, 127, 0, 0}, false}; }

std::vector<SurfaceOp> Ops(const std::vector<RecordedCall>& calls) {
  std::vector<SurfaceOp> ops;
  for (const auto& call : calls) ops.push_back(call.op);
  return ops;
}

std::vector<float> EdgeValues(const Figure& turned, std::size_t n) {
  const Vertex& from = turned.vertices[n];
  // The remainder closes the outline: for a triangle, edge 2 runs from vertex 2 to (2 + 1) % 3 =
  // 0.
  const Vertex& to = turned.vertices[(n + 1) % turned.vertices.size()];
  return {static_cast<float>(from.x), static_cast<float>(from.y), static_cast<float>(to.x),
          static_cast<float>(to.y)};
}

// Centre, radius, start, end and height-to-width ratio, as the surface records them. The start is
// worked out in double and narrowed last, so that it matches bit for bit.
std::vector<float> ArcValues(const Foot& foot, double t) {
  const double end = ArcEndAngle(t);
  return {static_cast<float>(foot.x),          static_cast<float>(foot.y), static_cast<float>(foot.radius),
          static_cast<float>(end - AngleStep), static_cast<float>(end),    0.333f};
}

// Adds step by step instead of multiplying: the product can round differently, and after 18 steps
// the sum must lie just below 0, as it does in a sweep.
double AngleAfterSteps(int k) {
  double angle = -Pi;
  for (int i = 0; i < k; ++i) angle += AngleStep;
  return angle;
}

// A lies right of the axis, so its radius of 0.1 is a distance and not its x negated.
const Figure kPointerTriangle{FigureKind::Triangle, {{'A', 0.1, 7.5}, {'B', -13.75, -2.125}, {'C', -1, -9}}};
const Figure kPointerQuadrilateral{FigureKind::Quadrilateral,
                                   {{'A', 0, 5}, {'B', -9.5, 3.25}, {'C', -6, -7}, {'D', -0.5, -7}}};

struct StepCase {
  const char* name;
  SweepSetup setup;
  Figure figure;
  StepOrder order;
  int pass;  // 1-based, of a sweep from -Pi
};

class SweepStepTest : public ::testing::TestWithParam<StepCase> {};

// A step only draws: the feet and the turned figure are worked out beforehand, and the caller
// selects the layer.
TEST_P(SweepStepTest, ArcsAndTraceFigureInTheirOrderWidthsAndColours) {
  const StepCase& c = GetParam();
  RecordingSurface surface(902, 560);
  Board board(surface, c.setup);
  board.FitWorldFrame();
  const Feet feet = board.FindFeet(c.figure);
  const double t = PassAngles()[c.pass - 1];
  const Figure turned = board.TurnFigure(c.figure, feet, t);
  surface.Forget();

  board.SweepStep(t, feet, turned, c.order);

  const std::size_t n = c.figure.vertices.size();
  // A manual step draws its trace in the fore colour even when the setup does not ask for it.
  const bool foreTrace = c.order == StepOrder::Manual || c.setup.traceInForeColor;
  std::vector<SurfaceOp> trace;
  trace.push_back(SurfaceOp::SetPenWidth);
  if (foreTrace) trace.push_back(SurfaceOp::SetForeColor);
  trace.insert(trace.end(), n, foreTrace ? SurfaceOp::LineFore : SurfaceOp::Line);
  std::vector<SurfaceOp> arcs;
  arcs.push_back(SurfaceOp::SetPenWidth);
  arcs.insert(arcs.end(), n, SurfaceOp::Arc);
  // A sweep draws the arcs first and the trace over them; a manual step does it the other way
  // round.
  std::vector<SurfaceOp> expected = c.order == StepOrder::Sweep ? arcs : trace;
  const auto& second = c.order == StepOrder::Sweep ? trace : arcs;
  expected.insert(expected.end(), second.begin(), second.end());
  ASSERT_EQ(Ops(surface.Calls()), expected);

  const auto arcCalls = surface.CallsOf(SurfaceOp::Arc);
  for (std::size_t v = 0; v < n; ++v) {
    SCOPED_TRACE(testing::Message() << "vertex " << v);
    EXPECT_EQ(arcCalls[v].values, ArcValues(feet[v], t));
    EXPECT_EQ(arcCalls[v].color, kBlue);
    EXPECT_EQ(arcCalls[v].penWidth, ArcWidth(t));
  }
  const auto edges = surface.CallsOf(foreTrace ? SurfaceOp::LineFore : SurfaceOp::Line);
  for (std::size_t e = 0; e < n; ++e) {
    SCOPED_TRACE(testing::Message() << "edge " << e);
    EXPECT_EQ(edges[e].values, EdgeValues(turned, e));
    EXPECT_EQ(edges[e].penWidth, 1);
    // In the triangle setups the second edge gets blue 127 in a sweep, while red and green depend
    // on the angle alone.
    EXPECT_EQ(edges[e].color, TraceColor(t, foreTrace ? 255 : c.setup.traceBlues[e]));
  }
  EXPECT_TRUE(surface.CallsOf(SurfaceOp::SelectLayer).empty());
  // The part drawn last decides the pen left behind. At pass 4 a manual step ends with its arcs
  // and leaves width 3, where a sweep step ends with its trace and leaves width 1.
  if (c.order == StepOrder::Manual) {
    EXPECT_EQ(surface.PenWidth(), ArcWidth(t));
    EXPECT_EQ(surface.ForeColor(), TraceColor(t, 255));
  } else {
    EXPECT_EQ(surface.PenWidth(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SweepStepTest,
    ::testing::Values(
        StepCase{"TriangleSweepInFront", TriangleShapeChange(), kPointerTriangle, StepOrder::Sweep, 9},
        StepCase{"TriangleSweepPass19", TriangleFigureRotation(), InitialTriangle(), StepOrder::Sweep, 19},
        StepCase{"QuadrilateralForeColourSweepBehind", QuadrilateralShapeChange(), kPointerQuadrilateral,
                 StepOrder::Sweep, 27},
        StepCase{"QuadrilateralSweepLastPass", QuadrilateralFigureRotation(), kPointerQuadrilateral,
                 StepOrder::Sweep, 36},
        StepCase{"TriangleManual", TriangleFigureRotation(), kPointerTriangle, StepOrder::Manual, 4},
        StepCase{"QuadrilateralManualPass18", QuadrilateralFigureRotation(), InitialQuadrilateral(),
                 StepOrder::Manual, 18}),
    [](const auto& info) { return std::string(info.param.name); });

// DrawMovingFigure sets no width itself, so the caller must set the pen before calling it.
TEST(DrawMovingFigure, RedEdgesAtThePenWidthInForceWithoutLetters) {
  RecordingSurface surface(902, 560);
  Board board(surface, TriangleFigureRotation());
  board.FitWorldFrame();
  const Figure turned = board.TurnFigure(kPointerQuadrilateral, board.FindFeet(kPointerQuadrilateral), 1.0);
  surface.SetPenWidth(6);
  surface.Forget();
  board.DrawMovingFigure(turned);
  ASSERT_EQ(Ops(surface.Calls()), std::vector<SurfaceOp>(4, SurfaceOp::Line));
  for (std::size_t e = 0; e < 4; ++e) {
    EXPECT_EQ(surface.Calls()[e].values, EdgeValues(turned, e));
    EXPECT_EQ(surface.Calls()[e].color, kRed);
    EXPECT_EQ(surface.Calls()[e].penWidth, 6);
  }
}

// The calls one pass of SweepFigure makes, in order.
std::vector<SurfaceOp> PassOps(const SweepSetup& setup, std::size_t n, bool paced) {
  std::vector<SurfaceOp> ops{SurfaceOp::SetPenWidth};
  ops.insert(ops.end(), n, SurfaceOp::Arc);
  ops.push_back(SurfaceOp::SetPenWidth);
  if (setup.traceInForeColor) ops.push_back(SurfaceOp::SetForeColor);
  ops.insert(ops.end(), n, setup.traceInForeColor ? SurfaceOp::LineFore : SurfaceOp::Line);
  // The pause falls before this point, after the arcs and the trace. A triangle with a moving
  // figure on the persistent layer thus takes 14 calls per paced pass and 8 per unpaced one.
  if (paced && setup.movingFigure) {
    ops.push_back(SurfaceOp::SelectLayer);
    ops.push_back(SurfaceOp::SetPenWidth);
    ops.insert(ops.end(), n, SurfaceOp::Line);
  }
  // The moving figure has left the transient layer selected, so the next pass needs the persistent
  // one back.
  if (paced && setup.layer == Layer::Persistent) ops.push_back(SurfaceOp::SelectLayer);
  return ops;
}

// `pauseMs` is the pause per pass; 0 or less makes the sweep unpaced.
struct ScreenCase {
  const char* name;
  SweepSetup setup;
  Figure figure;
  std::int32_t pauseMs;
};

class SweepFigureTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(SweepFigureTest, PerpendicularsThen36PassesOnTheSweepLayer) {
  const ScreenCase& c = GetParam();
  RecordingSurface surface(902, 560);
  Board board(surface, c.setup);
  board.FitWorldFrame();
  // Worked out before the recording is cleared, because FindFeet draws perpendiculars of its own.
  // SweepFigure must draw them again.
  const Feet feet = board.FindFeet(c.figure);
  surface.Forget();
  FakeEventPump pump(1000);
  // Each pause then passes in one blocking wait, so a full pause shows up as a single entry of 50.
  pump.blocks = true;

  ASSERT_TRUE(board.SweepFigure(c.figure, -Pi, c.pauseMs, &pump));

  const std::size_t n = c.figure.vertices.size();
  const bool paced = c.pauseMs > 0;
  const bool persistent = c.setup.layer == Layer::Persistent;
  std::vector<SurfaceOp> expected;
  if (persistent) expected.push_back(SurfaceOp::SelectLayer);
  for (std::size_t v = 0; v < n; ++v) {
    expected.insert(expected.end(), {SurfaceOp::SetPenWidth, SurfaceOp::SetPenStyle, SurfaceOp::Line,
                                     SurfaceOp::SetPenStyle});
  }
  const std::vector<SurfaceOp> pass = PassOps(c.setup, n, paced);
  for (int p = 0; p < 36; ++p) expected.insert(expected.end(), pass.begin(), pass.end());
  // The closing calls put the pen back to width 1 and, for a persistent sweep, the transient layer
  // back in force.
  expected.push_back(SurfaceOp::SetPenWidth);
  if (persistent) expected.push_back(SurfaceOp::SelectLayer);
  ASSERT_EQ(Ops(surface.Calls()), expected);

  const std::vector<double> t = PassAngles();
  const auto arcs = surface.CallsOf(SurfaceOp::Arc);
  for (std::size_t k = 0; k < arcs.size(); ++k) {
    // Arcs come vertex by vertex within a pass: for a triangle, arc 7 belongs to vertex 7 % 3 = 1
    // in the pass with index 7 / 3 = 2.
    EXPECT_EQ(arcs[k].values, ArcValues(feet[k % n], t[k / n])) << "arc " << k;
    EXPECT_EQ(arcs[k].layer, c.setup.layer);
  }

  // Red lines after the perpendiculars and the trace are moving figures: only where they are drawn.
  std::vector<RecordedCall> moving;
  for (const auto& line : surface.CallsOf(SurfaceOp::Line)) {
    if (line.color == kRed) moving.push_back(line);
  }
  if (paced && c.setup.movingFigure) {
    ASSERT_EQ(moving.size(), 36 * n);
    for (std::size_t k = 0; k < moving.size(); ++k) {
      EXPECT_EQ(moving[k].layer, Layer::Transient);
      EXPECT_EQ(moving[k].penWidth, FigureWidth(t[k / n]));
      // The feet found before the sweep serve for all passes, since they do not depend on the
      // angle.
      EXPECT_EQ(moving[k].values, EdgeValues(board.TurnFigure(c.figure, feet, t[k / n]), k % n));
    }
    EXPECT_EQ(moving.front().penWidth, 5);
    EXPECT_EQ(moving.back().penWidth, 4);
  } else {
    EXPECT_TRUE(moving.empty());
  }

  // Only the full waits are counted, because each pause ends with a further processing that is
  // offered 0 ms.
  EXPECT_EQ(std::count(pump.waits.begin(), pump.waits.end(), 50u), paced ? 36 : 0);
  if (!paced) {
    EXPECT_TRUE(pump.waits.empty());
  }
  EXPECT_EQ(surface.PenWidth(), 1);
  EXPECT_EQ(surface.Style(), PenStyle::Solid);
  EXPECT_EQ(surface.SelectedLayer(), Layer::Transient);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SweepFigureTest,
    ::testing::Values(
        ScreenCase{"TriangleShapeChangePaced", TriangleShapeChange(), InitialTriangle(), 50},
        ScreenCase{"TriangleShapeChangeUnpaced", TriangleShapeChange(), kPointerTriangle, 0},
        ScreenCase{"TriangleFigureRotationPaced", TriangleFigureRotation(), InitialTriangle(), 50},
        ScreenCase{"TriangleFigureRotationUnpaced", TriangleFigureRotation(), InitialTriangle(), 0},
        ScreenCase{"QuadrilateralShapeChangeUnpaced", QuadrilateralShapeChange(), kPointerQuadrilateral, 0},
        ScreenCase{"QuadrilateralFigureRotationPaced", QuadrilateralFigureRotation(), InitialQuadrilateral(),
                   50},
        ScreenCase{"NegativePauseIsUnpaced", TriangleFigureRotation(), InitialTriangle(), -50}),
    [](const auto& info) { return std::string(info.param.name); });

// Manual steps and a sweep can be mixed: after 10 steps, 26 passes remain, which is 78 arcs, and
// the first of them uses t[10].
TEST(SweepFigure, AfterKManualStepsMakesTheRemainingPassesAtTheSameAngles) {
  const std::vector<double> t = PassAngles();
  for (int k : {0, 1, 10, 18, 35, 36}) {
    SCOPED_TRACE(testing::Message() << k << " steps");
    RecordingSurface surface(902, 560);
    Board board(surface, TriangleShapeChange());
    board.FitWorldFrame();
    const Feet feet = board.FindFeet(InitialTriangle());
    surface.Forget();
    // After 36 steps no pass is left. The sweep then draws no arcs and still reports true, as
    // nothing cancelled it.
    EXPECT_TRUE(board.SweepFigure(InitialTriangle(), AngleAfterSteps(k), 0, nullptr));
    const auto arcs = surface.CallsOf(SurfaceOp::Arc);
    ASSERT_EQ(arcs.size(), 3u * (36 - k));
    for (std::size_t a = 0; a < arcs.size(); ++a)
      EXPECT_EQ(arcs[a].values, ArcValues(feet[a % 3], t[k + a / 3]));
  }
}

// Looks at the recorded single-precision values, where narrowing could have undone the order of
// start and end.
TEST(SweepFigure, NoArcStartsBelow0) {
  RecordingSurface surface(902, 560);
  Board board(surface, QuadrilateralShapeChange());
  board.FitWorldFrame();
  board.SweepFigure(InitialQuadrilateral(), -Pi, 0, nullptr);
  for (const auto& arc : surface.CallsOf(SurfaceOp::Arc)) {
    EXPECT_GT(arc.values[3], 0);
    EXPECT_GT(arc.values[4], arc.values[3]);
  }
}

// `cancelAtPause` counts from 1, so it is also the number of passes whose arcs are drawn.
struct CancelCase {
  const char* name;
  SweepSetup setup;
  int cancelAtPause;
};

class SweepCancelTest : public ::testing::TestWithParam<CancelCase> {};

TEST_P(SweepCancelTest, DrawsNothingMoreAfterThePauseThatCancelled) {
  const CancelCase& c = GetParam();
  RecordingSurface surface(902, 560);
  Board board(surface, c.setup);
  board.FitWorldFrame();
  surface.Forget();
  // Each processing takes 10 ms here, so one pause is offered 50, 40, 30 and so on, which gives
  // the test a middle to cancel in.
  FakeEventPump pump(0, 10);
  int pauses = 0;
  pump.onProcess = [&] {
    // Each pause first offers the whole 50 ms; the window closes in the middle of the chosen pause.
    if (pump.waits.back() == 50) ++pauses;
    // The flag goes up while the pause is running, so the sweep must look at it afterwards instead
    // of relying on a check made beforehand.
    if (pauses == c.cancelAtPause && pump.waits.back() == 30) pump.cancelled = true;
  };

  EXPECT_FALSE(board.SweepFigure(InitialTriangle(), -Pi, 50, &pump));

  EXPECT_EQ(pauses, c.cancelAtPause);
  // The arcs of a pass are drawn before its pause, so those of the cancelled pass are there.
  EXPECT_EQ(surface.CallsOf(SurfaceOp::Arc).size(), 3u * c.cancelAtPause);
  std::size_t red = 0;
  for (const auto& line : surface.CallsOf(SurfaceOp::Line)) red += line.color == kRed;
  // The moving figure comes after the pause, so the cancelled pass lacks its own: a cancel in
  // pause 10 leaves 30 arcs but 27 red lines. A cancel in the last pause still makes the sweep
  // report false.
  EXPECT_EQ(red, c.setup.movingFigure ? 3u * (c.cancelAtPause - 1) : 0u);
  const auto& calls = surface.Calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2].op, SurfaceOp::SetPenWidth);
  EXPECT_EQ(calls.back().op, SurfaceOp::SelectLayer);
  EXPECT_EQ(surface.SelectedLayer(), Layer::Transient);
  EXPECT_EQ(surface.PenWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SweepCancelTest,
    ::testing::Values(CancelCase{"FigureRotationFirstPause", TriangleFigureRotation(), 1},
                      CancelCase{"FigureRotationTenthPause", TriangleFigureRotation(), 10},
                      CancelCase{"FigureRotationLastPause", TriangleFigureRotation(), 36},
                      CancelCase{"ShapeChangeTenthPause", TriangleShapeChange(), 10}),
    [](const auto& info) { return std::string(info.param.name); });

// A pause handles events, so a handler can use the same board while a sweep is under way. The
// outer sweep must therefore keep its feet to itself and select its layer again afterwards.
TEST(SweepFigure, SweepNestedInAPauseLeavesTheOuterSweepItsFeetAndLayer) {
  RecordingSurface surface(902, 560);
  Board board(surface, TriangleFigureRotation());
  board.FitWorldFrame();
  const Figure outer = InitialTriangle();
  const Figure inner{FigureKind::Triangle, {{'A', -3, 9}, {'B', -4, 2}, {'C', -1, -1}}};
  const Feet outerFeet = board.FindFeet(outer);
  surface.Forget();

  FakeEventPump pump(0);
  pump.blocks = true;
  std::size_t nestedEnd = 0;
  int pauses = 0;
  pump.onProcess = [&] {
    // A click on the grid box while the solid is shown, in the 5th pause.
    if (pump.waits.back() == 50 && ++pauses == 5) {
      // This redraw sweeps without pausing, so it does not come back into this handler. It leaves
      // the transient layer selected and has used other feet.
      board.RedrawBoard(1, true, inner, -Pi);
      nestedEnd = surface.Calls().size();
    }
  };
  ASSERT_TRUE(board.SweepFigure(outer, -Pi, 50, &pump));
  // Proves that the nested redraw took place; with 0 the part examined below would be the whole
  // recording.
  ASSERT_GT(nestedEnd, 0u);

  const std::vector<double> t = PassAngles();
  const auto& calls = surface.Calls();
  std::vector<RecordedCall> after(calls.begin() + static_cast<std::ptrdiff_t>(nestedEnd), calls.end());
  // Right after the nested redraw: the 5th moving figure, then back to the persistent layer.
  ASSERT_GE(after.size(), 6u);
  // The outer sweep selects the layer explicitly before its moving figure instead of assuming what
  // the handler left behind.
  EXPECT_EQ(after[0].op, SurfaceOp::SelectLayer);
  EXPECT_EQ(after[0].layer, Layer::Transient);
  std::vector<RecordedCall> outerArcs;
  for (const auto& call : after) {
    if (call.op == SurfaceOp::Arc) outerArcs.push_back(call);
  }
  // Five of the 36 passes were drawn before the nested redraw, so 31 remain with three arcs each.
  ASSERT_EQ(outerArcs.size(), 3u * 31);
  for (std::size_t a = 0; a < outerArcs.size(); ++a) {
    // Feet kept in the board would now be those of `inner`. The outer sweep goes on at index 5,
    // its sixth pass, with its own angle and feet.
    EXPECT_EQ(outerArcs[a].values, ArcValues(outerFeet[a % 3], t[5 + a / 3])) << "arc " << a;
    EXPECT_EQ(outerArcs[a].layer, Layer::Persistent);
  }
  EXPECT_EQ(surface.SelectedLayer(), Layer::Transient);
  EXPECT_EQ(surface.PenWidth(), 1);
}

}  // namespace
}  // namespace kaitentai
