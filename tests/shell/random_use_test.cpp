#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointF>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "board/angles.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "shell/shell.h"

namespace kaitentai {
namespace {

using platform::Window;
using Clock = std::chrono::steady_clock;

constexpr Rgb kGreen{0, 255, 0};
const QString kAutoCaption = QStringLiteral("回転させる(自動)");
const QString kSolidCaption = QStringLiteral("回転前に戻す");

// Events sent at one delivery of the stream, before it lets the event loop (or the pause of a sweep) run.
constexpr int kBatch = 8;
// A sweep on the stack longer than this has stopped moving.
constexpr auto kLongestSweep = std::chrono::seconds(60);
// How many of the last events a failure lists.
constexpr std::size_t kLogLength = 60;

const QEvent::Type kDeliver = static_cast<QEvent::Type>(QEvent::User + 71);

// Sizes a window can be given: the design's, shrunk away to nothing in one or both directions, a tiny one,
// and a 4K screen.
const std::array<QSize, 5> kOddSizes = {QSize(902, 560), QSize(0, 0), QSize(902, 0), QSize(0, 560),
                                        QSize(1, 1)};
const QSize kHuge(3840, 2160);

// A pupil let loose on the whole program: a seeded stream of pointer events, clicks, closings and resizes
// sent through the real windows of a real shell. The stream is fed from posted events, one small batch per
// delivery, so the pauses of a paced sweep deliver the next batches and the pupil acts between its steps,
// also starting other sweeps inside them. After every event every loaded window is checked.
//
// What the stream sends is decided by the seed and by which window shows, which controls are visible and
// where the figure stands; where the steps of a sweep fall among the events depends on the machine's speed.
class RandomPupil : public QObject {
 public:
  RandomPupil(std::uint32_t seed, int events) : seed_(seed), total_(events), random_(seed) {}

  ~RandomPupil() override {
    CloseEverything();
    Window::SetLastWindowUnloaded(nullptr);
  }

  void Run() {
    // The test decides when a closed program starts again; the application must not quit under it.
    Window::SetLastWindowUnloaded([] {});
    NewShell();
    PostNext(0);
    loop_.exec();
    EXPECT_EQ(depth_, 0);
    for (int n = 2; n <= 5; ++n) {
      if (ExerciseScreen* screen = shell_->Screen(n)) {
        EXPECT_FALSE(screen->Sweeping()) << Where() << "Form" << n << " still sweeps after the stream";
      }
    }
    CloseEverything();
    EXPECT_EQ(Window::LoadedWindowCount(), 0) << Where();
  }

  int Sent() const { return index_; }
  int Programs() const { return programs_; }
  int Toggles() const { return toggles_; }
  int Sweeps() const { return sweeps_; }
  int DeepestNesting() const { return deepest_; }

 protected:
  void customEvent(QEvent* event) override {
    if (event->type() == kDeliver) Deliver();
  }

 private:
  void PostNext(int delayMs) {
    if (pending_ || failed_ || index_ >= total_) return;
    pending_ = true;
    if (delayMs == 0) {
      QCoreApplication::postEvent(this, new QEvent(kDeliver));
    } else {
      QTimer::singleShot(delayMs, this, [this] { Deliver(); });
    }
  }

  // One batch. At depth 1 the event loop of the test delivers it; deeper, the pause of a sweep that an
  // event of an outer batch started. Inside a sweep the pupil acts now and then, one event at a time, so
  // that most sweeps run to their end.
  void Deliver() {
    pending_ = false;
    ++depth_;
    deepest_ = std::max(deepest_, depth_);
    const bool inSweep = depth_ > 1;
    // The next batch waits in the queue while this one runs, so that a sweep started here has it to deliver.
    if (!inSweep || Window::LoadedWindowCount() > 0) PostNext(inSweep ? 10 + Pick(50) : 0);
    for (int i = 0; i < (inSweep ? 1 : kBatch) && index_ < total_ && !failed_; ++i) {
      if (Window::LoadedWindowCount() == 0) {
        // The program closed; a new one starts only once no handler of the old one is on the stack.
        if (inSweep) break;
        NewShell();
      }
      ++index_;
      Act();
      Check();
    }
    --depth_;
    if (depth_ == 0 && (index_ >= total_ || failed_)) {
      loop_.quit();
      return;
    }
    if (depth_ > 0 && Window::LoadedWindowCount() == 0) return;
    PostNext(0);
  }

