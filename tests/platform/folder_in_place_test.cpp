// A folder where a reader expects its file opens as a stream and then
// throws when read; every reader says it cannot read it instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/bench/stone_model.h"
#include "platform/image/bmp_file.h"
#include "platform/image/jpeg_file.h"
#include "platform/runtime/user_settings.h"
#include "support/temp_dir.h"

namespace dorva {
namespace {

TEST(FolderInPlace, ReadersRefuseItWithoutThrowing) {
  test::TempDir dir("dorva-folder");
  const std::filesystem::path folder = dir.path / "file";
  std::filesystem::create_directory(folder);
  struct Case {
    const char* reader;
    std::function<bool()> refused;
  };
  const Case cases[] = {
      {"bmp", [&] { return !image::ReadWholeFile(folder).ok(); }},
      {"jpeg", [&] { return !image::LoadJpegFile(folder).ok(); }},
      {"obj", [&] { return !bench::ReadObjFile(folder).ok(); }},
  };
  for (const Case& c : cases) {
    bool refused = false;
    EXPECT_NO_THROW(refused = c.refused()) << c.reader;
    EXPECT_TRUE(refused) << c.reader;
  }
  // Per-user settings: read as none.
  std::filesystem::create_directory(dir.path / "Dorva.ini");
  UserSettingsStore store(dir.path);
  std::string value;
  EXPECT_NO_THROW(value = store.GetSetting("Dorva", "Window", "Left", "7"));
  EXPECT_EQ(value, "7");
}

}  // namespace
}  // namespace dorva
