#include "shell/program.h"

#include <QApplication>

namespace kaitentai {

int RunProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  return 0;
}

}  // namespace kaitentai
