#pragma once
// "DORVA VIDEO WINDOW": the capture window of the driver. It stays hidden:
// the live frames show in the main picture (Piicture1) under its drawing.
#include <QImage>
#include <QWidget>

#include "acquisition/capture_device.h"
#include "platform/port/capture_device.h"

namespace dorva::acquisition::ui {

class VideoWindow : public QWidget, public CaptureWindowView {
 public:
  explicit VideoWindow(port::CaptureDriver& driver, QWidget* parent = nullptr);

  int32_t Create(const std::string& title, int32_t x, int32_t y, int32_t width, int32_t height) override;
  void Destroy() override;

  // Takes the driver's current frame now.
  void RefreshFrame();
  const QImage& frame() const { return image_; }
  static QImage ToQImage(const raster::Image& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  port::CaptureDriver& driver_;
  QImage image_;
};

}  // namespace dorva::acquisition::ui
