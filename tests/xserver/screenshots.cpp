// The program as a pupil sees it on a real X server: the whole program runs, the pupil's mouse works it, and
// every shot is taken back from the server itself, so what is checked is what reached the screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "board/angles.h"
#include "board/figure_drawing.h"
#include "board/sweep.h"
#include "board/user_scale.h"
#include "screens/exercise_screen.h"
#include "shell/opening_screen.h"
#include "shell/program.h"
#include "support/program_windows.h"
#include "support/screen_fixture.h"

namespace kaitentai {

inline void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

namespace {

::testing::AssertionResult InkOf(Rgb pixel, Rgb ink) {
  if (IsInkOf(pixel, ink)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << ::testing::PrintToString(pixel) << " is not the ink of " << ::testing::PrintToString(ink);
}

constexpr Rgb kToggleOrange{255, 128, 0};
constexpr Rgb kManualPink{255, 128, 128};
constexpr Rgb kPaleGreen{192, 255, 192};
constexpr Rgb kChoiceGreen{0, 255, 0};
constexpr Rgb kStartYellow{255, 255, 192};

// What the X server shows of the window right now.
QImage GrabNow(QWidget& window) {
  return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The rectangles of the window's visible controls, where the board does not show.
std::vector<QRect> ControlRects(const QWidget& window) {
  std::vector<QRect> rects;
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisibleTo(&window)) rects.push_back(child->geometry());
  }
  return rects;
}

bool InAny(const std::vector<QRect>& rects, QPoint p) {
  return std::any_of(rects.begin(), rects.end(), [p](const QRect& r) { return r.contains(p); });
}

// Pixels outside the window's controls where the X server shows something other than the window image:
// paint that never arrived, or arrived scaled or stale.
int PixelsOffTheWindowImage(const platform::Window& window, const QImage& shot) {
  const QImage& w = window.DrawingSurface().WindowImage();
  if (w.size() != shot.size()) return w.width() * w.height();
  const std::vector<QRect> controls = ControlRects(window);
  int differing = 0;
  for (int y = 0; y < w.height(); ++y) {
    for (int x = 0; x < w.width(); ++x) {
      if ((w.pixel(x, y) & 0xffffffu) != (shot.pixel(x, y) & 0xffffffu) && !InAny(controls, {x, y}))
        ++differing;
    }
  }
  return differing;
}

// What the X server shows once the window is mapped and its paint has gone out: the shot is taken again until
// the board shows the window image, for a few seconds at most.
QImage Grab(platform::Window& window) {
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  QImage shot;
  for (int attempt = 0; attempt < 40; ++attempt) {
    QTest::qWait(50);
    shot = GrabNow(window);
    if (PixelsOffTheWindowImage(window, shot) == 0) break;
  }
  return shot;
}

void Save(const QImage& shot, const QString& name) {
  const QString folder = QStringLiteral(KAITENTAI_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_TRUE(shot.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"))) << name.toStdString();
}

void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

// The colour that covers most of a rectangle of the shot: a control's face or ground.
Rgb MostCommon(const QImage& shot, const QRect& rect) {
  std::map<QRgb, int> counts;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (shot.valid(x, y)) ++counts[shot.pixel(x, y) & 0xffffffu];
    }
  }
  const auto most = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  if (most == counts.end()) return {-1, -1, -1};
  return {qRed(most->first), qGreen(most->first), qBlue(most->first)};
}

int Distance(Rgb a, Rgb b) {
  return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

// Pixels of the rectangle far from `ground`: the ink of a caption.
int InkPixels(const QImage& shot, const QRect& rect, Rgb ground) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) count += Distance(PixelAt(shot, x, y), ground) > 100;
  }
  return count;
}

// Every caption of the window's controls drawn whole: each of its characters has a glyph in the font that
// shows it (a missing one comes out as an empty box), and it fits inside its control, which would clip it.
void ExpectCaptionsWhole(const QWidget& window) {
  for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QString text;
    int room = 0;
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
      text = box->text();
      QStyleOptionButton option;
      option.initFrom(box);
      option.text = text;
      room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
      text = button->text();
      // Inside the frame on either side.
      room = button->width() - 2 * 3;
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
      text = label->text();
      room = label->contentsRect().width();
    }
    if (text.isEmpty()) continue;
    SCOPED_TRACE(control->objectName().toStdString() + " \"" + text.toStdString() + "\"");
    QTextLayout layout(text, control->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
      const QList<quint32> glyphs = run.glyphIndexes();
      EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), 0u), 0)
          << "characters without a glyph in " << run.rawFont().familyName().toStdString();
    }
    const QFontMetrics metrics(control->font());
    EXPECT_LE(metrics.horizontalAdvance(text), room) << "caption wider than its control";
    EXPECT_LE(metrics.height(), control->height()) << "caption taller than its control";
  }
}

