#pragma once
// The main window's picture commands: live video or a still picture
// (freeze, load and save a picture, the report photo, photo mode), the
// card's brightness presets, the video level windows they open, the
// screen-region grab's freeze around it, and the live frame the main
// picture shows under its drawing.
#include <functional>
#include <string>

#include "acquisition/capture_device.h"
#include "acquisition/image_store.h"
#include "acquisition/picture_host.h"
#include "platform/image/dib_section.h"

namespace dorva::acquisition {

inline constexpr char kPictureFilter[] = "JPEG(*.JPG)|*.JPG|Bitmap (*.BMP)|*.BMP|All files(*.*)|*.*";
inline constexpr char kCannotFindFile[] = "Can' find the  file.";
inline constexpr char kSaveFailedPrefix[] = "Failed to save the picture to the file: '";
inline constexpr char kReportPicture[] = "u5.jpg";
inline constexpr char kUnknownPictureKind[] =
    "The picture was not saved: give the file name the extension .jpg or .bmp.";
inline constexpr char kFreezeCaption[] = "&Freeze";
inline constexpr char kUnfreezeCaption[] = "Un&Freeze";

class PictureControl {
 public:
  PictureControl(SharedState& state, CaptureChannel& capture, MachineIo& io, ImageStore& store,
                 CapturePictures& pictures, PictureHost& host, const PathLayer& paths, Operator& op,
                 image::cDIBSection& dib)
      : s_(state), capture_(capture), io_(io), store_(store), pics_(pictures), host_(host), paths_(paths), op_(op),
        dib_(dib) {}

  // File menu.
  void Freeze();       // "&Freeze" / "Un&Freeze"
  void LoadImage();    // "&Load Image"
  void SaveImage();    // "&Save Image"
  void RealImage();    // "&Real Image"
  // Menu bar.
  void LivePreview();       // "&Live" / "&Preview"
  void BrightnessPreset();  // "&Brt-1" / "&Brt-2"
  void Grab();              // "&Grab"
  // Settings and Window menus.
  void ImageSettings();  // "&Img-Set(Don't Disturb)"
  void VideoSize();      // "&Video Size"
  void Photomode();      // "&Photomode"
  // Help > Keyboard > "&Unclear the Screen ".
  void UnclearScreen();

  // Operations of the main window no menu item reaches.
  void PictureClear();
  void PasswordVideoSettings();
  void FreezeAndPrintScreen(const std::function<void()>& show_screen_print);

  // The frame the main picture shows under its drawing while it is live
  // (no still frame, no stored frames): the capture window's current frame,
  // or what the overlay device shows. False when there is none.
  bool LiveFrame(raster::Image& into);

  // The Freeze caption and the "&Photomode" check mark as the state has them
  // (the capture runs and the fitting window change the state only).
  struct MenuMarks {
    std::string freeze;
    bool photomode = false;
  };
  static MenuMarks MarksOf(const SharedState& s) { return {s.acq.FreezeCaption, s.acq.PhotomodeChecked != 0}; }

  // A fresh frame by the route in use (the overlay grab, or the capture
  // window's frame); false when none came.
  bool FreshFrame(raster::Image& into);

 private:
  bool Overlay() const { return s_.shell.settings.OverlayCaptureMode == 1; }
  void SetFreezeCaption(const char* caption);
  bool FreezeShown() const { return s_.acq.FreezeCaption != kUnfreezeCaption; }
  // The chosen file written as a JPEG through the shared section; false and
  // the message naming the file when it failed.
  bool SaveJpeg(const raster::Image& picture, const std::filesystem::path& file);
  bool SaveBitmap(const raster::Image& picture, const std::filesystem::path& file);

  SharedState& s_;
  CaptureChannel& capture_;
  MachineIo& io_;
  ImageStore& store_;
  CapturePictures& pics_;
  PictureHost& host_;
  const PathLayer& paths_;
  Operator& op_;
  image::cDIBSection& dib_;
};

}  // namespace dorva::acquisition
