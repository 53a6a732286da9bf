/*
 * Draws lines, arcs and text on an off-screen surface and reads the resulting pixels back to check
 * placement, colour and layering. Most tests use a board of 40 by 25 units, so expected positions
 * follow from 22.55 pixels per unit across and 22.4 down. The surface offers two images: a
 * persistent one, and a window image that shows persistent and transient drawing together. Which
 * layer is selected, and whether persistent drawing happened since the last transient selection,
 * decides what the window image keeps. Further tests cover device pixel ratios, resizing and areas
 * without any size.
 */
#include "platform/qt_surface.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace kaitentai::platform {
namespace {

constexpr QRgb kWhitePixel = 0xffffffff;
constexpr QRgb kBlackPixel = 0xff000000;

// Holds only while the back colour is white; tests that set another back colour compare pixels
// directly.
bool IsBack(const QImage& image, int x, int y) { return image.pixel(x, y) == kWhitePixel; }

// Counts every pixel that differs from white, faint fringes included, so a result of 0 means truly
// untouched. A null image also gives 0.
int CountPainted(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += IsBack(image, x, y) ? 0 : 1;
  }
  return count;
}

// The board's frame: 40 by 25 units over 902 by 560 pixels, y upwards.
class QtSurfaceTest : public ::testing::Test {
 protected:
  explicit QtSurfaceTest(qreal dpr = 1.0) : surface_(QSize(902, 560), dpr) {
    surface_.SetScale(-20, 12.5, 20, -12.5);
  }

  // Device pixel of a world point.
  QPoint Device(double x, double y, qreal dpr = 1.0) const {
    // The ratio is applied before rounding down, so the result is a device pixel and not a scaled
    // logical one. At ratio 1, x = -10 lies at 10 * 22.55 = 225.5 and gives column 225; x = 10
    // lies at 676.5 and gives column 676.
    return QPoint(static_cast<int>(std::floor(surface_.Scale().ToPixelX(x) * dpr)),
                  static_cast<int>(std::floor(surface_.Scale().ToPixelY(y) * dpr)));
  }

  QtSurface surface_;
};

// One line and the device pixels it must fill. Width is in logical pixels, so the device width is
// the width times the ratio: 5 at ratio 2 fills 10 columns.
struct SharpCase {
  std::string name;
  qreal dpr;
  int width;
  bool vertical;
  float at;  // x of a vertical line, y of a horizontal one
  Rgb color;
  // In the table, an odd device width is centred on the pixel holding the line: width 5 at 453.255
  // is centred on column 453 and starts at 451. An even one is centred on the nearest pixel
  // boundary: width 4 at 453.255 is centred on edge 453 and starts at 451 as well, and width 3 at
  // ratio 2 lies at 906.51, rounds to 907 and starts at 904.
  int firstDevice;  // the first device column (or row) expected painted
  int deviceWidth;
};

class SharpLineTest : public ::testing::TestWithParam<SharpCase> {};

// Across the whole line, away from its ends, exactly the expected device columns (or rows) are painted, each
// in the line's own colour: no grey fringe on either side.
TEST_P(SharpLineTest, LandsOnWholeDevicePixels) {
  const SharpCase& c = GetParam();
  QtSurface surface(QSize(902, 560), c.dpr);
  surface.SetScale(-20, 12.5, 20, -12.5);
  surface.SetPenWidth(c.width);
  if (c.vertical) {
    surface.Line(c.at, 12.5f, c.at, -12.5f, c.color);
  } else {
    surface.Line(-20, c.at, 20, c.at, c.color);
  }
  const QImage& image = surface.WindowImage();
  // Images are measured in device pixels, so 902 logical pixels at ratio 2 make 1804 columns.
  ASSERT_EQ(image.width(), qRound(902 * c.dpr));
  const QRgb colour = qRgb(c.color.red, c.color.green, c.color.blue);
  // The two loops walk along the line and across it, so one body serves both vertical and
  // horizontal cases.
  const int along = c.vertical ? image.height() : image.width();
  const int across = c.vertical ? image.width() : image.height();
  for (int a = 0; a < along; ++a) {
    std::vector<int> painted;
    for (int b = 0; b < across; ++b) {
      const QRgb pixel = c.vertical ? image.pixel(b, a) : image.pixel(a, b);
      if (pixel == kWhitePixel) continue;
      ASSERT_EQ(pixel, colour) << "grey at " << b << " along " << a;
      painted.push_back(b);
    }
    // Must stop the test on failure, because front() and back() below need a list that is not
    // empty.
    ASSERT_EQ(static_cast<int>(painted.size()), c.deviceWidth) << "along " << a;
    EXPECT_EQ(painted.front(), c.firstDevice);
    // With the count already right, a matching first and last index prove that the painted run has
    // no holes.
    EXPECT_EQ(painted.back(), c.firstDevice + c.deviceWidth - 1);
  }
}

