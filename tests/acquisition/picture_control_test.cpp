// The main window's picture commands on the small capture bench, both
// routes: freeze and release, the grab around OneClik, photo mode, the
// report photo, the presets and the live/preview switch; Load and Save
// Image with every filter, a cancel, an unreadable file and a target that
// cannot be written.
#include "acquisition/picture_control.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "capture_rig.h"
#include "platform/raster/bmp.h"

namespace dorva::acquisition {
namespace {

namespace fs = std::filesystem;
using testing_rig::CaptureRig;

// Presses the picture commands of PictureControl and checks what they leave in the shared state,
// the host window, the capture bench and the files on disk. The host keeps captions, check marks,
// timers and the main picture in plain members, so a test can set them beforehand and read them
// afterwards. Rig joins that host to a CaptureRig and one control, on the capture window route or
// on the overlay route. Answers to file dialogs are queued on the bench's operator before the
// command that asks for them.
class FakePictureHost : public PictureHost {
 public:
  std::optional<raster::Image> MainPicture() const override { return main; }
  void ShowOnMainPicture(const raster::Image& p) override { main = p; }
  void ClearMainPicture() override { main.reset(); }
  std::string MenuCaption(std::string_view item) const override {
    auto it = captions.find(std::string(item));
    // An unknown item reads as an empty caption and is not added to the map, unlike access through
    // operator[].
    return it == captions.end() ? "" : it->second;
  }
  void SetMenuCaption(std::string_view item, const std::string& c) override { captions[std::string(item)] = c; }
  void SetMenuChecked(std::string_view item, bool on) override { checks[std::string(item)] = on; }
  void SetTimerEnabled(int timer, bool on) override { timers[timer] = on; }
  void ShowWindow(std::string_view w) override {
    shown.push_back(std::string(w));
    // Runs while the command under test is still inside ShowWindow, which lets a test look at the
    // state in the middle of the command.
    if (on_show) on_show();
  }
  void PreparePhotoPictures() override { ++photos; }
  void ResetPlanView() override { ++resets; }
  void RefreshProportions() override { ++refreshes; }
  bool SettingsUnlocked() const override { return unlocked; }

  std::optional<raster::Image> main;
  // Captions as they stand before the first press; the presses tested below switch each of them to
  // its other text and back.
  std::map<std::string, std::string> captions{{"prviu", "&Live"}, {"ae0", "&Brt-1"}, {"freez", "&Freeze"}};
  std::map<std::string, bool> checks;
  std::map<int, bool> timers;
  std::vector<std::string> shown;
  std::function<void()> on_show;
  int photos = 0, resets = 0, refreshes = 0;
  bool unlocked = false;
};

// Members are initialised in the order they are declared, so the bench, host and section must stay
// above the control whose initialiser uses them.
struct Rig {
  CaptureRig bench;
  FakePictureHost host;
  image::cDIBSection dib;
  PictureControl p{bench.s, *bench.capture, *bench.io, bench.store, bench.pics, host, bench.paths(), bench.op, dib};
  SharedState& s = bench.s;

