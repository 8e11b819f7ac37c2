#pragma once
// The legacy Image control: a picture stretched to the control's size,
// nothing drawn without one; mouse events as every control has them.
#include <QImage>
#include <QWidget>

#include "platform/ui/control.h"

namespace dorva::ui {

class ImageControl : public Control<QWidget> {
 public:
  ImageControl(Form& form, std::string name, int index = -1, QWidget* container = nullptr);

  const QImage& Picture() const { return picture_; }
  bool HasPicture() const { return !picture_.isNull(); }
  void SetPicture(QImage picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace dorva::ui
