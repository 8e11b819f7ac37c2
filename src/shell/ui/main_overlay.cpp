/*
 * Draws the flat marks over a rendered picture through a canvas on its raster, then has the widget
 * show the result. It passes itself to the planning code as the host, which calls back for the
 * window height and the level labels.
 */
#include "shell/ui/main_overlay.h"

#include "planning/overlay/plan_overlay.h"
#include "planning/overlay/raster_canvas.h"
#include "platform/runtime/vb_text.h"
#include "shell/ui/main1.h"
#include "shell/ui/qt_shell_windows.h"

namespace dorva::shell {

void MainPictureOverlay::Draw(raster::PictureBox& picture) {
  SharedState& s = c_.s;
  RasterCanvas canvas(picture);
  DrawGuides(s, canvas, *this);
  if (s.machine.BrutingMode == 1) {
    c_.machine().BrutingCircle();
    const double ppm = s.shell.calibration.PixelsPerMm;
    // A radius of 150 at 50 pixels per mm reads 3.00mm; without a calibration the caption shows
    // 0.00mm instead of dividing by zero.
    const double mm = ppm != 0 ? s.machine.BrutingRadius / ppm : 0;
    c_.windows.SetLabelCaption("main12", "Label13", 3, "Bruting-R=" + vb::Format(mm, "0.00") + "mm");
  }
  if (s.shell.NewGraphOnly == 0) {
    DrawPlanOverlay(s, canvas, *this, 1);
    DrawGuides(s, canvas, *this);
  }
  if (Main1* m = windows_.main1()) m->Piicture1->update();
}

double MainPictureOverlay::MainInnerHeight() const { return windows_.MainScaleHeight(); }

void MainPictureOverlay::ShowLevelLabels() {
  windows_.SetLabelVisible("main11", "Label3", 10, true);
  windows_.SetLabelVisible("main11", "Label3", 11, true);
}

}  // namespace dorva::shell
