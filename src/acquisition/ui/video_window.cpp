#include "acquisition/ui/video_window.h"

#include <QPainter>

#include "platform/ui/desktop_grab.h"

namespace dorva::acquisition::ui {

VideoWindow::VideoWindow(port::CaptureDriver& driver, QWidget* parent) : QWidget(parent), driver_(driver) {
  setWindowTitle(kCaptureWindowTitle);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

int32_t VideoWindow::Create(const std::string& title, int32_t x, int32_t y, int32_t width, int32_t height) {
  // The live video shows in the main picture under its drawing; this
  // window is the capture driver's handle and stays hidden.
  setWindowTitle(QString::fromStdString(title));
  setGeometry(x, y, width, height);
  return static_cast<int32_t>(winId() ? winId() : 1);
}

void VideoWindow::Destroy() {
  hide();
}

QImage VideoWindow::ToQImage(const raster::Image& picture) { return dorva::ui::ToQImage(picture); }

void VideoWindow::RefreshFrame() {
  raster::Image frame;
  if (driver_.CopyFrame(frame)) image_ = ToQImage(frame);
  update();
}

void VideoWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);  // no driver: no video
  if (!image_.isNull()) p.drawImage(0, 0, image_);
}

}  // namespace dorva::acquisition::ui
