// A child saving station files in a loop, killed at random points: after
// every kill each file parses whole (old or new), and what a kill left
// under a temporary name is removed at the next start.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "fitting/rough/cls_object.h"
#include "platform/runtime/atomic_file.h"
#include "records/record_fields.h"
#include "records/stone_file.h"
#include "shell/startup/layout_file.h"
#include "support/temp_dir.h"

namespace dorva::shell {
namespace {

namespace fs = std::filesystem;

Layout LayoutNumber(int n) {
  Layout l;
  // n goes into each window's place and into the lab name as well, so a file mixed from two saves
  // would disagree with itself.
  for (int w = 0; w < kLayoutWindows; ++w) l.windows[static_cast<std::size_t>(w)].place = {n, 4500, w, 3000};
  l.CurrentLab = "lab " + std::to_string(n);
  return l;
}

// The number after 37 equals the count of pairs that follow: n = 52 gives 52 % 50 + 1 = 3 and the
// pairs 0,0 then 1,-1 then 2,-2. The length changes with n, so successive saves differ in size.
std::string Rough(int n) {
  std::string text = "\"01\",\"rough " + std::to_string(n) + "\"\r\n\"03\",5,1.5\r\n\"10\",37," +
                     std::to_string(n % 50 + 1) + "\r\n\"15\",";
  for (int i = 0; i <= n % 50; ++i) text += std::to_string(i) + "," + std::to_string(-i) + ",";
  return text + "\r\n";
}

// Saves the three files over and over until killed.
[[noreturn]] void SaveForever(const fs::path& dir) {
  records::FileHooks hooks;
  // n starts at 1 in every child, while the files stay from round to round. Save results are
  // dropped because the parent judges the files alone.
  for (int n = 1;; ++n) {
    (void)WriteFileAtomic(dir / "winpos.txt", LayoutText(LayoutNumber(n)));
    fitting::clsObject rough;
    if (rough.ReadBytes(Rough(n)).ok()) (void)rough.SaveToFile(dir / "1.3dd");
    // The count is read afresh on each pass. Below 40 records the next one is appended; from then
    // on an old one is overwritten, for example number 6 when n = 45, so kills fall into both
    // kinds of write.
    const records::StoneFileInfo info = records::StatStoneFile(dir / "stones.dpf");
    const std::string record(records::kRecordLength, static_cast<char>('a' + n % 26));
    (void)records::WriteStoneRecord(dir / "stones.dpf", info.count, info.count < 40 ? info.count + 1 : 1 + n % 40,
                                    record, hooks);
  }
}

TEST(shell_Kill, EveryFileParsesAfterEachKillAndLeftoversGoAtTheNextStart) {
  dorva::test::TempDir dir("dorva-kill");
  // The fixed seed repeats the same delays, but where a kill lands still depends on scheduling.
  std::mt19937 rng(31);
  int leftovers = 0;
  for (int round = 0; round < 200; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // SaveForever does not return, so the child never runs the parent's checks.
    if (child == 0) SaveForever(dir.path);
    ::usleep(std::uniform_int_distribution<useconds_t>(200, 6000)(rng));
    ::kill(child, SIGKILL);
    int status = 0;
    // The child must be reaped before the files are read: its writes are then over and its pid is
    // gone, which matters because leftovers are judged by the pid in their names.
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    SCOPED_TRACE("round " + std::to_string(round));
    // An early kill may come before the first save, so a file that is absent is no failure.
    if (fs::exists(dir.path / "winpos.txt")) {
      const Layout l = ParseLayout(dorva::test::ReadText(dir.path / "winpos.txt"));
      EXPECT_EQ(l.items_read, kLayoutItems);
      EXPECT_EQ(l.CurrentLab, "lab " + std::to_string(l.windows[0].place.left));
    }
    if (fs::exists(dir.path / "1.3dd")) {
      fitting::clsObject rough;
      EXPECT_TRUE(rough.LoadFromFile(dir.path / "1.3dd").ok());
    }
    if (fs::exists(dir.path / "1.3dd.bak")) {
      fitting::clsObject backup;
      EXPECT_TRUE(backup.LoadFromFile(dir.path / "1.3dd.bak").ok());
    }
    EXPECT_EQ(records::StatStoneFile(dir.path / "stones.dpf").tail, 0u);
    // The next start removes what the kill left half-way.
    leftovers += static_cast<int>(RemoveUnfinishedSaves(dir.path).size());
    for (const auto& e : fs::directory_iterator(dir.path))
      EXPECT_EQ(e.path().filename().string().find(".~"), std::string::npos) << e.path();
  }
  // Recorded and not asserted, since the number depends on where the kills fell.
  RecordProperty("leftovers_removed", leftovers);
}

TEST(shell_Kill, ATempOfALiveSaveOrAStrangeNameStays) {
  dorva::test::TempDir dir("dorva-kill-names");
  const std::string mine = ".a.txt.~" + std::to_string(::getpid()) + "-1";
  // Each name misses one part of the pattern: a numeric pid, the leading dot, the number after the
  // dash, the pid itself, or the whole suffix.
  const char* kept[] = {".a.txt.~x-1", "a.txt.~99999999-1", ".a.txt.~12-", ".a.txt.~-3", "plain.txt"};
  for (const char* name : kept) dorva::test::WriteText(dir.path / name, "x");
  dorva::test::WriteText(dir.path / mine, "x");
  // The leftover lies two folders down, so the clean-up has to descend from the folder it is
  // given.
  fs::create_directories(dir.path / "data" / "6");
  // A pid far past any live one: its owner is gone.
  dorva::test::WriteText(dir.path / "data" / "6" / ".s.dpf.~999999999-4", "x");
  const std::vector<fs::path> removed = RemoveUnfinishedSaves(dir.path);
  // Must stop the test on failure, because the next line reads the first element.
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0].filename(), ".s.dpf.~999999999-4");
  for (const char* name : kept) EXPECT_TRUE(fs::exists(dir.path / name)) << name;
  EXPECT_TRUE(fs::exists(dir.path / mine));
}

}  // namespace
}  // namespace dorva::shell