// x = 0 maps to pixel 451.0 and x = 0.1 to 453.255; y = 0 to 280.0 and y = 0.1 to 277.76.
INSTANTIATE_TEST_SUITE_P(
    QtSurface, SharpLineTest,
    ::testing::Values(SharpCase{"Width5VerticalOnABoundary", 1, 5, true, 0, kBlack, 449, 5},
                      SharpCase{"Width5VerticalInsideAPixel", 1, 5, true, 0.1f, kBlack, 451, 5},
                      SharpCase{"Width4VerticalOnABoundary", 1, 4, true, 0, kBlack, 449, 4},
                      SharpCase{"Width4VerticalInsideAPixel", 1, 4, true, 0.1f, kBlack, 451, 4},
                      SharpCase{"Width1GreyHorizontal", 1, 1, false, 0, kGrey, 280, 1},
                      SharpCase{"Width1GreyHorizontalInsideAPixel", 1, 1, false, 0.1f, kGrey, 277, 1},
                      SharpCase{"Width5VerticalAtRatio2", 2, 5, true, 0, kBlack, 897, 10},
                      SharpCase{"Width1HorizontalAtRatio2", 2, 1, false, 0, kGrey, 559, 2},
                      SharpCase{"Width3VerticalAtRatio2", 2, 3, true, 0.1f, kRed, 904, 6}),
    [](const auto& info) { return info.param.name; });

class SlantedLineTest : public QtSurfaceTest, public ::testing::WithParamInterface<int> {};

// A slanted line cannot fall on whole pixels, so here partly covered pixels are required, where
// the sharp line cases forbid them. The line's midpoint is (0, -0.5), which maps to pixel (451,
// 291.2).
TEST_P(SlantedLineTest, IsAntialiasedAndInkedAtItsCentre) {
  surface_.SetPenWidth(GetParam());
  surface_.Line(-10, -5, 10, 4, kBlack);
  const QImage& image = surface_.WindowImage();
  int partial = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      partial += pixel != kWhitePixel && pixel != kBlackPixel ? 1 : 0;
    }
  }
  EXPECT_GT(partial, 100);
  const QPointF middle(surface_.Scale().ToPixelX(0), surface_.Scale().ToPixelY(-0.5));
  const QPoint centre = middle.toPoint();
  // Takes the darkest of three rows because rounding the midpoint can land one row beside the ink.
  // A limit of 128 asks for about half coverage with black.
  const int darkest = std::min({qGray(image.pixel(centre + QPoint(0, -1))), qGray(image.pixel(centre)),
                                qGray(image.pixel(centre + QPoint(0, 1)))});
  EXPECT_LE(darkest, 128);
  // Nothing strays far from the line.
  EXPECT_TRUE(IsBack(image, middle.toPoint().x(), middle.toPoint().y() - GetParam() - 3));
  // In pixels the line falls 201.6 over 451, so half of a width 7 pen reaches under 4 rows
  // vertically; the sample lies 10 rows away.
  EXPECT_TRUE(IsBack(image, middle.toPoint().x(), middle.toPoint().y() + GetParam() + 3));
}

INSTANTIATE_TEST_SUITE_P(QtSurface, SlantedLineTest, ::testing::Values(1, 3, 7));