// A shot of an exercise screen, read in the board's world units.
class BoardShot {
 public:
  BoardShot(const ExerciseScreen& screen, QImage image)
      : image_(std::move(image)), scale_(screen.DrawingSurface().Scale()), controls_(ControlRects(screen)) {}

  const QImage& Image() const { return image_; }
  QPoint PixelOf(double x, double y) const {
    return {static_cast<int>(std::floor(scale_.ToPixelX(x))),
            static_cast<int>(std::floor(scale_.ToPixelY(y)))};
  }
  QPointF ExactPixel(double x, double y) const { return {scale_.ToPixelX(x), scale_.ToPixelY(y)}; }
  Rgb At(double x, double y) const {
    const QPoint p = PixelOf(x, y);
    return PixelAt(image_, p.x(), p.y());
  }
  Rgb At(WorldPoint p) const { return At(p.x, p.y); }
  // The most inked pixel within two pixels of a world point.
  Rgb Inkiest(WorldPoint w) const {
    const QPoint p = PixelOf(w.x, w.y);
    Rgb best = kWhite;
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        const Rgb c = PixelAt(image_, p.x() + dx, p.y() + dy);
        if (c.red >= 0 && c.red + c.green + c.blue < best.red + best.green + best.blue) best = c;
      }
    }
    return best;
  }
  int RunAcross(double x, double y, Rgb color) const { return Run(x, y, color, 1, 0); }
  int RunDown(double x, double y, Rgb color) const { return Run(x, y, color, 0, 1); }
  // Some pixel within one pixel of a world point is inked with `ink`.
  bool InkNear(WorldPoint w, Rgb ink) const {
    const QPoint p = PixelOf(w.x, w.y);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (IsInkOf(PixelAt(image_, p.x() + dx, p.y() + dy), ink)) return true;
      }
    }
    return false;
  }
  // The longest run of pixels inked with `ink` (see IsInkOf) in the column of a world point, within three
  // pixels above and below it: the width that an arc shows across its path where the path runs nearly level.
  int InkRunDown(WorldPoint w, Rgb ink) const {
    const QPoint p = PixelOf(w.x, w.y);
    int best = 0;
    int run = 0;
    for (int y = p.y() - 3; y <= p.y() + 3; ++y) {
      run = IsInkOf(PixelAt(image_, p.x(), y), ink) ? run + 1 : 0;
      best = std::max(best, run);
    }
    return best;
  }
  // The axis's width low on the board, where nothing else is drawn.
  int AxisWidth() const { return RunAcross(0, -11, kBlack); }
  bool OnBoard(QPoint p) const { return image_.valid(p.x(), p.y()) && !InAny(controls_, p); }

  template <typename Test>
  std::vector<QPoint> BoardPixels(const Test& test) const {
    std::vector<QPoint> found;
    for (int y = 0; y < image_.height(); ++y) {
      for (int x = 0; x < image_.width(); ++x) {
        if (OnBoard({x, y}) && test(PixelAt(image_, x, y))) found.emplace_back(x, y);
      }
    }
    return found;
  }

 private:
  int Run(double x, double y, Rgb color, int dx, int dy) const {
    const QPoint p = PixelOf(x, y);
    if (PixelAt(image_, p.x(), p.y()) != color) return 0;
    int run = 1;
    for (int i = 1; PixelAt(image_, p.x() + i * dx, p.y() + i * dy) == color; ++i) ++run;
    for (int i = 1; PixelAt(image_, p.x() - i * dx, p.y() - i * dy) == color; ++i) ++run;
    return run;
  }

  QImage image_;
  UserScale scale_;
  std::vector<QRect> controls_;
};

// Where B's path runs nearly level, halfway between two steps' turned positions of B, so that no trace edge
// ends there: in front of the axis and behind it.
const double kFrontLevel = 245 * Pi / 180;
const double kBackLevel = 115 * Pi / 180;
// On B's path behind the axis on the right, where no edge of a manual step in front reaches.
const double kBackRight = 45 * Pi / 180;

