// The stored frames on screen and on disk: which slot a view angle shows,
// the turned top view, the written series and the palette bitmaps.
#include <gtest/gtest.h>

#include <fstream>

#include "acquisition/capture_rig.h"
#include "acquisition/palette_bmp.h"
#include "platform/image/bmp_file.h"
#include "platform/raster/bmp.h"
#include "platform/image/jpeg_file.h"

namespace dorva::acquisition {
namespace {

using namespace testing_rig;

// Shows record the marker colour of the slot picture.
class MarkerHost : public CaptureHost {
 public:
  // One entry per picture shown, taken from its corner pixel. FrameRig paints each slot in its own
  // number, so an entry reads directly as a slot index.
  std::vector<int> shown;
  int bars_shown = 0, bars_hidden = 0;
  void ShowOnMainPicture(const raster::Image& p) override { shown.push_back(p.GetPixel(0, 0)); }
  void ShowProgressBar(int, int) override { ++bars_shown; }
  void HideProgressBar() override { ++bars_hidden; }
};

// The capture runs without a bench: a null port, no capture devices and a store filled in advance.
// runs takes the other members in its initialiser, so it has to stay declared last.
struct FrameRig {
  SharedState s = MakeStartState();
  port::NullPort port;
  VirtualClock clock;
  ScriptedOperator op;
  PathLayer paths{std::filesystem::temp_directory_path()};
  MachineIo io{s, port, clock};
  CaptureChannel capture{s, {}, op, paths};
  ImageStore store;
  CapturePictures pics;
  MarkerHost host;
  CaptureRuns runs{s, io, capture, store, pics, host, paths, op};
  FrameRig() {
    for (int i = 0; i < kStoreSlots; ++i) store.Set(i, raster::Image(1, 1, static_cast<raster::Colour>(i)));
  }
};

// A frame covers 4.5 degrees and angles wrap round the circle: 190 / 4.5 is 42.2 and gives frame
// 42, and -200 is the same as 160, which gives 35. The first rows pin the edge near zero, where
// -3.5 still belongs to frame 0 and -3.6 already to frame 79.
TEST(ImageStoreTest, ShowFrameAtAngleTable) {
  struct Case {
    double angle;
    int16_t bank;
    bool hidden;
    // Kept apart from the shown slot because the two can differ. Bank 1 lies 81 slots higher, so
    // frame 1 shows slot 82, and with the images hidden the frame still moves to 20 while nothing
    // is drawn.
    int frame;
    int shown;  // slot shown, -1 none
  };
  const Case cases[] = {
      {-3.5, 0, false, 0, 0},  {-3.6, 0, false, 79, 79}, {4.4, 0, false, 0, 0},   {4.5, 0, false, 1, 1},
      {180, 0, false, 40, 40}, {-90, 0, false, 60, 60},  {190, 0, false, 42, 42}, {-200, 0, false, 35, 35},
      {4.5, 1, false, 1, 82},  {90, 0, true, 20, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    FrameRig r;
    r.s.shell.ViewAngle = c.angle;
    // Differs from all the angles in the table, so the call is not taken for a repeat of the angle
    // already on screen.
    r.s.acq.ShownFrameAngle = -1;
    r.s.acq.PhotoBank = c.bank;
    r.s.acq.ImagesHidden = c.hidden;
    r.runs.ShowFrameAtAngle();
    EXPECT_EQ(r.s.acq.ShownFrame, c.frame);
    EXPECT_EQ(r.host.shown, c.shown < 0 ? std::vector<int>{} : std::vector<int>{c.shown});
  }
  // The same angle again shows nothing new.
  FrameRig r;
  // Starts from a fresh rig, so the single entry expected below comes from the first of the two
  // calls.
  r.s.shell.ViewAngle = 180;
  r.s.acq.ShownFrameAngle = -1;
  r.runs.ShowFrameAtAngle();
  r.runs.ShowFrameAtAngle();
  EXPECT_EQ(r.host.shown, std::vector<int>{40});
}

TEST(ImageStoreTest, RotateTopImageQuarterTurns) {
  for (double angle : {0.0, 90.0}) {
    SCOPED_TRACE(angle);
    FrameRig r;
    r.s.shell.calibration.CaptureWidth = 160;
    r.s.shell.calibration.TopAxisX = 80;
    r.s.shell.calibration.TopAxisY = 60;
    r.s.shell.ViewAngle = angle;
    r.pics.Picture2 = raster::Image(160, 120);
    // The colour encodes the pixel's own position. x stays below 256, so no two pixels share a
    // value, and a wrong source pixel cannot pass by chance.
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 160; ++x) r.pics.Picture2.SetPixel(x, y, static_cast<raster::Colour>(x + 256 * y));
    std::vector<int> keys;
    r.runs.char_key_command = [&](int code) { keys.push_back(code); };
    r.runs.RotateTopImage();
    EXPECT_EQ(keys, std::vector<int>{1});
    EXPECT_EQ(r.host.bars_shown, 1);
    EXPECT_EQ(r.host.bars_hidden, 1);
    ASSERT_EQ(r.pics.Picture3.Width(), 160);
    // Offsets up to 59 around the axis at (80, 60) keep target and source inside the 160 x 120
    // picture at both angles. For i = 4, j = 1 at 90 degrees, target (84, 61) must hold source
    // (81, 56), which is 81 + 256 * 56 = 14417.
    for (int i = -59; i <= 59; i += 7)
      for (int j = -59; j <= 59; j += 5) {
        // At 90 degrees the point (i, j) from the axis comes from (j, -i).
        int sx = angle == 0 ? 80 + i : 80 + j, sy = angle == 0 ? 60 + j : 60 - i;
        int src = r.pics.Picture2.GetPixel(sx, sy);
        if (src < 0) continue;
        EXPECT_EQ(r.pics.Picture3.GetPixel(80 + i, 60 + j), src) << i << "," << j;
      }
  }
}

// Three saves share one rig and one folder, so the order matters: the files are deleted between
// saves, and the slots cleared for the second save are still empty in the third.
TEST(ImageStoreTest, SavedSeriesMatchesItsSlots) {
  CaptureRig rig;
  rig.runs->CaptureImageSeries();
  ASSERT_TRUE(rig.s.acq.ImageSeriesReady);
  ASSERT_TRUE(rig.paths().MkDir("data"));
  // The files are expected directly in this folder, so it has to be the current one before the
  // first save.
  ASSERT_TRUE(rig.paths().ChDir("data"));
  const auto folder = rig.station() / "data";
  const double ground = CardLevel(bench::kGroundLevel, 140, 120), stone = CardLevel(bench::kStoneLevel, 140, 120);

  rig.runs->SaveImageSeries("data");
  EXPECT_TRUE(rig.op.texts().empty());
  for (int k = 0; k <= 80; ++k) {
    auto back = image::LoadJpegFile(folder / (std::to_string(k) + ".jpg"));
    ASSERT_TRUE(back) << k;
    raster::Image img = back->ToPicture();
    ASSERT_EQ(img.Width(), 160);
    ASSERT_EQ(img.Height(), 120);
    // Compares widths rather than pixels, because JPEG does not keep exact values. The levels are
    // those of the measuring preset, at which the frames were taken.
    EXPECT_NEAR(DarkWidth(img, 80, ground, stone), DarkWidth(*rig.store.Get(k), 80, ground, stone), 1.0) << k;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "81.jpg"));

