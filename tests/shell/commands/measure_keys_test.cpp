// The measuring and view keys: s and S on a silhouette drawn here from a
// known brilliant, the princess corner rules of s and Ctrl+S, a failed
// measurement, and the view toggle E.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "acquisition/capture_device.h"
#include "dispatch_fixture.h"
#include "platform/operator/scripted_operator.h"
#include "platform/runtime/path_layer.h"
#include "support/temp_dir.h"

namespace dorva::shell::dispatch_test {
namespace {

// std::tan takes radians, so the angles below, held in degrees, are multiplied by this.
constexpr double kDeg = std::numbers::pi / 180;
// Grey levels of bare background and of a fully covered pixel; an edge pixel falls between them by
// its covered share.
constexpr int kGround = 230, kStone = 25;

// A round brilliant standing on its table: table disc, crown cone, girdle
// band, pavilion cone to the culet. Picture units; angles in degrees.
struct Brilliant {
  // With these defaults the radius is 200 and the table radius 114, so the crown is 86 * tan 34 =
  // 58.0 high, the girdle 12 and the pavilion 200 * tan 41 = 173.9. The body is 243.9 high: it
  // stands on row 540 and its culet comes near row 296.
  double D = 400, crown = 34, pavilion = 41, girdle = 3, table = 57;
  double axis = 384.3, base = 540;

