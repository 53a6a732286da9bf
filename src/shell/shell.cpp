/*
 * Holds the opening screen and up to four exercise screens, and wires their callbacks so that
 * moving between screens and closing them all run through here. Exercise screens are made on first
 * request and then reused. Once closing starts, closing_ stays set and no further screen is shown
 * through the callbacks.
 */
#include "shell/shell.h"

namespace kaitentai {

namespace {

constexpr int kFirstExerciseScreen = 2;
constexpr int kLastExerciseScreen = 5;

}  // namespace

Shell::Shell() : form1_(new Form1) {
  form1_->showExerciseScreen = [this](int formNumber) { ShowExerciseScreen(formNumber); };
  form1_->closeAllScreens = [this] { CloseAllScreens(*form1_); };
}

Shell::~Shell() {
  for (const QPointer<platform::Window>& window : Windows()) delete window.data();
}

void Shell::Start() {
  if (form1_) form1_->Show();
}

Form1* Shell::OpeningScreen() const { return form1_; }

ExerciseScreen* Shell::Screen(int formNumber) const {
  if (formNumber < kFirstExerciseScreen || formNumber > kLastExerciseScreen) return nullptr;
  return screens_[formNumber - kFirstExerciseScreen];
}

void Shell::ShowExerciseScreen(int formNumber) {
  if (closing_ || formNumber < kFirstExerciseScreen || formNumber > kLastExerciseScreen) return;
  QPointer<ExerciseScreen>& slot = screens_[formNumber - kFirstExerciseScreen];
  // Empty before the first request or after the window was deleted; a hidden screen is reused with
  // its state.
  if (!slot) {
    auto* screen = new ExerciseScreen(SetupOf(formNumber));
    screen->setObjectName(screen->Setup().formName);
    screen->showOpeningScreen = [this, screen] { ShowOpeningScreen(*screen); };
    screen->closeAllScreens = [this, screen] { CloseAllScreens(*screen); };
    slot = screen;
  }
  slot->Show();
}

void Shell::ShowOpeningScreen(ExerciseScreen& screen) {
  if (closing_) return;
  screen.Hide();
  if (form1_) form1_->Show();
}

void Shell::CloseAllScreens(platform::Window& window) {
  // Set before any Unload, whose handlers can call back into the shell.
  closing_ = true;
  // Reached from the window's own Unload handler only while that window is unloading; the exit button
  // comes here with its window still loaded.
  if (window.IsUnloading() && onUnload) onUnload(window.objectName());
  window.Unload();
  // Windows() returns guarded pointers, so a window deleted during the loop reads as null and is
  // skipped.
  for (const QPointer<platform::Window>& other : Windows()) {
    if (other && other != &window) other->Unload();
  }
}

std::array<QPointer<platform::Window>, 5> Shell::Windows() const {
  return {form1_.data(), screens_[0].data(), screens_[1].data(), screens_[2].data(), screens_[3].data()};
}

}  // namespace kaitentai
