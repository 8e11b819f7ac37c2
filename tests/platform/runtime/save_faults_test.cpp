// Every step of the platform's saves failing in turn (a file with its
// backup, pictures, per-user settings): the old file or the new one,
// whole, no temporary file, and the failure said.
#include <gtest/gtest.h>

#include "platform/image/dib_section.h"
#include "platform/image/jpeg_file.h"
#include "platform/raster/bmp.h"
#include "platform/runtime/atomic_file.h"
#include "platform/runtime/user_settings.h"
#include "support/save_fault_walk.h"
#include "support/temp_dir.h"

namespace dorva {
namespace {

namespace fs = std::filesystem;

// Opening with trunc drops the earlier content, so a longer old file leaves no tail behind the new
// bytes.
void Write(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

TEST(SaveFaults_platform, EveryStepOfEverySaveFailsCleanly) {
  dorva::test::TempDir dir("dorva-save-faults");
  raster::Image picture(7, 5, 0x123456);
  image::cDIBSection dib;
  dib.Create(16, 8);
  // One store serves every round, so values it holds from one save are still in memory at the
  // next.
  UserSettingsStore store(dir.path / "user");
  // Shared by reference: prepare clears it, save adds to it and messages reads it.
  int failed = 0;
  struct Case {
    const char* name;
    std::function<Status()> save;
  };
  const Case cases[] = {
      {"file with its backup",
       [&] {
         AtomicWriteOptions o;
         o.keep_backup = true;
         return WriteFileAtomic(dir.path / "a.txt", std::string_view("new text"), o);
       }},
      {"bitmap picture", [&] { return raster::SavePictureFile(picture, dir.path / "p.bmp"); }},
      {"jpeg picture", [&] { return image::WriteJpegFile(dib, dir.path / "p.jpg", 90); }},
      {"per-user setting",
       [&] {
         // Drops what an earlier round left in memory, so that this save starts from the file that
         // prepare wrote.
         store.Reload();
         return store.SaveSetting("dorva", "Recent", "File1", "c:\\data\\1.3dd");
       }},
  };
  for (const Case& c : cases) {
    dorva::test::SaveUnderTest t{c.name, dir.path, {}, {}, {}};
    t.prepare = [&] {
      // Clears everything in the folder, results of the previous round included. The user folder
      // goes too and must be made again before its ini file is written.
      for (const auto& e : fs::directory_iterator(dir.path)) fs::remove_all(e.path());
      Write(dir.path / "a.txt", "old text");
      Write(dir.path / "p.bmp", "old picture");
      Write(dir.path / "p.jpg", "old photo");
      fs::create_directories(dir.path / "user");
      Write(dir.path / "user" / "dorva.ini", "[Recent]\nFile1=old\n");
      failed = 0;
    };
    // No operator is involved here, so a failed Status is counted in place of a message.
    t.save = [&] { failed += c.save().ok() ? 0 : 1; };
    t.messages = [&] { return failed; };
    dorva::test::WalkSaveFaults(t);
  }
}

}  // namespace
}  // namespace dorva
