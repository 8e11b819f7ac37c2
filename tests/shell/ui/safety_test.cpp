// The machine's outputs around start-up and shut-down, on both laser
// polarities: the laser never on, the vacuum off at the end; the exit when
// the overlay device does not open; saves that fail; the hardware file.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>

#include "platform/bench/virtual_overlay.h"
#include "shell/startup/layout_file.h"
#include "shell/startup/startup.h"
#include "shell/startup/station_devices.h"
#include "shell/ui/station_fixture.h"

namespace dorva::shell::test {
namespace {

// "para.txt": 16 values, each followed by a comment item.
std::string MarkingParameters(int laser_inverted) {
  // The 15th item carries the laser's sense, so the two polarities differ in that one value.
  const int values[16] = {10, 0, 0, 10, 10, -6700, 8700, 0, 0, 0, 0, 0, 0, 500, laser_inverted, 0};
  std::string out;
  for (int i = 0; i < 16; ++i) {
    std::string v = std::to_string(values[i]);
    // The table holds whole numbers, so the 8th and 9th items are put in as text here and their
    // zeros in the table never reach the file.
    if (i == 7) v = "0.4";
    if (i == 8) v = "0.2";
    out += v + ",value " + std::to_string(i + 1) + "\r\n";
  }
  return out;
}

// A marking station on the parallel port whose laser has this sense.
void MakeMarkingStation(Station& st, int inverted) {
  // The same sense goes to the station's parameters and to the simulated laser. If the two
  // differed, the bench would read the off byte as on and the counts in Outputs would mean
  // nothing.
  WriteText(st.File("windows/pci.dll"), "888\r\n");
  WriteText(st.File("para.txt"), MarkingParameters(inverted));
  WriteText(st.File("bench.txt"), "laser_inverted=" + std::to_string(inverted) + "\n");
}

// Maps each file's path relative to the folder to its whole contents, so comparing two snapshots
// shows a file added, removed or changed. Folders themselves are not recorded.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = ::dorva::test::ReadText(e.path());
  return files;
}

struct Outputs {
  int writes = 0;
  int laser_on = 0;  // writes after which the bench's laser was on
};

// Samples the simulated laser after each port write, so a brief on state between two writes is
// counted too. The workstation is looked up at each call, which lets the tests install the hook
// before Start.
void Watch(Station& st, Outputs& out) {
  st.after_port_write = [&st, &out] {
    ++out.writes;
    if (st.ws->devices().bench().machine().laser_on()) ++out.laser_on;
  };
}

struct Polarity {
  const char* name;
  int inverted;
};

class shell_Safety : public ::testing::TestWithParam<Polarity> {};

TEST_P(shell_Safety, TheLaserIsNeverOnThroughStartUpAndShutDownAndTheVacuumEndsOff) {
  Station st;
  MakeMarkingStation(st, GetParam().inverted);
  Outputs out;
  Watch(st, out);
  ASSERT_TRUE(st.Start());
  EXPECT_EQ(st.s().acq.MarkingMachine, 1);
  EXPECT_EQ(st.s().machine.LaserInverted, GetParam().inverted);
  // Without this the zero count below would also pass if no write had reached the hook.
  EXPECT_GT(out.writes, 3);
  EXPECT_EQ(out.laser_on, 0);
  // The first bytes carry the laser's off state of this board.
  const std::string first = "out 888 " + std::to_string(GetParam().inverted ? 64 : 0) + " [none]";
  // With the inverted laser the expected entry is "out 888 64 [none]", with the normal one "out
  // 888 0 [none]"; 888 is the port written to pci.dll.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(st.trace[static_cast<std::size_t>(i)], first);
  const bench::VirtualMachine& machine = st.ws->devices().bench().machine();
  st.Exit();
  // The hook is still counting, so this now covers the writes of the shut-down as well.
  EXPECT_EQ(out.laser_on, 0);
  EXPECT_FALSE(machine.laser_on());
  EXPECT_FALSE(machine.vacuum_on());
  EXPECT_EQ(st.ended, std::vector<int>{0});
}

TEST_P(shell_Safety, AnOverlayThatDoesNotOpenEndsTheProgramWithTheOutputsAtRestAndTheFilesUntouched) {
  Station st;
  MakeMarkingStation(st, GetParam().inverted);
  SetInt16Slots(st.File("CLRS"), {{kOverlaySlot, 1}});
  // Taken after the fixture's own edits, so that only what the program writes can make a
  // difference.
  const auto before = Snapshot(st.folder);
  Outputs out;
  Watch(st, out);
  // The error is injected just before the CLRS window loads, when the bench devices already exist;
  // loads of other windows pass through unchanged.
  st.before_load = [&st](std::string_view window) {
    if (window == "CLRS") st.ws->devices().bench().overlay().InjectError("open overlay", bench::VirtualOverlay::kNotOpen);
  };
  EXPECT_FALSE(st.Start());
  EXPECT_EQ(st.ended, std::vector<int>{1});
  // An assertion that stops the test, because the next line indexes the first message.
  ASSERT_EQ(st.op.shown().size(), 1u);
  EXPECT_EQ(st.op.shown()[0].title, "MCI Error");
  EXPECT_TRUE(st.s().shell.ProgramEnding);
  EXPECT_FALSE(st.windows().IsLoaded("main1"));
  const bench::VirtualMachine& machine = st.ws->devices().bench().machine();
  EXPECT_EQ(out.laser_on, 0);
  EXPECT_FALSE(machine.laser_on());
  EXPECT_FALSE(machine.vacuum_on());
  EXPECT_EQ(Snapshot(st.folder), before);
  // Nothing of the start-up after the settings loads ran.
  EXPECT_EQ(st.trace.back().find("load "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Polarities, shell_Safety, ::testing::Values(Polarity{"Normal", 0}, Polarity{"Inverted", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(shell_Shutdown, SavesThatFailKeepTheOldFilesAndAreToldInOneMessage) {
  Station st;
  WriteText(st.File(kLayoutFile), "-1\r\n");
  WriteText(st.File("last.txt"), "old\r\n");
  // Stands in for the system's write and fails as on a full disk: -1 with errno set.
  st.options.write = [](int, const void*, std::size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  ASSERT_TRUE(st.Start());
  // Taken after Start, so the comparison covers the shut-down's saves alone.
  const auto before = Snapshot(st.folder);
  st.Exit();
  EXPECT_EQ(Snapshot(st.folder), before);
  ASSERT_EQ(st.op.shown().size(), 1u);
  const std::string& text = st.op.shown()[0].text;
  EXPECT_NE(text.find(kLayoutFile), std::string::npos) << text;
  EXPECT_NE(text.find("last.txt"), std::string::npos) << text;
  EXPECT_FALSE(st.ws->devices().bench().machine().vacuum_on());
  // Failed saves still end the program once, with code 0.
  EXPECT_EQ(st.ended, std::vector<int>{0});
}

struct HardwareCase {
  const char* name;
  std::string pci;  // first item of the hardware file
  bool parallel;
  // Compared only when parallel is true; the card cases leave it 0.
  int base;
  bool told;
};

class shell_HardwareFile : public ::testing::TestWithParam<HardwareCase> {};

TEST_P(shell_HardwareFile, APortNumberFirstChoosesTheParallelPortAnythingElseTheCardWithOneMessage) {
  const HardwareCase& c = GetParam();
  Station st;
  WriteText(st.File("windows/pci.dll"), c.pci + "\r\n");
  ASSERT_TRUE(st.Start());
  EXPECT_EQ(st.s().acq.UseParallelPort, c.parallel ? 1 : 0);
  if (c.parallel) {
    EXPECT_EQ(st.s().acq.PortBase, c.base);
  }
  EXPECT_EQ(st.op.shown().size(), c.told ? 1u : 0u);
  // The rest bytes of start-up go where the choice says, nowhere else.
  const std::string first = st.trace.front();
  // A search with rfind from position 0 can match only at the start, so a result of 0 means the
  // entry begins with this prefix, such as "out 632".
  EXPECT_EQ(first.rfind(c.parallel ? "out " + std::to_string(c.base) : "port ", 0), 0u) << first;
  for (const std::string& t : st.trace) {
    if (!c.parallel) {
      EXPECT_EQ(t.rfind("out ", 0), std::string::npos) << t;
    }
  }
}

// "&H278" is hexadecimal: 2*256 + 7*16 + 8 = 632. "70000" is a number too, yet it is expected to
// lead to the card and a message, just as text or an empty item does.
INSTANTIATE_TEST_SUITE_P(Files, shell_HardwareFile,
                         ::testing::Values(HardwareCase{"Decimal", "888", true, 888, false},
                                           HardwareCase{"Hexadecimal", "&H278", true, 632, false},
                                           HardwareCase{"Text", "lpt1", false, 0, true},
                                           HardwareCase{"Empty", "", false, 0, true},
                                           HardwareCase{"OutOfRange", "70000", false, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dorva::shell::test
