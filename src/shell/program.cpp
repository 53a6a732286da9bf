#include "shell/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

#include "platform/fonts.h"
#include "shell/shell.h"

namespace kaitentai {

int RunProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  return ExecProgram();
}

int ExecProgram() {
  platform::InstallFontSubstitutions();
  // Hidden windows stay loaded: the program ends when the last window is unloaded, not when none shows.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  int result = 0;
  {
    Shell shell;
    shell.Start();
    result = QCoreApplication::exec();
    // Unloaded windows wait for the event loop to delete them, and it has stopped.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return result;
}

}  // namespace kaitentai
