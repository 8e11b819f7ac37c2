#pragma once
// The overlay canvas over a raster picture box (the main picture): palette
// indices become the standard 16 colours, styles the box's DrawStyle, text
// goes through the box's Print.
#include "planning/overlay/overlay_canvas.h"
#include "platform/raster/picture_box.h"

namespace dorva {

class RasterCanvas : public OverlayCanvas {
 public:
  explicit RasterCanvas(raster::PictureBox& box) : box_(box) {}

  double PictureHeight() const override { return box_.ScaleHeight(); }
  raster::PictureBox& box() { return box_; }

 protected:
  void DrawSegment(double x1, double y1, double x2, double y2, int palette_index, int style) override;
  void DrawPoint(double x, double y, int palette_index) override;
  void DrawText(double& x, double& y, const std::string& text, int palette_index) override;
  void ClearDrawing() override { box_.Cls(); }

 private:
  raster::PictureBox& box_;
};

}  // namespace dorva