// Coordinates run to millions of pixels beyond the area, and the visible part must still be drawn
// in the right place. The check relies on the first line, whose offsets of 40e4 and 25e4 keep the
// board's 40 to 25 proportion, so it passes through the centre and both corners. A cut that bent
// the line would miss them.
TEST_F(QtSurfaceTest, LinesAndArcsReachingFarOutsideTheAreaAreCut) {
  for (int width : {1, 2, 5}) {
    surface_.SetPenWidth(width);
    // Through both corners of the area.
    surface_.Line(-20 - 40e4f, 12.5f + 25e4f, 20 + 40e4f, -12.5f - 25e4f, kBlack);
    surface_.Line(-1e6f, 3, 1e6f, 3.5f, kBlack);
    surface_.Line(0, 1e7f, 0.5f, -1e7f, kBlack);
    // The radius of 30 passes the sides at 20, while the height of 30 * 0.333 = 9.99 stays inside
    // 12.5, so this arc leaves the area and comes back.
    surface_.Arc(0, 0, 30, kBlue, 0, 6.2f, 0.333f);
  }
  const QImage& image = surface_.WindowImage();
  EXPECT_FALSE(IsBack(image, 451, 280));
  EXPECT_FALSE(IsBack(image, 0, 0));
  EXPECT_FALSE(IsBack(image, 901, 559));
}

// A persistent line at x = -10 and a transient one at x = 10, each sampled at its centre.
class LayerTest : public QtSurfaceTest {
 protected:
  // Leaves the persistent layer selected, which matters to the caller: a Clear straight afterwards
  // empties both images.
  void DrawPersistent() {
    surface_.SelectLayer(Layer::Persistent);
    surface_.Line(-10, 12.5f, -10, -12.5f, kBlack);
  }
  // Selecting the transient layer is itself an action: if persistent drawing came since the last
  // selection, earlier transient drawing is dropped here before the new line appears.
  void DrawTransient() {
    surface_.SelectLayer(Layer::Transient);
    surface_.Line(10, 12.5f, 10, -12.5f, kRed);
  }
  // Compares with the exact line colour, so a blended or shifted line counts as missing. The
  // sampled pixel is (225, 280), and (676, 280) for the transient line.
  bool PersistentIn(const QImage& image) const { return image.pixel(Device(-10, 0)) == kBlackPixel; }
  bool TransientIn(const QImage& image) const { return image.pixel(Device(10, 0)) == qRgb(255, 0, 0); }
};

TEST_F(LayerTest, PersistentDrawingShowsAtOnceAndSurvivesATransientClear) {
  DrawTransient();
  // Drawn second on purpose: the persistent line must reach the window image without a later layer
  // selection or refresh.
  DrawPersistent();
  EXPECT_TRUE(PersistentIn(surface_.WindowImage()));
  EXPECT_TRUE(PersistentIn(surface_.PersistentImage()));
  EXPECT_FALSE(TransientIn(surface_.PersistentImage()));
  surface_.SelectLayer(Layer::Transient);
  // With the transient layer selected, Clear restores the persistent picture in the window image
  // instead of blanking it.
  surface_.Clear();
  EXPECT_TRUE(PersistentIn(surface_.WindowImage()));
}

TEST_F(LayerTest, TransientDrawingStaysOffThePersistentLayer) {
  DrawTransient();
  EXPECT_TRUE(TransientIn(surface_.WindowImage()));
  EXPECT_EQ(CountPainted(surface_.PersistentImage()), 0);
}

// One action that must make the transient drawing vanish. It starts with the transient layer
// selected, as DrawTransient leaves it.
struct LossCase {
  std::string name;
  std::function<void(QtSurface&)> act;
};

class TransientLossTest : public LayerTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(TransientLossTest, LosesTheTransientDrawingAndShowsThePersistentPicture) {
  DrawPersistent();
  DrawTransient();
  // Makes sure there is something to lose; otherwise the check after the action would pass on a
  // surface that drew nothing.
  ASSERT_TRUE(TransientIn(surface_.WindowImage()));
  GetParam().act(surface_);
  EXPECT_FALSE(TransientIn(surface_.WindowImage()));
  EXPECT_TRUE(PersistentIn(surface_.WindowImage()));
}