  double R() const { return D / 2; }
  double CrownHeight() const { return (R() - table / 100 * R()) * std::tan(crown * kDeg); }
  double GirdleHeight() const { return girdle / 100 * D; }
  double Height() const { return CrownHeight() + GirdleHeight() + R() * std::tan(pavilion * kDeg); }
  // The row of the girdle's pavilion-side edge, where a plan's SideY goes.
  double GirdleTopRow() const { return base - CrownHeight() - GirdleHeight(); }
  // z is the height above the table, growing upwards while picture rows grow downwards. Outside
  // the body the result is -1, which Draw skips. Inside, it runs from 114 at z = 0 to 200 at the
  // top of the crown, stays there through the girdle and falls to 0 at the culet.
  double HalfWidth(double z) const {
    if (z < 0 || z > Height()) return -1;
    if (z <= CrownHeight()) return table / 100 * R() + z / std::tan(crown * kDeg);
    if (z <= CrownHeight() + GirdleHeight()) return R();
    return R() - (z - CrownHeight() - GirdleHeight()) / std::tan(pavilion * kDeg);
  }
};

// Each pixel darkened by the part of it the body covers, four sub-rows a row.
raster::Image Draw(const Brilliant& b) {
  raster::Image img(768, 576);
  for (int y = 0; y < 576; ++y) {
    std::vector<double> cover(768, 0.0);
    for (int j = 0; j < 4; ++j) {
      // Row y spans y - 0.5 to y + 0.5 and is sampled at its four quarter centres, -0.375, -0.125,
      // 0.125 and 0.375 from y. Subtracting from the base turns the row into a height above the
      // table.
      const double hw = b.HalfWidth(b.base - (y - 0.5 + (j + 0.5) / 4));
      if (hw <= 0) continue;
      const double l = b.axis - hw, r = b.axis + hw;
      // The range is one pixel wider than the span on both sides because columns are centred on
      // whole numbers; a pixel that is not touched gives o <= 0 and adds nothing. The clamps keep
      // the index inside the 768 columns.
      for (int x = std::max(0, static_cast<int>(l) - 1); x <= std::min(767, static_cast<int>(r) + 1); ++x) {
        // The overlap of the body with the pixel from x - 0.5 to x + 0.5. At the girdle the left
        // edge is 384.3 - 200 = 184.3, so pixel 184 is covered by 0.2 and is drawn as 230 - 205 *
        // 0.2 = 189. This keeps the edge position finer than a whole pixel.
        const double o = std::min(r, x + 0.5) - std::max(l, x - 0.5);
        if (o > 0) cover[static_cast<size_t>(x)] += o / 4;
      }
    }
    for (int x = 0; x < 768; ++x) {
      const int g = static_cast<int>(std::lround(kGround + (kStone - kGround) * cover[static_cast<size_t>(x)]));
      img.SetPixel(x, y, static_cast<raster::Colour>(g | g << 8 | g << 16));
    }
  }
  return img;
}

class QuietMeasureServices : public acquisition::MeasureServices {
 public:
  double MainScaleWidth() const override { return 768; }
};

// The measuring room over a still picture: scans read the main picture.
struct MeasureBench {
  // Members are initialised in the order they are declared, not in the order written here: dir has
  // to stand before paths, and port, clock, op and paths before io and capture, which are built
  // from them.
  explicit MeasureBench(Dispatch& t) : paths(dir.path), io(t.s, port, clock),
                                       capture(t.s, {}, op, paths) {
    SharedState& s = t.s;
    CalibrationValues& c = s.shell.calibration;
    // With the offsets at zero the results can be compared with the stone's own picture
    // coordinates.
    c.CaptureOffsetX = c.CaptureOffsetY = 0;
    c.GraphOffsetX = c.GraphOffsetY = 0;
    c.EdgeOffsetX = 0;
    c.EdgeWindow = 5;
    c.SilhouetteThreshold = 128;
    c.TableOffsetRows = 5;
    c.HeightCorrection = 0;
    c.StepDelay = 0;
    s.shell.settings.MinStoneWidth = 50;
    s.shell.ImageScale = 1;
    s.shell.FrameFrozen = 1;
    // Every plan slot stands on the row where the drawn table lies, since SideY is worked out
    // upwards from BaseRow.
    for (int k = 0; k < PlanRecord::kSlots; ++k) s.plan.BaseRow[k] = stone.base;
    picture = Draw(stone);
    rig = std::make_unique<acquisition::MeasureRig>(
        acquisition::MeasureRig{s, op, io, capture, host, services, store, pictures, picture, nullptr});
    // A plain pointer: the bench owns the rig, so keys that measure may be sent only while the
    // bench lives.
    t.io.rig = rig.get();
  }
  Brilliant stone;
  test::TempDir dir{"dorva-dispatch"};
  PathLayer paths;
  ScriptedOperator op;
  VirtualClock clock;
  port::NullPort port;
  acquisition::MachineIo io;
  acquisition::CaptureChannel capture;
  acquisition::CaptureHost host;
  QuietMeasureServices services;
  acquisition::ImageStore store;
  acquisition::CapturePictures pictures;
  raster::Image picture;
  std::unique_ptr<acquisition::MeasureRig> rig;
};

TEST(dispatch_MeasureKeys, SinglePlacesBothPlansOnTheDrawnStone) {
  for (int16_t keep_axis : {0, 1}) {
    SCOPED_TRACE(keep_axis);
    Dispatch t;
    MeasureBench bench(t);
    t.s.shell.settings.KeepPlanAxis = keep_axis;
    // Markers that no measurement of this stone would give, so a centre that was kept can be told
    // from one that was placed.
    t.s.plan.SideX[0] = 111;
    t.s.plan.TopX[0] = 222;
    t.Char('s');
    // The streamed text is evaluated only when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(bench.op.texts().empty()) << bench.op.texts().front();
    const PlanRecord& p = t.s.plan;
    const Brilliant& b = bench.stone;
    for (size_t k = 0; k < 2; ++k) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(p.Diameter[k], b.D, 2.0);
      EXPECT_NEAR(p.BottomAngle[k], b.pavilion, 0.5);
      EXPECT_NEAR(p.TopAngle[k], b.crown, 0.8);
      // Hung from the base by its own crown and girdle: the true girdle row.
      EXPECT_NEAR(p.SideY[k], b.GirdleTopRow(), 2.0);
      // An exact check against the plan's own measured numbers, where the one above allows for
      // measuring error. For the ideal stone the crown is 14.5 % and the girdle 3 %, so the row is
      // 540 - 17.5 * 400 / 100 = 470. Both plans hang from BaseRow[0].
      EXPECT_DOUBLE_EQ(p.SideY[k], p.BaseRow[0] - (p.CrownHeight[k] + p.Girdle[k]) * p.Diameter[k] / 100);
    }
    // This landmark is the left edge of the silhouette, about 184.3 here. A plan's centre is that
    // edge plus half of the plan's own diameter, so the two centres may differ slightly.
    const double L = t.s.acq.ProfileLandmarks[21];
    EXPECT_NEAR(L, b.axis - b.R(), 1.0);
    EXPECT_DOUBLE_EQ(p.SideX[1], L + p.Diameter[1] / 2);
    if (keep_axis == 0) {
      EXPECT_DOUBLE_EQ(p.SideX[0], L + p.Diameter[0] / 2);
      EXPECT_NEAR(p.SideX[0], b.axis, 1.0);
      // The side centre is carried to the top view as its distance from the axis, times the ratio
      // of the two views' scales. Both scales are 50 and both axes 384 here, so the value comes
      // through unchanged; the toggle test below uses unequal ones.
      EXPECT_DOUBLE_EQ(p.TopX[0], 384 + (p.SideX[0] - 384) * 50 / 50);
    } else {
      EXPECT_EQ(p.SideX[0], 111);
      EXPECT_EQ(p.TopX[0], 222);
    }
    // The culet is the highest point of the stone in the picture, near row 296.
    EXPECT_NEAR(t.s.planning.TopLevelY, b.base - b.Height(), 2.0);
    // Rows grow downwards, so adding the girdle's height to SideY gives its crown-side edge: 470 +
    // 12 = 482 for the ideal stone.
    EXPECT_DOUBLE_EQ(t.s.planning.GirdleLevelY, p.SideY[0] + p.Diameter[0] * p.Girdle[0] * 0.01);
    EXPECT_EQ(t.s.shell.MeasureFailed, 0);
    EXPECT_EQ(t.s.viewer3d.PlanMeshValid, 0);
    const std::vector<std::string> c = t.io.calls;
    EXPECT_EQ(c.front(), "MeasuringLight");
    const auto light = std::find(c.begin(), c.end(), "LiveLight");
    ASSERT_NE(light, c.end());
    // A missing ResumeLiveVideo fails here too: find then returns end(), which does not come
    // before light.
    EXPECT_LT(std::find(c.begin(), c.end(), "ResumeLiveVideo"), light);
  }
}

// A measurement as MeasureProfile leaves it, for the placement rules.
void FakeProfile(Dispatch& t) {
  // The hook keeps a reference to t, so it must not outlive the fixture it is stored in.
  t.io.on["MeasureProfile"] = [&t] {
    ViewMeasurementRecord& v = t.s.acq.ViewMeasurement;
    for (size_t k = 0; k < 16; ++k) {
      // The diameters differ from slot to slot, 300, 310, 320 and so on, so a value taken from the
      // wrong half-profile shows up.
      v.Diameter[k] = 300 + 10 * static_cast<double>(k);
      v.PavilionAngle[k] = 41;
      v.CrownAngle[k] = 34;
      v.CrownHeightPercent[k] = 15;
      v.GirdlePercent[k] = 3;
      v.TablePercent[k] = 57;
      v.TotalDepth[k] = 61;
    }
    SecondFaceRecord& f = t.s.acq.SecondFaceMeasurement;
    for (size_t k = 0; k < 16; ++k) {
      // Each value set for the second face differs from the first face's, so a plan tells which
      // face it was filled from. The table percentage is left alone.
      f.Diameter[k] = 500 + static_cast<double>(k);
      f.PavilionAngle[k] = 42;
      f.CrownAngle[k] = 35;
      f.CrownHeightPercent[k] = 16;
      f.GirdlePercent[k] = 4;
    }
    t.s.acq.ProfileLandmarks[21] = 200;
  };
}

TEST(dispatch_MeasureKeys, PrincessCornerRulesOfSAndCtrlS) {
  struct Case {
    double view_angle;
    bool diagonal_s, diagonal_ctrl_s;
  } cases[] = {
      {0, false, false},
      {45, true, true},
      // s rounds the angle before its integer division (90 \ 2 = 45); Ctrl+S
      // takes the integer part of 44.8.
      {89.6, false, true},
      {90, false, false},
  };
  for (const Case& c : cases) {
    for (bool hot : {false, true}) {
      SCOPED_TRACE(std::to_string(c.view_angle) + (hot ? " Ctrl+S" : " s"));
      Dispatch t;
      FakeProfile(t);
      t.s.plan.ShapeType[0] = 6;
      t.s.shell.ViewAngle = c.view_angle;
      if (hot) {
        t.Hot('S', kCtrlState);
      } else {
        t.Char('s');
      }
      const bool diagonal = hot ? c.diagonal_ctrl_s : c.diagonal_s;
      // Seen along its diagonal a square is wider by the root of 2, so the half-width factor grows
      // from 0.5 to 0.7071. With the edge at 200 and a diameter of 300 the centre is 350 when
      // plain and about 412.1 on the diagonal.
      const double half = diagonal ? std::sqrt(2.0) / 2 : 0.5;
      EXPECT_DOUBLE_EQ(t.s.plan.SideX[0], 200 + 300 * half);
      EXPECT_DOUBLE_EQ(t.s.plan.SideX[1], 200 + 310 * half);
      // Crown 15 and girdle 3 make 18 % of 310, or 55.8 rows above 500, giving 444.2 in every case
      // of the table.
      EXPECT_DOUBLE_EQ(t.s.plan.SideY[1], 500 - 18 * 310 / 100.0);  // the girdle rows stay plain
    }
  }
}

TEST(dispatch_MeasureKeys, KeptAxisAndThePrincessDiagonalOfCtrlS) {
  // s keeps Plan-1's centre with KeepPlanAxis; Ctrl+S moves it for the diagonal all the same.
  for (bool hot : {false, true}) {
    Dispatch t;
    FakeProfile(t);
    t.s.plan.ShapeType[0] = 6;
    t.s.shell.ViewAngle = 45;
    t.s.shell.settings.KeepPlanAxis = 1;
    t.s.plan.SideX[0] = 111;
    hot ? t.Hot('S', kCtrlState) : t.Char('s');
    EXPECT_DOUBLE_EQ(t.s.plan.SideX[0], hot ? 200 + 300 * std::sqrt(2.0) / 2 : 111) << hot;
    // Plan-2 has no kept axis: with either chord its centre moves to about 419.2.
    EXPECT_DOUBLE_EQ(t.s.plan.SideX[1], 200 + 310 * std::sqrt(2.0) / 2);
  }
}

TEST(dispatch_MeasureKeys, SecondFaceReplacesTheFirstBeforeTheCommit) {
  Dispatch t;
  FakeProfile(t);
  t.Char('S');
  const PlanRecord& p = t.s.plan;
  for (size_t k = 0; k < 2; ++k) {
    // Slots 0 and 1 must hold 500 and 501; 300 and 310 would mean that the first face was
    // committed.
    EXPECT_EQ(p.Diameter[k], 500 + static_cast<double>(k));
    EXPECT_EQ(p.BottomAngle[k], 42);
    EXPECT_EQ(p.TopAngle[k], 35);
    EXPECT_EQ(p.Girdle[k], 4);
    EXPECT_EQ(p.CrownHeight[k], 16);
  }
  EXPECT_EQ(p.Diameter[2], 320);  // the other half-profiles keep the first face
  // FakeProfile gives the second face no table percentage, so the first face's 57 has to survive
  // the replacement.
  EXPECT_EQ(p.TablePercent[0], 57);
  EXPECT_EQ(t.s.acq.SecondFaceActive, 0);
}

TEST(dispatch_MeasureKeys, AFailedMeasurementLeavesBothPlans) {
  for (bool hot : {false, true}) {
    Dispatch t;
    // The failure is signalled by the flag alone; the hook writes no results, and the command has
    // to clear the flag again before it returns.
    t.io.on["MeasureProfile"] = [&t] { t.s.shell.MeasureFailed = 1; };
    t.s.plan.Diameter[0] = 301;
    t.s.plan.Diameter[1] = 302;
    t.s.plan.SideX[0] = 11;
    t.s.plan.SideX[1] = 12;
    t.s.plan.SideY[1] = 13;
    // A copy by value, taken after the markers are set, so later writes to the plan do not reach
    // it.
    const PlanRecord before = t.s.plan;
    hot ? t.Hot('S', kCtrlState) : t.Char('s');
    for (size_t k = 0; k < 2; ++k) {
      EXPECT_EQ(t.s.plan.Diameter[k], before.Diameter[k]);
      EXPECT_EQ(t.s.plan.SideX[k], before.SideX[k]);
      EXPECT_EQ(t.s.plan.SideY[k], before.SideY[k]);
      EXPECT_EQ(t.s.plan.BottomAngle[k], before.BottomAngle[k]);
    }
    EXPECT_EQ(t.s.shell.MeasureFailed, 0);
    // A failed run skips the return to live video but must still put the live light back.
    EXPECT_FALSE(t.io.Has("ResumeLiveVideo"));
    EXPECT_TRUE(t.io.Has("LiveLight"));
  }
}

TEST(dispatch_MeasureKeys, AFailedMeasurementOnTheDrawnPicture) {
  // A picture with no stone: the measurement reports and the plans stay.
  Dispatch t;
  MeasureBench bench(t);
  // 0xE6 is 230, the same grey as kGround, so the picture is bare background. It replaces the
  // stone the bench drew when it was built.
  bench.picture = raster::Image(768, 576, static_cast<raster::Colour>(0xE6E6E6));
  const PlanRecord before = t.s.plan;
  t.Char('s');
  EXPECT_EQ(t.s.plan.Diameter[0], before.Diameter[0]);
  EXPECT_EQ(t.s.plan.SideX[1], before.SideX[1]);
  EXPECT_EQ(t.s.shell.MeasureFailed, 0);
  EXPECT_EQ(t.io.With("LiveLight").size(), 1u);
  ASSERT_EQ(bench.op.texts().size(), 1u);  // the measurement's own report
}

TEST(dispatch_MeasureKeys, ViewToggleTwiceRestoresEverything) {
  Dispatch t;
  CalibrationValues& c = t.s.shell.calibration;
  c.PixelsPerMm = 50;
  c.TopPixelsPerMm = 37.5;
  c.SideAxisX = 380;
  c.TopAxisX = 300;
  t.s.shell.SideView = 1;
  t.s.acq.OutputLatch = 0x81;
  // With the motor held, the low latch bits must come through both toggles; the table in the next
  // test shows them cleared when it is not.
  t.s.acq.Motor1Energized = 1;
  for (int k = 0; k < PlanRecord::kSlots; ++k) t.s.plan.RotationX[k] = 10.0 * k;
  t.s.plan.SideX[0] = 420;
  t.Char('E');
  EXPECT_EQ(t.s.shell.SideView, 0);
  EXPECT_EQ(t.s.acq.OutputLatch & 16, 16);
  // The plan lies 420 - 380 = 40 right of the side axis, which is 40 * 37.5 / 50 = 30 at the top
  // view's scale, so TopX is 330. The way back gives 380 + 30 * 50 / 37.5 = 420.
  EXPECT_DOUBLE_EQ(t.s.plan.TopX[0], 300 + 40 * 37.5 / 50);
  EXPECT_EQ(t.s.plan.RotationX[3], 30 - 90);
  EXPECT_FALSE(t.io.Has("RefreshProportions"));  // a repaint only
  EXPECT_EQ(t.io.Plain().back(), "RepaintMain");
  EXPECT_EQ(t.s.viewer3d.RebuildAllPlans, 1);
  t.Char('e');
  EXPECT_EQ(t.s.shell.SideView, 1);
  EXPECT_EQ(t.s.acq.OutputLatch, 0x81);
  // Scaling there and back may leave a rounding error, hence the tolerance; the rotations only
  // lose and regain 90, which is exact for these numbers.
  EXPECT_NEAR(t.s.plan.SideX[0], 420, 1e-12);
  for (int k = 0; k < PlanRecord::kSlots; ++k) EXPECT_EQ(t.s.plan.RotationX[k], 10.0 * k);
  EXPECT_FALSE(t.io.Has("RefreshProportions"));
}

TEST(dispatch_MeasureKeys, ViewToggleWithStoredPictures) {
  struct Case {
    int16_t side_view, photo, energized;
    bool hidden, width_matches;
    std::vector<std::string> pictures;
    uint8_t latch_after;
  } cases[] = {
      {0, 1, 1, false, true, {"ShowStoredFrame 84"}, 0x03},
      {1, 1, 1, false, true, {"LoadTopViewPictures", "RotateTopImage", "ShowTurnedTopView"}, 0x13},
      {1, 1, 1, false, false, {"LoadTopViewPictures"}, 0x13},
      {1, 1, 1, true, true, {}, 0x13},
      {1, 0, 0, false, true, {}, 0x10},  // no motor hold: the phases are cleared
  };
  for (const Case& c : cases) {
    Dispatch t;
    t.s.shell.SideView = c.side_view;
    t.s.shell.PhotoMode = c.photo;
    t.s.acq.ImagesHidden = c.hidden;
    t.s.acq.Motor1Energized = c.energized;
    t.s.acq.OutputLatch = 0x03;
    t.s.acq.ShownFrame = 3;
    t.s.acq.PhotoBank = 1;
    t.io.top_view_width_matches = c.width_matches;
    bool editing_while_turning = false;
    // The flag is raised only while the command runs, so it has to be sampled from inside the
    // call. Looking at it after the key would show it lowered again.
    t.io.on["RotateTopImage"] = [&] { editing_while_turning = t.s.shell.EntryEditing; };
    t.Char('E');
    std::vector<std::string> pictures;
    // Only the picture calls are kept, in the order they were made; rfind with position 0 tests
    // for a prefix.
    for (const std::string& call : t.io.calls)
      if (call.rfind("ShowStored", 0) == 0 || call.rfind("LoadTop", 0) == 0 || call.rfind("RotateTop", 0) == 0 ||
          call.rfind("ShowTurned", 0) == 0)
        pictures.push_back(call);
    EXPECT_EQ(pictures, c.pictures);
    EXPECT_EQ(t.s.acq.OutputLatch, c.latch_after);
    // Only the case with three picture calls reaches the turning, so in the others the hook does
    // not run and the sample stays false.
    EXPECT_EQ(editing_while_turning, c.pictures.size() == 3);
    EXPECT_FALSE(t.s.shell.EntryEditing);
  }
}

}  // namespace
}  // namespace dorva::shell::dispatch_test
