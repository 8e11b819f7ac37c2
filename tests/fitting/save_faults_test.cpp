// Every step of the ".3dd" and ".shp" saves failing in turn: the old file
// (and its backup) or the new one, whole, and no temporary file.
#include <gtest/gtest.h>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_test_support.h"
#include "fitting/rough/cls_object.h"
#include "support/save_fault_walk.h"
#include "support/temp_dir.h"

namespace dorva::fitting {
namespace {

namespace fs = std::filesystem;
using testing::Apply;
using testing::Proportions;
using testing::StartedState;

// Truncates, so the file holds exactly these bytes, and the stream closes on return, before a save
// touches the file.
void Write(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

TEST(SaveFaults_fitting, EveryStepOfTheRoughAndShapeSavesFailsCleanly) {
  dorva::test::TempDir dir("dorva-save-faults");
  clsObject rough;
  ASSERT_TRUE(rough.ReadBytes("\"01\",\"r\"\r\n\"03\",5,1.5\r\n\"10\",37,2\r\n\"15\",-12,5,0,9,\r\n").ok());
  SharedState s = StartedState();
  clsPreDefObject shape(s);
  Apply(shape, Proportions{6});
  shape.CreateShape();
  // Shared by reference between the three callbacks below: prepare clears it, save adds to it and
  // messages reports it.
  int failed = 0;
  struct Case {
    const char* name;
    std::function<Status()> save;
  };
  // The saves capture rough, shape and dir by reference, so all three must outlive the walk.
  const Case cases[] = {
      {"rough over an old one", [&] { return rough.SaveToFile(dir.path / "1.3dd"); }},
      {"shape over an old one", [&] { return shape.SaveToFile(dir.path / "cut.shp"); }},
  };
  for (const Case& c : cases) {
    dorva::test::SaveUnderTest t{c.name, dir.path, {}, {}, {}};
    // Empties the folder and rebuilds the same old files, so that nothing left by one failed save
    // can affect the next. Only the rough has a backup beside it.
    t.prepare = [&] {
      for (const auto& e : fs::directory_iterator(dir.path)) fs::remove_all(e.path());
      Write(dir.path / "1.3dd", "old rough");
      Write(dir.path / "1.3dd.bak", "older rough");
      Write(dir.path / "cut.shp", "old shape");
      failed = 0;
    };
    // Counts a save whose status is not ok, so after one prepare and one save the count is 0 or 1.
    t.save = [&] { failed += c.save().ok() ? 0 : 1; };
    t.messages = [&] { return failed; };
    dorva::test::WalkSaveFaults(t);
  }
}

}  // namespace
}  // namespace dorva::fitting