INSTANTIATE_TEST_SUITE_P(QtSurface, TransientLossTest,
                         ::testing::Values(LossCase{"TransientClear", [](QtSurface& s) { s.Clear(); }},
                                           LossCase{"Refresh", [](QtSurface& s) { s.Refresh(); }},
                                           LossCase{"TransientSelectedAfterPersistentDrawing",
                                                    [](QtSurface& s) {
                                                      s.SelectLayer(Layer::Persistent);
                                                      // A short stroke from pixel 112.75 to 135.3, clear
                                                      // of the sampled columns 225 and 676. It only serves
                                                      // to make the persistent layer newly drawn on, so
                                                      // that the next selection discards the transient
                                                      // picture.
                                                      s.Line(-15, 0, -14, 0);
                                                      s.SelectLayer(Layer::Transient);
                                                    }}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LayerTest, TransientDrawingIsKeptWhenNothingPersistentWasDrawnInBetween) {
  DrawPersistent();
  DrawTransient();
  // Changing layers back and forth costs nothing by itself; it takes persistent drawing in between
  // to make a transient selection drop the transient picture.
  surface_.SelectLayer(Layer::Persistent);
  surface_.SelectLayer(Layer::Transient);
  surface_.SelectLayer(Layer::Transient);
  EXPECT_TRUE(TransientIn(surface_.WindowImage()));
  EXPECT_TRUE(PersistentIn(surface_.WindowImage()));
}

TEST_F(LayerTest, PersistentDrawingReachesTheWindowOverTransientDrawingUntilTransientIsSelected) {
  DrawTransient();
  DrawPersistent();
  EXPECT_TRUE(TransientIn(surface_.WindowImage()));
  // This selection, not the persistent drawing before it, is what removes the transient line.
  surface_.SelectLayer(Layer::Transient);
  EXPECT_FALSE(TransientIn(surface_.WindowImage()));
}

TEST_F(LayerTest, AFullClearEmptiesBothImages) {
  DrawPersistent();
  DrawTransient();
  surface_.SelectLayer(Layer::Persistent);
  // With the persistent layer selected, Clear reaches both images, unlike a Clear on the transient
  // layer.
  surface_.Clear();
  EXPECT_EQ(CountPainted(surface_.WindowImage()), 0);
  EXPECT_EQ(CountPainted(surface_.PersistentImage()), 0);
}

TEST_F(LayerTest, SettingTheBackColourEmptiesBothImagesInThatColour) {
  DrawPersistent();
  DrawTransient();
  // Setting the back colour acts as a full clear whichever layer is selected; here it is the
  // transient one.
  surface_.SetBackColor({0, 128, 0});
  for (const QImage* image : {&surface_.WindowImage(), &surface_.PersistentImage()}) {
    EXPECT_EQ(image->pixel(Device(-10, 0)), qRgb(0, 128, 0));
    EXPECT_EQ(image->pixel(Device(10, 0)), qRgb(0, 128, 0));
    EXPECT_EQ(image->pixel(0, 0), qRgb(0, 128, 0));
  }
  surface_.SelectLayer(Layer::Persistent);
  surface_.Line(-10, 12.5f, -10, -12.5f, kBlack);
  // A later Clear must fill with the new back colour and not fall back to white.
  surface_.Clear();
  EXPECT_EQ(surface_.WindowImage().pixel(Device(-10, 0)), qRgb(0, 128, 0));
}

TEST_F(LayerTest, ACopyOfTheWindowImageIsASnapshot) {
  // Taken by value on purpose: a reference would follow the surface's own image and show the line
  // drawn next. QImage shares its pixels until one side is written to, so the copy keeps the old
  // picture.
  const QImage before = surface_.WindowImage();
  DrawTransient();
  EXPECT_FALSE(TransientIn(before));
  EXPECT_TRUE(TransientIn(surface_.WindowImage()));
}

// Counts one callback for each visible change. A layer selection is silent unless it drops
// transient drawing, which is why DrawTransient and DrawPersistent, each a selection and a line,
// add just one apiece.
TEST_F(LayerTest, TellsOfEveryChangeToTheWindowImage) {
  int changes = 0;
  surface_.SetChangedCallback([&changes] { ++changes; });
  DrawTransient();
  EXPECT_EQ(changes, 1);
  surface_.Clear();
  EXPECT_EQ(changes, 2);
  DrawPersistent();
  EXPECT_EQ(changes, 3);
  surface_.SelectLayer(Layer::Transient);
  // Persistent drawing came before this selection, so the window image is rebuilt and reported;
  // the repeated selection below changes nothing and stays silent.
  EXPECT_EQ(changes, 4);
  surface_.SelectLayer(Layer::Transient);
  EXPECT_EQ(changes, 4);
  surface_.Refresh();
  surface_.Resize(QSize(400, 300), 1);
  // Refresh and Resize add one each, taking the count from 4 to 6.
  EXPECT_EQ(changes, 6);
}

// The ellipse about (0, 0) with radius 10 and aspect 0.333, as the sweep draws it about a foot.
class ArcTest : public QtSurfaceTest {
 protected:
  static constexpr double kRadius = 10;
  static constexpr double kAspect = 0.333;

  // World y points up, so growing angles run anticlockwise on screen: angle 0 is at pixel (676.5,
  // 280), and a quarter turn is at y = 280 - 3.33 * 22.4, about (451, 205.4).
  QPointF PixelAt(double angle) const {
    return QPointF(surface_.Scale().ToPixelX(kRadius * std::cos(angle)),
                   surface_.Scale().ToPixelY(kRadius * kAspect * std::sin(angle)));
  }
  // The parameter angle of a pixel's centre on the ellipse.
  double AngleOf(int x, int y) const {
    const double wx = surface_.Scale().ToWorldX(x + 0.5);
    const double wy = surface_.Scale().ToWorldY(y + 0.5);
    // Dividing by each half-axis first undoes the flattening, which gives the parameter angle and
    // not the direction seen from the centre. The point for 45 degrees, about (7.07, 2.35), is
    // seen at only 18.4 degrees.
    return std::atan2(wy / (kRadius * kAspect), wx / kRadius);
  }
};

// Angles are in radians. An end below the start means that the arc runs on through zero.
struct ArcCase {
  std::string name;
  double start;
  double end;
};

class ArcEndsTest : public ArcTest, public ::testing::WithParamInterface<ArcCase> {};

// Finds the arc's two ends from the painted pixels alone: each pixel is turned into an angle
// relative to the arc's middle, and the smallest and largest of these mark the ends.
TEST_P(ArcEndsTest, RunsBetweenThePointsOfItsParameterAngles) {
  const ArcCase& c = GetParam();
  surface_.Arc(0, 0, static_cast<float>(kRadius), kBlack, static_cast<float>(c.start),
               static_cast<float>(c.end), static_cast<float>(kAspect));
  const QImage& image = surface_.WindowImage();
  double span = c.end - c.start;
  // For AcrossZero, 0.6 - 5.5 = -4.9 becomes a span of about 1.38 with its middle near 6.19.
  if (span < 0) span += 2 * std::numbers::pi;
  const double middle = c.start + span / 2;
  // Both start values lie outside the range of -pi to pi that the offsets can take, so first stays
  // above last when nothing is painted.
  double first = 10, last = -10;
  QPoint firstPixel, lastPixel;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (IsBack(image, x, y)) continue;
      // Measuring from the middle puts the jump from pi to -pi opposite the arc. With raw angles,
      // an arc crossing that jump would appear split, and its ends would be found in the wrong
      // place.
      const double offset = std::remainder(AngleOf(x, y) - middle, 2 * std::numbers::pi);
      if (offset < first) first = offset, firstPixel = QPoint(x, y);
      if (offset > last) last = offset, lastPixel = QPoint(x, y);
    }
  }
  ASSERT_LT(first, last) << "nothing painted";
  const auto distance = [](QPoint pixel, QPointF point) {
    return std::hypot(pixel.x() + 0.5 - point.x(), pixel.y() + 0.5 - point.y());
  };
  EXPECT_LE(distance(firstPixel, PixelAt(c.start)), 1.5);
  EXPECT_LE(distance(lastPixel, PixelAt(c.end)), 1.5);
  // The tolerance in radians allows for pen thickness and pixel size, which can lengthen the
  // painted span a little.
  EXPECT_NEAR(last - first, span, 0.05);
}