  void NewShell() {
    if (shell_) CloseEverything();
    shell_ = std::make_unique<Shell>();
    ++programs_;
    sweepSince_.fill(std::nullopt);
    Log("new program");
    shell_->Start();
    Check();
  }

  void CloseEverything() {
    if (!shell_) return;
    if (Form1* form = shell_->OpeningScreen(); form && form->IsLoaded()) form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // --- choosing and sending events ---

  double Uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random_); }
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  bool Chance(double p) { return Uniform(0, 1) < p; }

  Window* VisibleWindow() const {
    if (Form1* form = shell_->OpeningScreen(); form && form->isVisible()) return form;
    for (int n = 2; n <= 5; ++n) {
      if (ExerciseScreen* screen = shell_->Screen(n); screen && screen->isVisible()) return screen;
    }
    return nullptr;
  }

  void Act() {
    Window* window = VisibleWindow();
    if (window == nullptr) {
      Fail("no window shows while " + std::to_string(Window::LoadedWindowCount()) + " are loaded");
      return;
    }
    auto* screen = qobject_cast<ExerciseScreen*>(window);
    if (burst_ > 0) {
      --burst_;
      if (screen != nullptr && screen->Command5()->Visible()) {
        ClickControl(*window, screen->Command5(), "manual-step button");
        return;
      }
      burst_ = 0;
    }
    const double roll = Uniform(0, 1);
    // Inside a sweep the pupil now and then goes through the opening screen to another screen and starts
    // its sweep too, nested in this one's pause.
    const bool inSweep = depth_ > 1;
    if (inSweep && screen != nullptr && roll < 0.03) {
      ClickControl(*window, roll < 0.02 ? screen->Command1() : screen->Command3(),
                   roll < 0.02 ? "rotation toggle" : "opening button");
    } else if (inSweep && screen == nullptr && roll < 0.3) {
      Form1& form = static_cast<Form1&>(*window);
      const std::array<platform::CheckBox*, 4> boxes = {form.Check1(), form.Check2(), form.Check3(),
                                                        form.Check4()};
      if (roll < 0.15) {
        ClickControl(form, boxes[static_cast<std::size_t>(Pick(4))], "a choice");
      } else {
        ClickControl(form, form.Command1(), "start button");
      }
    } else if (roll < 0.0003 && screen != nullptr) {
      // Rare: each sweep lasts 1.8 s.
      ClickControl(*window, screen->Command1(), "rotation toggle");
    } else if (roll < 0.0007) {
      Log("close " + Name(window));
      window->close();
    } else if (roll < 0.0009 && screen != nullptr) {
      ClickControl(*window, screen->Command4(), "exit button");
    } else if (roll < 0.0029) {
      Resize(*window);
    } else if (roll < (screen != nullptr ? 0.06 : 0.25)) {
      ClickAControl(*window, screen);
    } else {
      Pointer(*window, screen);
    }
  }

  void Resize(Window& window) {
    QSize size;
    const double roll = Uniform(0, 1);
    if (roll < 0.02) {
      size = kHuge;
    } else if (roll < 0.35) {
      size = kOddSizes[static_cast<std::size_t>(Pick(static_cast<int>(kOddSizes.size())))];
    } else {
      size = QSize(50 + Pick(1500), 40 + Pick(1100));
    }
    Log("resize " + Name(&window) + " to " + std::to_string(size.width()) + "x" +
        std::to_string(size.height()));
    if (auto* screen = qobject_cast<ExerciseScreen*>(&window)) ++rebuilds_[Slot(*screen)];
    window.resize(size);
  }

  void ClickAControl(Window& window, ExerciseScreen* screen) {
    if (screen == nullptr) {
      Form1& form = static_cast<Form1&>(window);
      const std::array<QWidget*, 5> controls = {form.Check1(), form.Check2(), form.Check3(), form.Check4(),
                                                form.Command1()};
      const std::array<const char*, 5> names = {"triangle box", "quadrilateral box", "shape-change box",
                                                "figure-rotation box", "start button"};
      const int n = Pick(5);
      ClickControl(window, controls[static_cast<std::size_t>(n)], names[static_cast<std::size_t>(n)]);
      return;
    }
    const double roll = Uniform(0, 1);
    if (roll < 0.45) {
      // Now and then the pupil clicks on until the manual rotation completes.
      if (Chance(0.3)) burst_ = 35 + Pick(6);
      ClickControl(window, screen->Command5(), "manual-step button");
    } else if (roll < 0.7) {
      ClickControl(window, screen->Check1(), "grid box");
    } else if (roll < 0.82) {
      ClickControl(window, screen->Command2(), "reset button");
    } else {
      ClickControl(window, screen->Command3(), "opening button");
    }
  }

