// The rough directory on a throw-away folder: results written and read
// back, a save into an existing folder that keeps what is not its own, a
// failed or stopped save that leaves the folder as it was, and the answers
// that end it early.
#include "acquisition/rough_directory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/operator/scripted_operator.h"
#include "platform/runtime/vb_text.h"
#include "support/temp_dir.h"

namespace dorva::acquisition {
namespace {

namespace fs = std::filesystem;

// The fitting window's list of results as plan diameters, and stone records
// whose first field is the diameter and whose fifth the plan slot.
class FakeHost : public RoughDirectoryHost {
 public:
  explicit FakeHost(SharedState& s, PathLayer& paths) : s_(s), paths_(paths) {}
  void LoadImages() override { calls.push_back("LoadImages"); }
  // Keeps the folder that was current at the moment of the call, so a test can check that the
  // rough is opened with its own folder as the current one.
  void OpenRough() override { opened_in = paths_.current_folder(); }
  void SaveRough() override {
    // The file goes to whatever folder is current, so the saving code must have made the folder
    // being written current before it calls this.
    std::ofstream(paths_.current_folder() / "1.3dd") << "rough " << rough_text;
  }
  void RestoreResult() override {
    // With no selection (-1) or an index past the list, the plan stays as it is.
    if (selected >= 0 && selected < ResultCount())
      s_.plan.Diameter[static_cast<std::size_t>(s_.CurrentPlan)] = results[static_cast<std::size_t>(selected)];
  }
  void ShapeRef() override {}
  // The float argument is ignored. The new result is the diameter in the current plan's slot, so a
  // loader has to unpack a record and set CurrentPlan before it adds the result.
  void AddResult(float&) override { results.push_back(s_.plan.Diameter[static_cast<std::size_t>(s_.CurrentPlan)]); }
  int ResultCount() const override { return static_cast<int>(results.size()); }
  void SelectResult(int index) override { selected = index; }
  void ClearResults() override { results.clear(); }
  // Lays out a blank-filled record of fixed length: the diameter as text from offset 0, the plan
  // slot as one digit at offset 32. Diameter 130.25 in slot 2 gives "130.25", blanks, then "2" at
  // offset 32. The slot must be a single digit, or the replace would lengthen the record.
  void BuildStoneRecord() override {
    std::string r(kStoneRecordBytes, ' ');
    const std::string d = vb::CStr(s_.plan.Diameter[static_cast<std::size_t>(s_.CurrentPlan)]);
    r.replace(0, d.size(), d);
    r.replace(32, 1, std::to_string(s_.CurrentPlan));
    s_.records.StoneRecordOut = r;
  }
  // Reverses BuildStoneRecord. The record must reach past offset 32 and its digit must be a valid
  // index into Diameter. Nothing is checked here, so short records and bad slots have to be turned
  // away before this call. std::stod stops at the first blank after the number.
  void UnpackStoneRecord() override {
    const std::string& r = s_.records.StoneRecordIn;
    const int slot = r[32] - '0';
    s_.plan.Diameter[static_cast<std::size_t>(slot)] = std::stod(r.substr(0, 8));
  }
  // Hands the running count to the hook, which lets a test step in at a chosen moment while a save
  // is still running.
  void PumpEvents() override {
    ++pumps;
    if (on_pump) on_pump(pumps);
  }

  std::vector<double> results;
  int selected = -1;
  int pumps = 0;
  std::function<void(int)> on_pump;
  std::vector<std::string> calls;
  fs::path opened_in;
  std::string rough_text = "new";

 private:
  SharedState& s_;
  PathLayer& paths_;
};

// Binary mode keeps the bytes free of newline translation, so comparisons are exact. A file that
// cannot be opened reads as an empty string.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Maps each file name to its bytes. The sorted map makes two snapshots comparable, since
// directory_iterator gives no fixed order.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out[e.path().filename().string()] = Read(e.path());
  return out;
}

// The order of members matters: paths and data are built from dir, host from s and paths, and
// rough from nearly all the others. Destruction runs backwards, so the objects are gone before the
// temporary folder is.
struct Rig {
  test::TempDir dir{"dorva-rough"};
  SharedState s = MakeStartState();
  PathLayer paths{dir.path / "station"};
  ScriptedOperator op;
  ImageStore store;
  image::cDIBSection dib;
  FakeHost host{s, paths};
  RoughDirectory rough{s, paths, op, store, dib, host};
  fs::path data = dir.path / "station" / "data";