// OneStepOfTheSweep spans 0.1745 radians, which is 10 degrees or pi / 18, the same step that the
// closing ellipse test uses.
INSTANTIATE_TEST_SUITE_P(QtSurface, ArcEndsTest,
                         ::testing::Values(ArcCase{"FirstQuadrant", 0.3, 1.2}, ArcCase{"UpperLeft", 2.0, 2.9},
                                           ArcCase{"LowerHalf", 3.3, 5.9}, ArcCase{"AcrossZero", 5.5, 0.6},
                                           ArcCase{"OneStepOfTheSweep", 1.5707963, 1.7453293}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ArcTest, AQuarterArcPaintsOnlyItsQuarter) {
  surface_.Arc(0, 0, static_cast<float>(kRadius), kBlack, 0, static_cast<float>(std::numbers::pi / 2),
               static_cast<float>(kAspect));
  const QImage& image = surface_.WindowImage();
  const QPointF centre(surface_.Scale().ToPixelX(0), surface_.Scale().ToPixelY(0));
  int inQuarter = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (IsBack(image, x, y)) continue;
      // From angle 0 to pi / 2 the arc lies right of and above the centre, and pixel y grows
      // downwards. The slack of a pixel or two admits the pen's thickness at both ends.
      EXPECT_GE(x + 1, centre.x() - 1) << x << "," << y;
      EXPECT_LE(y, centre.y() + 1) << x << "," << y;
      ++inQuarter;
    }
  }
  // The quarter spans about 225 columns, so fewer than 200 painted pixels would mean that a part
  // is missing.
  EXPECT_GT(inQuarter, 200);
}

