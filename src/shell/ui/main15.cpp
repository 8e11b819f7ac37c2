/*
 * Lets the user pick the colour of the current plan's model from a spectrum bar and shows that
 * colour's shades on a second bar. Each bar is a raster picture attached to a widget: the code
 * draws into the raster, then asks the widget to update. Mouse presses and drags share one handler
 * per bar, with a flag for the press, and both handlers end up redrawing the shade bar. Keys go on
 * to the dispatcher.
 */
#include "shell/ui/main15.h"

#include "shell/tools/colour_draw.h"

namespace dorva::shell {

namespace {
constexpr int kClientWidth = 4800, kClientHeight = 1500;  // twips
constexpr int kSpectrumHeight = 900;
constexpr int kMaskPenNot = 5;  // the pen ANDed with the inverse of the screen
}  // namespace

Main15::Main15(ui::Forms& forms, const std::string& name, ShellContext* ctx) : ui::Form(forms, name), c_(*ctx) {
  SetCaption("Color Selection Window");
  SetMaxButton(false);
  SetClientSize(kClientWidth, kClientHeight);
  Piicture2 = new ui::PictureBox(*this, "Piicture2");
  Piicture2->SetMousePointer(ui::MousePointer::kCrosshair);
  Piicture3 = new ui::PictureBox(*this, "Piicture3");
  Piicture3->SetMousePointer(ui::MousePointer::kSizeWE);
  // Leaves a gap of 60 twips under the spectrum: the bar starts at 960 and is 1500 - 960 = 540
  // high.
  Piicture3->Move(0, kSpectrumHeight + 60, kClientWidth, kClientHeight - kSpectrumHeight - 60);
  Piicture2->OnMouseDown = [this](int, int, double x, double y) { SpectrumMouse(x, y, true); };
  Piicture2->OnMouseMove = [this](int button, int, double x, double y) {
    if (button) SpectrumMouse(x, y, false);
  };
  Piicture3->OnMouseDown = [this](int, int, double x, double) { ShadeMouse(x, true); };
  Piicture3->OnMouseMove = [this](int button, int, double x, double) {
    if (button) ShadeMouse(x, false);
  };
}

void Main15::LayOut() {
  // The spectrum bar takes the window's inner width at the top.
  Piicture2->Move(0, 0, ScaleWidth(), kSpectrumHeight);
  // Only the width follows the window; top and height stay as the constructor set them. Both bars
  // are redrawn afterwards because their drawings depend on the width.
  Piicture3->Move(0, Piicture3->Top(), ScaleWidth(), Piicture3->Height());
  RedrawSpectrum();
  RedrawShade();
}

void Main15::OnLoad() {
  // Scale mode and back colour are set before the rasters are attached and LayOut draws into them.
  for (raster::PictureBox* bar : {&spectrum_, &shade_}) {
    bar->SetScaleMode(raster::ScaleMode::Pixel);
    bar->SetBackColor(0);
  }
  Piicture2->Attach(&spectrum_);
  Piicture3->Attach(&shade_);
  LayOut();
}

void Main15::OnResize() {
  // A resize that arrives before the window is loaded is ignored; OnLoad lays the bars out itself.
  if (state() == State::kLoaded) LayOut();
}

void Main15::OnUnload(bool&) { c_.windows.SetMenuChecked("clrwin", -1, false); }

void Main15::OnKeyPress(int& key_ascii) { c_.dispatcher().CharKeyCommand(key_ascii); }

void Main15::OnKeyUp(int& key_code, int shift) { c_.dispatcher().HotKeyCommand(key_code, shift); }

void Main15::RedrawSpectrum() {
  spectrum_.Cls();
  DrawSpectrumBar(spectrum_, 0, 0, spectrum_.PixelWidth(), spectrum_.PixelHeight(), 1);
  Piicture2->update();
}

void Main15::RedrawShade() {
  shade_.Cls();
  const double w = shade_.PixelWidth();
  DrawShadeBar(shade_, 0, 0, w, shade_.PixelHeight(), 1, static_cast<raster::Colour>(c_.s.shell.PickedColour));
  // The size is the bar's height in twips taken as pixels: only the part
  // of the triangles inside the bar shows.
  const double size = Piicture3->Height();
  // The markers mirror each other about the middle: with a width of 320 and shade_marker_ at 0.5
  // they stand at 240 and 80. The white pen in this mode gives the inverse of what lies below, so
  // a marker is white on black and black on white.
  for (double x : {w / 2 + shade_marker_ * w / 2, w / 2 - shade_marker_ * w / 2})
    DrawMarkerTriangle(shade_, x, 0, 1, size, 0xFFFFFF, kMaskPenNot);
  Piicture3->update();
}

void Main15::SpectrumMouse(double x, double y, bool down) {
  // Point answers -1 outside the bar, which a drag can reach while the button is held.
  const int32_t colour = spectrum_.Point(static_cast<float>(x), static_cast<float>(y));
  if (colour != -1) c_.s.shell.PickedColour = colour;
  // Off the bar the model turns white; the picked colour stays.
  const int32_t model = colour == -1 ? 0xFFFFFF : colour;
  c_.viewer().SetMeshColor(c_.s.CurrentPlan + 1, viewer3d::ColorToRGB(model), 0.5);
  RedrawShade();
  // A drag recolours the model at each move but leaves the main window's repaint to the press.
  if (down) c_.windows.RepaintMain();
}

void Main15::ShadeMouse(double x, bool down) {
  // Moves the markers only; the picked colour and the model stay as they are.
  shade_marker_ = ShadeMarkerAt(x, shade_.PixelWidth());
  RedrawShade();
  if (down) c_.windows.Activate("main1");
}

}  // namespace dorva::shell
