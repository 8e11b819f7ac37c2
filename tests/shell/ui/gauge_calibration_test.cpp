// The gauge calibration from the Settings menu on a fresh station: the
// bench's gauge gives back the template's calibration byte for byte, and a
// camera half a pixel off does not; a gauge that cannot be had, the locked
// settings and a long run leave the calibration as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "acquisition/measure/measure_sequences.h"
#include "shell/commands/ui/workstation_commands.h"
#include "shell/menus/menu_actions.h"
#include "shell/ui/station_fixture.h"

namespace dorva::shell::test {
namespace {

std::vector<char> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Slot(const std::vector<char>& record, int slot) {
  return static_cast<int16_t>(static_cast<uint8_t>(record.at(static_cast<size_t>(2 * slot))) |
                              static_cast<uint8_t>(record.at(static_cast<size_t>(2 * slot + 1))) << 8);
}

// A fresh station with the given bench.txt (and files), the dispatchers
// wired and the settings open.
struct Calibration {
  Station st;
  std::unique_ptr<WorkstationCommands> commands;
  explicit Calibration(const std::string& bench_txt, const std::string& file = {}, const std::string& text = {}) {
    if (!bench_txt.empty()) WriteText(st.File("bench.txt"), bench_txt);
    if (!file.empty()) WriteText(st.File(file), text);
    st.Make();
    commands = std::make_unique<WorkstationCommands>(*st.ws, st.dir.path / "user-settings");
    started = st.Start();
    st.s().shell.PasswordMatched = true;
  }
  ~Calibration() {
    if (st.ws && st.ws->forms().IsLoaded("main1")) st.Exit();
  }
  bool Run() { return menus::RunMenuItem(st.ctx(), "gaugecl", -1); }
  std::vector<char> Pln() const { return Bytes(st.File("PLN")); }
  bool started = false;
};

TEST(shell_GaugeCalibration, TheBenchsGaugeGivesTheTemplatesCalibration) {
  Calibration c("");
  ASSERT_TRUE(c.started);
  SharedState& s = c.st.s();
  const std::vector<char> before = c.Pln();
  const int16_t stoneVertices = static_cast<int16_t>(c.st.ws->devices().bench().setup().stone.vertices.size());
  EXPECT_TRUE(c.Run());
  EXPECT_TRUE(c.st.op.shown().empty()) << c.st.op.shown().front().text;
  EXPECT_TRUE(c.st.failures.empty()) << c.st.failures.front();
  // The file is rewritten with what the gauge gave: the template's values.
  const std::vector<char> after = c.Pln();
  std::printf("gauge calibration: scale %d + %d/100, base row %d\n", Slot(after, 0), Slot(after, 1), Slot(after, 10));
  EXPECT_EQ(after, Bytes(TemplateFolder() / "PLN"));
  EXPECT_EQ(after, before);
  EXPECT_NEAR(s.shell.calibration.PixelsPerMm, 49.85, 0.005);
  EXPECT_EQ(s.plan.BaseRow[0], 400);
  // The stone is back on the plate, in live video.
  EXPECT_EQ(c.st.ws->devices().bench().setup().stone.vertices.size(), static_cast<size_t>(stoneVertices));
  EXPECT_EQ(c.st.ws->devices().bench().brightness(), s.shell.calibration.LiveBrightness);
}

struct MovedCase {
  const char* name;
  const char* bench_txt;
  int slot;  // the PLN slot that gives the move away
};

class shell_GaugeCalibrationMoved : public ::testing::TestWithParam<MovedCase> {};

TEST_P(shell_GaugeCalibrationMoved, ACameraHalfAPixelOffChangesTheCalibration) {
  Calibration c(GetParam().bench_txt);
  ASSERT_TRUE(c.started);
  EXPECT_TRUE(c.Run());
  EXPECT_TRUE(c.st.op.shown().empty());
  const std::vector<char> after = c.Pln(), made = Bytes(TemplateFolder() / "PLN");
  EXPECT_NE(after, made);
  EXPECT_NE(Slot(after, GetParam().slot), Slot(made, GetParam().slot));
}

INSTANTIATE_TEST_SUITE_P(Moves, shell_GaugeCalibrationMoved,
                         ::testing::Values(MovedCase{"Sideways", "axis_x=320.5\n", 1},
                                           MovedCase{"Up", "base_row=399.5\n", 10}),
                         [](const ::testing::TestParamInfo<MovedCase>& info) { return std::string(info.param.name); });

struct BadGaugeCase {
  const char* name;
  const char* bench_txt;
  const char* file;  // written into the station, or nullptr
  const char* text;
  const char* named;  // what the message names
};

class shell_GaugeCalibrationRefused : public ::testing::TestWithParam<BadGaugeCase> {};

TEST_P(shell_GaugeCalibrationRefused, OneMessageNamingTheGaugeAndNothingWritten) {
  const BadGaugeCase& g = GetParam();
  Calibration c(g.bench_txt, g.file ? g.file : "", g.text ? g.text : "");
  ASSERT_TRUE(c.started);
  SharedState& s = c.st.s();
  const std::vector<char> before = c.Pln();
  const double scale = s.shell.calibration.PixelsPerMm;
  // Locked settings, then a long run: the item does nothing.
  s.shell.PasswordMatched = false;
  EXPECT_TRUE(c.Run());
  s.shell.PasswordMatched = true;
  ++s.shell.LongRunDepth;
  EXPECT_FALSE(c.Run());
  --s.shell.LongRunDepth;
  EXPECT_TRUE(c.st.op.shown().empty());
  EXPECT_TRUE(c.Run());
  ASSERT_EQ(c.st.op.shown().size(), 1u);
  const std::string text = c.st.op.shown().front().text;
  EXPECT_NE(text.find(g.named), std::string::npos) << text;
  EXPECT_NE(text.find(acquisition::kCalibrationUnchanged), std::string::npos) << text;
  EXPECT_EQ(c.Pln(), before);
  EXPECT_EQ(s.shell.calibration.PixelsPerMm, scale);
}

INSTANTIATE_TEST_SUITE_P(
    Gauges, shell_GaugeCalibrationRefused,
    ::testing::Values(BadGaugeCase{"Missing", "gauge=no-gauge.obj\n", nullptr, nullptr, "no-gauge.obj"},
                      BadGaugeCase{"NotClosed", "gauge=open.obj\n", "open.obj",
                                   "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\nf 1 2 3\nf 1 2 4\n", "is not a closed solid"}),
    [](const ::testing::TestParamInfo<BadGaugeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dorva::shell::test
