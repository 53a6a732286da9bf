#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <functional>

#include "platform/window.h"
#include "screens/exercise_screen.h"
#include "shell/opening_screen.h"

namespace kaitentai {

// The program's five windows and the way between them. Form1 is made with the shell; each exercise screen
// is made the first time it is opened and stays loaded, hidden or shown, until the program closes. The
// windows are the platform's: an unloaded window deletes itself once none of its handlers runs, so the
// shell only watches them (QPointer) and deletes at its end whichever still lives.
//
// The shell must not be destroyed while a handler of one of its windows is on the stack.
class Shell {
 public:
  Shell();
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Shows the opening screen: its Load, Resize and Activate run.
  void Start();

  Form1* OpeningScreen() const;
  // Exercise screen `formNumber` (2 to 5); nullptr while it was never opened or once it has gone.
  ExerciseScreen* Screen(int formNumber) const;

  // Shows exercise screen `formNumber`, making it on its first opening; does nothing once the closing of the
  // program has begun.
  void ShowExerciseScreen(int formNumber);
  // Hides `screen`, which keeps its state, and shows the opening screen again.
  void ShowOpeningScreen(ExerciseScreen& screen);
  // Unloads `window`, then Form1 to Form5 in that order, skipping `window` and every window never made. Each
  // Unload handler runs this again for its own window, nested, so every loaded window is unloaded once; the
  // program ends when the last one goes.
  void CloseAllScreens(platform::Window& window);

  // Told the window's name ("Form1" to "Form5") as its Unload handler runs.
  std::function<void(const QString& formName)> onUnload;

 private:
  // Form1 to Form5 in the order of the closing.
  std::array<QPointer<platform::Window>, 5> Windows() const;

  QPointer<Form1> form1_;
  std::array<QPointer<ExerciseScreen>, 4> screens_;
  bool closing_ = false;
};

}  // namespace kaitentai
