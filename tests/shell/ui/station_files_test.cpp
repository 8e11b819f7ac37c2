// Start-up on station files no step expected: a number past every range,
// a window place past every screen, a step that fails outright. The
// workstation starts (or ends in order), says what is wrong once and
// leaves the files as they were.
#include <gtest/gtest.h>

#include "shell/startup/layout_file.h"
#include "shell/startup/startup.h"
#include "shell/ui/station_fixture.h"

namespace dorva::shell::test {
namespace {

// Binary mode keeps each CR LF as written, so comparing with the text the test wrote shows any
// changed byte. A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> Containing(const ScriptedOperator& op, const std::string& part) {
  std::vector<std::string> out;
  for (const ShownPrompt& p : op.shown())
    if (p.text.find(part) != std::string::npos) out.push_back(p.text);
  return out;
}

TEST(shell_StationFiles, AMarkingNumberPastEveryRangeIsToldWithItsLine) {
  // 2d330 and 1E999 exceed the largest double, about 1.8E308; the hex number has ten digits, 40
  // bits, too many for a 32-bit integer.
  for (const char* number : {"2d330", "1E999", "&HFFFFFFFFFF"}) {
    Station st;
    WriteText(st.File("windows/pci.dll"), "888\r\n");
    const std::string para = std::string(number) + ",\"x\"\r\n";
    WriteText(st.File("para.txt"), para);
    ASSERT_TRUE(st.Start()) << number;
    const auto told = Containing(st.op, "\"para.txt\", line 1, value 1: Overflow");
    EXPECT_EQ(told.size(), 1u) << number;
    EXPECT_EQ(ReadBytes(st.File("para.txt")), para) << number;
  }
}

TEST(shell_StationFiles, AStepThatFailsOutrightIsToldAndEndsInOrder) {
  Station st;
  // The hook throws before the real loader is called, so the failure comes from the step itself
  // and not from a damaged file.
  st.before_load = [](std::string_view window) {
    if (window == "form1") throw std::runtime_error("the record could not be read");
  };
  EXPECT_FALSE(st.Start());
  const auto told = Containing(st.op, kStartupFailed);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("the record could not be read"), std::string::npos);
  // on_end appends a code at each call, so this holds only if the workstation ended exactly once,
  // with code 1.
  EXPECT_EQ(st.ended, std::vector<int>{1});
}

TEST(shell_StationFiles, WindowPlacesPastEveryScreenAreBroughtWithin) {
  Station st(true);
  std::vector<std::string> items;
  for (int w = 0; w < kLayoutWindows; ++w) {
    if (w == kLayoutMain16 + 1) items.push_back("\"lab\"");
    for (const char* v : {"0", "2000000000", "2000000000", "-2000000000", "2000000000"}) items.push_back(v);
  }
  std::string text;
  for (const std::string& i : items) text += i + "\r\n";
  WriteText(st.File("winpos.txt"), text);
  ASSERT_TRUE(st.Start());
  EXPECT_EQ(Containing(st.op, "\"winpos.txt\", line 2: main11 Left 2000000000 is outside").size(), 1u);
  // Every window has values out of range, yet only the first one found is told.
  EXPECT_EQ(st.op.shown().size(), 1u);
  for (const char* w : LayoutWindowNames()) {
    if (!st.windows().Visible(w)) continue;
    const WindowPlace p = st.windows().Place(w);
    EXPECT_LE(p.width, kLayoutSizeLimit) << w;
    EXPECT_LE(p.height, kLayoutSizeLimit) << w;
    EXPECT_GE(p.top, -kLayoutPlaceLimit) << w;
  }
  EXPECT_EQ(ReadBytes(st.File("winpos.txt")), text);
}

TEST(shell_StationFiles, ACalibrationNoBenchCanHaveIsToldOnceAndTheTemplatesIsUsed) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string random(200, '\0');
  uint32_t x = 12345;
  // A fixed seed and wrapping unsigned arithmetic give the same 200 bytes on each run; the shift
  // keeps the top byte of each step.
  for (char& c : random) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  // The torn file has 20 bytes, a tenth of the 200 that SetInt16Slots writes for a whole record.
  const Case cases[] = {{"empty", ""}, {"random", random}, {"torn", std::string(20, '\x07')}};
  for (const Case& c : cases) {
    Station st;
    WriteText(st.File("PLN"), c.bytes);
    ASSERT_TRUE(st.Start()) << c.name;
    const auto told = Containing(st.op, "The settings file PLN holds no calibration a bench can have");
    EXPECT_EQ(told.size(), 1u) << c.name;
    EXPECT_EQ(st.s().shell.calibration.CaptureWidth, 640) << c.name;
    EXPECT_EQ(st.s().shell.calibration.StepsPerEighthTurn, 200) << c.name;
  }
  // The template's own record passes.
  Station plain;
  // This is the counter-check: a test that refused every record would pass the loop above but fail
  // here.
  ASSERT_TRUE(plain.Start());
  EXPECT_TRUE(Containing(plain.op, "holds no calibration").empty());
}

}  // namespace
}  // namespace dorva::shell::test
