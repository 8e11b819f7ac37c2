#pragma once
// The colour window Main15 ("Color Selection Window"): the spectrum bar
// picks the colour of the current plan's model, the shade bar shows it
// from black to white with two markers.
#include <string>

#include "platform/raster/picture_box.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "shell/startup/shell_context.h"

namespace dorva::shell {

class Main15 : public ui::Form {
 public:
  Main15(ui::Forms& forms, const std::string& name, ShellContext* ctx);

  void OnLoad() override;
  void OnUnload(bool& cancel) override;
  void OnResize() override;
  void OnKeyPress(int& key_ascii) override;
  void OnKeyUp(int& key_code, int shift) override;

  // The handlers of the two bars (pixels of the bar).
  void SpectrumMouse(double x, double y, bool down);
  void ShadeMouse(double x, bool down);
  void RedrawSpectrum();
  void RedrawShade();

  double shade_marker() const { return shade_marker_; }
  raster::PictureBox& spectrum() { return spectrum_; }
  raster::PictureBox& shade() { return shade_; }

  ui::PictureBox* Piicture2 = nullptr;  // spectrum bar
  ui::PictureBox* Piicture3 = nullptr;  // shade bar

 private:
  void LayOut();
  ShellContext& c_;
  raster::PictureBox spectrum_, shade_;
  double shade_marker_ = 0;
};

}  // namespace dorva::shell