bool PureRedNear(const QImage& image, QPoint centre, int r) {
  for (int y = centre.y() - r; y <= centre.y() + r; ++y) {
    for (int x = centre.x() - r; x <= centre.x() + r; ++x) {
      if (PixelAt(image, x, y) == kRed) return true;
    }
  }
  return false;
}

// Red laid with at least about half cover over the white ground, a pale trace edge or the black axis: a red
// figure behind the axis is one pixel wide and shares its ink between two pixels, and edge on it lies in the
// axis.
bool Reddish(Rgb c) { return c.red - std::max(c.green, c.blue) >= 90 && std::abs(c.green - c.blue) <= 40; }
bool Bluish(Rgb c) { return c.blue > c.red + 60 && c.blue > c.green + 60; }

double SegmentDistance(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double length2 = QPointF::dotProduct(ab, ab);
  const double f = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
  const QPointF d = p - (a + f * ab);
  return std::hypot(d.x(), d.y());
}

// The initial triangle turned to t: A and C stay on the axis, B goes round its foot (0, -6) at radius 10.
std::vector<WorldPoint> TurnedTriangle(double t) {
  return {{0, 6}, {10 * std::cos(t), -6 + 10 * std::sin(t) / 3}, {0, -6}};
}

// True when every pixel in `pixels` lies on an edge of the turned triangle at t, drawn FigureWidth(t) wide.
bool AllOnTriangle(const BoardShot& shot, const std::vector<QPoint>& pixels, double t) {
  const std::vector<WorldPoint> v = TurnedTriangle(t);
  const double reach = FigureWidth(t) / 2.0 + 1.5;
  for (const QPoint& p : pixels) {
    const QPointF centre(p.x() + 0.5, p.y() + 0.5);
    bool on = false;
    for (std::size_t n = 0; n < v.size() && !on; ++n) {
      const WorldPoint a = v[n];
      const WorldPoint b = v[(n + 1) % v.size()];
      on = SegmentDistance(centre, shot.ExactPixel(a.x, a.y), shot.ExactPixel(b.x, b.y)) <= reach;
    }
    if (!on) return false;
  }
  return true;
}

// Runs the whole program; `pupil` works it from inside the program's own event loop, and the closing of the
// opening screen ends it. A program that never ends is stopped so that the test fails rather than hangs.
class ProgramOnX : public ::testing::Test {
 protected:
  static constexpr int kStuck = 99;

  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "these shots need a real X server";
  }

  void Run(const std::function<void()>& pupil) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kStuck); });
    watchdog.start(120'000);
    QTimer::singleShot(0, [&pupil] {
      pupil();
      if (Form1* opening = FindWindow<Form1>(QStringLiteral("Form1"))) opening->Unload();
    });
    EXPECT_EQ(ExecProgram(), 0);
  }

  static Form1& Opening() { return *FindWindow<Form1>(QStringLiteral("Form1")); }

  // Ticks the opening screen's boxes for `form` with the mouse, presses start and gives the screen shown.
  static ExerciseScreen* Open(int form) {
    Form1& opening = Opening();
    const bool triangle = form == 2 || form == 3;
    const bool shapeChange = form == 2 || form == 4;
    if ((opening.Check1()->Value() == 1) != triangle) Click(triangle ? opening.Check1() : opening.Check2());
    if ((opening.Check3()->Value() == 1) != shapeChange)
      Click(shapeChange ? opening.Check3() : opening.Check4());
    Click(opening.Command1());
    ExerciseScreen* screen = FindWindow<ExerciseScreen>(Text(FactsOf(form).name));
    EXPECT_NE(screen, nullptr);
    if (screen) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
    }
    return screen;
  }

  static void Press(ExerciseScreen& screen, double x, double y) {
    QTest::mousePress(screen.windowHandle(), Qt::LeftButton, Qt::NoModifier, BoardPixel(screen, x, y));
  }
  static void Move(ExerciseScreen& screen, double x, double y) {
    QTest::mouseMove(screen.windowHandle(), BoardPixel(screen, x, y));
  }
  static void Release(ExerciseScreen& screen, double x, double y) {
    QTest::mouseRelease(screen.windowHandle(), Qt::LeftButton, Qt::NoModifier, BoardPixel(screen, x, y));
  }

 private:
  static QPoint BoardPixel(const ExerciseScreen& screen, double x, double y) {
    const UserScale& scale = screen.DrawingSurface().Scale();
    return {static_cast<int>(std::lround(scale.ToPixelX(x))),
            static_cast<int>(std::lround(scale.ToPixelY(y)))};
  }
};

