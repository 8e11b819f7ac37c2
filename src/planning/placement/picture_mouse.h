#pragma once
// The mouse on the main picture: a drag changes the parameter of the
// current edit mode on the current plan (left and right button differ),
// Shift picks a plan by its 3D model, and in machine mode 100 the mouse
// draws and moves the mark line whose length and angle the Parameter
// window shows. Coordinates are in picture units; button 1 left, 2 right;
// shift 1 = Shift. The main window's picture forwards its events here.
#include <optional>

#include "common/shared_state.h"
#include "planning/placement/placement_services.h"

namespace dorva {

class PictureMouse {
 public:
  PictureMouse(SharedState& s, PlacementServices& services) : s_(s), services_(services) {}

  void MouseDown(int button, int shift, double x, double y);
  void MouseMove(int button, int shift, double x, double y);
  void MouseUp(int button, int shift, double x, double y);

 private:
  void MarkLineStep(int button, int shift, double dx, double dy, double x, double y);
  void LeftDragStep(double dx, double dy);
  void RightDragStep(double dx, double dy);

  SharedState& s_;
  PlacementServices& services_;
};

// The length of the mark line in mm, "00.00", and for a line that is not
// vertical " A= " and its angle to the horizontal, "0.0'".
std::string MarkLineReadout(const SharedState& s);

// The key a click on the picture's value label main1.Label1(index) sends
// to the plain-key dispatcher (none for 7 and unknown labels).
std::optional<char> ValueLabelKey(int index);

// "&Simultaneous Mouse Tilt": toggles the check mark; TiltMode follows.
void ToggleSimultaneousTilt(SharedState& s, bool& checked);

}  // namespace dorva
