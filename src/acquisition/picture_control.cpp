/*
 * Carries out the picture commands of the main window: freezing and releasing the live picture,
 * loading, saving, presets, photo mode and clearing. Freeze is a toggle, and Grab and
 * FreezeAndPrintScreen build on it. The commands share FrameFrozen, OverlayFrozen and the freeze
 * caption, so a change to one of these has to keep the others in step. Saving goes through
 * SaveJpeg or SaveBitmap, which report their own failures.
 */
#include "acquisition/picture_control.h"

#include <algorithm>
#include <cctype>

#include "platform/image/jpeg_file.h"
#include "platform/image/picture_file.h"
#include "platform/raster/bmp.h"
#include "platform/runtime/binary_file.h"

namespace dorva::acquisition {

namespace {

constexpr int kJpegQualityOfPictures = 90;

std::string LowerExtension(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

}  // namespace

void PictureControl::SetFreezeCaption(const char* caption) {
  s_.acq.FreezeCaption = caption;
  host_.SetMenuCaption("freez", caption);
}

bool PictureControl::FreshFrame(raster::Image& into) {
  if (Overlay()) return capture_.OverlayGrab(into);
  return capture_.GrabFrame(into);
}

bool PictureControl::LiveFrame(raster::Image& into) {
  // No live frame is handed out while a frozen picture or photo mode holds the screen; the
  // caller's image is then untouched.
  if (s_.shell.FrameFrozen != 0 || s_.shell.PhotoMode != 0) return false;
  return capture_.LiveDisplay(into);
}

void PictureControl::Freeze() {
  if (!Overlay()) {
    if (FreezeShown()) {
      // A failed grab changes neither the caption nor FrameFrozen, so the next call tries to
      // freeze again.
      if (capture_.GrabFrame(pics_.Picture2)) {
        host_.ShowOnMainPicture(pics_.Picture2);
        SetFreezeCaption(kUnfreezeCaption);
        s_.shell.FrameFrozen = 1;
      }
    } else {
      host_.ClearMainPicture();
      SetFreezeCaption(kFreezeCaption);
      s_.shell.FrameFrozen = 0;
    }
  } else if (FreezeShown()) {
    // The device stays frozen on "1.bmp"; FrameFrozen is left alone, so the
    // next scan grabs a frame of its own.
    capture_.SendMciCommand("freeze vb  wait ");
    capture_.SendMciCommand("save vb 1.bmp ");
    // If the file cannot be loaded the old picture stays, yet the device counts as frozen and the
    // next call releases it.
    if (auto frame = raster::LoadPictureFile(paths_.current_folder() / "1.bmp")) host_.ShowOnMainPicture(*frame);
    s_.acq.OverlayFrozen = 1;
    SetFreezeCaption(kUnfreezeCaption);
  } else {
    capture_.SendMciCommand("unfreeze vb  wait ");
    s_.acq.OverlayFrozen = 0;
    host_.ClearMainPicture();
    SetFreezeCaption(kFreezeCaption);
  }
  host_.Repaint();
}

void PictureControl::LoadImage() {
  FileRequest request;
  request.filter = kPictureFilter;
  const std::optional<std::string> chosen = op_.ChooseFile(request);
  // A cancelled dialog becomes a failed result, so it ends with the same message as a file that
  // cannot be read.
  Result<raster::Image> picture = chosen ? image::LoadPictureAnyKind(PathLayer::FromDialog(*chosen))
                                         : Result<raster::Image>(Fail("cancelled"));
  if (!picture || picture->Empty()) {
    op_.Tell(kCannotFindFile);
    return;
  }
  host_.ShowOnMainPicture(*picture);
  store_.Set(s_.acq.ShownFrame + kPhotoBase * s_.acq.PhotoBank, *picture);
  // A loaded picture counts as frozen, so SaveImage saves it rather than a fresh grab.
  s_.shell.FrameFrozen = 1;
  SetFreezeCaption(kUnfreezeCaption);
  s_.acq.OverlayFrozen = 1;
  host_.Repaint();
}

bool PictureControl::SaveJpeg(const raster::Image& picture, const std::filesystem::path& file) {
  dib_.CreateFromPicture(picture);
  Status written = Fail("");
  // The library can report an error by throwing; turning that into a Status gives both kinds of
  // failure one message.
  try {
    written = image::WriteJpegFile(dib_, file, kJpegQualityOfPictures);
  } catch (const image::JpegLibraryError& e) {
    written = Fail(e.what());
  }
  if (written) return true;
  op_.Tell(kSaveFailedPrefix + file.string() + "'");
  return false;
}

bool PictureControl::SaveBitmap(const raster::Image& picture, const std::filesystem::path& file) {
  if (raster::SavePictureFile(picture, file)) return true;
  op_.Tell(kSaveFailedPrefix + file.string() + "'");
  return false;
}

void PictureControl::SaveImage() {
  FileRequest request;
  request.save = true;
  request.filter = kPictureFilter;
  const std::optional<FileChoice> choice = op_.ChooseFileWithFilter(request);
  if (!choice) return;  // a cancelled save writes nothing
  // Only an unfrozen picture is renewed; if the grab fails, whatever the main picture holds is
  // saved.
  if (s_.shell.FrameFrozen == 0 && FreshFrame(pics_.Picture2)) host_.ShowOnMainPicture(pics_.Picture2);
  const std::optional<raster::Image> shown = host_.MainPicture();
  if (!shown || shown->Empty()) {
    op_.Tell(kSaveFailedPrefix + choice->path + "'");
    return;
  }
  // The report picture is written whatever kind of file is chosen; its failure is shown but does
  // not stop the chosen file.
  SaveJpeg(*shown, paths_.station() / kReportPicture);
  const std::filesystem::path file = PathLayer::FromDialog(choice->path);
  // For filters 1 and 2 the filter decides the format, even against the extension in the name.
  switch (choice->filter_index) {
    case 1: SaveJpeg(*shown, file); break;
    case 2: SaveBitmap(*shown, file); break;
    default: {
      // "All files" keeps what the name says.
      const std::string ext = LowerExtension(file);
      if (ext == ".jpg" || ext == ".jpeg") {
        SaveJpeg(*shown, file);
      } else if (ext == ".bmp") {
        SaveBitmap(*shown, file);
      } else {
        op_.Tell(kUnknownPictureKind);
      }
    }
  }
}

void PictureControl::RealImage() {
  int16_t& outline_reports = s_.shell.settings.OutlineReports;
  // The setting is switched off only while the photo pictures are prepared; the copy is needed
  // because outline_reports refers to the setting itself.
  const int16_t kept = outline_reports;
  s_.shell.FrameFrozen = 0;
  outline_reports = 0;
  s_.reports.OutlinePicture = 0;
  host_.PreparePhotoPictures();
  SetFreezeCaption(kUnfreezeCaption);
  outline_reports = kept;
}

void PictureControl::LivePreview() {
  // The caption itself holds the state: with "&Live" shown the call starts timer 3, otherwise it
  // stops the timer and clears the picture.
  if (host_.MenuCaption("prviu") == "&Live") {
    host_.SetMenuCaption("prviu", "&Preview");
    host_.SetTimerEnabled(3, true);
  } else {
    host_.SetMenuCaption("prviu", "&Live");
    host_.SetTimerEnabled(3, false);
    host_.ClearMainPicture();
  }
}

void PictureControl::BrightnessPreset() {
  if (host_.MenuCaption("ae0") == "&Brt-1") {
    capture_.ApplyMeasurePreset();
    host_.SetMenuCaption("ae0", "&Brt-2");
  } else {
    capture_.ApplyLivePreset();
    host_.SetMenuCaption("ae0", "&Brt-1");
  }
}

void PictureControl::Grab() {
  // Freeze toggles, so the second call releases what the first froze; with FrameFrozen already
  // set, neither call is made.
  const bool froze = s_.shell.FrameFrozen == 0;
  if (froze) Freeze();
  host_.ShowWindow("OneClik");
  host_.PumpEvents();
  if (froze) {
    Freeze();
    s_.shell.FrameFrozen = 0;
  }
}

void PictureControl::ImageSettings() {
  if (!host_.SettingsUnlocked()) return;
  s_.shell.ReshowMainPending = 2;
  if (!Overlay()) host_.ShowWindow("form5");
  s_.shell.SettingsChanged = 1;
}

void PictureControl::VideoSize() {
  s_.shell.ReshowMainPending = 2;
  host_.ShowWindow(Overlay() ? "CTRL" : "main1");
  s_.shell.SettingsChanged = 1;
}

void PictureControl::PasswordVideoSettings() {
  if (!host_.SettingsUnlocked()) return;
  if (Overlay()) host_.ShowWindow("CTRL");
  s_.shell.SettingsChanged = 1;
}

void PictureControl::Photomode() {
  if (s_.acq.PhotomodeChecked != 0) {
    s_.acq.PhotomodeChecked = 0;
    host_.SetMenuChecked("pphoto", false);
    s_.shell.PhotoMode = 0;
    host_.ClearMainPicture();
    SetFreezeCaption(kFreezeCaption);
    s_.shell.FrameFrozen = 0;
    // Timer 2 stops on entering photo mode and comes back only when a port is set for the angle
    // reader.
    if (s_.shell.settings.AngleReaderPort > 0) host_.SetTimerEnabled(2, true);
  } else {
    s_.acq.PhotomodeChecked = 1;
    host_.SetMenuChecked("pphoto", true);
    s_.shell.PhotoMode = 1;
    s_.acq.ShownFrameAngle = -1;
    host_.SetTimerEnabled(2, false);
  }
  host_.Repaint();
}

void PictureControl::UnclearScreen() {
  capture_.ApplyLivePreset();
  host_.ResetPlanView();
  host_.Repaint();
  host_.RefreshProportions();
}

void PictureControl::PictureClear() {
  if (s_.shell.FrameFrozen == 0) host_.ClearMainPicture();
  capture_.SendMciCommand("unfreeze vb");
  for (int i = 0; i < 3; ++i) io_.WritePortByte(s_.acq.OutputLatch);
  ResumeLiveVideo(capture_, io_);
}

void PictureControl::FreezeAndPrintScreen(const std::function<void()>& show_screen_print) {
  // Freeze runs before the callback and is not toggled back here, so its effect outlasts the
  // print; an empty callback is skipped.
  Freeze();
  if (show_screen_print) show_screen_print();
}

}  // namespace dorva::acquisition
