// The batch reports on a station: the record as built handed over in
// "dorva.tmp", then the batch file of the report started from the program
// folder, with nothing on its command line; what cannot run is told.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "records/record_fields.h"
#include "shell/ui/records_room.h"
#include "shell/ui/reports_room.h"
#include "shell/ui/station_fixture.h"

namespace dorva::shell::test {
namespace {

class FakeLauncher : public ProgramLauncher {
 public:
  Status Start(const fs::path& program, const fs::path& working_folder) override {
    started.push_back(program);
    folders.push_back(working_folder);
    return Success();
  }
  std::vector<fs::path> started, folders;
};

struct BatchStation {
  Station st;
  FakeLauncher launcher;
  bool fail_writes = false;

  explicit BatchStation(const std::string& folder_name = "station") {
    if (folder_name != "station") {
      const fs::path other = st.dir.path / folder_name;
      fs::rename(st.folder, other);
      st.folder = st.options.station = other;
    }
    st.options.write = [this](int fd, const void* data, std::size_t size) -> ssize_t {
      if (fail_writes) {
        errno = ENOSPC;
        return -1;
      }
      return ::write(fd, data, size);
    };
    for (int k = 1; k <= 4; ++k) WriteText(st.File("dos" + std::to_string(k) + ".BAT"), "exit 0\n");
    started = st.Start();
    if (started) st.ws->reports_room()->SetLauncher(&launcher);
  }
  ~BatchStation() {
    if (st.ws && st.ws->forms().IsLoaded("main1")) st.Exit();
  }
  // The Kapan field of the Entry window, which every report takes over first.
  void SetKapan(const std::string& kapan) { st.ws->records_room()->context().entry.SetText(0, kapan); }
  // Report n, its save declined.
  void Run(int n) {
    st.op.Expect(Answer::No);  // "Save ?"
    st.ctx().reports().RunReport(n);
  }
  bool started = false;
};

TEST(ReportsBatch, TheRecordAsBuiltThenItsBatchFile) {
  BatchStation b;
  ASSERT_TRUE(b.started);
  SharedState& s = b.st.s();
  s.records.CurrentRecord = 6;
  b.SetKapan("K21");
  b.Run(21);
  const std::string tmp = ::dorva::test::ReadText(b.st.File("dorva.tmp"));
  ASSERT_EQ(tmp.size(), 1608u);
  EXPECT_EQ(records::FieldOf(tmp, 92), "7       ");  // the current record + 1, not the save's 6
  EXPECT_EQ(records::FieldOf(tmp, 0), "K21     ");
  EXPECT_EQ(b.launcher.started, std::vector<fs::path>{b.st.File("dos3.BAT")});
  EXPECT_EQ(b.launcher.folders, std::vector<fs::path>{b.st.folder});
  EXPECT_TRUE(b.st.op.script_done());

  // Twice in a row: rewritten, never appended to.
  b.SetKapan("SECOND");
  b.Run(19);
  const std::string again = ::dorva::test::ReadText(b.st.File("dorva.tmp"));
  ASSERT_EQ(again.size(), 1608u);
  EXPECT_EQ(records::FieldOf(again, 0), "SECOND  ");
  EXPECT_EQ(b.launcher.started.back(), b.st.File("dos1.BAT"));
  EXPECT_TRUE(b.st.failures.empty()) << b.st.failures.front();
}

TEST(ReportsBatch, AFailedHandOverStartsNothingAndIsTold) {
  BatchStation b;
  ASSERT_TRUE(b.started);
  b.fail_writes = true;
  b.Run(20);
  b.fail_writes = false;
  EXPECT_TRUE(b.launcher.started.empty());
  EXPECT_FALSE(fs::exists(b.st.File("dorva.tmp")));  // no stale stone for the batch file
  std::vector<std::string> told;
  for (const auto& p : b.st.op.shown())
    if (p.text.find("could not be handed") != std::string::npos) told.push_back(p.text);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("The disk is full."), std::string::npos) << told[0];
}

TEST(ReportsBatch, AMissingOrUnstartableProgramIsToldByName) {
  BatchStation b;
  ASSERT_TRUE(b.started);
  b.st.ws->reports_room()->SetLauncher(nullptr);  // the real launcher
  WriteText(b.st.File("your.exe"), "not a program\n");
  fs::permissions(b.st.File("your.exe"), fs::perms::owner_read | fs::perms::owner_write);
  b.Run(23);  // no dos5.BAT
  b.Run(11);  // your.exe cannot be run
  std::vector<std::string> told;
  for (const auto& p : b.st.op.shown())
    if (p.kind == ShownPrompt::kMessage && p.text.find("\"") == 0) told.push_back(p.text);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].rfind("\"dos5.BAT\" is not in the program folder", 0), 0u) << told[0];
  EXPECT_EQ(told[1].rfind("\"your.exe\" could not be started", 0), 0u) << told[1];
}

TEST(ReportsBatch, ARealStartRunsTheBatchFileInTheProgramFolder) {
  BatchStation b("site;folder");
  ASSERT_TRUE(b.started);
  b.st.ws->reports_room()->SetLauncher(nullptr);
  // The script writes its arguments and the first line of the transfer file.
  WriteText(b.st.File("dos2.BAT"), "printf '%s|' \"$#\" > started.txt\nhead -c 8 dorva.tmp >> started.txt\n");
  b.SetKapan("REAL");
  b.Run(20);
  const fs::path marker = b.st.File("started.txt");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (::dorva::test::ReadText(marker).size() < 10 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(::dorva::test::ReadText(marker), "0|REAL    ");
}

}  // namespace
}  // namespace dorva::shell::test