// The controls of an exercise screen as the shot shows them: each face in its colour, each with its caption.
void ExpectControlsShown(const ExerciseScreen& screen, const QImage& shot, bool manualButton) {
  EXPECT_EQ(MostCommon(shot, screen.Command1()->geometry()), kToggleOrange) << "rotation toggle";
  EXPECT_EQ(MostCommon(shot, screen.Command2()->geometry()), kPaleGreen) << "reset button";
  EXPECT_EQ(MostCommon(shot, screen.Check1()->geometry()), kPaleGreen) << "grid box";
  EXPECT_EQ(MostCommon(shot, screen.Label2()->geometry()), kWhite) << "instruction label";
  EXPECT_GT(InkPixels(shot, screen.Command1()->geometry(), kToggleOrange), 40) << "rotation toggle caption";
  EXPECT_GT(InkPixels(shot, screen.Command2()->geometry(), kPaleGreen), 40) << "reset caption";
  EXPECT_GT(InkPixels(shot, screen.Check1()->geometry(), kPaleGreen), 40) << "grid box caption";
  EXPECT_GT(InkPixels(shot, screen.Label1()->geometry(), kWhite), 100) << "title";
  EXPECT_GT(InkPixels(shot, screen.Label2()->geometry(), kWhite), 100) << "instruction";
  EXPECT_GT(InkPixels(shot, screen.Command3()->geometry(), MostCommon(shot, screen.Command3()->geometry())),
            20)
      << "opening button caption";
  EXPECT_GT(InkPixels(shot, screen.Command4()->geometry(), MostCommon(shot, screen.Command4()->geometry())),
            10)
      << "exit button caption";
  const QRect manual = screen.Command5()->geometry();
  if (manualButton) {
    EXPECT_EQ(MostCommon(shot, manual), kManualPink) << "manual-step button";
    EXPECT_GT(InkPixels(shot, manual, kManualPink), 40) << "manual-step caption";
  } else {
    EXPECT_EQ(MostCommon(shot, manual), kWhite) << "the manual-step button is hidden";
  }
}

// The flat figure of the initial figure: red edges 4 pixels wide away from the axis.
void ExpectFlatInitialFigure(const BoardShot& shot, FigureKind figure) {
  const WorldPoint bc = FlatBC(figure);
  if (figure == FigureKind::Triangle) {
    EXPECT_EQ(shot.RunDown(bc.x, bc.y, kRed), 4) << "BC";
  } else {
    EXPECT_EQ(shot.RunAcross(bc.x, bc.y, kRed), 4) << "BC";
    EXPECT_EQ(shot.RunDown(-4, 4, kRed), 4) << "AB";
  }
}

