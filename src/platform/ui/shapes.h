#pragma once
// The legacy Line and Shape controls: a line between two points and a
// rectangle outline, in the window's scale, drawn in their border colour
// on screen and on paper. They take no mouse or keyboard.
#include <QWidget>
#include <cstdint>

#include "platform/ui/control.h"

namespace dorva::ui {

// What both draw with: the border colour and width (pixels).
class Stroke : public Control<QWidget> {
 public:
  void SetBorderColor(uint32_t bgr);
  void SetBorderWidth(int pixels);

 protected:
  Stroke(Form& form, std::string name, int index, QWidget* container);
  // A new width may need a new place.
  virtual void StrokeChanged() { update(); }
  uint32_t colour_ = 0;
  int width_ = 1;
};

class Line : public Stroke {
 public:
  Line(Form& form, std::string name, int index = -1, QWidget* container = nullptr);
  // The ends in the window's scale.
  void SetEnds(double x1, double y1, double x2, double y2);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void StrokeChanged() override { Place(); }

 private:
  void Place();
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// A rectangle outline (the legacy Shape with its rectangle shape and a
// transparent inside).
class Shape : public Stroke {
 public:
  Shape(Form& form, std::string name, int index = -1, QWidget* container = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace dorva::ui