  void ClickControl(Window& window, QWidget* control, const char* what) {
    if (!control->isVisibleTo(&window)) return;
    // A pupil lets go of the board before reaching for a button. Letting go over a control clicks it, which
    // may hide this one or the whole window.
    QPointer<QWidget> target = control;
    QPointer<Window> shown = &window;
    ReleaseHeld(window);
    if (!target || !shown || !shown->isVisible() || !target->isVisibleTo(shown)) return;
    Log(std::string("click ") + what + " of " + Name(&window));
    auto* screen = qobject_cast<ExerciseScreen*>(&window);
    const bool toggle = screen != nullptr && control == screen->Command1() && !screen->Sweeping();
    const int rotatedBefore = toggle ? screen->Rotated() : 0;
    const int rebuildsBefore = toggle ? rebuilds_[Slot(*screen)] : 0;
    QPointer<ExerciseScreen> watched = screen;
    if (toggle) ++toggles_;
    QTest::mouseClick(control, Qt::LeftButton);
    if (toggle && watched) {
      Log(std::string("the toggle of ") + Name(watched) + " returned with Rotated " +
          std::to_string(watched->Rotated()));
    }
    if (!toggle || !watched || !watched->IsLoaded() || watched->Sweeping()) return;
    // A press of the toggle always gets somewhere: back to the flat figure, or to the solid unless the
    // screen was started afresh during the sweep.
    if (rotatedBefore == 1 && watched->Rotated() != 0)
      Fail(Name(watched) + ": the toggle did not go back to the flat figure");
    if (rotatedBefore == 0 && rebuilds_[Slot(*watched)] == rebuildsBefore && watched->Rotated() != 1) {
      Fail(Name(watched) + ": the toggle's sweep did not leave the solid shown");
    }
  }

  // Presses, moves and releases on the drawing area, over the controls and, with a button held, beyond the
  // window's edges. Presses aim at the figure's vertices as often as not, and held moves creep along.
  void Pointer(Window& window, ExerciseScreen* screen) {
    const QSizeF area = window.size();
    const double roll = Uniform(0, 1);
    if (held_ == Qt::NoButton && roll < 0.25) {
      QPointF at(Uniform(0, area.width()), Uniform(0, area.height()));
      if (screen != nullptr && Chance(0.6)) at = NearVertex(*screen);
      const double which = Uniform(0, 1);
      const Qt::MouseButton button =
          which < 0.85 ? Qt::LeftButton : (which < 0.95 ? Qt::RightButton : Qt::MiddleButton);
      Send(window, QEvent::MouseButtonPress, at, button);
    } else if (held_ != Qt::NoButton && roll < 0.12) {
      const QPointF at =
          Chance(0.7) ? at_ : QPointF(Uniform(-0.5, 1.5) * area.width(), Uniform(-0.5, 1.5) * area.height());
      Send(window, QEvent::MouseButtonRelease, at, held_);
    } else if (held_ != Qt::NoButton) {
      QPointF at = at_ + QPointF(Uniform(-8, 8), Uniform(-8, 8));
      if (Chance(0.05)) at = QPointF(Uniform(-0.5, 1.5) * area.width(), Uniform(-0.5, 1.5) * area.height());
      Send(window, QEvent::MouseMove, at, Qt::NoButton);
    } else if (roll < 0.3) {
      // A release with no button held, as when the press went to another window.
      Send(window, QEvent::MouseButtonRelease, QPointF(Uniform(0, area.width()), Uniform(0, area.height())),
           Qt::LeftButton);
    } else {
      Send(window, QEvent::MouseMove, QPointF(Uniform(0, area.width()), Uniform(0, area.height())),
           Qt::NoButton);
    }
  }

  // A pixel of the window near one of the figure's vertices.
  QPointF NearVertex(const ExerciseScreen& screen) {
    const std::vector<Vertex>& vertices = screen.Vertices().vertices;
    const Vertex& v = vertices[static_cast<std::size_t>(Pick(static_cast<int>(vertices.size())))];
    const UserScale& scale = screen.DrawingSurface().Scale();
    return {scale.ToPixelX(v.x + Uniform(-1.2, 1.2)), scale.ToPixelY(v.y + Uniform(-1.2, 1.2))};
  }