TEST_F(ProgramOnX, OpeningScreenAtStart) {
  Run([] {
    Form1& opening = Opening();
    const QImage shot = Grab(opening);
    Save(shot, QStringLiteral("form1_opening"));
    ASSERT_EQ(shot.size(), QSize(902, 560));
    EXPECT_EQ(PixelsOffTheWindowImage(opening, shot), 0);
    ExpectCaptionsWhole(opening);

    EXPECT_GT(InkPixels(shot, opening.Label1()->geometry(), kWhite), 200) << "title";
    EXPECT_GT(InkPixels(shot, opening.Label3()->geometry(), kWhite), 200) << "prompt";
    EXPECT_EQ(MostCommon(shot, opening.Check1()->geometry()), kChoiceGreen);
    EXPECT_EQ(MostCommon(shot, opening.Check2()->geometry()), kWhite);
    EXPECT_EQ(MostCommon(shot, opening.Check3()->geometry()), kChoiceGreen);
    EXPECT_EQ(MostCommon(shot, opening.Check4()->geometry()), kWhite);
    for (QWidget* box : {static_cast<QWidget*>(opening.Check1()), static_cast<QWidget*>(opening.Check2()),
                         static_cast<QWidget*>(opening.Check3()), static_cast<QWidget*>(opening.Check4())}) {
      EXPECT_GT(InkPixels(shot, box->geometry(), MostCommon(shot, box->geometry())), 200)
          << box->objectName().toStdString() << " caption";
    }
    EXPECT_EQ(MostCommon(shot, opening.Command1()->geometry()), kStartYellow);
    EXPECT_GT(InkPixels(shot, opening.Command1()->geometry(), kStartYellow), 200) << "start caption";

    // Above the boxes each picture shows as stored: its axis, its red figure and its letters.
    for (const platform::Picture* picture : {opening.Image1(), opening.Image2()}) {
      const QImage& image = picture->Image();
      const QPoint at = picture->geometry().topLeft();
      int differing = 0;
      for (int y = 0; y < 216; ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QPoint p = at + QPoint(x, y);
          const bool under = picture == opening.Image1() && opening.Image2()->geometry().contains(p);
          if (!under && (image.pixel(x, y) & 0xffffffu) != (shot.pixel(p) & 0xffffffu)) ++differing;
        }
      }
      EXPECT_EQ(differing, 0) << picture->objectName().toStdString();
      EXPECT_EQ(PixelAt(shot, at.x() + 149, at.y() + 30), kBlack) << "axis";
    }
  });
}

TEST_F(ProgramOnX, EachExerciseScreenAtFirstShow) {
  Run([] {
    for (int form = 2; form <= 5; ++form) {
      const ScreenFacts& facts = FactsOf(form);
      SCOPED_TRACE(facts.name);
      ExerciseScreen* screen = Open(form);
      ASSERT_NE(screen, nullptr);
      const BoardShot shot(*screen, Grab(*screen));
      Save(shot.Image(), QStringLiteral("%1_first_show").arg(Text(facts.name).toLower()));

      EXPECT_EQ(PixelsOffTheWindowImage(*screen, shot.Image()), 0);
      EXPECT_EQ(shot.AxisWidth(), facts.activationAxis);
      ExpectFlatInitialFigure(shot, facts.figure);
      ExpectControlsShown(*screen, shot.Image(), true);
      ExpectCaptionsWhole(*screen);
      EXPECT_TRUE(shot.BoardPixels(Bluish).empty()) << "no solid yet";
      Click(screen->Command3());
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&Opening()));
    }
  });
}

TEST_F(ProgramOnX, Form2AndForm5AfterTheAutomaticSweep) {
  Run([] {
    for (int form : {2, 5}) {
      const ScreenFacts& facts = FactsOf(form);
      SCOPED_TRACE(facts.name);
      ExerciseScreen* screen = Open(form);
      ASSERT_NE(screen, nullptr);
      Click(screen->Command1());
      ASSERT_EQ(screen->Command1()->Caption(), kSolidCaption);
      const BoardShot shot(*screen, Grab(*screen));
      Save(shot.Image(), QStringLiteral("%1_after_sweep").arg(Text(facts.name).toLower()));

      EXPECT_EQ(PixelsOffTheWindowImage(*screen, shot.Image()), 0);
      EXPECT_EQ(shot.AxisWidth(), facts.activationAxis);
      EXPECT_EQ(shot.InkRunDown(ArcOfB(facts.figure, kFrontLevel), kBlue), 3) << "arcs in front";
      EXPECT_TRUE(InkOf(shot.Inkiest(ArcOfB(facts.figure, kBackLevel)), kBlue)) << "arcs behind";
      EXPECT_LE(shot.InkRunDown(ArcOfB(facts.figure, kBackLevel), kBlue), 2) << "arcs behind are thin";
      const Rgb trace = TraceColor(PassAngle(30), facts.traceBlueBC);
      EXPECT_TRUE(InkOf(shot.Inkiest(TraceBCBehind(facts.figure)), trace)) << "trace B'C' behind";
      if (facts.kind == ScreenKind::FigureRotation) ExpectFlatInitialFigure(shot, facts.figure);
      ExpectControlsShown(*screen, shot.Image(), false);
      ExpectCaptionsWhole(*screen);
      Click(screen->Command3());
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&Opening()));
    }
  });
}

