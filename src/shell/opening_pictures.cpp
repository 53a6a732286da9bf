#include "shell/opening_pictures.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <vector>

#include "platform/fonts.h"

namespace kaitentai {

namespace {

constexpr int kPictureWidth = 300;
constexpr int kPictureHeight = 250;
constexpr int kAxisWidth = 3;
constexpr double kEdgeWidth = 2.0;
// Only the outline matters: it is scaled onto its box, so a large size just keeps the curves fine.
constexpr double kOutlinePoints = 48.0;

// Boxes and vertices are in pixels, inclusive, counted from the top-left corner of the picture.
struct PictureLayout {
  int axis_left;
  QRect axis_label;
  std::vector<QPoint> vertices;  // the figure's corners in the order of its edges, A first
  std::vector<QRect> letters;    // the box of each vertex letter, in the order of the vertices
};

QRect Box(int left, int right, int top, int bottom) {
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Fills the text's outline stretched so that its ink covers the box exactly, whatever the font's metrics.
void DrawTextInBox(QPainter& painter, const QString& text, const QRect& box) {
  QPainterPath outline;
  outline.addText(QPointF(0.0, 0.0), platform::DesignFont(platform::kGothic, kOutlinePoints), text);
  const QRectF ink = outline.boundingRect();
  if (ink.width() <= 0.0 || ink.height() <= 0.0) return;
  QTransform onto_box;
  onto_box.translate(box.left(), box.top());
  onto_box.scale(box.width() / ink.width(), box.height() / ink.height());
  onto_box.translate(-ink.left(), -ink.top());
  painter.fillPath(onto_box.map(outline), Qt::black);
}

QImage DrawPicture(const PictureLayout& layout) {
  QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB888);
  picture.fill(Qt::white);
  QPainter painter(&picture);

  painter.fillRect(QRect(layout.axis_left, 0, kAxisWidth, kPictureHeight), Qt::black);

  // Grey edges keep the small glyphs legible; they stay inside each box because the ink is mapped onto the
  // box's pixel area.
  painter.setRenderHint(QPainter::Antialiasing, true);
  DrawTextInBox(painter, QStringLiteral("軸"), layout.axis_label);
  for (std::size_t i = 0; i < layout.letters.size(); ++i) {
    DrawTextInBox(painter, QString(QChar(u'A' + static_cast<char16_t>(i))), layout.letters[i]);
  }

  // The outline comes last and unsmoothed: pure red over the axis and over any letter corner it grazes. A
  // 2-pixel pen centred on a vertex pixel's bottom-right corner covers that pixel and its neighbour, and the
  // round joins keep the sharp corners filled.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor(255, 0, 0), kEdgeWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  QPolygonF outline;
  for (const QPoint& vertex : layout.vertices) outline << QPointF(vertex.x() + 1.0, vertex.y() + 1.0);
  painter.drawPolygon(outline);
  return picture;
}

}  // namespace

QImage TrianglePicture() {
  return DrawPicture({.axis_left = 148,
                      .axis_label = Box(156, 166, 8, 19),
                      .vertices = {{149, 51}, {36, 187}, {149, 187}},
                      .letters = {Box(153, 160, 41, 49), Box(41, 46, 176, 184), Box(154, 160, 175, 184)}});
}

QImage QuadrilateralPicture() {
  return DrawPicture({.axis_left = 149,
                      .axis_label = Box(157, 167, 7, 19),
                      .vertices = {{150, 65}, {59, 65}, {59, 179}, {150, 179}},
                      .letters = {Box(154, 161, 56, 63), Box(64, 70, 55, 63), Box(64, 70, 168, 176),
                                  Box(155, 160, 168, 176)}});
}

}  // namespace kaitentai
