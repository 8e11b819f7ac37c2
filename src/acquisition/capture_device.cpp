/*
 * Takes camera pictures over two routes: a driver that copies frames straight into an image, and
 * an overlay device that is sent text commands and saves a bitmap to be loaded back. The
 * connection flag, the window handle and the reported-failure flag sit in the shared state, and
 * GrabFrame relies on OpenCaptureWindow having connected first. Device pointers may be null and
 * are tested before use.
 */
#include "acquisition/capture_device.h"

#include "platform/raster/bmp.h"
#include "platform/runtime/vb_number.h"

namespace dorva::acquisition {

void CaptureChannel::ReportNoDriver() {
  // The flag is set before the message and stays set here, so a run of failed grabs tells the
  // operator once.
  if (s_.acq.CaptureFailureShown) return;
  s_.acq.CaptureFailureShown = 1;
  op_.Tell(kNoCaptureDriver, kCaptureWindowTitle, Icon::Exclamation);
}

void CaptureChannel::OpenCaptureWindow() {
  const auto& cal = s_.shell.calibration;
  int32_t w = static_cast<int32_t>(cal.CaptureWidth), h = static_cast<int32_t>(cal.CaptureHeight);
  // Without a view the handle becomes 1, because CloseCaptureWindow reads 0 as "no window".
  s_.acq.CaptureWindow = d_.window ? d_.window->Create(kCaptureWindowTitle, 0, 0, w, h) : 1;
  s_.acq.CaptureConnected = d_.driver && d_.driver->DriverConnect(0) ? 1 : 0;
  if (!s_.acq.CaptureConnected) {
    ReportNoDriver();
    return;
  }
  d_.driver->SetOverlay(true);
}

void CaptureChannel::CloseCaptureWindow() {
  if (d_.driver) d_.driver->DriverDisconnect();
  s_.acq.CaptureConnected = 0;
  if (s_.acq.CaptureWindow != 0) {
    if (d_.window) d_.window->Destroy();
    s_.acq.CaptureWindow = 0;
  }
}

bool CaptureChannel::GrabFrame(raster::Image& picture2) {
  raster::Image frame;
  if (!s_.acq.CaptureConnected || !d_.driver || !d_.driver->CopyFrame(frame) || frame.Empty()) {
    ReportNoDriver();
    return false;
  }
  // The copy went into a local image first, so a failed or empty frame never reaches picture2.
  picture2 = std::move(frame);
  return true;
}

std::string CaptureChannel::SendMciCommand(const std::string& command) {
  if (s_.shell.settings.OverlayCaptureMode != 1) return "";
  std::string reply;
  // With no overlay device a non-zero code sends the call down the same error path as a refused
  // command.
  uint32_t code = d_.overlay ? d_.overlay->SendString(command, reply) : 263u;
  if (code != 0) {
    std::string text = d_.overlay ? d_.overlay->ErrorString(code) : "There is no overlay device.";
    op_.Message({command + "\n" + text, "MCI Error", Buttons::Ok, Icon::None, 1});
    return "ERR";
  }
  return reply.substr(0, 255);
}

bool CaptureChannel::OverlayGrab(raster::Image& into) {
  SendMciCommand("freeze vb  wait ");
  SendMciCommand("save vb 1.bmp ");
  auto picture = raster::LoadPictureFile(paths_.current_folder() / "1.bmp");
  bool loaded = picture.ok();
  if (loaded) into = std::move(*picture);
  // Sent whether or not the load worked, so a failed read does not leave the video frozen.
  SendMciCommand("unfreeze vb  wait ");
  return loaded;
}

bool CaptureChannel::LiveDisplay(raster::Image& into) {
  if (s_.shell.settings.OverlayCaptureMode == 1) return d_.overlay && d_.overlay->CopyDisplay(into);
  return s_.acq.CaptureConnected && d_.driver && d_.driver->CopyFrame(into) && !into.Empty();
}

void CaptureChannel::SetCardBrightness(double value) {
  if (d_.card) d_.card->SetBrightness(vb::CInt(value));
}

void CaptureChannel::SetCardContrast(double value) {
  if (d_.card) d_.card->SetContrast(vb::CInt(value));
}

void CaptureChannel::ApplyMeasurePreset() {
  SetCardBrightness(s_.shell.calibration.MeasureBrightness);
  SetCardContrast(s_.shell.calibration.MeasureContrast);
}

void CaptureChannel::ApplyLivePreset() {
  SetCardBrightness(s_.shell.calibration.LiveBrightness);
  SetCardContrast(s_.shell.calibration.LiveContrast);
}

void ResumeLiveVideo(CaptureChannel& capture, MachineIo& io) {
  SharedState& s = capture.state();
  if (s.shell.settings.OverlayCaptureMode == 1) capture.SendMciCommand("unfreeze vb  wait ");
  if (s.shell.settings.BruterMachine == 1) return;
  for (int i = 0; i < 3; ++i) io.WritePortByte(s.acq.OutputLatch);
}

}  // namespace dorva::acquisition
