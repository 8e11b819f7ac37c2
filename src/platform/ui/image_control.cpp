#include "platform/ui/image_control.h"

#include <QPainter>

namespace dorva::ui {

ImageControl::ImageControl(Form& form, std::string name, int index, QWidget* container)
    : Control<QWidget>(form, std::move(name), index, container) {}

void ImageControl::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void ImageControl::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), picture_);
}

}  // namespace dorva::ui
