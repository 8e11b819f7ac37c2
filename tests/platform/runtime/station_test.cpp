/*
 * Follows a station folder from the choice of its place, through the search for a template, to its
 * first filling. The place depends on two environment-style strings, the template is the first
 * candidate that exists on disk, and PrepareStation copies it only into a folder that is new or
 * empty. Calling it again on a station in use changes nothing.
 */
#include "platform/runtime/station.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace dorva {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::ReadText;


void WriteText(const fs::path& p, const std::string& s) {
  fs::create_directories(p.parent_path());
  // The stream is a temporary that closes at the end of the statement, so the text can be read
  // back on the next line.
  std::ofstream(p, std::ios::binary) << s;
}

TEST(Station, DefaultFolderFollowsXdgDataHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* want;  // nullptr: no folder
  };
  // An empty string counts as not set, for either argument. A usable first argument wins over the
  // home folder.
  const Case cases[] = {
      {"/data/u", "/home/u", "/data/u/dorva/station"},
      {nullptr, "/home/u", "/home/u/.local/share/dorva/station"},
      {"", "/home/u", "/home/u/.local/share/dorva/station"},
      {"relative/xdg", "/home/u", "/home/u/.local/share/dorva/station"},  // not absolute: ignored
      {nullptr, nullptr, nullptr},
      {"", "", nullptr},
  };
  for (const Case& c : cases) {
    Result<fs::path> r = DefaultStationFolder(c.xdg, c.home);
    // Cases without a folder leave the loop early, because want is null and cannot be made into a
    // path.
    if (!c.want) {
      EXPECT_FALSE(r.ok());
      continue;
    }
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(*r, fs::path(c.want));
  }
}

TEST(Station, TemplateBesideTheInstalledProgramComesFirst) {
  TempDir dir;
  fs::path exe = dir.path / "bin" / "dorva";
  fs::path installed = dir.path / "share" / "dorva" / "station-template";
  fs::path source = dir.path / "src";
  // The installed place is worked out from the program's path: from bin up one folder, then down
  // into share/dorva.
  std::vector<fs::path> candidates = StationTemplateCandidates(exe, source);
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0], installed);
  EXPECT_EQ(candidates[1], source / "station-template");
  // Candidates are only names at this point; neither folder exists, so nothing is found.
  EXPECT_FALSE(FindStationTemplate(candidates).has_value());
  fs::create_directories(source / "station-template");
  EXPECT_EQ(FindStationTemplate(candidates), source / "station-template");
  // Made after the source folder, yet it wins: the order of the list decides.
  fs::create_directories(installed);
  EXPECT_EQ(FindStationTemplate(candidates), installed);
  // The repository ships one.
  EXPECT_TRUE(FindStationTemplate(StationTemplateCandidates({}, DORVA_SOURCE_DIR)).has_value());
}

TEST(Station, FirstStartCopiesTheTemplateAndNeverOverwrites) {
  TempDir dir;
  fs::path tpl = dir.path / "template";
  WriteText(tpl / "README.txt", "template readme");
  // The length 2 is needed because a plain literal would stop at the NUL and leave one byte.
  WriteText(tpl / "CLRS", std::string("\x01\x00", 2));
  WriteText(tpl / "windows" / "sub" / "x.txt", "deep");

  // A new station is made from the template.
  fs::path fresh = dir.path / "users" / "a" / "station";
  Result<StationSetup> made = PrepareStation(fresh, tpl);
  ASSERT_TRUE(made.ok()) << made.error().message;
  EXPECT_TRUE(made->made);
  // Counts files and not folders: README.txt, CLRS and windows/sub/x.txt.
  EXPECT_EQ(made->files_copied, 3);
  EXPECT_EQ(ReadText(fresh / "windows" / "sub" / "x.txt"), "deep");
  EXPECT_EQ(ReadText(fresh / "CLRS").size(), 2u);
  int entries = 0;
  // Looks beside the station and not in it; a work folder left there would make the count 2.
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(fresh.parent_path())) ++entries;
  EXPECT_EQ(entries, 1);  // the folder it was built in is gone

  // A station in use is left as it is: the operator's files stay, deleted
  // template files do not come back.
  WriteText(fresh / "CLRS", "operator's settings");
  // One file is changed and another deleted, so both an overwrite and a renewed copy would show up
  // below.
  fs::remove(fresh / "README.txt");
  Result<StationSetup> again = PrepareStation(fresh, tpl);
  ASSERT_TRUE(again.ok());
  EXPECT_FALSE(again->made);
  EXPECT_EQ(ReadText(fresh / "CLRS"), "operator's settings");
  EXPECT_FALSE(fs::exists(fresh / "README.txt"));

  // An empty folder given with --station is filled.
  fs::path empty = dir.path / "empty";
  fs::create_directories(empty);
  Result<StationSetup> filled = PrepareStation(empty, tpl);
  ASSERT_TRUE(filled.ok());
  // The folder existed before the call, so made reports that the station was filled, not that its
  // folder is new.
  EXPECT_TRUE(filled->made);
  EXPECT_EQ(ReadText(empty / "README.txt"), "template readme");

  // Without a template the station starts empty; a file is no station.
  fs::path bare = dir.path / "bare";
  ASSERT_TRUE(PrepareStation(bare, std::nullopt).ok());
  EXPECT_TRUE(fs::is_directory(bare));
  WriteText(dir.path / "plainfile", "x");
  EXPECT_FALSE(PrepareStation(dir.path / "plainfile", tpl).ok());
}

}  // namespace
}  // namespace dorva
