// The program's peak resident memory with all five windows loaded, each exercise screen having drawn its
// solid with the paced sweep. The program runs as it always does (ExecProgram), on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise; the pupil's clicks come from timers of its own event loop, one
// action per timer, and the last one closes the opening screen. Prints the peak in MB (getrusage's
// ru_maxrss).
#include <sys/resource.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/window.h"
#include "screens/exercise_screen.h"
#include "shell/opening_screen.h"
#include "shell/program.h"
#include "support/program_windows.h"

namespace kaitentai {
namespace {

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Runs the actions one after another, each from the event loop, a little apart so that the paints each one
// posted go out before the next.
class Script {
 public:
  explicit Script(std::vector<std::function<bool()>> actions) : actions_(std::move(actions)) {}

  void Start() { Next(); }
  bool Failed() const { return failed_; }

 private:
  void Next() {
    QTimer::singleShot(20, [this] {
      if (next_ == actions_.size()) return;
      if (!actions_[next_++]()) {
        failed_ = true;
        QCoreApplication::exit(1);
        return;
      }
      Next();
    });
  }

  std::vector<std::function<bool()>> actions_;
  std::size_t next_ = 0;
  bool failed_ = false;
};

// The opening screen's two choices for exercise screen `formNumber`, set with the pupil's clicks.
bool Choose(int formNumber) {
  Form1* opening = FindWindow<Form1>(QStringLiteral("Form1"));
  if (opening == nullptr || !opening->isVisible()) return false;
  const bool triangle = formNumber == 2 || formNumber == 3;
  const bool shapeChange = formNumber == 2 || formNumber == 4;
  if ((opening->Check1()->Value() == 1) != triangle) opening->Check1()->click();
  if ((opening->Check3()->Value() == 1) != shapeChange) opening->Check3()->click();
  return ChosenExerciseScreen(triangle, shapeChange) == formNumber;
}

bool PressStart() {
  Form1* opening = FindWindow<Form1>(QStringLiteral("Form1"));
  if (opening == nullptr) return false;
  opening->Command1()->click();
  return true;
}

ExerciseScreen* Screen(int formNumber) {
  return FindWindow<ExerciseScreen>(QStringLiteral("Form%1").arg(formNumber));
}

// Ends a run whose event loop never stops.
constexpr int kStuck = 99;

int Run() {
  std::vector<std::function<bool()>> actions;
  for (int formNumber = 2; formNumber <= 5; ++formNumber) {
    actions.emplace_back([formNumber] { return Choose(formNumber); });
    actions.emplace_back(PressStart);
    // The paced sweep runs inside this click.
    actions.emplace_back([formNumber] {
      ExerciseScreen* screen = Screen(formNumber);
      if (screen == nullptr || !screen->isVisible()) return false;
      screen->Command1()->click();
      return screen->Rotated() == 1 && !screen->Sweeping();
    });
    actions.emplace_back([formNumber] {
      ExerciseScreen* screen = Screen(formNumber);
      if (screen == nullptr) return false;
      screen->Command3()->click();
      return true;
    });
  }
  double peakAllLoaded = 0;
  // Closing the opening screen from its frame closes every window and ends the program.
  actions.emplace_back([&peakAllLoaded] {
    Form1* opening = FindWindow<Form1>(QStringLiteral("Form1"));
    if (opening == nullptr || platform::Window::LoadedWindowCount() != 5) return false;
    peakAllLoaded = PeakResidentMegabytes();
    opening->close();
    return true;
  });

  Script script(std::move(actions));
  script.Start();
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kStuck); });
  watchdog.start(60'000);
  const int result = ExecProgram();
  if (result != 0 || script.Failed()) {
    std::fprintf(stderr, "memory_peak: the program did not run through every screen\n");
    return 1;
  }
  std::printf("peak resident memory with all five windows loaded after a sweep on each screen: %.1f MB\n",
              peakAllLoaded);
  std::printf("peak resident memory of the whole run: %.1f MB\n", PeakResidentMegabytes());
  return 0;
}

}  // namespace
}  // namespace kaitentai

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return kaitentai::Run();
}
