// The emerald steps: the middle-step check, "emr.txt" byte for byte and its
// faults, and the emerald window's keys and clicks on its model.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "platform/operator/scripted_operator.h"
#include "support/temp_dir.h"
#include "viewer3d/plan/emerald_steps.h"

namespace dorva::viewer3d {
namespace {

using dorva::test::ReadText;
using dorva::test::TempDir;

// The eight numbers run in the order B1, P1, B3, P3, T1, C1, T3, C3, the same as in the file and
// in the window's caption indexes; the closing flag has no place in the file.
const EmeraldStepParams kExample{30, 30, 60, 30, 20, 20, 45, 20, true};

// Takes at most 14 characters: the difference is unsigned and would wrap for a longer text. " 30 "
// gets ten blanks.
std::string Zone(const std::string& text) { return text + std::string(14 - text.size(), ' '); }

// The file as its layout gives it, written here.
std::string FileOf(const std::vector<std::string>& values) {
  std::string out = "EMARALD-PARAMETERS\r\ndeg-%-deg-%-deg-%-deg-%\r\nB1-P1-B3-P3-T1-C1-T3-C3\r\n";
  // The last value stays unpadded, whatever the count, so a list of three gives a short but
  // otherwise well-formed file.
  for (size_t i = 0; i < values.size(); ++i) out += i + 1 < values.size() ? Zone(values[i]) : values[i];
  return out + "\r\n";
}

// Binary mode keeps each line end as given, and the temporary stream closes at the end of the
// statement, so the file can be read back at once.
void Write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

struct Rig {
  TempDir dir{"dorva-emr"};
  SharedState s = MakeStartState();
  PathLayer paths{dir.path};
  ScriptedOperator op;
  int refreshes = 0;
  // Declared last because it is built from the members above it; the callback counts how often the
  // window asks for a refresh.
  EmeraldStepsWindow w{s, paths, op, [this] { ++refreshes; }};
  Rig() {
    s.plan.ShapeType[0] = 8;
    // These three are the 45, 15 and 55 that the worked examples pass to MiddleStepAngles, so the
    // window's refusals show matching numbers.
    s.plan.BottomAngle[0] = 45;
    s.plan.CrownHeight[0] = 15;
    s.plan.TablePercent[0] = 55;
  }
  std::filesystem::path file() const { return dir.path / "emr.txt"; }
  // Hands over the messages and clears them, so each call sees those since the last one. Whatever
  // needs a title must read op.shown() first.
  std::vector<std::string> Shown() {
    std::vector<std::string> t = op.texts();
    op.clear();
    return t;
  }
};

TEST(viewer3d_EmeraldSteps, TheMiddleStepsOfTheWorkedExamples) {
  struct Case {
    const char* what;
    EmeraldStepParams p;
    double B2, T2;
    bool accepted;
  };
  // The expected angles fit this sum: P1 and P3 take 30 % of 45 each, 13.5, and leave 18. The
  // insets 13.5 / tan 30 = 23.4 and 13.5 / tan 60 = 7.8 leave 18.8 of the half-width 50, and
  // atan(18 / 18.8) is 43.7. With B3 at 40 its inset grows to 16.1 and B2 to 59.7, steeper than B3
  // itself.
  EmeraldStepParams steep = kExample;
  steep.B3 = 40;
  EmeraldStepParams tall = kExample;
  tall.C1 = tall.C3 = 45;
  EmeraldStepParams no_b1 = kExample;
  no_b1.B1 = 0;
  EmeraldStepParams no_room = kExample;
  // Each inset is 13.5 / tan 10 = 76.6, so the rest of the half-width is negative and B2 comes out
  // below 0.
  no_room.B1 = no_room.B3 = 10;  // insets over the half-width
  const Case cases[] = {
      {"the example", kExample, 43.7, 38.6, true},
      {"B3 40", steep, 59.7, 38.6, false},
      {"C1 + C3 90", tall, 43.7, 0, false},
      // No step 1: only step 3's inset, B2 = atan(18 / (50 - 13.5 / tan 60)).
      {"B1 0", no_b1, 23.09, 38.6, true},
      {"no half-width left", no_room, -9.90, 38.6, false},
  };
  for (const Case& c : cases) {
    const MiddleSteps m = MiddleStepAngles(c.p, 45, 15, 55);
    EXPECT_NEAR(m.B2, c.B2, 0.05) << c.what;
    // A T2 of 0 in the table means that this case leaves the angle unchecked.
    if (c.T2 != 0) {
      EXPECT_NEAR(m.T2, c.T2, 0.05) << c.what;
    }
    EXPECT_EQ(StepsAccepted(c.p, m), c.accepted) << c.what;
  }
  EXPECT_EQ(RefusalText(MiddleStepAngles(steep, 45, 15, 55)),
            "The center value for Bottom Angle is  59.7  and for Top Angle is 38.6");
  EXPECT_FALSE(MiddleStepAngles(no_room, 45, 15, 55).room);
}

TEST(viewer3d_EmeraldSteps, AnAcceptedSaveWritesTheFileAndRefreshesARefusedOneRestores) {
  Rig r;
  Write(r.file(), FileOf({" 30 ", " 30 ", " 60 ", " 30 ", " 20 ", " 20 ", " 45 ", " 20 "}));
  r.w.Load();
  EXPECT_EQ(r.s.viewer3d.EmeraldSteps, kExample);
  EXPECT_EQ(r.w.captions()[0], "30.0");
  // Caption 6 is T3, the seventh value of the file.
  r.w.SetCaption(6, "46.0");
  r.w.SaveButton();
  EXPECT_TRUE(r.Shown().empty());
  EXPECT_EQ(r.refreshes, 1);
  EXPECT_EQ(ReadText(r.file()), FileOf({" 30 ", " 30 ", " 60 ", " 30 ", " 20 ", " 20 ", " 46 ", " 20 "}));

  r.w.SetCaption(2, "40.0");  // B3 40: the middle step would be steeper
  r.w.SaveButton();
  // T2 is 38.4 here and not 38.6 because the accepted T3 of 46 makes its inset 2.9 instead of 3.
  EXPECT_EQ(r.Shown(), std::vector<std::string>{"The center value for Bottom Angle is  59.7  and for Top Angle is 38.4"});
  EXPECT_EQ(r.refreshes, 1);
  EXPECT_EQ(r.s.viewer3d.EmeraldSteps.B3, 60);
  EXPECT_EQ(r.w.captions()[2], "60.0");
  EXPECT_EQ(ReadText(r.file()), FileOf({" 30 ", " 30 ", " 60 ", " 30 ", " 20 ", " 20 ", " 46 ", " 20 "}));
}

TEST(viewer3d_EmeraldSteps, WithoutAFileTheValuesLiveInMemoryUntilAnAcceptedSaveMakesOne) {
  Rig r;
  r.s.viewer3d.EmeraldSteps = kExample;
  r.w.Load();
  r.w.Unload();  // the F8 rewrite makes no file
  EXPECT_FALSE(std::filesystem::exists(r.file()));
  r.w.Load();
  r.w.SetCaption(0, "31.0");
  r.w.SaveButton();
  EXPECT_TRUE(std::filesystem::exists(r.file()));
  EXPECT_EQ(r.s.viewer3d.EmeraldSteps.B1, 31);
  // With the file gone, the B1 of 31 checked below can come from memory alone.
  std::filesystem::remove(r.file());
  r.w.SetCaption(2, "40.0");
  r.w.SaveButton();  // refused: the last accepted values come back without a file
  EXPECT_EQ(r.s.viewer3d.EmeraldSteps.B3, 60);
  EXPECT_EQ(r.s.viewer3d.EmeraldSteps.B1, 31);
  EXPECT_EQ(r.w.captions()[2], "60.0");
}

TEST(viewer3d_EmeraldSteps, ValuesShowAsTwoDigitsAndATenthAndAreSavedSo) {
  Rig r;
  EmeraldStepParams p = kExample;
  p.P1 = 7.26;
  p.C1 = 5;
  r.s.viewer3d.EmeraldSteps = p;
  // The file has to exist for the rewrite on Unload, which makes none by itself.
  Write(r.file(), "");  // there, but empty: refused, the record stays
  r.w.Load();
  ASSERT_EQ(r.Shown().size(), 1u);
  EXPECT_EQ(r.w.captions()[1], "07.3");
  EXPECT_EQ(r.w.captions()[5], "05.0");
  r.w.Unload();
  // The record takes over the rounded caption: 7.26 was shown as 07.3 and is 7.3 from here on.
  EXPECT_EQ(r.s.viewer3d.EmeraldSteps.P1, 7.3);
  EXPECT_EQ(ReadText(r.file()), FileOf({" 30 ", " 7.3 ", " 60 ", " 30 ", " 20 ", " 5 ", " 45 ", " 20 "}));
}

TEST(viewer3d_EmeraldSteps, AFileThatIsNotEightNumbersKeepsTheStepsAndSaysWhereOnce) {
  struct Case {
    const char* what;
    std::string text;
    const char* line;
  };
  const Case cases[] = {
      {"short", FileOf({" 30 ", " 30 ", " 60 "}), "line 5"},
      {"not a number", FileOf({" 30 ", " 30 ", " x60 ", " 30 ", " 20 ", " 20 ", " 45 ", " 20 "}), "line 4"},
      {"heading only", "EMARALD-PARAMETERS\r\n", "line 2"},
      {"past every range", FileOf({" 30 ", " 30 ", " 60 ", " 1E999 ", " 20 ", " 20 ", " 45 ", " 20 "}), "line 4"},
      {"past every range, D", FileOf({" 30 ", " 30 ", " 60 ", " 30 ", " 20 ", " 20 ", " 45 ", " 2D330 "}), "line 4"},
      {"C3 past a single", FileOf({" 30 ", " 30 ", " 60 ", " 30 ", " 20 ", " 20 ", " 45 ", " 1E39 "}), "line 4"},
  };
  for (const Case& c : cases) {
    Rig r;
    r.s.viewer3d.EmeraldSteps = kExample;
    Write(r.file(), c.text);
    EmeraldStepFile f(r.s, r.paths, r.op);
    EXPECT_FALSE(f.Read()) << c.what;
    // The second read fails as well but adds no message, as the count of one below shows.
    EXPECT_FALSE(f.Read()) << c.what;
    EXPECT_EQ(r.s.viewer3d.EmeraldSteps, kExample) << c.what;
    const std::vector<std::string> shown = r.Shown();
    ASSERT_EQ(shown.size(), 1u) << c.what;
    EXPECT_NE(shown[0].find(r.file().string()), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find(c.line), std::string::npos) << shown[0];
  }
  // Values spread over lines and commas are read, the file's name in any case.
  Rig r;
  // The second and third lines may hold anything, here x and y, but they must be there to be
  // skipped.
  Write(r.dir.path / "EMR.TXT", "EMARALD-PARAMETERS\r\nx\r\ny\r\n30,30\r\n 60  30 20\n20, 45 20\r\n");
  EXPECT_TRUE(EmeraldStepFile(r.s, r.paths, r.op).Read());
  EXPECT_EQ(r.s.viewer3d.EmeraldSteps, kExample);
}

TEST(viewer3d_EmeraldSteps, AFullDiskKeepsTheOldFileAndSaysSo) {
  Rig r;
  const std::string old = FileOf({" 30 ", " 30 ", " 60 ", " 30 ", " 20 ", " 20 ", " 45 ", " 20 "});
  Write(r.file(), old);
  r.w.Load();
  r.w.file().options.write = [](int, const void*, size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  // A B1 of 31 passes the middle-step check, so the save gets as far as the write.
  r.w.SetCaption(0, "31.0");
  r.w.SaveButton();
  EXPECT_EQ(ReadText(r.file()), old);
  const std::vector<std::string> shown = r.Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find(r.file().string()), std::string::npos);
}

TEST(viewer3d_EmeraldSteps, KeysAndClicksOfTheWindow) {
  Rig r;
  Write(r.file(), FileOf({" 30 ", " 30 ", " 60 ", " 30 ", " 20 ", " 20 ", " 45 ", " 20 "}));
  r.w.Load();
  ShellState& sh = r.s.shell;
  sh.EditStep = 5;
  sh.StepLevel = 0;
  r.w.LabelMouseDown(0, 1);  // left click: + EditStep / 10, written at once
  EXPECT_EQ(r.s.viewer3d.EmeraldSteps.B1, 30.5);
  EXPECT_EQ(r.w.captions()[0], "30.5");
  // The line break before the number pins it to the first place of the value line.
  EXPECT_NE(ReadText(r.file()).find("\n 30.5 "), std::string::npos);
  r.w.LabelMouseDown(3, 2);  // right click on P3
  EXPECT_EQ(r.s.viewer3d.EmeraldSteps.P3, 29.5);
  EXPECT_EQ(r.w.selected_step(), 3);
  r.w.LabelMouseDown(3, 4);  // the middle button changes nothing
  EXPECT_EQ(r.s.viewer3d.EmeraldSteps.P3, 29.5);

  // Enter moves on by one box: 4, 5, 6, 7, 0. Each press goes to the box that has the focus by
  // then.
  for (int i = 0; i < 5; ++i) r.w.KeyDown(r.w.focus_box(), 13);
  EXPECT_EQ(r.w.selected_step(), 0);  // from 3 round past 7
  EXPECT_EQ(r.w.focus_box(), 0);
  r.w.KeyDown(0, 38);  // up
  EXPECT_EQ(r.s.viewer3d.EmeraldSteps.B1, 31);
  r.w.KeyDown(0, 100);  // keypad 4
  EXPECT_EQ(r.s.viewer3d.EmeraldSteps.B1, 30.5);

  sh.StepLevel = 9;
  // Going round to level 0 leaves EditStep at 5, while going round to level 9 below sets both step
  // sizes.
  r.w.KeyDown(0, 107);  // keypad + past 9: level 0, the sizes stay
  EXPECT_EQ(sh.StepLevel, 0);
  EXPECT_EQ(sh.EditStep, 5);
  r.w.KeyDown(0, 189);  // minus below 0: level 9
  EXPECT_EQ(sh.StepLevel, 9);
  EXPECT_EQ(sh.EditStep, 100);
  EXPECT_EQ(sh.EditFineStep, 10);
  EXPECT_TRUE(r.Shown().empty());

  // A caption that is no number is refused at the next key: the message comes, the old 60.0
  // returns and the caret goes to the start.
  r.w.SetCaption(2, "abc");
  r.w.KeyDown(2, 38);
  ASSERT_EQ(r.op.shown().size(), 1u);
  EXPECT_EQ(r.op.shown()[0].title, "Text1(index)");
  EXPECT_EQ(r.Shown(), std::vector<std::string>{"Please insert a number less than or equal to 1 and less then 90."});
  EXPECT_EQ(r.w.captions()[2], "60.0");
  EXPECT_EQ(r.w.caret(), 0);
}

}  // namespace
}  // namespace dorva::viewer3d