TEST_F(ArcTest, ArcsOfASweepCloseTheEllipse) {
  // 36 steps of pi / 18 make a full turn. Each arc starts at the very angle where the one before
  // ended, so a missing pixel at a joint is the arc's doing and not a rounding gap in the input.
  constexpr double kStep = std::numbers::pi / 18;
  double angle = 0;
  for (int i = 0; i < 36; ++i) {
    surface_.Arc(0, 0, static_cast<float>(kRadius), kBlack, static_cast<float>(angle),
                 static_cast<float>(angle + kStep), static_cast<float>(kAspect));
    angle += kStep;
  }
  const QImage& image = surface_.WindowImage();
  for (int i = 0; i < 720; ++i) {
    // Samples come every half degree, at most 225.5 * pi / 360 = 1.97 pixels apart, and each
    // accepts ink in the 3 by 3 pixels around it. The neighbourhoods therefore overlap or touch
    // along the whole ellipse.
    const QPoint point = PixelAt(i * std::numbers::pi / 360).toPoint();
    bool near = false;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) near = near || !IsBack(image, point.x() + dx, point.y() + dy);
    }
    EXPECT_TRUE(near) << "no ink near " << point.x() << "," << point.y();
  }
}

TEST_F(ArcTest, ARadiusOfZeroDrawsNothing) {
  // A wide pen makes the check stricter, as even a single dot at the centre would show.
  surface_.SetPenWidth(5);
  surface_.Arc(0, 0, 0, kBlack, 0, 3, static_cast<float>(kAspect));
  EXPECT_EQ(CountPainted(surface_.WindowImage()), 0);
}

struct DottedCase {
  std::string name;
  qreal dpr;
  int width;
  bool gaps;
};

class DottedTest : public ::testing::TestWithParam<DottedCase> {};

