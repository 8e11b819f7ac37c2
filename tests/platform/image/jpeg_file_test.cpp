// JPEG files of the capture path: upright after a quality-90 round trip,
// a replaced file keeps its times and mode, a failed write keeps the old
// file and says so once.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/image/jpeg_file.h"
#include "platform/operator/scripted_operator.h"

namespace dorva::image {
namespace {

// Gives an empty folder of its own to each name and process. The process id keeps parallel runs
// apart, and clearing first drops what an earlier run with the same id left behind.
std::filesystem::path Scratch(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / (std::string("dorva-jpeg-") + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Dark top-left quarter, light elsewhere: any flip or turn shows.
cDIBSection Asymmetric() {
  cDIBSection d;
  d.Create(64, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) d.PSet(x, y, x < 32 && y < 24 ? 0x101010 : 0xE0E0E0);
  d.PSet(60, 44, 0);
  return d;
}

// Green is bits 8 to 15 of a colour. The point must lie inside the picture: Point gives -1 outside
// it, which would come out here as 255, a light pixel.
int GreenAt(const cDIBSection& d, int x, int y) { return (d.Point(x, y) >> 8) & 0xFF; }

TEST(JpegFileTest, QualityNinetyRoundTripStaysUpright) {
  auto dir = Scratch("upright");
  ASSERT_TRUE(WriteJpegFile(Asymmetric(), dir / "a.jpg", 90));
  auto back = LoadJpegFile(dir / "a.jpg");
  ASSERT_TRUE(back) << back.error().message;
  EXPECT_EQ(back->Width(), 64);
  EXPECT_EQ(back->Height(), 48);
  // JPEG is lossy, so the checks use wide limits around the drawn levels, 16 for dark and 224 for
  // light, and sample each quarter well away from the edges between them.
  EXPECT_LT(GreenAt(*back, 8, 8), 40);
  EXPECT_GT(GreenAt(*back, 56, 8), 200);
  EXPECT_GT(GreenAt(*back, 8, 40), 200);
  EXPECT_GT(GreenAt(*back, 56, 40), 200);
  // Memory forms agree with the file.
  auto bytes = SaveJpegToMemory(Asymmetric(), 90);
  auto fromMemory = LoadJpegFromMemory(bytes);
  ASSERT_TRUE(fromMemory);
  EXPECT_EQ(*fromMemory, *back);
  std::filesystem::remove_all(dir);
}

TEST(JpegFileTest, BadDataGivesTheLegacyTexts) {
  const std::vector<uint8_t> garbage = {1, 2, 3, 4, 5};
  const std::vector<uint8_t> empty;
  EXPECT_EQ(LoadJpegFromMemory(garbage).error().message, "Failed to read JPG");
  EXPECT_EQ(LoadJpegFromMemory(empty).error().message, "Failed to read JPG");
  EXPECT_EQ(LoadJpegFile("/nonexistent/x.jpg").error().message, "Failed to read JPG");
}

TEST(JpegFileTest, ReplacingKeepsTimesAndMode) {
  auto dir = Scratch("times");
  auto file = dir / "u.jpg";
  // The temporary stream closes at the end of this statement. The times have to be set after that,
  // since writing the file would move its modification time.
  std::ofstream(file) << "old";
  ::chmod(file.c_str(), 0640);
  // Access time first, then modification time, each as seconds and nanoseconds. The 500 shows
  // whether the part below a second survives too.
  timespec times[2] = {{1000000, 0}, {2000000, 500}};
  ::utimensat(AT_FDCWD, file.c_str(), times, 0);
  ScriptedOperator op;
  int16_t abort = 0;
  ASSERT_TRUE(SaveJpegFile(Asymmetric(), file, 90, op, abort));
  struct stat st {};
  // The times are read before LoadJpegFile opens the file, because reading it may update the
  // access time.
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_mtim.tv_sec, 2000000);
  EXPECT_EQ(st.st_mtim.tv_nsec, 500);
  EXPECT_EQ(st.st_atim.tv_sec, 1000000);
  EXPECT_TRUE(LoadJpegFile(file));
  EXPECT_TRUE(op.shown().empty());
  EXPECT_EQ(abort, 0);
  std::filesystem::remove_all(dir);
}

TEST(JpegFileTest, FailedWriteWarnsOnceAndKeepsTheOldFile) {
  enum Kind { kMissingFolder, kReadOnlyFolder, kTargetInTheWay };
  for (Kind k : {kMissingFolder, kReadOnlyFolder, kTargetInTheWay}) {
    SCOPED_TRACE(k);
    auto dir = Scratch("fail");
    std::filesystem::path file = dir / "old.jpg";
    if (k == kMissingFolder) file = dir / "missing" / "x.jpg";
    // Makes old.jpg itself a folder with something in it, so no file can take its place.
    if (k == kTargetInTheWay) std::filesystem::create_directories(file / "inside");
    // Only the folder is closed to writing; old.jpg keeps its own write permission, so the failure
    // comes from the folder.
    if (k == kReadOnlyFolder) {
      if (::geteuid() == 0) continue;  // the superuser writes anywhere
      std::ofstream(file) << "old";
      ::chmod(dir.c_str(), 0555);
    }
    ScriptedOperator op;
    int16_t abort = 0;
    EXPECT_FALSE(SaveJpegFile(Asymmetric(), file, 90, op, abort));
    EXPECT_EQ(op.texts(), std::vector<std::string>{kJpegSaveWarning});
    EXPECT_EQ(op.shown()[0].icon, Icon::Exclamation);
    EXPECT_EQ(abort, -1);
    // The folder must be writable again before remove_all can delete the file in it.
    if (k == kReadOnlyFolder) {
      std::ifstream in(file);
      std::string text;
      in >> text;
      EXPECT_EQ(text, "old");
      ::chmod(dir.c_str(), 0755);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace dorva::image
