#include "shell/program.h"

#include <QApplication>
#include <QPointer>

#include "board/board.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/window.h"

namespace kaitentai {

namespace {

// The one window of the program for now: the board of an exercise screen, axis and grid, over the whole
// drawing area.
class BoardWindow : public platform::Window {
 public:
  BoardWindow()
      : platform::Window(QStringLiteral("ロタミル（回転体）"), platform::TwipsSize(13530, 8400)),
        board_(DrawingSurface(), SweepSetup{}) {}

 protected:
  void OnLoad() override { board_.FitWorldFrame(); }
  void OnResize() override {
    board_.FitWorldFrame();
    board_.DrawBoard(5, true);
  }
  void OnActivate() override { board_.DrawBoard(5, true); }

 private:
  Board board_;
};

}  // namespace

int RunProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InstallFontSubstitutions();
  auto* window = new BoardWindow;
  window->Show();
  const int result = platform::Window::LoadedWindowCount() > 0 ? app.exec() : 0;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Windows that were never loaded, or that were still loaded when the event loop ended, go with the program.
  for (QWidget* widget : QApplication::topLevelWidgets()) delete qobject_cast<platform::Window*>(widget);
  return result;
}

}  // namespace kaitentai
