#pragma once
// The girdle plot gplot: the girdle thickness around the eight view
// directions as two mirrored curves, with the direction numbers above them.
#include "platform/raster/picture_box.h"
#include "platform/ui/picture_box.h"
#include "reports/ui/report_window.h"

namespace dorva::reports {

class Gplot : public ReportWindow {
 public:
  Gplot(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx);
  void OnLoad() override;

  ui::ControlArray<ui::Label> Label1{"Label1"};
  ui::PictureBox* Picture = nullptr;  // the window's own drawing area
  raster::PictureBox drawing;         // what it shows: the persistent drawing
};

}  // namespace dorva::reports
