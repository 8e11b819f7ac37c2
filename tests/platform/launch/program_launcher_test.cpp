/*
 * Starts small shell scripts through DetachedLauncher in scratch folders and checks what they
 * leave on disk. A started program is not waited for, so its result comes back only through a file
 * that the test polls for and then reads. Starts that cannot work must show in the returned status
 * instead.
 */
#include "platform/launch/program_launcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace dorva {
namespace {

namespace fs = std::filesystem;

fs::path Sandbox(const std::string& name) {
  fs::path dir = fs::path(::testing::TempDir()) / ("launcher_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Polls for up to 5 seconds (500 times 10 ms). The size check matters because the shell's
// redirection creates the file empty before echo fills it.
bool WaitForFile(const fs::path& p) {
  for (int i = 0; i < 500; ++i) {
    if (fs::exists(p) && fs::file_size(p) > 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

std::string Slurp(const fs::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A batch file runs through /bin/sh in the folder given, with no arguments,
// and the start returns without waiting for it.
TEST(ProgramLauncher, BatchFileRunsDetachedInItsFolderWithoutArguments) {
  const fs::path dir = Sandbox("bat");
  {
    std::ofstream bat(dir / "ORACLE.BAT");
    // The sleep of 200 ms outlasts the 150 ms allowed for Start, so a launcher that waited would
    // fail. The script reports its argument count and folder.
    bat << "sleep 0.2\necho \"$#:$(pwd)\" > ran.txt\n";
  }
  DetachedLauncher launcher;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(launcher.Start(dir / "ORACLE.BAT", dir).ok());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
  ASSERT_TRUE(WaitForFile(dir / "ran.txt"));
  EXPECT_EQ(Slurp(dir / "ran.txt"), "0:" + fs::canonical(dir).string() + "\n");
  fs::remove_all(dir);
}

TEST(ProgramLauncher, ProgramsThatCannotStartFail) {
  const fs::path dir = Sandbox("fail");
  DetachedLauncher launcher;
  EXPECT_FALSE(launcher.Start(dir / "missing.bat", dir).ok());
  {
    std::ofstream f(dir / "plain");
    f << "#!/bin/sh\n";
  }
  ::chmod((dir / "plain").c_str(), 0644);
  if (::geteuid() != 0) {
    EXPECT_FALSE(launcher.Start(dir / "plain", dir).ok());  // not executable
  }
  {
    std::ofstream bat(dir / "labe.bat");
    bat << "echo\n";
  }
  // The batch file exists here; the missing working folder alone must make the start fail.
  EXPECT_FALSE(launcher.Start(dir / "labe.bat", dir / "no-folder").ok());
  EXPECT_TRUE(IsBatchFile("x/LABE.Bat"));
  EXPECT_FALSE(IsBatchFile("your.exe"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dorva