  // A stopped series has empty slots: they are not written.
  for (int k = 0; k <= 80; ++k) std::filesystem::remove(folder / (std::to_string(k) + ".jpg"));
  rig.store.ClearRange(40, 80);
  rig.runs->SaveImageSeries("data");
  EXPECT_TRUE(std::filesystem::exists(folder / "39.jpg"));
  EXPECT_FALSE(std::filesystem::exists(folder / "40.jpg"));

  // A file that cannot be written: the warning once, the stop, earlier files kept.
  for (int k = 0; k <= 80; ++k) std::filesystem::remove(folder / (std::to_string(k) + ".jpg"));
  // A directory that is not empty cannot be opened as a file or replaced by one, so the write of
  // slot 5 fails while its neighbours could succeed.
  std::filesystem::create_directories(folder / "5.jpg" / "in-the-way");
  rig.runs->SaveImageSeries("data");
  // The list covers the rig's whole life, so this also shows that the second save, with its empty
  // slots, raised no message.
  EXPECT_EQ(rig.op.texts(), std::vector<std::string>{image::kJpegSaveWarning});
  EXPECT_EQ(rig.s.shell.AbortRequest, -1);
  EXPECT_TRUE(image::LoadJpegFile(folder / "4.jpg"));
  EXPECT_FALSE(std::filesystem::exists(folder / "6.jpg"));
}

TEST(ImageStoreTest, RealPhotosSaveEightyFiles) {
  FrameRig r;
  // With all slots filled, a file missing at the end comes from the range the save covers, not
  // from an empty slot.
  for (int i = 0; i < kStoreSlots; ++i) r.store.Set(i, raster::Image(4, 4, 0x808080));
  auto folder = std::filesystem::temp_directory_path() / ("dorva-photos-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(r.paths.ChDir(folder.string()));
  r.s.shell.settings.WithRealPhotos = 1;
  r.runs.SaveImageSeries("");
  int written = 0;
  for (auto& e : std::filesystem::directory_iterator(folder)) written += e.path().extension() == ".jpg";
  // Slots 0 to 80 give 81 files and the photos 80 more, numbered 81 to 160. Slot 161 holds a
  // picture too but is not written.
  EXPECT_EQ(written, 81 + 80);
  EXPECT_TRUE(std::filesystem::exists(folder / "160.jpg"));
  EXPECT_FALSE(std::filesystem::exists(folder / "161.jpg"));
  std::filesystem::remove_all(folder);
}

TEST(ImageStoreTest, ConvertToPaletteBmpCases) {
  auto dir = std::filesystem::temp_directory_path() / ("dorva-palette-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
    std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                      static_cast<std::streamsize>(bytes.size()));
    return dir / name;
  };
  // 200 grey levels and a few colours: few enough to keep exactly.
  raster::Image few(23, 11);
  // Yields 211 colours, which fit a 256-entry palette: the 200 greys, plus 11 tones in column 3,
  // where adding 0xFF carries into the next byte and turns 0x212121 into 0x212220.
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 23; ++x) few.SetPixel(x, y, (x * 11 + y) % 200 * 0x010101 + (x == 3 ? 0x0000FF : 0));
  auto fewFile = write("few.bmp", raster::EncodeBmp24(few));
  raster::Image many(64, 64);
  // All 4096 pixels differ, far more than 256 entries can hold, so this picture can only be
  // approximated.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) many.SetPixel(x, y, (x * 4) | ((y * 4) << 8) | (((x + y) * 2) << 16));
  auto manyFile = write("many.bmp", raster::EncodeBmp24(many));
  auto garbage = write("garbage.bmp", {'B', 'M', 1, 2, 3});
  std::vector<uint8_t> sixteen = raster::EncodeBmp24(few);
  // Byte 28 is the low byte of the bits-per-pixel field: 14 bytes of file header plus offset 14 in
  // the info header. The rest of the file stays a valid 24-bit bitmap.
  sixteen[28] = 16;
  auto sixteenFile = write("sixteen.bmp", sixteen);