TEST_F(ProgramOnX, Form3AfterTenManualSteps) {
  Run([] {
    ExerciseScreen* screen = Open(3);
    ASSERT_NE(screen, nullptr);
    for (int k = 0; k < 10; ++k) Click(screen->Command5());
    const BoardShot shot(*screen, Grab(*screen));
    Save(shot.Image(), QStringLiteral("form3_manual_10"));

    EXPECT_EQ(PixelsOffTheWindowImage(*screen, shot.Image()), 0);
    for (int k = 1; k <= 10; ++k) {
      const double t = PassAngle(k);
      const std::vector<WorldPoint> v = TurnedTriangle(t);
      const WorldPoint middle{(v[1].x + v[2].x) / 2, (v[1].y + v[2].y) / 2};
      // The ninth lies along the axis, the tenth under the red figure.
      if (k < 9) {
        EXPECT_TRUE(shot.InkNear(middle, TraceColor(t, 255))) << "trace B'C' of step " << k;
      }
      EXPECT_TRUE(InkOf(shot.Inkiest(ArcOfB(FigureKind::Triangle, ArcEndAngle(t) - AngleStep / 2)), kBlue))
          << "arc of step " << k;
    }
    const std::vector<QPoint> red = shot.BoardPixels(Reddish);
    EXPECT_FALSE(red.empty());
    EXPECT_TRUE(AllOnTriangle(shot, red, PassAngle(10))) << "one red figure, at the tenth step";
    EXPECT_EQ(shot.Inkiest(ArcOfB(FigureKind::Triangle, kBackRight)), kWhite) << "no arc behind yet";
    ExpectControlsShown(*screen, shot.Image(), true);
  });
}

// Shots taken every 30 ms while the sweep runs, each in one of its pauses: at no moment may the screen show
// two red figures, none, or less of the solid than a moment before.
TEST_F(ProgramOnX, Form3DuringThePacedSweepShowsOneRedFigureOverAGrowingSolid) {
  Run([] {
    ExerciseScreen* screen = Open(3);
    ASSERT_NE(screen, nullptr);
    std::vector<QImage> during;
    QTimer shutter;
    shutter.setInterval(30);
    QObject::connect(&shutter, &QTimer::timeout, [screen, &during] {
      if (screen->Sweeping()) during.push_back(GrabNow(*screen));
    });
    shutter.start();
    Click(screen->Command1());
    shutter.stop();
    ASSERT_GE(during.size(), 30u);

    // Step 0: the flat figure of the press, still on the screen in the first pause.
    int previousStep = 0;
    std::vector<QPoint> previousBlue;
    for (std::size_t i = 0; i < during.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "shot " << i << " of " << during.size());
      const BoardShot shot(*screen, during[i]);
      if (i % 10 == 5) Save(during[i], QStringLiteral("form3_sweep_%1").arg(i / 10 + 1));
      const std::vector<QPoint> red = shot.BoardPixels(Reddish);
      std::vector<int> steps;
      for (int k = 1; k <= 36; ++k) {
        if (AllOnTriangle(shot, red, PassAngle(k))) steps.push_back(k);
      }
      // At the 27th step the figure stands edge on, inside the axis, where its one-pixel red does not show.
      if (red.empty() && (previousStep == 26 || previousStep == 27)) steps = {27};
      ASSERT_EQ(steps.size(), 1u) << "the red on the board is not one figure of the sweep";
      const int step = steps.front() == 36 && previousStep == 0 ? 0 : steps.front();
      if (step != 27) {
        const std::vector<WorldPoint> v = TurnedTriangle(PassAngle(steps.front()));
        const QPoint ab = shot.PixelOf((v[0].x + v[1].x) / 2, (v[0].y + v[1].y) / 2);
        EXPECT_TRUE(
            std::any_of(red.begin(), red.end(), [ab](QPoint p) { return (p - ab).manhattanLength() <= 2; }))
            << "the figure's edge A'B' at step " << step;
      }
      EXPECT_GE(step, previousStep) << "the figure turns on";
      previousStep = step;
      // What the solid showed a moment before still shows, but where the moving figure now lies over it.
      const std::vector<QPoint> blue = shot.BoardPixels(Bluish);
      int lost = 0;
      for (const QPoint& p : previousBlue) {
        if (Bluish(PixelAt(shot.Image(), p.x(), p.y()))) continue;
        lost +=
            std::none_of(red.begin(), red.end(), [p](QPoint q) { return (p - q).manhattanLength() <= 8; });
      }
      // A few pixels of an arc's end change colour under the next step's trace edges; a repaint that shows
      // the board alone would lose them all.
      EXPECT_LE(lost, static_cast<int>(previousBlue.size() / 50)) << "pixels of the solid gone";
      previousBlue = blue;
    }
    EXPECT_GE(previousStep, 30);
  });
}

