#pragma once
// A picture box: shows a raster surface (32-bit pixels 0x00BBGGRR, rows top
// down) that the drawing code keeps, takes the keyboard focus and reports
// mouse positions in pixels. The surface is read on every repaint; the box
// draws nothing of its own beyond its back colour.
#include <QWidget>
#include <cstdint>
#include <functional>

#include "platform/raster/image.h"
#include "platform/ui/control.h"

namespace dorva::raster {
class PictureBox;
}

namespace dorva::ui {

// What the picture box needs of a raster surface.
struct SurfaceView {
  int width = 0;
  int height = 0;
  const uint32_t* pixels = nullptr;  // 0x00BBGGRR
  int stride = 0;                    // pixels per row; 0 = width
};

class PictureBox : public Control<QWidget> {
 public:
  PictureBox(Form& form, std::string name, int index = -1, QWidget* container = nullptr);

  // Where the picture comes from; called on each repaint.
  void SetSurface(std::function<SurfaceView()> source) {
    attached_ = nullptr;
    source_ = std::move(source);
  }
  // Shows the drawing of a raster picture box and keeps its size in pixels
  // equal to this box's (nullptr detaches).
  void Attach(raster::PictureBox* box);
  raster::PictureBox* Attached() const { return attached_; }

  // Size of the drawing area in pixels.
  int ScaleWidth() const { return width(); }
  int ScaleHeight() const { return height(); }

  // Runs OnPaint (the legacy Paint event: code redraws into the surface),
  // then shows the surface.
  void Refresh();
  std::function<void()> OnPaint;

  // The box as an image (what a print or a screenshot shows).
  QImage Image() const;

  // Live video under the surface: shown wherever the surface holds the key
  // colour (magenta), as the overlay card did. An empty picture ends it.
  static constexpr uint32_t kVideoKey = 0xFF00FF;
  void SetUnderlay(raster::Image picture);
  bool HasUnderlay() const { return !underlay_.Empty(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void GeometryChanged() override;
  ScaleMode MouseScale() const override { return ScaleMode::kPixels; }

 private:
  // The surface as shown: keyed over the underlay when there is one.
  QImage Shown() const;
  std::function<SurfaceView()> source_;
  raster::PictureBox* attached_ = nullptr;
  raster::Image underlay_;
  mutable raster::Image composed_;
};

}  // namespace dorva::ui