  void ReleaseHeld(Window& window) {
    if (held_ != Qt::NoButton) Send(window, QEvent::MouseButtonRelease, at_, held_);
  }

  // Through the window system, as the pointer's own events come: Qt finds the control under the pointer,
  // keeps every event with the widget that took the press while a button is held, and makes double clicks.
  void Send(Window& window, QEvent::Type type, QPointF at, Qt::MouseButton button) {
    if (type == QEvent::MouseButtonPress) held_ = button;
    if (type == QEvent::MouseButtonRelease && button == held_) held_ = Qt::NoButton;
    at_ = at;
    timestamp_ += 1 + Pick(600);
    std::ostringstream what;
    what << (type == QEvent::MouseButtonPress     ? "press"
             : type == QEvent::MouseButtonRelease ? "release"
                                                  : "move")
         << " " << button << " at " << at.x() << "," << at.y() << " on " << Name(&window);
    Log(what.str());
    QWindow* handle = window.windowHandle();
    if (handle == nullptr) return;
    qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), held_, button, type, Qt::NoModifier,
                        static_cast<int>(timestamp_));
  }

  // --- the checks ---

  void Check() {
    if (!shell_ || failed_) return;
    for (int n = 2; n <= 5; ++n) {
      ExerciseScreen* screen = shell_->Screen(n);
      if (screen != nullptr && screen->IsLoaded()) CheckScreen(*screen);
    }
    if (Form1* form = shell_->OpeningScreen(); form && form->IsLoaded()) {
      CheckPair(form->Check1(), form->Check2(), "figure choice");
      CheckPair(form->Check3(), form->Check4(), "kind choice");
    }
    if (Window::LoadedWindowCount() > 0 && VisibleWindow() == nullptr && depth_ > 0) {
      Fail("no window shows while " + std::to_string(Window::LoadedWindowCount()) + " are loaded");
    }
  }

  void CheckScreen(const ExerciseScreen& screen) {
    // The reset button starts the screen afresh also when a press and release over it on the window click
    // it.
    if (!screen.Command2()->property("counted").toBool()) {
      screen.Command2()->setProperty("counted", true);
      const std::size_t slot = Slot(screen);
      connect(screen.Command2(), &QPushButton::clicked, this, [this, slot] { ++rebuilds_[slot]; });
    }
    const ScreenSetup& setup = screen.Setup();
    const std::string name = setup.formName.toStdString() + ": ";
    const bool rotation = setup.screenKind == ScreenKind::FigureRotation;
    const QString caption = screen.Command1()->Caption();
    const QString label = screen.Label2()->Caption();
    const int rotated = screen.Rotated();

    if (rotated != 0 && rotated != 1) Fail(name + "Rotated is " + std::to_string(rotated));
    if (screen.Command5()->Visible() != (rotated == 0)) {
      Fail(name + "the manual-step button is " + (screen.Command5()->Visible() ? "shown" : "hidden") +
           " with Rotated " + std::to_string(rotated));
    }
    const int drag = static_cast<int>(screen.Drag());
    if (drag < 0 || drag > 2) Fail(name + "DragState is " + std::to_string(drag));
    // The sweep keeps the hold it began with, which no press can take while it runs; a standing solid is
    // never locked; and only a manual rotation under way holds an angle other than -Pi.
    if (screen.Sweeping() && screen.Drag() == DragState::Held)
      Fail(name + "a vertex is held during the sweep");
    if (!screen.Sweeping() && rotated == 1 && screen.Drag() == DragState::Locked) {
      Fail(name + "the solid stands with the pointer locked");
    }
    if (screen.Drag() != DragState::Locked && screen.ManualAngle() != -Pi) {
      Fail(name + "ManualAngle is " + std::to_string(screen.ManualAngle()) + " outside a manual rotation");
    }
    if (!(screen.ManualAngle() >= -Pi) || !(screen.ManualAngle() < Pi - AngleStep / 2)) {
      Fail(name + "ManualAngle is " + std::to_string(screen.ManualAngle()));
    }
    ++visits_[static_cast<std::size_t>(StateOf(screen))];

    // On the figure-rotation screens Load writes its label with the auto caption, back-to-flat its own
    // label with its own caption; the sweep writes the solid caption and the swept label, the completing
    // manual step the solid caption alone.
    const bool loadPair = caption == kAutoCaption && (!rotation || label == setup.loadLabel);
    const bool flatPair = rotation && caption == setup.flatToggleCaption && label == setup.flatLabel;
    const bool labelAsDesigned = rotation || label == setup.designLabel;
    if (screen.Sweeping()) {
      if (!loadPair && !flatPair) Fail(name + "during the sweep " + Texts(caption, label));
    } else if (rotated == 0) {
      if (!loadPair && !flatPair) Fail(name + "flat with " + Texts(caption, label));
    } else {
      const bool solidLabel =
          !rotation || label == setup.sweptLabel || label == setup.loadLabel || label == setup.flatLabel;
      if (caption != kSolidCaption || !solidLabel) Fail(name + "solid with " + Texts(caption, label));
    }
    if (!labelAsDesigned) Fail(name + "the shape-change label became " + label.toStdString());

    for (const Vertex& v : screen.Vertices().vertices) {
      if (!std::isfinite(v.x) || !std::isfinite(v.y)) Fail(name + "a vertex is not finite");
      if (!rotation && v.x > 0.1f) Fail(name + "a vertex went right of the axis");
      if (rotation && (v.x != std::trunc(v.x) || v.y != std::trunc(v.y) || v.x > 0 ||
                       std::fabs(v.x) > 32767 || std::fabs(v.y) > 32767)) {
        std::ostringstream out;
        out << name << "vertex (" << v.x << ", " << v.y << ") is not a whole point left of the axis";
        Fail(out.str());
      }
    }
    const WorldFrame& frame = screen.Frame();
    if (!std::isfinite(frame.YMax) || !(frame.YMax > 0) || frame.YMin != -frame.YMax || frame.XMin != -20 ||
        frame.XMax != 20) {
      std::ostringstream out;
      out << name << "frame " << frame.XMin << " " << frame.XMax << " " << frame.YMin << " " << frame.YMax;
      Fail(out.str());
    }
    if (!std::isfinite(screen.ManualAngle())) Fail(name + "ManualAngle is not finite");
    if (!std::isfinite(screen.DrawingSurface().Scale().ToPixelX(0)) ||
        !std::isfinite(screen.DrawingSurface().Scale().ToWorldY(0))) {
      Fail(name + "the user scale is not finite");
    }

    std::optional<Clock::time_point>& since = sweepSince_[Slot(screen)];
    if (!screen.Sweeping()) {
      since.reset();
    } else if (!since) {
      since = Clock::now();
      ++sweeps_;
    } else if (Clock::now() - *since > kLongestSweep) {
      Fail(name + "the sweep has not ended for a minute");
    }
  }

  void CheckPair(const platform::CheckBox* box, const platform::CheckBox* partner, const char* what) {
    const bool one = box->Value() + partner->Value() == 1 && (box->Value() == 1 || partner->Value() == 1);
    const auto colourOf = [](const platform::CheckBox* b) { return b->Value() == 1 ? kGreen : kWhite; };
    if (!one || box->BackColor() != colourOf(box) || partner->BackColor() != colourOf(partner)) {
      Fail(std::string("Form1: the ") + what + " reads " + std::to_string(box->Value()) + "/" +
           std::to_string(partner->Value()) + " with its colours out of step");
    }
  }

  enum class State { FlatReady, DraggingVertex, ManualRotation, Sweeping, SolidShown, HeldOverSolid, Count };

  static State StateOf(const ExerciseScreen& screen) {
    if (screen.Sweeping()) return State::Sweeping;
    if (screen.Rotated() == 1)
      return screen.Drag() == DragState::Held ? State::HeldOverSolid : State::SolidShown;
    if (screen.Drag() == DragState::Locked) return State::ManualRotation;
    return screen.Drag() == DragState::Held ? State::DraggingVertex : State::FlatReady;
  }

 public:
  // How many checks found a screen in each state, in the order of State.
  std::string Visits() const {
    static constexpr std::array<const char*, 6> kNames = {"flat",  "dragging", "manual",
                                                          "sweep", "solid",    "held over the solid"};
    std::string out;
    for (std::size_t i = 0; i < kNames.size(); ++i)
      out += std::string(i ? ", " : "") + kNames[i] + " " + std::to_string(visits_[i]);
    return out;
  }
  bool VisitedEveryState() const {
    return std::all_of(visits_.begin(), visits_.end(), [](int n) { return n > 0; });
  }

 private:
  // --- reporting ---

  static std::size_t Slot(const ExerciseScreen& screen) {
    const QString& form = screen.Setup().formName;
    return static_cast<std::size_t>(form.back().digitValue() - 2);
  }

  static std::string Name(const QObject* window) { return window->objectName().toStdString(); }

  static std::string Texts(const QString& caption, const QString& label) {
    return "the toggle \"" + caption.toStdString() + "\" and the label \"" + label.toStdString() + "\"";
  }

  std::string Where() const {
    return "seed " + std::to_string(seed_) + ", event " + std::to_string(index_) + ": ";
  }

  // Rotated, DragState, the sweep and the manual count of every loaded exercise screen, as "3:R1D1s k0".
  std::string States() const {
    std::string out;
    for (int n = 2; shell_ && n <= 5; ++n) {
      const ExerciseScreen* screen = shell_->Screen(n);
      if (screen == nullptr || !screen->IsLoaded()) continue;
      const long steps = std::lround((screen->ManualAngle() + Pi) / AngleStep);
      out += " " + std::to_string(n) + ":R" + std::to_string(screen->Rotated()) + "D" +
             std::to_string(static_cast<int>(screen->Drag())) + (screen->Sweeping() ? "s" : "") + "k" +
             std::to_string(steps);
    }
    return out;
  }

  void Log(std::string what) {
    log_.push_back(std::to_string(index_) + " (depth " + std::to_string(depth_) + ") " + std::move(what) +
                   " |" + States());
    if (log_.size() > kLogLength) log_.pop_front();
  }

  void Fail(const std::string& what) {
    if (failed_) return;
    failed_ = true;
    std::string recent;
    for (const std::string& line : log_) recent += "  " + line + "\n";
    ADD_FAILURE() << Where() << what << "\nnow:" << States()
                  << "\nlast events, each with the screens before it:\n"
                  << recent;
  }

  const std::uint32_t seed_;
  const int total_;
  std::mt19937 random_;
  std::unique_ptr<Shell> shell_;
  QEventLoop loop_;
  int index_ = 0;
  int depth_ = 0;
  int deepest_ = 0;
  int programs_ = 0;
  int toggles_ = 0;
  int sweeps_ = 0;
  bool pending_ = false;
  int burst_ = 0;
  bool failed_ = false;
  Qt::MouseButton held_ = Qt::NoButton;
  QPointF at_;
  std::uint64_t timestamp_ = 0;
  // Per exercise screen (Form2 first): resets and resizes sent, and since when its sweep runs.
  std::array<int, 4> rebuilds_{};
  std::array<std::optional<Clock::time_point>, 4> sweepSince_{};
  std::array<int, static_cast<std::size_t>(State::Count)> visits_{};
  std::deque<std::string> log_;
};