TEST_F(ProgramOnX, Form3TurnedWithThePointer) {
  Run([] {
    ExerciseScreen* screen = Open(3);
    ASSERT_NE(screen, nullptr);
    Click(screen->Command1());
    ASSERT_EQ(screen->Rotated(), 1);
    Press(*screen, 5, 5);
    for (double f = 0.1; f <= 1.0; f += 0.1) Move(*screen, -3 * f, -3 * f - 0.5);
    Move(*screen, -3, -3);
    const BoardShot shot(*screen, Grab(*screen));
    Save(shot.Image(), QStringLiteral("form3_turned"));
    Release(*screen, -3, -3);

    EXPECT_EQ(PixelsOffTheWindowImage(*screen, shot.Image()), 0);
    const double t = 5 * Pi / 4;
    const std::vector<WorldPoint> v = TurnedTriangle(t);
    const std::vector<QPoint> red = shot.BoardPixels(Reddish);
    EXPECT_TRUE(AllOnTriangle(shot, red, t)) << "only the turned figure is red";
    EXPECT_EQ(shot.At((v[1].x + v[2].x) / 2, (v[1].y + v[2].y) / 2), kRed) << "B'C'";
    EXPECT_EQ(shot.At((v[0].x + v[1].x) / 2, (v[0].y + v[1].y) / 2), kRed) << "A'B'";
    EXPECT_EQ(shot.RunAcross(0, 0, kRed), FigureWidth(t)) << "C'A' on the axis";
    EXPECT_TRUE(InkOf(shot.Inkiest(FlatBC(FigureKind::Triangle)), TraceColor(PassAngle(36), 127)))
        << "the last step's trace where the flat figure stood";
    EXPECT_EQ(shot.InkRunDown(ArcOfB(FigureKind::Triangle, kFrontLevel), kBlue), 3) << "the solid stays";
    EXPECT_TRUE(InkOf(shot.Inkiest(ArcOfB(FigureKind::Triangle, kBackRight)), kBlue)) << "the solid stays";
    ExpectControlsShown(*screen, shot.Image(), false);
  });
}

TEST_F(ProgramOnX, Form4DraggedWithTheSolidShown) {
  Run([] {
    ExerciseScreen* screen = Open(4);
    ASSERT_NE(screen, nullptr);
    Click(screen->Command1());
    ASSERT_EQ(screen->Rotated(), 1);
    Press(*screen, -8, 4);
    for (int i = 1; i <= 10; ++i) Move(*screen, -8 - 0.2 * i, 4 + 0.2 * i);
    const BoardShot shot(*screen, Grab(*screen));
    Save(shot.Image(), QStringLiteral("form4_dragged"));
    Release(*screen, -10, 6);

    EXPECT_EQ(PixelsOffTheWindowImage(*screen, shot.Image()), 0);
    const Vertex b = screen->Vertices().vertices.at(1);
    EXPECT_NEAR(b.x, -10, 0.1);
    EXPECT_NEAR(b.y, 6, 0.1);
    // B goes round its new foot (0, b.y) at radius -b.x; in front its arcs are 3 pixels wide.
    const double r = -b.x;
    EXPECT_EQ(shot.InkRunDown({r * std::cos(kFrontLevel), b.y + r * 0.333 * std::sin(kFrontLevel)}, kBlue),
              3);
    // Every trace edge of a step has one colour: B'C' behind the axis at the 30th step.
    const double t = PassAngle(30);
    const WorldPoint bc{(r + 8) * std::cos(t) / 2, (b.y - 6 + (r + 8) * std::sin(t) / 3) / 2};
    EXPECT_TRUE(InkOf(shot.Inkiest(bc), TraceColor(t, 255))) << "trace B'C' behind";
    const QPoint ab = shot.PixelOf(b.x / 2, (b.y + 4) / 2);
    EXPECT_TRUE(PureRedNear(shot.Image(), ab, 3)) << "the flat figure's new edge AB under the solid";
    ExpectControlsShown(*screen, shot.Image(), false);
  });
}

}  // namespace
}  // namespace kaitentai