// The dotted style takes effect at width 1 only; wider lines must come out unbroken.
TEST_P(DottedTest, HasGapsOnlyAtWidthOne) {
  const DottedCase& c = GetParam();
  QtSurface surface(QSize(902, 560), c.dpr);
  surface.SetScale(-20, 12.5, 20, -12.5);
  surface.SetPenWidth(c.width);
  surface.SetPenStyle(PenStyle::Dotted);
  surface.Line(-15, 0, 15, 0, kBlack);
  const QImage& image = surface.WindowImage();
  // The line at y = 0 covers row 280 at ratio 1, and rows 559 and 560 at ratio 2, so this row is
  // inked in both.
  const int row = qRound(280 * c.dpr);
  int gaps = 0, painted = 0;
  // The line runs from pixel 112.75 to 789.25; sampling from 150 to 750 keeps its ends out of the
  // gap count.
  for (int x = qRound(150 * c.dpr); x < qRound(750 * c.dpr); ++x) {
    (IsBack(image, x, row) ? gaps : painted)++;
  }
  EXPECT_GT(painted, 100);
  if (c.gaps) {
    EXPECT_GT(gaps, 100);
  } else {
    EXPECT_EQ(gaps, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(QtSurface, DottedTest,
                         ::testing::Values(DottedCase{"Width1", 1, 1, true},
                                           DottedCase{"Width1AtRatio2", 2, 1, true},
                                           DottedCase{"Width3", 1, 3, false},
                                           DottedCase{"Width2", 1, 2, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(QtSurfaceTest, DottedThenSolidAgainIsSolid) {
  surface_.SetPenStyle(PenStyle::Dotted);
  surface_.SetPenStyle(PenStyle::Solid);
  surface_.Line(-15, 0, 15, 0, kBlack);
  const QImage& image = surface_.WindowImage();
  // Asks for full black in every column, so neither a leftover gap nor a faded pixel gets through.
  for (int x = 150; x < 750; ++x) ASSERT_EQ(image.pixel(x, 280), kBlackPixel) << x;
}

// The dark pixels of a printed text, in device pixels.
QRect InkOf(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The threshold leaves out pale edge pixels, so the rectangle follows the solid strokes.
      // Uniting with an empty rectangle yields the other one, so the first dark pixel starts it,
      // and a blank image returns it empty.
      if (qGray(image.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

struct PrintCase {
  std::string name;
  qreal dpr;
  std::string text;
};

class PrintTest : public ::testing::TestWithParam<PrintCase> {};

// The text position is the top left corner of the text, not its baseline: ink must lie to the
// right of and below pixel (451, 280).
TEST_P(PrintTest, InksBelowRightOfTheTextPositionAtTheFontSize) {
  const PrintCase& c = GetParam();
  QtSurface surface(QSize(902, 560), c.dpr);
  surface.SetScale(-20, 12.5, 20, -12.5);
  surface.SetFontSize(20);
  surface.SetTextPosition(0, 0);
  surface.Print(c.text);
  const QImage& image = surface.WindowImage();
  const QRect ink = InkOf(image);
  ASSERT_FALSE(ink.isEmpty());
  // Dividing by the ratio brings the ink back to logical pixels, so the same limits serve ratios 1
  // and 2.
  const QRectF logical(ink.x() / c.dpr, ink.y() / c.dpr, ink.width() / c.dpr, ink.height() / c.dpr);
  EXPECT_GE(logical.left(), 451);
  EXPECT_GE(logical.top(), 280);
  // 20 points are 26.67 pixels at 96 dpi: the letters stand well within one cell height of the position.
  EXPECT_GT(logical.height(), 14);
  EXPECT_LT(logical.bottom(), 280 + 27);
  // Nothing at all, not even a faint fringe, above or left of the text position.
  for (int y = 0; y < image.height(); ++y) {
    // Covers everything above or left of the position, with one device pixel of slack: at ratio 2,
    // columns below 901 and rows below 559 must be untouched. Unlike the ink rectangle, this also
    // catches pale edge pixels.
    for (int x = 0; x < image.width(); ++x) {
      if (x < 451 * c.dpr - 1 || y < 280 * c.dpr - 1) {
        ASSERT_TRUE(IsBack(image, x, y)) << x << "," << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(QtSurface, PrintTest,
                         ::testing::Values(PrintCase{"Letter", 1, "A"}, PrintCase{"LetterAtRatio2", 2, "D"},
                                           PrintCase{"Japanese", 1, "回転"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(QtSurfaceTest, PrintsInTheForeColour) {
  surface_.SetForeColor(kRed);
  surface_.SetFontSize(20);
  surface_.SetTextPosition(0, 0);
  surface_.Print("B");
  const QImage& image = surface_.WindowImage();
  int red = 0;
  for (int y = 280; y < 310; ++y) {
    // Only fully covered pixels are pure red, as edge pixels blend with the back colour; more than
    // 10 are enough to prove the colour without depending on the font's exact shape.
    for (int x = 451; x < 480; ++x) red += image.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
  }
  EXPECT_GT(red, 10);
}

TEST_F(QtSurfaceTest, LinesWithoutAColourOfTheirOwnUseTheForeColour) {
  surface_.SetForeColor(kBlue);
  surface_.Line(-20, 0, 20, 0);
  EXPECT_EQ(surface_.WindowImage().pixel(451, 280), qRgb(0, 0, 255));
}

// Before a scale is set, one unit is one pixel. Afterwards the sizes are signed differences of the
// corners, so with y upwards the height is -12.5 - 12.5 = -25, while the pixel sizes stay as they
// were.
TEST(QtSurfaceScale, ReportsTheAreaInTheUnitsInForce) {
  QtSurface surface(QSize(902, 560));
  EXPECT_FLOAT_EQ(surface.ScaleWidth(), 902);
  EXPECT_FLOAT_EQ(surface.ScaleHeight(), 560);
  surface.SetScale(-20, 12.5, 20, -12.5);
  EXPECT_FLOAT_EQ(surface.ScaleWidth(), 40);
  EXPECT_FLOAT_EQ(surface.ScaleHeight(), -25);
  EXPECT_FLOAT_EQ(surface.PixelWidth(), 902);
  EXPECT_FLOAT_EQ(surface.PixelHeight(), 560);
}

TEST(QtSurfaceScale, ResizeStartsAfreshAndKeepsTheCorners) {
  QtSurface surface(QSize(902, 560));
  surface.SetScale(-20, 12.5, 20, -12.5);
  surface.SelectLayer(Layer::Persistent);
  surface.Line(-10, 12.5f, -10, -12.5f, kBlack);
  // 451 by 280 at ratio 2 again makes 902 by 560 device pixels, so the old drawing would still fit
  // the new image; it must be dropped all the same.
  surface.Resize(QSize(451, 280), 2);
  EXPECT_FLOAT_EQ(surface.ScaleWidth(), 40);
  EXPECT_FLOAT_EQ(surface.ScaleHeight(), -25);
  EXPECT_FLOAT_EQ(surface.PixelWidth(), 451);
  EXPECT_FLOAT_EQ(surface.PixelHeight(), 280);
  ASSERT_EQ(surface.WindowImage().size(), QSize(902, 560));
  EXPECT_EQ(surface.WindowImage().devicePixelRatio(), 2);
  EXPECT_EQ(CountPainted(surface.WindowImage()), 0);
  EXPECT_EQ(CountPainted(surface.PersistentImage()), 0);
  // x = 0 is now at pixel 225.5: a width-1 line lands on the two device columns of pixel 225.
  surface.Line(0, 12.5f, 0, -12.5f, kBlack);
  EXPECT_EQ(surface.WindowImage().pixel(450, 100), kBlackPixel);
  EXPECT_EQ(surface.WindowImage().pixel(451, 100), kBlackPixel);
  EXPECT_TRUE(IsBack(surface.WindowImage(), 449, 100));
  EXPECT_TRUE(IsBack(surface.WindowImage(), 452, 100));
}

// Covers an invalid size, for which QSize() holds -1 by -1, and sizes with one or both sides zero.
class EmptyAreaTest : public ::testing::TestWithParam<QSize> {};

TEST_P(EmptyAreaTest, EveryCallIsHarmless) {
  QtSurface surface(GetParam());
  surface.SetScale(-20, 12.5, 20, -12.5);
  EXPECT_EQ(surface.PixelWidth(), 0);
  // Expected to be 0 even for QSize(0, 560): if one side is missing, the whole area counts as
  // empty.
  EXPECT_EQ(surface.PixelHeight(), 0);
  surface.SetBackColor(kWhite);
  // Runs each drawing call on both layers, with no image behind either of them.
  for (Layer layer : {Layer::Persistent, Layer::Transient}) {
    surface.SelectLayer(layer);
    surface.Clear();
    surface.SetPenWidth(3);
    surface.SetPenStyle(PenStyle::Dotted);
    surface.Line(-5, -5, 5, 5);
    surface.Line(0, -5, 0, 5, kRed);
    surface.Arc(0, 0, 5, kBlue, 0, 3, 0.333f);
    surface.SetFontSize(20);
    surface.SetTextPosition(0, 0);
    surface.Print("A");
  }
  surface.Refresh();
  EXPECT_TRUE(surface.WindowImage().isNull());
  EXPECT_TRUE(surface.PersistentImage().isNull());
  // Dividing by a pixel size of zero must not leak an infinity or a NaN into the reported scale.
  EXPECT_TRUE(std::isfinite(surface.ScaleWidth()));
  surface.Resize(QSize(100, 80), 1);
  // The corners set while the area was empty survive, so the first real size gives a working
  // scale: x = 0 and y = 0 fall on pixel (50, 40) of 100 by 80.
  EXPECT_FLOAT_EQ(surface.ScaleWidth(), 40);
  surface.Line(0, -12.5f, 0, 12.5f, kRed);
  EXPECT_EQ(surface.WindowImage().pixel(50, 40), qRgb(255, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(QtSurface, EmptyAreaTest,
                         ::testing::Values(QSize(), QSize(0, 560), QSize(902, 0), QSize(0, 0)));

}  // namespace
}  // namespace kaitentai::platform
