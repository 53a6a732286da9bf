#pragma once

#include <functional>

#include "board/board.h"
#include "platform/controls.h"
#include "platform/qt_event_pump.h"
#include "platform/window.h"
#include "screens/screen_setup.h"

namespace kaitentai {

// The pupil's hold on the board.
enum class DragState { Locked = 0, Ready = 1, Held = 2 };

// The pointer's angle about the centre of the board, for turning the figure; x = 0 counts as 0.001.
double PointerAngle(double x, double y);

// The one window type behind the four exercise screens, set up by its figure kind and screen kind.
class ExerciseScreen : public platform::Window {
  Q_OBJECT

 public:
  explicit ExerciseScreen(const ScreenSetup& setup);

  // The opening and exit buttons and the closing of the window lead out of the screen; the shell says where.
  std::function<void()> showOpeningScreen;
  std::function<void()> closeAllScreens;

  const ScreenSetup& Setup() const { return setup_; }
  const WorldFrame& Frame() const { return board_.Frame(); }
  const Figure& Vertices() const { return figure_; }
  DragState Drag() const { return dragState_; }
  int Rotated() const { return rotated_; }
  int SelectedVertex() const { return selectedVertex_; }
  double ManualAngle() const { return manualAngle_; }
  double FigurePlaced() const { return figurePlaced_; }
  // True while the automatic sweep of the rotation toggle runs.
  bool Sweeping() const { return sweeping_; }

  platform::Label* Label1() const { return label1_; }
  platform::Label* Label2() const { return label2_; }
  platform::Button* Command1() const { return command1_; }
  platform::Button* Command2() const { return command2_; }
  platform::Button* Command3() const { return command3_; }
  platform::Button* Command4() const { return command4_; }
  platform::Button* Command5() const { return command5_; }
  platform::CheckBox* Check1() const { return check1_; }

 protected:
  void OnLoad() override;
  void OnResize() override;
  void OnActivate() override;
  void OnUnload() override;
  void OnMouseDown(int button, int shift, float x, float y) override;
  void OnMouseMove(int button, int shift, float x, float y) override;
  void OnMouseUp(int button, int shift, float x, float y) override;

 private:
  // Life of the screen (exercise_screen.cpp).
  void LoadScreen();
  void ActivateScreen();
  void PlaceInitialFigure();
  void ResetScreen();
  void RebuildScreen();
  // The rotation toggle and the grid box (exercise_screen.cpp).
  void ToggleRotation();
  void RedrawBoard();
  // The pupil's hands on the figure (vertex_drag.cpp, figure_turn.cpp).
  void PickVertex(float x, float y);
  void DragVertex(float x, float y);
  void EndDrag();
  void TurnToPointer(float x, float y);
  // Vertex n (1 = A) to the pointer, snapped to whole units where the screen asks for them.
  void PutVertex(int n, float x, float y);
  // One manual rotation step (manual_step.cpp).
  void ManualStep();

  const ScreenSetup& setup_;
  Board board_;
  platform::QtEventPump pump_;
  Figure figure_;
  // Every field starts at zero, as the window does at creation; Load sets the working values.
  DragState dragState_ = DragState::Locked;
  int rotated_ = 0;
  int selectedVertex_ = 0;
  double manualAngle_ = 0;
  double figurePlaced_ = 0;
  bool sweeping_ = false;
  bool sweepCancelled_ = false;

  platform::Label* label1_ = nullptr;
  platform::Label* label2_ = nullptr;
  platform::Button* command1_ = nullptr;
  platform::Button* command2_ = nullptr;
  platform::Button* command3_ = nullptr;
  platform::Button* command4_ = nullptr;
  platform::Button* command5_ = nullptr;
  platform::CheckBox* check1_ = nullptr;
};

}  // namespace kaitentai
