#pragma once
// The mouse on the main picture: the plan-adjustment controller takes the
// presses, moves, releases and double clicks (x, y in picture pixels;
// button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt).
// NoPictureMouse stands in until that controller is wired.
namespace dorva::shell {

class PictureMouse {
 public:
  virtual ~PictureMouse() = default;
  virtual void MouseDown(int button, int shift, double x, double y) = 0;
  virtual void MouseMove(int button, int shift, double x, double y) = 0;
  virtual void MouseUp(int button, int shift, double x, double y) = 0;
  virtual void DblClick() = 0;
};

class NoPictureMouse : public PictureMouse {
 public:
  void MouseDown(int, int, double, double) override {}
  void MouseMove(int, int, double, double) override {}
  void MouseUp(int, int, double, double) override {}
  void DblClick() override {}
};

}  // namespace dorva::shell
