#include "shell/settings/calibration.h"

#include <gtest/gtest.h>

#include "settings_fixture.h"
#include "shell/settings/diameter_calibration.h"
#include "shell/settings/settings_windows.h"

namespace dorva::settings::test {
namespace {

TEST(SettingsCalibrationScale, PairByZoomLevel) {
  vb::Int16Slots s{};
  s[0] = 45, s[1] = 68;   // zoom 1
  s[33] = 60, s[34] = 5;  // zoom 2
  s[35] = 70, s[36] = 50;
  s[37] = 80, s[38] = 99;
  struct Case {
    int zoom;
    double scale;
  };
  const Case cases[] = {{1, 45.68}, {2, 60.05}, {3, 70.5}, {4, 80.99}, {0, 45.68}, {7, 45.68}, {-2, 45.68}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ScaleOfZoom(s, c.zoom), c.scale) << c.zoom;
  vb::Int16Slots zero{};
  EXPECT_EQ(ScaleOfZoom(zero, 1), 1);
  zero[33] = -3;
  EXPECT_EQ(ScaleOfZoom(zero, 2), 1);
}

TEST(SettingsCalibrationApply, OneCameraTakesTheSideAxisAndScale) {
  SharedState st = MakeStartState();
  st.CurrentPlan = 1;
  st.plan.SideX[1] = 300, st.plan.SideY[1] = 200;
  vb::Int16Slots s{};
  s[0] = 50, s[10] = 400, s[16] = 320, s[12] = 111, s[27] = 480, s[30] = 1;
  s[35] = 11, s[36] = 12, s[37] = 13, s[38] = 14, s[48] = 15;
  s[22] = 99, s[23] = 98, s[40] = 7;  // bruting machine only
  st.shell.settings.DualCamera = 0;
  ApplyCalibration1Slots(s, st);
  const CalibrationValues& c = st.shell.calibration;
  EXPECT_EQ(c.PixelsPerMm, 50);
  EXPECT_EQ(c.TopPixelsPerMm, 50);
  EXPECT_EQ(c.TopAxisX, 320);
  EXPECT_EQ(c.SideAxisY, 240);
  EXPECT_EQ(st.plan.BaseRow[1], 400);
  EXPECT_EQ(st.plan.TopX[1], 300);
  EXPECT_EQ(st.plan.TopY[1], 200);
  EXPECT_EQ(st.records.CutDiscounts, (std::array<double, 5>{11, 12, 13, 14, 15}));
  EXPECT_EQ(c.EdgeOffsetX, 15);
  EXPECT_EQ(c.BruterOffTime, 10);  // start values kept without a bruting machine
  EXPECT_EQ(c.ZoetTime, 250);
  EXPECT_EQ(st.plan.ZPos[1], 2);

  // Calibration-2 with one camera: the top scale is the side scale.
  vb::Int16Slots t{};
  t[0] = 90, t[28] = 140, t[29] = 150;
  EXPECT_FALSE(ApplyCalibration2Slots(t, st));
  EXPECT_EQ(st.shell.calibration.TopPixelsPerMm, 50);
  EXPECT_EQ(st.shell.calibration.LiveBrightness, 140);
  st.shell.settings.DualCamera = 1;
  ApplyCalibration2Slots(t, st);
  EXPECT_EQ(st.shell.calibration.TopPixelsPerMm, 90);
}

TEST(SettingsCalibrationApply, LiveValuesAreWrittenBackIntoTheSlots) {
  for (int bruter : {0, 1}) {
    SCOPED_TRACE(bruter);
    SharedState st = MakeStartState();
    st.shell.settings.BruterMachine = static_cast<std::int16_t>(bruter);
    CalibrationValues& c = st.shell.calibration;
    c.SaveLiveCalibration = 1;
    c.GaugeDiameter = 512;
    c.SideScale1Whole = 45, c.SideScale1Hundredths = 68;
    c.TopAxisX = 101.5;  // rounded half to even: 102
    c.SideAxisX = 318.5;  // 318
    c.MeasureBrightness = 77;
    c.BruterOffTime = 33, c.ZoetTime = 44;
    st.plan.BaseRow[0] = 399.4;
    st.plan.ZPos[0] = 6;
    st.records.CutDiscounts = {1, 2, 3, 4, 5};
    vb::Int16Slots s{};
    s[22] = 9, s[23] = 8, s[40] = 3;
    ApplyCalibration1Slots(s, st);
    EXPECT_EQ(s[9], 512);
    EXPECT_EQ(s[0], 45);
    EXPECT_EQ(s[1], 68);
    EXPECT_EQ(s[12], 102);
    EXPECT_EQ(s[16], 318);
    EXPECT_EQ(s[10], 399);
    EXPECT_EQ(s[28], 77);
    EXPECT_EQ((std::array<int, 5>{s[35], s[36], s[37], s[38], s[48]}), (std::array<int, 5>{1, 2, 3, 4, 5}));
    if (bruter) {
      EXPECT_EQ(s[22], 33);
      EXPECT_EQ(s[23], 44);
      EXPECT_EQ(s[40], 6);
    } else {
      EXPECT_EQ(s[22], 9);  // neither applied nor overwritten
      EXPECT_EQ(s[23], 8);
      EXPECT_EQ(s[40], 3);
    }
  }
}

TEST(SettingsCalibrationSplit, PairWithBorrow) {
  struct Case {
    double scale;
    int whole, hundredths;
  };
  const Case cases[] = {{45.678, 45, 68}, {45.2, 45, 20}, {50, 50, 0}, {45.996, 45, 100}, {0.4, 0, 40}};
  for (const Case& c : cases) {
    std::optional<ScalePair> p = SplitScale(c.scale);
    ASSERT_TRUE(p) << c.scale;
    EXPECT_EQ(p->whole, c.whole) << c.scale;
    EXPECT_EQ(p->hundredths, c.hundredths) << c.scale;
  }
  EXPECT_FALSE(SplitScale(40000));
}

class SettingsCalibrationWindows : public SettingsFixture {};

TEST_F(SettingsCalibrationWindows, Form1KeepsTheSlotsPastItsBoxesAndLocksThePair) {
  Bytes pln = Int16Record({{0, 50}, {30, 1}, {49, 4949}, {99, -99}});
  WriteBytes(At("PLN"), pln);
  Calibration1Editor form1(ctx());
  form1.Load();
  EXPECT_EQ(form1.box_count(), 49);
  EXPECT_FALSE(form1.BoxEditable(0));
  EXPECT_FALSE(form1.BoxEditable(1));
  EXPECT_TRUE(form1.BoxEditable(2));
  form1.SetBox(3, "200");
  form1.Unload();
  Bytes now = ReadBytes(At("PLN"));
  EXPECT_EQ(Int16At(now, 3), 200);
  EXPECT_EQ(Int16At(now, 49), 4949);
  EXPECT_EQ(Int16At(now, 99), -99);
  EXPECT_EQ(state_.shell.calibration.StepsPerEighthTurn, 200);
  EXPECT_EQ(services_.activations, 1);
}

TEST_F(SettingsCalibrationWindows, Rec2LiveWriteRestoresTheParameterWindow) {
  WriteBytes(At("PLN2"), Int16Record({{28, 1}, {29, 2}}));
  state_.shell.calibration.SaveLiveCalibration = 1;
  state_.shell.calibration.LiveBrightness = 120;
  state_.shell.calibration.LiveContrast = 130;
  LoadAndUnload(SettingsWindow::rec2, ctx());
  Bytes now = ReadBytes(At("PLN2"));
  EXPECT_EQ(Int16At(now, 28), 120);
  EXPECT_EQ(Int16At(now, 29), 130);
  EXPECT_EQ(services_.restores, 1);
  Calibration2Editor rec2(ctx());
  EXPECT_TRUE(rec2.BoxMasked(3));
  EXPECT_FALSE(rec2.BoxMasked(2));
}

TEST_F(SettingsCalibrationWindows, DiameterCalibrationWritesTheZoomOnePair) {
  // Zoom step 2: the new pair goes to slots 0/1, the scale is taken again
  // from the zoom-2 pair when form1 applies.
  WriteBytes(At("PLN"), Int16Record({{0, 40}, {30, 2}, {33, 60}, {34, 0}}));
  LoadAndUnload(SettingsWindow::form1, ctx());
  ASSERT_EQ(state_.shell.calibration.PixelsPerMm, 60);
  state_.plan.Diameter[0] = 274.068;  // 4.5678 mm now

  struct Case {
    const char* typed;
    const char* asked;  // the number in the question
    double new_mm;
  };
  const Case cases[] = {{"6", "6", 6}, {"0", "4", 4}, {"25", "4", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    op_.clear();
    DiameterCalibration txtnm(ctx());
    txtnm.Load();
    EXPECT_EQ(txtnm.old_diameter(), "4.5678");
    EXPECT_EQ(txtnm.new_diameter(), "4.5678");
    txtnm.SetNewDiameter(c.typed);
    ASSERT_FALSE(txtnm.CloseRefusal());
    op_.Expect(Answer::Yes);
    txtnm.Unload();
    ASSERT_EQ(op_.shown().size(), 1u);
    EXPECT_EQ(op_.shown()[0].text, std::string("Stop !!! Do you want to calibrate your new diameter as ") + c.asked +
                                       " instead of 4.5678???");
    EXPECT_EQ(op_.shown()[0].title, "Critical");
    EXPECT_EQ(op_.shown()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(op_.shown()[0].icon, Icon::Critical);
    EXPECT_EQ(op_.shown()[0].default_button, 2);
    std::optional<ScalePair> pair = SplitScale(274.068 / c.new_mm);
    Bytes pln = ReadBytes(At("PLN"));
    EXPECT_EQ(Int16At(pln, 0), pair->whole);
    EXPECT_EQ(Int16At(pln, 1), pair->hundredths);
    EXPECT_EQ(state_.shell.calibration.PixelsPerMm, 60);
    EXPECT_EQ(state_.shell.calibration.SaveLiveCalibration, 0);
  }
  EXPECT_EQ(Int16At(ReadBytes(At("PLN")), 0), 68);  // 274.068 / 4 = 68.517: 68 and 52
  EXPECT_EQ(Int16At(ReadBytes(At("PLN")), 1), 52);
}

TEST_F(SettingsCalibrationWindows, DiameterCalibrationRefusalsAndNo) {
  state_.plan.Diameter[0] = 200;
  for (const char* bad : {"abc", "", "-3"}) {
    DiameterCalibration txtnm(ctx());
    txtnm.Load();
    txtnm.SetNewDiameter(bad);
    EXPECT_EQ(txtnm.CloseRefusal(), std::string(kNewDiameterRefusal)) << bad;
  }
  WriteBytes(At("PLN"), Int16Record({{0, 40}}));
  DiameterCalibration txtnm(ctx());
  txtnm.Load();
  txtnm.SetNewDiameter("5");
  op_.Expect(Answer::No);
  txtnm.Unload();
  EXPECT_EQ(ReadBytes(At("PLN")), Int16Record({{0, 40}}));
  EXPECT_EQ(services_.activations, 1);
}

}  // namespace
}  // namespace dorva::settings::test