  Rig() {
    fs::create_directories(data);
    s.acq.SeriesLength = 3;
    // Fills slots 0 to 3, each with a slightly different grey. With a series length of 3 this
    // makes four pictures, 0.jpg to 3.jpg.
    for (int slot = 0; slot <= 3; ++slot) store.Set(slot, raster::Image(8, 6, 0x404040 + slot));
    host.results = {120.5, 130.25, 140};
  }
  // Queues the answers before the call, because the dialog runs to its end inside it: the folder's
  // name first, then Yes to making it new.
  void SaveNew(int op_index, const fs::path& folder) {
    op.ExpectFile(folder.string()).Expect(Answer::Yes);
    rough.ShowRoughDirectoryDialog(op_index);
  }
  // Picks a name inside an existing folder; x.rgh itself need not exist. No declines a new folder,
  // and Yes then agrees to save into this one.
  void SaveInto(int op_index, const fs::path& folder) {
    op.ExpectFile((folder / "x.rgh").string()).Expect(Answer::No).Expect(Answer::Yes);
    rough.ShowRoughDirectoryDialog(op_index);
  }
};

TEST(RoughDirectory, ThreeResultsRoundTripIntoTheirSlotsAndTheProgramFolderIsCurrentAfter) {
  Rig r;
  const fs::path stone = r.data / "stone1";
  r.SaveNew(0, stone);
  // While saving, the folder being written is the current one. This checks that the station folder
  // is put back afterwards.
  EXPECT_EQ(r.paths.current_folder(), r.paths.station());
  for (const char* name : {"0.jpg", "3.jpg", "1.3dd", "1.dat", "2.dat", "3.dat"})
    EXPECT_TRUE(fs::exists(stone / name)) << name;
  EXPECT_EQ(fs::file_size(stone / "2.dat"), 1608u);
  EXPECT_EQ(Read(stone / "2.dat").substr(0, 6), "130.25");
  // The first result is left in plan 0.
  EXPECT_EQ(r.s.plan.Diameter[0], 120.5);
  // No temporary folder stays beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(r.data), fs::directory_iterator()), 1);

  // Empties the list and the plan, so that the values checked below can only have come from the
  // files.
  r.host.results.clear();
  r.s.plan.Diameter = {};
  r.op.ExpectFile((stone / "1.3dd").string());
  r.rough.ShowRoughDirectoryDialog(5);
  EXPECT_EQ(r.host.opened_in, stone);
  EXPECT_EQ(r.host.results, (std::vector<double>{120.5, 130.25, 140}));
  EXPECT_EQ(r.s.plan.Diameter[0], 120.5);
  // Each record brings its own slot, yet loading ends with plan 0 current and the first result in
  // it.
  EXPECT_EQ(r.s.CurrentPlan, 0);
  EXPECT_EQ(r.paths.current_folder(), r.paths.station());
}

TEST(RoughDirectory, SavingIntoAFolderKeepsOtherFilesAndDropsStaleOnesOfItsKinds) {
  Rig r;
  const fs::path stone = r.data / "old";
  fs::create_directories(stone);
  Write(stone / "notes.txt", "keep me");
  // Five old records against the rig's three results: 1 to 3 are overwritten, while 4 and 5 would
  // be read as results of this stone if they stayed.
  for (int n = 1; n <= 5; ++n) Write(stone / (std::to_string(n) + ".dat"), "old " + std::to_string(n));
  Write(stone / "0.jpg", "old picture");
  // Number 79 lies outside the series 0 to 3, so no new picture replaces it and only a deliberate
  // removal can make it go.
  Write(stone / "79.jpg", "old picture of another series");

  // op 2 writes data only: the series stays as it is.
  r.SaveInto(2, stone);
  EXPECT_EQ(Read(stone / "notes.txt"), "keep me");
  EXPECT_EQ(Read(stone / "0.jpg"), "old picture");
  EXPECT_EQ(Read(stone / "79.jpg"), "old picture of another series");
  EXPECT_TRUE(fs::exists(stone / "3.dat"));
  EXPECT_FALSE(fs::exists(stone / "4.dat"));
  EXPECT_FALSE(fs::exists(stone / "5.dat"));

  // op 0 writes the series too: a picture it did not write goes.
  r.SaveInto(0, stone);
  EXPECT_NE(Read(stone / "0.jpg"), "old picture");
  EXPECT_FALSE(fs::exists(stone / "79.jpg"));
  EXPECT_EQ(Read(stone / "notes.txt"), "keep me");
}

// Both cases break into the save at the third pump, when work has begun but is not finished. The
// folder must then match its earlier snapshot byte for byte, and the operator must be told once.
TEST(RoughDirectory, AFailedOrStoppedSaveLeavesTheFolderAsItWasWithOneMessage) {
  struct Case {
    const char* name;
    std::function<void(Rig&)> at_third_pump;
  };
  const Case cases[] = {
      // The folder being written disappears: the next picture cannot be written.
      {"jpeg fails", [](Rig& r) { fs::remove_all(r.paths.current_folder()); }},
      {"stop", [](Rig& r) { r.s.shell.AbortRequest = -1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    const fs::path stone = r.data / "old";
    fs::create_directories(stone);
    Write(stone / "notes.txt", "keep me");
    Write(stone / "1.dat", "old 1");
    Write(stone / "0.jpg", "old picture");
    const auto before = Contents(stone);
    // The hook holds c and r by reference. That holds because SaveInto finishes within the same
    // round of the loop.
    r.host.on_pump = [&](int n) {
      if (n == 3) c.at_third_pump(r);
    };
    r.SaveInto(0, stone);
    EXPECT_EQ(Contents(stone), before);
    int messages = 0;
    // The Yes/No questions are recorded too, so only prompts with a lone Ok button count as
    // messages.
    for (const ShownPrompt& p : r.op.shown())
      if (p.kind == ShownPrompt::kMessage && p.buttons == Buttons::Ok) {
        ++messages;
        EXPECT_NE(p.text.find(stone.string()), std::string::npos);
      }
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(r.paths.current_folder(), r.paths.station());
    // The one entry left is "old" itself, so the folder used for writing has been cleared away
    // after the failure as well.
    EXPECT_EQ(std::distance(fs::directory_iterator(r.data), fs::directory_iterator()), 1);
  }
}

TEST(RoughDirectory, AnswersThatEndTheSaveWriteNothing) {
  Rig r;
  const fs::path stone = r.data / "taken";
  fs::create_directories(stone);
  Write(stone / "1.dat", "old");
  // Cancel, then No and No.
  r.op.ExpectFile(std::nullopt);
  r.rough.ShowRoughDirectoryDialog(0);
  // The first No declines a new folder and the second declines saving into the existing one, which
  // leaves nothing to do.
  r.op.ExpectFile((stone / "x").string()).Expect(Answer::No).Expect(Answer::No);
  r.rough.ShowRoughDirectoryDialog(0);
  EXPECT_EQ(Read(stone / "1.dat"), "old");
  // A new folder of a name that exists: a message, nothing written.
  r.op.clear();
  r.SaveNew(0, stone);
  EXPECT_EQ(Read(stone / "1.dat"), "old");
  // The earlier prompts were cleared, so these three belong to this save alone: the file choice,
  // the question answered Yes and the closing message.
  ASSERT_EQ(r.op.shown().size(), 3u);
  EXPECT_NE(r.op.shown().back().text.find("exists"), std::string::npos);
  EXPECT_EQ(r.paths.current_folder(), r.paths.station());
}

// Records are read by number from 1 upwards. With 1, 2 and 4 present, loading stops quietly at the
// missing 3 and keeps two results. A slot of 7 or a record cut short also ends it, this time with
// a message, and what was loaded before stays.
TEST(RoughDirectory, LoadingEndsAtAGapOrAtARecordWithABadSlot) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> files;  // number, slot field
    std::size_t loaded;
    bool message;
  };
  const Case cases[] = {
      {"gap", {{1, "0"}, {2, "1"}, {4, "0"}}, 2, false},
      {"bad slot", {{1, "0"}, {2, "7"}, {3, "0"}}, 1, true},
      {"short record", {{1, "0"}, {2, ""}}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    const fs::path stone = r.data / "load";
    fs::create_directories(stone);
    for (const auto& [n, slot] : c.files) {
      // An empty slot field stands for the short record: 100 blanks in place of the full length.
      std::string rec(slot.empty() ? 100 : kStoneRecordBytes, ' ');
      // The numbers stay below 100, so the diameter is exactly three characters, such as 102 for
      // file 2.
      rec.replace(0, 3, std::to_string(100 + n));
      if (!slot.empty()) rec.replace(32, slot.size(), slot);
      Write(stone / (std::to_string(n) + ".dat"), rec);
    }
    r.host.results.clear();
    r.rough.LoadFitResults(stone);
    EXPECT_EQ(r.host.results.size(), c.loaded);
    bool told = false;
    // One prompt that names the folder is enough. The gap case must produce none.
    for (const ShownPrompt& p : r.op.shown()) told = told || p.text.find(stone.string()) != std::string::npos;
    EXPECT_EQ(told, c.message);
    EXPECT_EQ(r.paths.current_folder(), r.paths.station());
  }
}

TEST(RoughDirectory, DeleteOnlyShowsTheHint) {
  Rig r;
  r.rough.ShowRoughDirectoryDialog(6);
  // Comparing the whole list also proves that no second text was shown.
  ASSERT_EQ(r.op.texts(), (std::vector<std::string>{kDeleteHint}));
}

}  // namespace
}  // namespace dorva::acquisition
