#pragma once
// What the main window draws over the 3D scene of its picture: the
// reference guides, the bruting circle with its caption while the bruting
// mode is on, and, while "&Old-Graph" is checked, the 2D plan overlay with
// the guides once more. The viewer calls it after each render.
#include "planning/overlay/overlay_host.h"
#include "platform/raster/picture_box.h"
#include "shell/startup/shell_context.h"

namespace dorva::shell {

class QtShellWindows;

class MainPictureOverlay : private OverlayHost {
 public:
  MainPictureOverlay(ShellContext& c, QtShellWindows& windows) : c_(c), windows_(windows) {}

  void Draw(raster::PictureBox& picture);

 private:
  double MainInnerHeight() const override;
  void ShowLevelLabels() override;

  ShellContext& c_;
  QtShellWindows& windows_;
};

}  // namespace dorva::shell