  explicit Rig(bool overlay = false) {
    if (overlay) {
      // The mode has to be set before the open command, because on route 0 nothing is sent to the
      // device.
      s.shell.settings.OverlayCaptureMode = 1;
      bench.capture->SendMciCommand("open overlay alias vb style child parent 1");
    }
  }
};

TEST(PictureControl, FreezeHoldsAFrameOnEitherRoute) {
  for (bool overlay : {false, true}) {
    SCOPED_TRACE(overlay ? "overlay" : "capture window");
    Rig r(overlay);
    r.p.Freeze();
    EXPECT_EQ(r.s.acq.FreezeCaption, "Un&Freeze");
    EXPECT_EQ(r.host.captions["freez"], "Un&Freeze");
    ASSERT_TRUE(r.host.main.has_value());
    // The overlay route holds the device and leaves FrameFrozen 0, so a scan
    // still grabs a frame of its own.
    EXPECT_EQ(r.s.shell.FrameFrozen, overlay ? 0 : 1);
    EXPECT_EQ(r.bench.bench->overlay().frozen(), overlay);
    raster::Image live;
    // While frozen, only the overlay route still delivers a live frame. After the release below
    // both routes do.
    EXPECT_EQ(r.p.LiveFrame(live), overlay);
    // The same command releases the frame again, so caption, picture and frozen flags must all
    // return to their starting state.
    r.p.Freeze();
    EXPECT_EQ(r.s.acq.FreezeCaption, "&Freeze");
    EXPECT_FALSE(r.host.main.has_value());
    EXPECT_EQ(r.s.shell.FrameFrozen, 0);
    EXPECT_FALSE(r.bench.bench->overlay().frozen());
    EXPECT_TRUE(r.p.LiveFrame(live));
  }
}

TEST(PictureControl, GrabFreezesAroundTheRegionWindowOnlyWhenLive) {
  for (bool frozen : {false, true}) {
    SCOPED_TRACE(frozen);
    Rig r;
    if (frozen) r.p.Freeze();
    // Neither 0 nor 1, so the check also fails if the window was never shown.
    int frozen_while_shown = -1;
    r.host.on_show = [&] { frozen_while_shown = r.s.shell.FrameFrozen; };
    r.p.Grab();
    EXPECT_EQ(r.host.shown, (std::vector<std::string>{"OneClik"}));
    EXPECT_EQ(frozen_while_shown, 1);
    // Grab restores what it found: a live picture runs again afterwards, while one the user had
    // frozen stays frozen with its caption.
    EXPECT_EQ(r.s.shell.FrameFrozen, frozen ? 1 : 0);
    EXPECT_EQ(r.s.acq.FreezeCaption, frozen ? "Un&Freeze" : "&Freeze");
  }
}

TEST(PictureControl, PhotomodeTogglesTheMarkAndTheAngleTimer) {
  for (int port : {0, 2}) {
    SCOPED_TRACE(port);
    Rig r;
    r.s.shell.settings.AngleReaderPort = static_cast<int16_t>(port);
    r.p.Photomode();
    EXPECT_EQ(r.s.shell.PhotoMode, 1);
    EXPECT_TRUE(r.host.checks["pphoto"]);
    EXPECT_EQ(r.s.acq.ShownFrameAngle, -1);
    // operator[] gives false for a missing timer, so this accepts both a timer switched off and
    // one never touched.
    EXPECT_FALSE(r.host.timers[2]);
    // Forgets the first press, so that an entry for timer 2 can only come from the second.
    r.host.timers.clear();
    // Set by hand so that leaving photo mode has a frozen frame to release.
    r.s.shell.FrameFrozen = 1;
    r.p.Photomode();
    EXPECT_EQ(r.s.shell.PhotoMode, 0);
    EXPECT_FALSE(r.host.checks["pphoto"]);
    EXPECT_EQ(r.s.shell.FrameFrozen, 0);
    // With port 2 the timer must have been switched on explicitly. With port 0 it may be absent or
    // off.
    EXPECT_EQ(r.host.timers.count(2) == 1 && r.host.timers[2], port > 0);
  }
}

TEST(PictureControl, RealImagePresetsAndLivePreview) {
  Rig r;
  r.s.shell.settings.OutlineReports = 1;
  r.s.shell.FrameFrozen = 1;
  r.p.RealImage();
  EXPECT_EQ(r.host.photos, 1);
  EXPECT_EQ(r.s.shell.FrameFrozen, 0);
  // The setting was 1 before the report photo and has to be 1 again once the command returns.
  EXPECT_EQ(r.s.shell.settings.OutlineReports, 1);
  EXPECT_EQ(r.s.acq.FreezeCaption, "Un&Freeze");

  r.p.BrightnessPreset();
  EXPECT_EQ(r.bench.bench->brightness(), 140);
  EXPECT_EQ(r.host.captions["ae0"], "&Brt-2");
  r.p.BrightnessPreset();
  EXPECT_EQ(r.bench.bench->brightness(), 128);
  EXPECT_EQ(r.host.captions["ae0"], "&Brt-1");

  r.p.LivePreview();
  EXPECT_EQ(r.host.captions["prviu"], "&Preview");
  EXPECT_TRUE(r.host.timers[3]);
  // Puts a picture in place so that the switch back has something to clear; with an empty host the
  // last check would pass by itself.
  r.host.main = raster::Image(4, 4);
  r.p.LivePreview();
  EXPECT_EQ(r.host.captions["prviu"], "&Live");
  EXPECT_FALSE(r.host.timers[3]);
  EXPECT_FALSE(r.host.main.has_value());

  r.p.UnclearScreen();
  EXPECT_EQ(r.host.resets, 1);
  EXPECT_EQ(r.host.refreshes, 1);
  // The image settings open only with the password given.
  r.p.ImageSettings();
  EXPECT_TRUE(r.host.shown.empty());
  // The same command is repeated with only the lock changed, so the window's appearance can depend
  // on nothing else.
  r.host.unlocked = true;
  r.p.ImageSettings();
  EXPECT_EQ(r.host.shown, (std::vector<std::string>{"form5"}));
}

TEST(PictureControl, LoadImageIntoTheShownSlotOrTellItCannotBeFound) {
  Rig r;
  const fs::path good = r.bench.station() / "picture.bmp";
  ASSERT_TRUE(raster::SavePictureFile(raster::Image(20, 10, 0x123456), good));
  const fs::path bad = r.bench.station() / "bad.jpg";
  std::ofstream(bad) << "not a picture";
  // With frame 5 and bank 1 the shown picture belongs in store slot 86, which the checks below
  // look up.
  r.s.acq.ShownFrame = 5;
  r.s.acq.PhotoBank = 1;
  // No value means a cancelled dialog, the other choice a file that exists but holds no picture.
  // Both end in the same message and leave picture, slot and frozen flag untouched.
  for (std::optional<std::string> choice : {std::optional<std::string>(), std::optional<std::string>(bad.string())}) {
    r.bench.op.ExpectFile(choice);
    r.p.LoadImage();
    EXPECT_EQ(r.bench.op.texts().back(), kCannotFindFile);
    EXPECT_FALSE(r.host.main.has_value());
    EXPECT_FALSE(r.bench.store.Has(86));
    EXPECT_EQ(r.s.shell.FrameFrozen, 0);
  }
  r.bench.op.ExpectFile(good.string());
  r.p.LoadImage();
  ASSERT_TRUE(r.bench.store.Has(86));
  // The bitmap is lossless, so the colour written above must come back exactly.
  EXPECT_EQ(r.bench.store.Get(86)->GetPixel(0, 0), 0x123456);
  EXPECT_EQ(r.s.shell.FrameFrozen, 1);
  EXPECT_EQ(r.s.acq.OverlayFrozen, 1);
  EXPECT_EQ(r.s.acq.FreezeCaption, "Un&Freeze");
}

// Filters 1 and 2 fix the format, while filter 3 goes by the extension regardless of case, so
// b.JPG is written as JPEG. An extension it does not know, such as png, writes no chosen file and
// tells the user, yet the report picture is still made.
TEST(PictureControl, SaveImageWritesTheReportPictureAndTheChosenFileByFilter) {
  struct Case {
    const char* name;
    const char* file;
    int filter;
    const char* kind;  // "jpeg", "bmp" or "" (nothing but u5.jpg)
    bool told;
  };
  const Case cases[] = {
      {"jpeg", "a.jpg", 1, "jpeg", false},
      {"bitmap", "a.bmp", 2, "bmp", false},
      {"all files jpeg", "b.JPG", 3, "jpeg", false},
      {"all files bitmap", "b.bmp", 3, "bmp", false},
      {"all files other", "b.png", 3, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    // Freezing puts a frame on the main picture, which gives the save something to write.
    r.p.Freeze();
    const fs::path file = r.bench.station() / c.file;
    r.bench.op.ExpectFile(file.string(), c.filter);
    r.p.SaveImage();
    EXPECT_TRUE(fs::exists(r.bench.station() / kReportPicture));
    // A normal save leaves at most one entry, so a second one is the message about the file type.
    EXPECT_EQ(r.bench.op.shown().size() > 1, c.told);
    if (std::string(c.kind).empty()) {
      EXPECT_FALSE(fs::exists(file));
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    const int first = in.get();
    // The format is judged by content, not by name: JPEG data starts with 0xFF and a bitmap with
    // 'B'. get() returns an int, so 0xFF compares as 255.
    EXPECT_EQ(first, std::string(c.kind) == "jpeg" ? 0xFF : 'B');
  }
}

TEST(PictureControl, ACancelledOrFailedSaveKeepsTheOldFiles) {
  Rig r;
  r.p.Freeze();
  const fs::path u5 = r.bench.station() / kReportPicture;
  // A known text in the old report picture reveals even a partial overwrite after the cancel.
  std::ofstream(u5) << "old";
  r.bench.op.ExpectFile(std::nullopt);
  r.p.SaveImage();
  {
    std::ifstream in(u5);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
  }
  // A target that cannot be written: a folder stands there.
  const fs::path blocked = r.bench.station() / "blocked.jpg";
  // A folder under the chosen name makes opening the file for writing fail. The message must name
  // the full path and the folder must survive.
  fs::create_directories(blocked);
  r.bench.op.ExpectFile(blocked.string(), 1);
  r.p.SaveImage();
  EXPECT_EQ(r.bench.op.texts().back(), std::string(kSaveFailedPrefix) + blocked.string() + "'");
  EXPECT_TRUE(fs::is_directory(blocked));
}

}  // namespace
}  // namespace dorva::acquisition
