/*
 * Checks how built-in name tables are overridden by two optional files, one with class names and
 * one with the ten numbers of the ideal window. FillNameTables runs first, since the readers
 * replace only what a file supplies. Two tests pass bytes straight to the Apply functions; the
 * last goes through PathLayer and a temporary folder.
 */
#include "planning/name_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace dorva {
namespace {

PlanningState Filled() {
  PlanningState p;
  FillNameTables(p);
  return p;
}

TEST(GradeNameFiles, BuiltInNamesAtTheirWidths) {
  const PlanningState p = Filled();
  // Names are padded with blanks to a fixed width per table (5, 4 and 7 characters), and the
  // blanks count in each comparison.
  EXPECT_EQ(p.GradeNames[0], "PR-F ");
  EXPECT_EQ(p.GradeNames[4], "EX   ");
  EXPECT_EQ(p.GradeNames[18], "IDEAL");
  EXPECT_EQ(p.GradeNames[19], "FANC ");
  EXPECT_EQ(p.SizeNames[7], "+0.5");
  EXPECT_EQ(p.SizeNames[8], "3/4 ");
  EXPECT_EQ(p.CuletDescriptions[1], "LARGE  ");
  EXPECT_EQ(p.GirdleDescriptions[1], "V. THiN");
}

TEST(GradeNameFiles, ClassNamesReplaceWhatTheFileHolds) {
  struct Case {
    const char* bytes;
    int taken;
    std::array<const char*, 3> first;  // GradeNames 0..2
    const char* ideal;                 // GradeNames 18
    const char* ninth;                 // GradeNames 8
  };
  // The ninth name goes to entry 8, but the tenth goes to entry 18, and entry 19 keeps its
  // built-in name. Longer names are cut to five characters, and a comma inside quotes does not
  // split a name.
  const Case cases[] = {
      {"\"POOR-FAIR\",\"F\",\"GOOD\",\"VG\",\"EXC\",\"VG2\",\"GD2\",\"FR2\",\"PR2\",\"TOP\"\r\n", 10,
       {"POOR-", "F    ", "GOOD "}, "TOP  ", "PR2  "},
      {"A\r\nB\r\nC\r\n", 3, {"A    ", "B    ", "C    "}, "IDEAL", "PR-S "},
      {"", 0, {"PR-F ", "FR-F ", "GD-F "}, "IDEAL", "PR-S "},
      {"\"a, b\",c", 2, {"a, b ", "c    ", "GD-F "}, "IDEAL", "PR-S "},
  };
  for (const Case& c : cases) {
    PlanningState p = Filled();
    EXPECT_EQ(ApplyClassNames(p, c.bytes), c.taken) << c.bytes;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p.GradeNames[i], c.first[i]) << c.bytes;
    EXPECT_EQ(p.GradeNames[18], c.ideal);
    EXPECT_EQ(p.GradeNames[8], c.ninth);
    EXPECT_EQ(p.GradeNames[19], "FANC ");
  }
}

TEST(GradeNameFiles, IdealWindowNeedsAllTenNumbers) {
  struct Case {
    const char* bytes;
    bool taken;
  };
  const Case cases[] = {
      {"34,35,53,58,40.6,41,59,62,2.5,4\r\n", true},
      {"34\n35\n53\n58\n40.6\n41\n59\n62\n2.5\n4\n", true},
      {" 34  35  53  58  40.6  41  59  62  2.5  4 \r\n", true},
      {"34,35,53,58,40.6,41,59,62,2.5\r\n", false},  // short
      {"34,35,53,58,x,41,59,62,2.5,4\r\n", false},   // not a number
      {"34,35,53,,40.6,41,59,62,2.5,4\r\n", false},  // an empty item
      {"", false},
  };
  for (const Case& c : cases) {
    PlanningState p = Filled();
    // The -1 marks would reveal a window written in part, for example four numbers taken before
    // the x in fifth place.
    p.IdealWindow.fill(-1);
    EXPECT_EQ(ApplyIdealWindow(p, c.bytes), c.taken) << c.bytes;
    if (c.taken) {
      EXPECT_EQ(p.IdealWindow[0], 34);
      EXPECT_EQ(p.IdealWindow[4], 40.6);
      EXPECT_EQ(p.IdealWindow[9], 4);
    } else {
      for (double v : p.IdealWindow) EXPECT_EQ(v, -1) << c.bytes;
    }
  }
}

TEST(GradeNameFiles, FilesOfTheProgramFolder) {
  const auto station = std::filesystem::temp_directory_path() / "dorva_planning_names";
  // Leftovers of an aborted run would let the first two reads find files.
  std::filesystem::remove_all(station);
  std::filesystem::create_directories(station);
  PathLayer paths(station);
  PlanningState p = Filled();
  EXPECT_EQ(ReadClassNamesFile(p, paths), 0);
  EXPECT_FALSE(ReadIdealFile(p, paths));
  EXPECT_EQ(p.GradeNames[0], "PR-F ");
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read.
  std::ofstream(station / "clasname") << "\"Z1\",\"Z2\"\r\n";
  std::ofstream(station / "IDEAL") << "1,2,3,4,5,6,7,8,9,10\r\n";
  EXPECT_EQ(ReadClassNamesFile(p, paths), 2);
  EXPECT_TRUE(ReadIdealFile(p, paths));
  EXPECT_EQ(p.GradeNames[1], "Z2   ");
  EXPECT_EQ(p.IdealWindow[9], 10);
  std::filesystem::remove_all(station);
}

}  // namespace
}  // namespace dorva
