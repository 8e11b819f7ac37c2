// Capture runs on the simulated bench: what each slot holds against the
// box's own projection at the angle the slot claims, and what a run leaves
// behind (presets, vacuum, turntable, flags, messages).
#include <gtest/gtest.h>

#include "acquisition/capture_rig.h"
#include "platform/image/bmp_file.h"
#include "platform/image/jpeg_file.h"

namespace dorva::acquisition {
namespace {

using namespace testing_rig;

enum class Trouble { kNone, kStopAt, kJpegAt, kNoDriver };

struct RunCase {
  const char* name;
  int16_t eighth;
  Trouble trouble;
  int at;              // view of the stop or the failing write
  int16_t photos, top;
  std::vector<std::string> messages;
  int last_filled;     // highest slot holding a picture after the run
  bool ready;
};

const std::string kU9 = std::string(kFrameFailedPrefix) + "C:\\kovtal\\u9.jpg'";

std::vector<RunCase> Cases() {
  return {
      {"complete", 200, Trouble::kNone, 0, 0, 0, {}, 80, true},
      {"s205", 205, Trouble::kNone, 0, 0, 0, {}, 80, true},
      {"stop_at_10", 200, Trouble::kStopAt, 10, 0, 0, {}, 11, false},
      {"jpeg_fails_at_0", 200, Trouble::kJpegAt, 0, 0, 0, {image::kJpegSaveWarning, kFirstFrameFailed}, 0, false},
      {"jpeg_fails_at_5", 200, Trouble::kJpegAt, 5, 0, 0, {image::kJpegSaveWarning, kU9}, 5, false},
      {"no_driver", 200, Trouble::kNoDriver, 0, 0, 0, {kNoCaptureDriver}, -1, false},
      {"photos", 200, Trouble::kNone, 0, 1, 0, {kRealImagesPrompt}, 161, true},
      {"photos_stopped", 200, Trouble::kStopAt, 90, 1, 0, {kRealImagesPrompt}, 91, false},
      {"top_view", 200, Trouble::kNone, 0, 0, 1, {kTopViewPrompt}, 80, true},
  };
}

// Puts a directory where the temporary JPEG goes: its write must fail.
void BreakTemporaryJpeg(const std::filesystem::path& station) {
  std::filesystem::remove(station / kTemporaryJpeg);
  std::filesystem::create_directories(station / kTemporaryJpeg / "in-the-way");
}

TEST(CaptureRunTest, RunTable) {
  for (const RunCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    CaptureRig rig(c.eighth);
    auto& s = rig.s;
    s.shell.settings.WithRealPhotos = c.photos;
    s.shell.settings.CaptureTopView = c.top;
    s.shell.settings.AngleReaderPort = 1;
    // An earlier stone's pictures in every slot, and the vacuum off.
    for (int i = 0; i < kStoreSlots; ++i) rig.store.Set(i, raster::Image(1, 1));
    s.acq.VacuumOff = 1;
    s.acq.OutputLatch |= 32;
    rig.io->WriteOutputState();
    for (const auto& m : c.messages)
      if (m == kRealImagesPrompt || m == kTopViewPrompt) rig.op.Expect(Answer::Ok);
    if (c.trouble == Trouble::kNoDriver) {
      rig.bench->set_driver_present(false);
      rig.capture->CloseCaptureWindow();
      s.acq.CaptureConnected = 0;
    }
    if (c.trouble == Trouble::kJpegAt && c.at == 0) BreakTemporaryJpeg(rig.station());
    rig.host.on_pump = [&](int view) {
      int slotView = s.acq.ViewIndex;
      (void)view;
      bool photoTurn = rig.store.Has(81) && c.photos && rig.store.Get(81)->Width() > 1;
      int current = photoTurn ? 81 + slotView : slotView;
      if (c.trouble == Trouble::kStopAt && current == c.at) s.shell.AbortRequest = -1;
      if (c.trouble == Trouble::kJpegAt && c.at > 0 && current == c.at - 1) BreakTemporaryJpeg(rig.station());
    };

    rig.runs->CaptureImageSeries();

    EXPECT_EQ(rig.op.texts(), c.messages);
    EXPECT_TRUE(rig.op.script_done());
    EXPECT_EQ(s.acq.ImageSeriesReady, c.ready);
    EXPECT_EQ(s.shell.PhotoMode, c.ready ? 1 : 0);
    EXPECT_EQ(s.shell.FrameFrozen, c.ready ? 1 : 0);
    if (c.trouble != Trouble::kJpegAt || c.at > 0) {
      EXPECT_EQ(s.acq.FreezeCaption, c.ready ? "Un&Freeze" : "&Freeze");
    }
    // Measuring preset while frames are taken, live preset after.
    for (int b : rig.host.pump_brightness) EXPECT_EQ(b, 140);
    EXPECT_EQ(rig.bench->brightness(), 128);
    EXPECT_EQ(rig.bench->contrast(), 128);
    for (bool on : rig.host.pump_vacuum) EXPECT_TRUE(on);
    // A finished run keeps the stone held; anything else gives it back as it was.
    EXPECT_EQ(rig.bench->machine().vacuum_on(), c.ready);
    EXPECT_EQ(s.acq.VacuumOff, c.ready ? 0 : 1);
    EXPECT_NEAR(std::remainder(rig.bench->machine().angle_degrees(), 360.0), 0.0, 1e-9);
    if (!c.ready) {
      EXPECT_EQ(s.acq.Motor1Position, 0);
    }
    EXPECT_EQ(s.acq.Timer2Enabled, c.ready ? 0 : 1);
    EXPECT_EQ(s.shell.SideView, 1);
    EXPECT_FALSE(rig.bench->machine().top_view());

    // Slots: every reached one holds a frame of the stone at its claimed angle,
    // the rest are empty.
    const int lastSlot = c.photos ? 161 : 80;
    for (int slot = 0; slot <= lastSlot; ++slot) {
      SCOPED_TRACE(slot);
      if (slot > c.last_filled) {
        EXPECT_FALSE(rig.store.Has(slot));
        continue;
      }
      ASSERT_TRUE(rig.store.Has(slot));
      const raster::Image& img = *rig.store.Get(slot);
      ASSERT_EQ(img.Width(), 160);
      ASSERT_EQ(img.Height(), 120);
      const double ground = CardLevel(bench::kGroundLevel, 140, 120);
      const double stone = CardLevel(bench::kStoneLevel, 140, 120);
      if (slot == 80 && c.top) {
        // Top camera, grabbed at the live preset: the box from above, 3 mm across.
        EXPECT_NEAR(DarkWidth(img, 60, bench::kGroundLevel, bench::kStoneLevel), kBoxW * kPpm, 1.0);
        continue;
      }
      const int view = slot >= 81 ? slot - 81 : slot;
      EXPECT_NEAR(DarkWidth(img, 80, ground, stone), BoxWidthAt(view * 4.5), 1.0);
    }
  }
}

TEST(CaptureRunTest, RingSeriesTurnsOnceAndWritesPaletteBitmaps) {
  struct Case {
    int16_t eighth;
    int16_t photos;
    int stop_at;  // -1 none
  };
  for (Case c : {Case{200, 2, -1}, Case{205, 3, -1}, Case{200, 3, 2}}) {
    SCOPED_TRACE(testing::Message() << c.eighth << " " << c.photos << " " << c.stop_at);
    CaptureRig rig(c.eighth);
    auto& s = rig.s;
    s.shell.settings.RingPhotoCount = c.photos;
    s.acq.VacuumOff = 1;
    s.acq.OutputLatch |= 32;
    int pictures = 0;
    rig.host.on_pump = [&](int) {
      if (++pictures == c.stop_at) s.shell.AbortRequest = -1;
    };
    rig.runs->CaptureRingSeries();
    const int count = 2 * c.photos;
    EXPECT_EQ(s.acq.VacuumOff, 1);  // as before the series, finished or stopped
    EXPECT_FALSE(rig.bench->machine().vacuum_on());
    EXPECT_EQ(rig.bench->brightness(), 128);
    if (c.stop_at < 0) {
      EXPECT_TRUE(s.acq.ImageSeriesReady);
      EXPECT_NEAR(rig.bench->machine().angle_degrees(), 360.0, 1e-9);
      for (int k = 0; k < count; ++k) {
        auto bytes = image::ReadWholeFile(rig.station() / "ring1" / ("ring" + std::to_string(k) + ".bmp"));
        ASSERT_TRUE(bytes) << k;
        auto info = image::ReadBmpInfo(*bytes);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->bits, 8);
        EXPECT_EQ(info->width, kRingWidth);
        EXPECT_EQ(info->height, kRingHeight);
      }
    } else {
      EXPECT_FALSE(s.acq.ImageSeriesReady);
      // A stopped ring series leaves the turntable where it stopped.
      EXPECT_GT(rig.bench->machine().angle_degrees(), 0.0);
      EXPECT_LT(rig.bench->machine().angle_degrees(), 360.0);
    }
  }
}

}  // namespace
}  // namespace dorva::acquisition
