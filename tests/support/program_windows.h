#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

namespace kaitentai {

// One of the program's own windows among the application's top-level widgets, by its form name ("Form1"
// to "Form5"); nullptr while it does not exist.
template <typename WindowType>
WindowType* FindWindow(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<WindowType*>(widget); window && window->objectName() == name)
      return window;
  }
  return nullptr;
}

}  // namespace kaitentai