  struct Case {
    std::filesystem::path in;
    const char* message;  // nullptr: converted
    int max_error;        // per channel after the conversion
  };
  // A missing file and a truncated one give the same message; a readable header with an
  // unsupported depth gives the other.
  const Case cases[] = {{fewFile, nullptr, 0},       {manyFile, nullptr, 24},       {dir / "none.bmp", "Cannot find file", 0},
                        {garbage, "Cannot find file", 0}, {sixteenFile, "Cannot load file", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.string());
    ScriptedOperator op;
    auto out = dir / "out.bmp";
    // Removes the previous result, so a case cannot pass on a file left by the one before.
    std::filesystem::remove(out);
    bool ok = ConvertToPaletteBmp(c.in, out, op);
    EXPECT_EQ(ok, c.message == nullptr);
    if (c.message) {
      ASSERT_EQ(op.shown().size(), 1u);
      EXPECT_EQ(op.shown()[0].text, c.message);
      EXPECT_EQ(op.shown()[0].title, kConvertErrorTitle);
      continue;
    }
    auto bytes = image::ReadWholeFile(out);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(image::ReadBmpInfo(*bytes)->bits, 8);
    auto before = raster::DecodeBmp(*image::ReadWholeFile(c.in));
    auto after = raster::DecodeBmp(*bytes);
    ASSERT_TRUE(before && after);
    // Largest difference in any channel of any pixel, so one badly matched colour is enough to
    // fail the case.
    int worst = 0;
    for (int y = 0; y < before->Height(); ++y)
      for (int x = 0; x < before->Width(); ++x)
        for (int ch = 0; ch < 3; ++ch)
          worst = std::max(worst, std::abs(static_cast<int>((before->GetPixel(x, y) >> (8 * ch)) & 0xFF) -
                                           static_cast<int>((after->GetPixel(x, y) >> (8 * ch)) & 0xFF)));
    EXPECT_LE(worst, c.max_error);
  }
  // In place: the input is replaced by its palette form.
  ScriptedOperator op;
  // The input must be read completely before the output is written, or the conversion would
  // destroy its own source.
  EXPECT_TRUE(ConvertToPaletteBmp(fewFile, fewFile, op));
  EXPECT_EQ(image::ReadBmpInfo(*image::ReadWholeFile(fewFile))->bits, 8);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dorva::acquisition
