#include "shell/ui/main_overlay.h"

#include "planning/overlay/plan_overlay.h"
#include "planning/overlay/raster_canvas.h"
#include "shell/ui/main1.h"
#include "shell/ui/qt_shell_windows.h"

namespace dorva::shell {

void MainOverlayViewer::RedrawPlans3D() {
  inner_->RedrawPlans3D();
  Main1* m = windows_.main1();
  if (!m) return;
  RasterCanvas canvas(m->picture());
  dorva::RedrawPlans3D(s_, canvas, *this);
  m->Piicture1->update();
}

double MainOverlayViewer::MainInnerHeight() const { return windows_.MainScaleHeight(); }

void MainOverlayViewer::ShowLevelLabels() {
  windows_.SetLabelVisible("main11", "Label3", 10, true);
  windows_.SetLabelVisible("main11", "Label3", 11, true);
}

}  // namespace dorva::shell