struct SeedRow {
  const char* name;
  std::uint32_t seed;
  int events;
};

void PrintTo(const SeedRow& row, std::ostream* out) { *out << row.name; }

class RandomUse : public ::testing::TestWithParam<SeedRow> {};

// One seed alone: --gtest_filter='RandomUse.*/Seed777' (the row's name), or ctest -R 'RandomUse.*/Seed777$'.
TEST_P(RandomUse, KeepsEveryWindowConsistent) {
  const SeedRow& row = GetParam();
  const Clock::time_point start = Clock::now();
  RandomPupil pupil(row.seed, row.events);
  pupil.Run();
  EXPECT_EQ(pupil.Sent(), row.events) << "the stream stopped early";
  EXPECT_TRUE(pupil.VisitedEveryState())
      << "the stream left a state of the screens untried: " << pupil.Visits();
  const auto seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::cout << "seed " << row.seed << ": " << pupil.Sent() << " events over " << pupil.Programs()
            << " program runs, " << pupil.Toggles() << " toggle presses, " << pupil.Sweeps()
            << " sweeps, nesting " << pupil.DeepestNesting() << ", " << seconds << " s\n  screens seen "
            << pupil.Visits() << "\n";
}

INSTANTIATE_TEST_SUITE_P(, RandomUse,
                         ::testing::Values(SeedRow{"Seed1", 1, 50'000},
                                           SeedRow{"Seed20250607", 20250607, 50'000},
                                           SeedRow{"Seed777", 777, 50'000},
                                           SeedRow{"SeedDeadBeef", 0xDEADBEEF, 50'000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kaitentai
