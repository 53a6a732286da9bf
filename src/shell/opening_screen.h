#pragma once

#include <functional>

#include "platform/controls.h"
#include "platform/window.h"

namespace kaitentai {

// Two check boxes that act as one two-way choice: at rest exactly one is ticked, and that one is green.
struct ChoicePair {
  platform::CheckBox* first = nullptr;
  platform::CheckBox* second = nullptr;
};

// The opening screen: the title, a picture of each figure against the axis, the choice of figure and the
// choice of what may be done once the solid is drawn, and the start button. The choices live in the boxes
// and last while the window is loaded, hidden or shown.
class Form1 : public platform::Window {
  Q_OBJECT

 public:
  Form1();

  // The start button shows exercise screen `formNumber` (2 to 5) before the opening screen hides; the
  // closing of the window closes every window. The shell says how.
  std::function<void(int formNumber)> showExerciseScreen;
  std::function<void()> closeAllScreens;

  // triangle box, quadrilateral box
  ChoicePair FigureChoice() const { return figureChoice_; }
  // shape-change box, figure-rotation box
  ChoicePair KindChoice() const { return kindChoice_; }

  platform::Label* Label1() const { return label1_; }
  platform::Label* Label3() const { return label3_; }
  platform::Picture* Image1() const { return image1_; }
  platform::Picture* Image2() const { return image2_; }
  platform::CheckBox* Check1() const { return figureChoice_.first; }
  platform::CheckBox* Check2() const { return figureChoice_.second; }
  platform::CheckBox* Check3() const { return kindChoice_.first; }
  platform::CheckBox* Check4() const { return kindChoice_.second; }
  platform::Button* Command1() const { return command1_; }

 protected:
  void OnLoad() override;
  void OnActivate() override;
  void OnUnload() override;

 private:
  void JoinPair(ChoicePair pair);
  void SwitchChoice(platform::CheckBox& box, platform::CheckBox& partner);
  void OpenExerciseScreen();

  platform::Label* label1_ = nullptr;
  platform::Label* label3_ = nullptr;
  platform::Picture* image1_ = nullptr;
  platform::Picture* image2_ = nullptr;
  ChoicePair figureChoice_;
  ChoicePair kindChoice_;
  platform::Button* command1_ = nullptr;
};

// The exercise screen (2 to 5) for the two boxes the start button reads.
int ChosenExerciseScreen(bool triangle, bool shapeChange);

}  // namespace kaitentai
