/*
 * Overrides the window's handlers so that a test can check their order across several windows.
 * Load, Resize, Activate and Unload go through Run into the shared log, while mouse events and
 * paints stay out of it and are kept per window.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/window.h"

namespace kaitentai {

// A window that writes each handler it runs into a log shared with other windows, as "<name> <handler>",
// and runs an optional action inside each.
class RecordingWindow : public platform::Window {
 public:
  // The base is initialised before name_, so it receives the name before the move empties it.
  RecordingWindow(QString name, QStringList& log, QSize area = QSize(902, 560))
      : platform::Window(name, area), name_(std::move(name)), log_(log) {}

  struct Mouse {
    int button = -1;
    int shift = -1;
    float x = 0;
    float y = 0;
  };

  std::function<void()> onLoad;
  std::function<void()> onResize;
  std::function<void()> onActivate;
  std::function<void()> onUnload;
  std::function<void(const Mouse&)> onMouseDown;
  std::vector<Mouse> downs;
  std::vector<Mouse> moves;
  std::vector<Mouse> ups;
  int paints = 0;

 protected:
  void OnLoad() override { Run("Load", onLoad); }
  void OnResize() override { Run("Resize", onResize); }
  void OnActivate() override { Run("Activate", onActivate); }
  void OnUnload() override { Run("Unload", onUnload); }
  void OnMouseDown(int button, int shift, float x, float y) override {
    downs.push_back({button, shift, x, y});
    // The action gets a reference into downs, valid only until downs grows again.
    if (onMouseDown) onMouseDown(downs.back());
  }
  void OnMouseMove(int button, int shift, float x, float y) override {
    moves.push_back({button, shift, x, y});
  }
  void OnMouseUp(int button, int shift, float x, float y) override { ups.push_back({button, shift, x, y}); }
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    platform::Window::paintEvent(event);
  }

 private:
  void Run(const char* handler, const std::function<void()>& action) {
    // Logged before the action runs, so a Resize set off inside the Load action follows "<name>
    // Load".
    log_ << name_ + QLatin1Char(' ') + QLatin1String(handler);
    if (action) action();
  }

  QString name_;
  // Not owned: the log must outlive every window that writes to it.
  QStringList& log_;
};

}  // namespace kaitentai
