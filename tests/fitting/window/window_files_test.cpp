/*
 * Runs the window's open, save and recent-file commands on real files in the fixture's temporary
 * folders. Each test checks what the command left behind: the current rough or shape, the files on
 * disk, the recent list and the messages recorded by w.op. That recorder also supplies scripted
 * answers to the file dialog, and is cleared before a step whose messages are counted afresh.
 * Failures are provoked with bad records, a replaced write function and a read-only folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cerrno>
#include <unistd.h>

#include <fstream>

#include "support/temp_dir.h"
#include "window_fixture.h"

namespace dorva::fitting {
namespace {

namespace fs = std::filesystem;
using wintest::Window;

// Binary mode keeps the CR LF line ends as given, and the stream closes on return, so the file is
// complete when a command opens it.
void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

// A rough file of two square planes, written from the file's layout.
const std::string kTwoPlanes =
    "\"01\",\"fixture\"\r\n\"02\",\"\"\r\n\"03\",5,0\r\n\"04\",\"\"\r\n\"05\",0\r\n"
    "\"10\",10,4\r\n\"15\",-50,-50,50,-50,50,50,-50,50,\r\n"
    "\"10\",5,4\r\n\"15\",-60,-60,60,-60,60,60,-60,60,\r\n";

TEST(FittingWindowFiles, OpenReadsTheCurrentFolderAndABadFileKeepsTheRough) {
  Window w;
  FittingCore& f = w.Loaded();
  const fs::path folder = w.paths.current_folder();
  f.mnuOpen_Click();  // no file: nothing
  EXPECT_FALSE(f.CurrentRough());
  EXPECT_TRUE(w.op.shown().empty());

  // The open command asks for no name: it takes this file from the current folder, and passes over
  // a missing one without a message.
  WriteFile(folder / "1.3DD", kTwoPlanes);
  f.mnuOpen_Click();
  ASSERT_TRUE(f.CurrentRough());
  EXPECT_EQ(f.CurrentRough()->ObjectName, "fixture");
  EXPECT_EQ(f.CurrentRough()->Planes().size(), 2u);
  EXPECT_EQ(f.Fitter().Rough(), f.CurrentRough());
  EXPECT_EQ(w.s.shell.PhotoMode, 1);
  EXPECT_EQ(w.s.acq.PhotomodeChecked, 1);
  EXPECT_EQ(w.s.acq.ShownFrameAngle, -1);
  EXPECT_TRUE(f.mnuSaveAs.Enabled);
  EXPECT_EQ(f.txtObjDesc, "fixture");
  ASSERT_FALSE(f.RecentList().empty());
  EXPECT_EQ(f.RecentList()[0], (folder / "1.3DD").string());
  // With one result in the list, the bad files below can show that a failed open leaves the
  // results alone too.
  float yield = 0;
  f.AddResult(yield);
  ASSERT_EQ(f.Results().lstresults().ListCount(), 1);

  struct Bad {
    const char* what;
    std::string bytes;
  };
  const Bad bad[] = {
      {"short plane record", "\"10\",10,4\r\n\"15\",-50,-50,50\r\n"},
      {"not a number", "\"03\",five,0\r\n"},
      {"out of range", "\"10\",99999,4\r\n"},
  };
  const RoughRef kept = f.CurrentRough();
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    w.op.clear();
    // Reset in each round, so that the -1 checked below comes from this open and not from an
    // earlier one.
    w.s.shell.AbortRequest = 0;
    WriteFile(folder / "1.3DD", b.bytes);
    f.mnuOpen_Click();
    EXPECT_EQ(f.CurrentRough(), kept);
    EXPECT_EQ(f.Fitter().Rough(), kept);
    EXPECT_EQ(f.Results().lstresults().ListCount(), 1);
    ASSERT_EQ(w.op.shown().size(), 1u);
    EXPECT_NE(w.op.shown()[0].text.find("1.3DD"), std::string::npos);
    EXPECT_EQ(w.s.shell.AbortRequest, -1);
    f.MNUDIR_Click();
    EXPECT_EQ(f.CurrentRough(), kept);
  }
}

TEST(FittingWindowFiles, SaveObjectKeepsTheOldFileAndSaysWhyItFailed) {
  Window w;
  FittingCore& f = w.Loaded();
  f.mnuSaveAs_Click();  // no rough: nothing written
  const fs::path folder = w.paths.current_folder();
  EXPECT_FALSE(fs::exists(folder / "1.3dd"));
  w.UseRough(wintest::Cylinder(100, 20, 0, 5));
  f.txtObjDesc = "stone, one";
  f.txtObjComments = "from the test";
  f.mnuSaveAs_Click();
  ASSERT_TRUE(fs::exists(folder / "1.3dd"));
  const std::string first = test::ReadText(folder / "1.3dd");
  EXPECT_NE(first.find("\"01\",\"stone, one\""), std::string::npos);
  f.txtObjDesc = "second";
  f.mnuSaveAs_Click();
  EXPECT_EQ(test::ReadText(folder / "1.3dd.bak"), first);

  // A full disk, and a folder that cannot be written: a message naming the
  // file and why, the file as it was.
  const std::string kept = test::ReadText(folder / "1.3dd");
  f.txtObjDesc = "third";
  // Takes the place of the system's write call: -1 with errno set to ENOSPC is how a full disk is
  // reported.
  f.RoughSaveOptions.write = [](int, const void*, std::size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  w.op.clear();
  f.mnuSaveAs_Click();
  // Back to null before the folder case, which would otherwise fail on the full disk again.
  f.RoughSaveOptions.write = nullptr;
  EXPECT_EQ(test::ReadText(folder / "1.3dd"), kept);
  ASSERT_EQ(w.op.shown().size(), 1u);
  EXPECT_NE(w.op.shown()[0].text.find((folder / "1.3dd").string()), std::string::npos);
  EXPECT_NE(w.op.shown()[0].text.find("The disk is full."), std::string::npos);

  if (::geteuid() == 0) return;  // root writes anywhere
  ::chmod(folder.c_str(), 0555);
  // Mode 0555 forbids creating or renaming files in the folder. The old mode is put back before
  // the checks, as a failed ASSERT returns from the test at once and the folder has to stay
  // removable.
  w.op.clear();
  f.mnuSaveAs_Click();
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(test::ReadText(folder / "1.3dd"), kept);
  ASSERT_EQ(w.op.shown().size(), 1u);
  EXPECT_NE(w.op.shown()[0].text.find("Permission denied"), std::string::npos);
}

TEST(FittingWindowFiles, RecentListKeepsFiveNewestFirst) {
  struct Step {
    const char* add;
    std::vector<std::string> expected;
  };
  const Step steps[] = {
      {"a", {"a"}},
      {"b", {"b", "a"}},
      {"c", {"c", "b", "a"}},
      {"d", {"d", "c", "b", "a"}},
      {"e", {"e", "d", "c", "b", "a"}},
      {"f", {"f", "e", "d", "c", "b"}},  // the sixth drops the oldest
      {"c", {"c", "f", "e", "d", "b"}},  // a re-add moves to the front
  };
  Window w;
  FittingCore& f = w.Loaded();
  // One window runs through all the steps, so each expected list builds on the one before.
  for (const Step& s : steps) {
    f.AddRecentFile(s.add);
    EXPECT_EQ(f.RecentList(), s.expected) << s.add;
  }
  EXPECT_EQ(f.mnuRecent[0].Caption, " 1. c");
  EXPECT_EQ(f.mnuRecent[4].Caption, " 5. b");
  for (const MenuEntryModel& m : f.mnuRecent) EXPECT_TRUE(m.Visible);
}

TEST(FittingWindowFiles, RecentEntriesReopenRoughsAndShapes) {
  Window w;
  FittingCore& f = w.Loaded();
  const fs::path folder = w.dir.path / "files";
  fs::create_directories(folder);
  // A rough whose name ends in capitals.
  WriteFile(folder / "STONE.3DD", kTwoPlanes);
  f.AddRecentFile((folder / "STONE.3DD").string());
  f.mnuRecent_Click(0);
  ASSERT_TRUE(f.CurrentRough());
  EXPECT_EQ(f.CurrentRough()->Planes().size(), 2u);

  // A saved shape comes back from the list.
  ApplyFunctionKeyCut(w.s, 4);
  f.convertto_Click();
  const float ratio = f.CurrentShape()->AspectRatio();
  // The answer has no extension; the saved file and its recent entry get .shp.
  w.op.ExpectFile((folder / "oval").string());
  f.mnuSaveShape_Click();
  ASSERT_TRUE(fs::exists(folder / "oval.shp"));
  ASSERT_EQ(f.RecentList()[0], (folder / "oval.shp").string());
  // Another cut is made current first, so type 4 and its ratio can only come back from the file.
  f.cmdCrtShape_Click();
  ApplyFunctionKeyCut(w.s, 1);
  f.convertto_Click();
  ASSERT_EQ(f.CurrentShape()->ShapeType(), 1);
  f.mnuRecent_Click(0);
  EXPECT_EQ(f.CurrentShape()->ShapeType(), 4);
  EXPECT_EQ(f.CurrentShape()->AspectRatio(), ratio);
  EXPECT_EQ(f.Fitter().Shape(), f.CurrentShape());
  EXPECT_EQ(f.cboShapeType.Items()[static_cast<size_t>(f.cboShapeType.ListIndex())].Text, "Oval");
  EXPECT_TRUE(f.mnuSaveShape.Enabled);

  // A corrupt shape file keeps the shape; a gone file beeps.
  const ShapeRef kept = f.CurrentShape();
  // The first record is readable and the second is not, so reading fails partway and the current
  // shape has to stay.
  WriteFile(folder / "oval.shp", "\"S1\",4\r\n\"S2\",75,abc\r\n");
  w.op.clear();
  f.mnuRecent_Click(0);
  EXPECT_EQ(f.CurrentShape(), kept);
  EXPECT_EQ(w.op.shown().size(), 1u);
  fs::remove(folder / "oval.shp");
  const std::vector<std::string> list = f.RecentList();
  f.mnuRecent_Click(0);
  // The count runs over the whole test: the corrupt file gave a message and no beep, the gone file
  // a beep, and its entry stays in the list.
  EXPECT_EQ(w.host->beeps, 1);
  EXPECT_EQ(f.RecentList(), list);
  EXPECT_EQ(f.CurrentShape(), kept);
}

TEST(FittingWindowFiles, SaveShapeWithoutAShapeOrCancelled) {
  Window w;
  FittingCore& f = w.Loaded();
  // An empty optional answers the file dialog as a cancel; script_done then confirms that the
  // dialog was really asked for.
  w.op.ExpectFile(std::nullopt);
  f.mnuSaveShape_Click();  // cancelled: nothing
  EXPECT_TRUE(w.op.script_done());
  ASSERT_EQ(w.op.shown().size(), 1u);
  EXPECT_EQ(w.op.shown()[0].text, "Save Shape as ...");
  EXPECT_EQ(w.op.shown()[0].filter, "Shape file (*.shp)|*.shp");
  EXPECT_TRUE(f.RecentList().empty());

  // Before any shape was made.
  Window v;
  // Loaded() is not called for this window, so there is no shape yet, and a message appears in
  // place of the file dialog.
  v.core->mnuSaveShape_Click();
  ASSERT_EQ(v.op.shown().size(), 1u);
  EXPECT_EQ(v.op.shown()[0].text, "Nothing to save - create a shape first.");
}

}  // namespace
}  // namespace dorva::fitting
