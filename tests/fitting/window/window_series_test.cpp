/*
 * Runs loadimages on numbered picture files written to a temp folder and checks which slots,
 * flags, rough and status text result. Each picture's grey level is its own number, so a slot's
 * content shows which file it came from. The slots are first filled with a stale colour and an
 * earlier rough is made current, which exposes anything left over from the previous stone. The
 * scripted operator must be given its file answer before loadimages is called.
 */
#include <gtest/gtest.h>

#include "platform/image/dib_section.h"
#include "platform/image/jpeg_file.h"
#include "platform/raster/bmp.h"
#include "window_fixture.h"

namespace dorva::fitting {
namespace {

namespace fs = std::filesystem;
using wintest::Window;

// The low byte is 0x56, or 86, while views run to 80 with a tolerance of 2, so a stale picture
// cannot pass for a loaded view.
constexpr raster::Colour kStale = 0x123456;

// Picture files first..last of a series folder, each a small grey picture
// whose colour tells its number.
void WritePictures(const fs::path& folder, int first, int last, const std::string& ext) {
  fs::create_directories(folder);
  for (int i = first; i <= last; ++i) {
    // Repeats the number in all three colour bytes, 120 giving 0x787878. This works for numbers up
    // to 255.
    const raster::Colour c = static_cast<raster::Colour>(i) * 0x010101;
    const fs::path file = folder / (std::to_string(i) + "." + ext);
    if (ext == "bmp") {
      // A failed ASSERT leaves this helper only; the calling test goes on and fails later on the
      // missing pictures.
      ASSERT_TRUE(raster::SavePictureFile(raster::Image(8, 6, c), file));
    } else {
      image::cDIBSection dib;
      ASSERT_TRUE(dib.Create(8, 6));
      dib.Fill(static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i));
      ASSERT_TRUE(image::WriteJpegFile(dib, file, 90, false));
    }
  }
}

// The outcome fields ready and abort are separate because a series can end with neither, as with
// views 0 to 78.
struct Case {
  const char* what;
  int lastView;  // views 0..lastView on disk
  std::string ext = "bmp";
  int lastPhoto = -1;  // real photos 81..lastPhoto
  bool ready = false;
  bool abort = false;
};

TEST(FittingWindowSeries, LoadingASeriesFolder) {
  // The rows bracket the limits: a last view of 77 sets the stop flag, 78 does not but is still
  // not ready, and 79 is enough.
  const Case cases[] = {
      {"views 0 to 77", 77, "bmp", -1, false, true},
      {"views 0 to 78", 78, "bmp", -1, false, false},
      {"views 0 to 79", 79, "bmp", -1, true, false},
      {"views 0 to 80", 80, "bmp", -1, true, false},
      {"JPEG views named in capitals", 80, "JPG", -1, true, false},
      {"views and 40 real photos", 80, "bmp", 120, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window w;
    FittingCore& f = w.Loaded();
    const fs::path folder = w.dir.path / "series";
    WritePictures(folder, 0, c.lastView, c.ext);
    if (c.lastPhoto > 0) {
      WritePictures(folder, 81, c.lastPhoto, c.ext);
      w.s.shell.settings.WithRealPhotos = 1;
    }
    // An earlier stone's series and rough.
    PictureSlots& store = w.host->Pictures();
    // Covers the photo slots above 80 too, so the check past the last photo proves a clearing and
    // not merely an unused slot.
    for (int k = 0; k <= 160; ++k) store.Set(k, raster::Image(2, 2, kStale));
    w.s.acq.ImageSeriesReady = true;
    w.UseRough(wintest::Cylinder());
    const RoughRef earlier = f.CurrentRough();

    // Picks file 5 on purpose: the choice names only the folder, and ImageFileName must still
    // become file 0.
    w.op.ExpectFile((folder / ("5." + c.ext)).string());
    f.loadimages();
    EXPECT_EQ(w.s.acq.ImageSeriesReady, c.ready);
    EXPECT_EQ(w.s.shell.AbortRequest, c.abort ? -1 : 0);
    EXPECT_EQ(f.ImageFolder, folder.string() + "/");
    EXPECT_EQ(f.ImageFileName, "0." + c.ext);
    for (int k = 0; k <= 80; ++k) {
      const raster::Image* p = store.Get(k);
      if (k <= c.lastView) {
        ASSERT_TRUE(p) << k;
        EXPECT_NEAR(p->GetPixel(0, 0) & 0xFF, k, 2) << k;  // JPEG is near enough
      } else {
        EXPECT_FALSE(p) << "stale view " << k;
      }
    }
    if (c.lastPhoto > 0) {
      EXPECT_TRUE(store.Get(c.lastPhoto));
      EXPECT_FALSE(store.Get(c.lastPhoto + 1));
    }
    // A ready series drops the earlier stone's rough; one that is not ready leaves it current
    // although its views were replaced.
    EXPECT_EQ(f.CurrentRough() == earlier, !c.ready) << "rough kept only while no new series is ready";
    EXPECT_EQ(w.s.shell.PhotoMode, c.ready ? 1 : 0);
    EXPECT_FALSE(w.s.fitting.Shown.ProgressVisible);
    // With views 0 to 80 and photos to 120 this is 81 + 40 = 121.
    const int count = (c.lastView + 1) + (c.lastPhoto > 0 ? c.lastPhoto - 80 : 0);
    EXPECT_EQ(f.StatusBar1["STATUS"].Text, std::to_string(count) + " pictures loaded from " + folder.string() + "/");
    if (c.ready) {
      ASSERT_TRUE(w.host->main_picture);
      EXPECT_NEAR(w.host->main_picture->GetPixel(0, 0) & 0xFF, 0, 2);
    }
  }
}

TEST(FittingWindowSeries, StopOrCancelInstallsNothing) {
  Window w;
  FittingCore& f = w.Loaded();
  const fs::path folder = w.dir.path / "series";
  WritePictures(folder, 0, 80, "bmp");
  PictureSlots& store = w.host->Pictures();
  for (int k = 0; k <= 80; ++k) store.Set(k, raster::Image(2, 2, kStale));
  w.s.acq.ImageSeriesReady = true;
  w.UseRough(wintest::Cylinder());
  const RoughRef earlier = f.CurrentRough();
  // Esc during the 30th picture.
  w.host->OnPump = [&] {
    // Two pumps to a picture put pump 60 in the 30th; testing for equality raises the flag once.
    if (w.host->pumps == 60) w.s.shell.AbortRequest = -1;
  };
  w.op.ExpectFile((folder / "0.bmp").string());
  f.loadimages();
  EXPECT_FALSE(w.s.acq.ImageSeriesReady);
  EXPECT_EQ(w.s.shell.AbortRequest, -1);
  // Both the stale pictures and those read before the stop must be gone, so a stopped series never
  // leaves a mixture.
  for (int k = 0; k <= 80; ++k) EXPECT_FALSE(store.Get(k)) << k;
  EXPECT_EQ(f.CurrentRough(), earlier);
  EXPECT_FALSE(w.s.fitting.Shown.ProgressVisible);

  // A cancelled dialog: the stop flag, nothing else.
  w.host->OnPump = nullptr;
  // Cleared so that the -1 expected below can come only from the cancelled dialog.
  w.s.shell.AbortRequest = 0;
  w.op.ExpectFile(std::nullopt);
  f.loadimages();
  EXPECT_EQ(w.s.shell.AbortRequest, -1);
  EXPECT_EQ(w.op.shown().back().text, "Select any file in the folder that contains the images");
  EXPECT_EQ(w.op.shown().back().filter, "Images (*.jpg;*.bmp)|*.jpg;*.bmp");
}

}  // namespace
}  // namespace dorva::fitting
