/*
 * Checks the two opening pictures pixel by pixel against a layout given as coordinates, with no
 * stored image to compare. Every test runs once for each picture, which SetUp draws afresh. Colour
 * tells the parts apart: red is the figure, black or grey is the axis or the text, and white is
 * the ground. The edges are derived from the list of vertices, and the distance to the nearest
 * edge decides where red may appear.
 */
#include "shell/opening_pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace kaitentai {
namespace {

// QImage::pixel gives an opaque alpha for a format without an alpha channel, so these constants
// carry ff in front and can be compared whole.
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kRed = 0xffff0000;

// Boxes are inclusive pixel ranges, as the picture layout gives them.
QRect Box(int left, int right, int top, int bottom) {
  // Both corners belong to the rectangle: Box(156, 166, 8, 19) is 11 pixels wide and 12 high.
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The expected layout of one picture, with the function that draws it.
struct PictureCase {
  std::string name;
  QImage (*draw)();
  int axis_left;
  QRect axis_label;
  std::vector<QPoint> vertices;  // in the order of the edges; the last joins back to the first
  std::vector<QRect> letters;
};

void PrintTo(const PictureCase& picture, std::ostream* out) { *out << picture.name; }

// In both pictures one upright edge runs along the axis: the triangle's at x 149 within columns
// 148 to 150, the quadrilateral's at x 150 within 149 to 151. The tests therefore have to allow
// red on the axis.
std::vector<PictureCase> Cases() {
  return {
      {"Triangle",
       TrianglePicture,
       148,
       Box(156, 166, 8, 19),
       {{149, 51}, {36, 187}, {149, 187}},
       {Box(153, 160, 41, 49), Box(41, 46, 176, 184), Box(154, 160, 175, 184)}},
      {"Quadrilateral",
       QuadrilateralPicture,
       149,
       Box(157, 167, 7, 19),
       {{150, 65}, {59, 65}, {59, 179}, {150, 179}},
       {Box(154, 161, 56, 63), Box(64, 70, 55, 63), Box(64, 70, 168, 176), Box(155, 160, 168, 176)}},
  };
}

// Text pixels are black or, at smoothed glyph edges, grey; the axis is black too.
bool IsInk(QRgb pixel) {
  return pixel != kWhite && qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

// Leaves out the paler greys of smoothed glyph edges, which count as ink but do not show that a
// stroke is there.
bool IsDark(QRgb pixel) { return IsInk(pixel) && qRed(pixel) < 128; }

// Pixel 149 covers 149 to 150, so its centre lies at 149.5.
QPointF Centre(const QPoint& pixel) { return QPointF(pixel.x() + 0.5, pixel.y() + 0.5); }

double DistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
  const QPointF ab = b - a;
  const double length_squared = QPointF::dotProduct(ab, ab);
  // The clamp keeps the nearest point on the segment. For a (0, 0), b (10, 0) and p (13, 4) the
  // raw value 1.3 becomes 1, and the distance is 5, measured to b. The ends must differ, or the
  // division is by zero.
  const double t = std::clamp(QPointF::dotProduct(p - a, ab) / length_squared, 0.0, 1.0);
  const QPointF d = p - (a + t * ab);
  return std::hypot(d.x(), d.y());
}

class OpeningPictureTest : public ::testing::TestWithParam<PictureCase> {
 protected:
  void SetUp() override { picture_ = GetParam().draw(); }

  QRgb At(int x, int y) const { return picture_.pixel(x, y); }
  bool OnAxis(int x) const { return x >= GetParam().axis_left && x < GetParam().axis_left + 3; }
  std::vector<QRect> TextBoxes() const {
    std::vector<QRect> boxes = GetParam().letters;
    boxes.push_back(GetParam().axis_label);
    return boxes;
  }
  std::vector<std::pair<QPoint, QPoint>> Edges() const {
    const std::vector<QPoint>& v = GetParam().vertices;
    std::vector<std::pair<QPoint, QPoint>> edges;
    // The remainder closes the outline: for the triangle, i = 2 pairs the third vertex with the
    // first.
    for (std::size_t i = 0; i < v.size(); ++i) edges.emplace_back(v[i], v[(i + 1) % v.size()]);
    return edges;
  }
  double DistanceToFigure(int x, int y) const {
    // Larger than any distance within the picture, so the first edge always replaces it.
    double nearest = 1e9;
    for (const auto& [a, b] : Edges()) {
      nearest = std::min(nearest, DistanceToSegment(Centre(QPoint(x, y)), Centre(a), Centre(b)));
    }
    return nearest;
  }

  QImage picture_;
};

TEST_P(OpeningPictureTest, Is300By250At24BitsAPixel) {
  EXPECT_EQ(picture_.width(), 300);
  EXPECT_EQ(picture_.height(), 250);
  EXPECT_EQ(picture_.format(), QImage::Format_RGB888);
  EXPECT_EQ(picture_.depth(), 24);
}

TEST_P(OpeningPictureTest, AxisIsABlackBandThreeColumnsWideOverTheWholeHeight) {
  const int left = GetParam().axis_left;
  for (int y = 0; y < picture_.height(); ++y) {
    // Measured from the middle column. In the triangle, row 48 is 3 pixels above the top vertex
    // and must be plain black, while row 49 is 2 away and may show red. The columns beside the
    // axis are checked only in rows clear of the figure, since an edge may colour them.
    const bool beside_figure = DistanceToFigure(left + 1, y) < 2.5;
    for (int x = left; x < left + 3; ++x) {
      if (beside_figure) {
        EXPECT_TRUE(At(x, y) == kBlack || At(x, y) == kRed) << "x " << x << " y " << y;
      } else {
        EXPECT_EQ(At(x, y), kBlack) << "x " << x << " y " << y;
      }
    }
    if (!beside_figure) {
      EXPECT_EQ(At(left - 1, y), kWhite) << "left of the axis, y " << y;
      EXPECT_EQ(At(left + 3, y), kWhite) << "right of the axis, y " << y;
    }
  }
}

TEST_P(OpeningPictureTest, EveryVertexPixelIsRed) {
  for (const QPoint& vertex : GetParam().vertices) {
    EXPECT_EQ(At(vertex.x(), vertex.y()), kRed) << "vertex " << vertex.x() << ", " << vertex.y();
  }
}

TEST_P(OpeningPictureTest, EachEdgeIsRedAtItsMidpointEvenOnTheAxis) {
  for (const auto& [a, b] : Edges()) {
    // For the slanted edge of the triangle the centres (149.5, 51.5) and (36.5, 187.5) give (93,
    // 119.5), which falls in pixel (93, 119).
    const QPointF middle = (Centre(a) + Centre(b)) / 2.0;
    const int x = static_cast<int>(std::floor(middle.x()));
    const int y = static_cast<int>(std::floor(middle.y()));
    EXPECT_EQ(At(x, y), kRed) << "edge from " << a.x() << ", " << a.y() << " to " << b.x() << ", " << b.y();
  }
}

TEST_P(OpeningPictureTest, StraightEdgesAreTwoPixelsWide) {
  for (const auto& [a, b] : Edges()) {
    // Slanted edges are skipped, because a count along a row or column would not give their width.
    if (a.x() != b.x() && a.y() != b.y()) continue;
    const QPoint middle = (a + b) / 2;
    const QPoint across = a.x() == b.x() ? QPoint(1, 0) : QPoint(0, 1);
    int red = 0;
    // Looks four pixels to either side, far enough for a line that is too thick to be counted as
    // such.
    for (int step = -4; step <= 4; ++step) {
      const QPoint p = middle + step * across;
      if (At(p.x(), p.y()) == kRed) ++red;
    }
    EXPECT_EQ(red, 2) << "edge from " << a.x() << ", " << a.y() << " to " << b.x() << ", " << b.y();
  }
}

TEST_P(OpeningPictureTest, EachLetterFillsItsBoxInBlackAndStaysInside) {
  for (const QRect& box : TextBoxes()) {
    SCOPED_TRACE(testing::Message() << "box x " << box.left() << " to " << box.right() << ", y " << box.top()
                                    << " to " << box.bottom());
    int dark = 0;
    bool ink_on_top = false, ink_on_bottom = false, ink_on_left = false, ink_on_right = false;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        if (IsDark(At(x, y))) ++dark;
        // Any grey counts for touching a side of the box, while only dark pixels count towards the
        // stroke.
        if (!IsInk(At(x, y))) continue;
        ink_on_top |= y == box.top();
        ink_on_bottom |= y == box.bottom();
        ink_on_left |= x == box.left();
        ink_on_right |= x == box.right();
      }
    }
    EXPECT_GE(dark, 4);
    // Ink on all four sides means the letter is as large as its box; a smaller or shifted one
    // leaves a side empty.
    EXPECT_TRUE(ink_on_top && ink_on_bottom && ink_on_left && ink_on_right);

    // The ring one pixel outside the box. Red from a nearby edge is not ink, so it does not fail
    // here.
    const QRect ring = box.adjusted(-1, -1, 1, 1);
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
      for (int x = ring.left(); x <= ring.right(); ++x) {
        if (box.contains(x, y) || OnAxis(x)) continue;
        EXPECT_FALSE(IsInk(At(x, y))) << "just outside at " << x << ", " << y;
      }
    }
  }
}

TEST_P(OpeningPictureTest, GroundIsWhiteAwayFromEveryFeature) {
  const std::vector<QRect> boxes = TextBoxes();
  for (int y = 0; y < picture_.height(); ++y) {
    for (int x = 0; x < picture_.width(); ++x) {
      const QRgb pixel = At(x, y);
      // Holds for every pixel, also those that the exemptions below leave out of the white check.
      EXPECT_TRUE(pixel == kWhite || pixel == kRed || IsInk(pixel)) << "stray colour at " << x << ", " << y;
      if (OnAxis(x) || DistanceToFigure(x, y) < 2.5) continue;
      const bool near_text = std::any_of(boxes.begin(), boxes.end(), [&](const QRect& box) {
        return box.adjusted(-2, -2, 2, 2).contains(x, y);
      });
      if (!near_text) {
        EXPECT_EQ(pixel, kWhite) << "at " << x << ", " << y;
      }
    }
  }
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, OpeningPictureTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kaitentai
