/*
 * Condenses the sixteen edge views of a turn into eight directions, rounds them and derives
 * extremes, means and off-centre figures. AverageViewsByDirection pairs the views into the
 * direction record, copies that into the plan arrays, gathers the statistics and finally puts the
 * turn's figures into entry 0. AverageSecondFace pairs the second face's views and fills the
 * girdle thicknesses that AverageViewsByDirection reads when it runs afterwards.
 */
#include "acquisition/measure/turn_statistics.h"

#include <cmath>
#include <utility>

#include "acquisition/measure/edge_angles.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva::acquisition {

namespace {

// (10 x value \ 1) / 10: the whole-number step rounds halves to even.
double RoundTenth(double x) { return vb::RoundHalfEven(10 * x) / 10; }

// Running maximum, minimum and sum of one proportion, the extremes in
// single precision as MaxOf and MinOf give them.
struct Spread {
  double max = 0, min = 0, sum = 0;
  // Start sets the extremes but leaves the sum at 0, so the first value must be added again:
  // Start(3), Add(3), Add(5) give 3, 5 and a sum of 8.
  void Start(double v) { max = min = v, sum = 0; }
  void Add(double v) {
    max = MaxOf(static_cast<float>(max), static_cast<float>(v));
    min = MinOf(static_cast<float>(min), static_cast<float>(v));
    sum += v;
  }
};

double TanDeg(const SharedState& s, double degrees) { return std::tan(Rad(s, degrees)); }

// x / tan(angle), not divided when the angle is 0.
double Run(const SharedState& s, double x, double angle) { return angle != 0 ? x / TanDeg(s, angle) : x; }

}  // namespace

// Goes through the text form, so a half rounds up in size: 34.25 gives 34.3, where RoundTenth
// gives 34.2.
double OneDecimal(double x) { return vb::Val(vb::Format(x, "0.0")); }

double DiameterToHundredthMm(double diameter, double pixels_per_mm) {
  if (pixels_per_mm == 0) return diameter;
  // 523 pixels at 80 per mm are 6.5375 mm, taken as 6.54 and returned as 523.2 pixels.
  return vb::Val(vb::Format(diameter / pixels_per_mm, "0.00")) * pixels_per_mm;
}

void AverageViewsByDirection(SharedState& s, MeasureServices& services) {
  AcquisitionState& a = s.acq;
  const ViewMeasurementRecord& vm = a.ViewMeasurement;
  DirectionRecord& dir = a.Direction;
  PlanRecord& p = s.plan;
  const int shape = p.ShapeType[s.CurrentPlan];
  const bool fancy = shape >= 2 && shape <= 4;
  const bool princess = shape == 6;
  // The round and the princess pair the two views of the same point of the
  // stone (left edge at k, right edge at k + 4); the fancy shapes and the
  // on-the-screen mode the same edge.
  const bool samePoint = !(a.MeasureAllDirections == 1 || fancy);

  // 1. Pairing.
  for (int i = 0; i <= 6; i += 2) {
    const int d0 = i / 2, d1 = 4 + i / 2;
    auto pair = [&](auto& to, const auto& from, bool same) {
      // For i = 2, direction 1 takes views 2 and 11 and direction 5 takes 3 and 10 when the same
      // point is paired, against 2 with 10 and 3 with 11 for the same edge.
      to[d0] = (from[i] + from[same ? i + 9 : i + 8]) / 2;
      to[d1] = (from[i + 1] + from[same ? i + 8 : i + 9]) / 2;
    };
    pair(dir.Diameter, vm.Diameter, samePoint);
    pair(dir.PavilionAngle, vm.PavilionAngle, samePoint);
    pair(dir.CrownAngle, vm.CrownAngle, samePoint);
    pair(dir.CrownHeightPercent, vm.CrownHeightPercent, samePoint);
    pair(dir.GirdlePercent, vm.GirdlePercent, samePoint);
    pair(dir.TotalDepth, vm.TotalDepth, samePoint);
    pair(dir.TablePercent, vm.TablePercent, false);
    pair(dir.NearGirdleAngle, vm.NearGirdleAngle, false);
    pair(a.DirectionCulet, vm.Culet, false);
  }

  // 2. Fancy shapes: positions a quarter turn apart, the second pass swapped
  // back, odd directions re-expressed in the even neighbour's width.
  std::array<std::array<double, 8>*, 7> seven = {&dir.Diameter,      &dir.TablePercent,       &dir.PavilionAngle,
                                                 &dir.CrownAngle,    &dir.CrownHeightPercent, &dir.GirdlePercent,
                                                 &dir.TotalDepth};
  if (fancy) {
    for (auto* f : seven) {
      // The swap lines up direction k of the first pass with k + 4 of the second before the two
      // are averaged below.
      std::swap((*f)[4], (*f)[6]);
      std::swap((*f)[5], (*f)[7]);
    }
    for (int k = 1; k <= 7; k += 2) {
      if (dir.Diameter[k - 1] == 0) continue;
      // A percentage of the odd width times odd / even width becomes a percentage of the even
      // width: girdle 4 at width 300 beside 400 becomes 3. This needs each pass's own widths, so
      // it precedes the averaging.
      const double ratio = dir.Diameter[k] / dir.Diameter[k - 1];
      dir.CrownHeightPercent[k] *= ratio;
      dir.GirdlePercent[k] *= ratio;
    }
    for (auto* f : seven)
      for (int k = 0; k <= 3; ++k) (*f)[k] = (*f)[k + 4] = ((*f)[k] + (*f)[k + 4]) * 0.5;
  }

  // 3. Rounding and the plan entries.
  const double P = s.shell.calibration.PixelsPerMm;
  for (int k = 0; k < 8; ++k) {
    dir.TablePercent[k] = OneDecimal(dir.TablePercent[k]);
    dir.PavilionAngle[k] = OneDecimal(dir.PavilionAngle[k]);
    dir.CrownAngle[k] = OneDecimal(dir.CrownAngle[k]);
    dir.CrownHeightPercent[k] = OneDecimal(dir.CrownHeightPercent[k]);
    dir.GirdlePercent[k] = OneDecimal(dir.GirdlePercent[k]);
    dir.NearGirdleAngle[k] = OneDecimal(dir.NearGirdleAngle[k]);
    dir.TotalDepth[k] = OneDecimal(dir.TotalDepth[k]);
    a.DirectionCulet[k] = static_cast<float>(OneDecimal(a.DirectionCulet[k]));
    dir.Diameter[k] = DiameterToHundredthMm(dir.Diameter[k], P);
    p.TablePercent[k] = static_cast<float>(dir.TablePercent[k]);
    p.Diameter[k] = dir.Diameter[k];
    p.BottomAngle[k] = dir.PavilionAngle[k];
    p.TopAngle[k] = static_cast<float>(dir.CrownAngle[k]);
    p.CrownHeight[k] = dir.CrownHeightPercent[k];
    p.Girdle[k] = dir.GirdlePercent[k];
    a.ResultNearGirdleAngle[k] = dir.NearGirdleAngle[k];
    p.TotalDepth[k] = static_cast<float>(dir.TotalDepth[k]);
    a.ResultCulet[k] = a.DirectionCulet[k];
  }
  // 4. Entry 8 = entry 0.
  p.Diameter[8] = p.Diameter[0];
  p.Girdle[8] = p.Girdle[0];
  p.BottomAngle[8] = p.BottomAngle[0];
  p.TopAngle[8] = p.TopAngle[0];
  p.CrownHeight[8] = p.CrownHeight[0];
  p.TotalDepth[8] = p.TotalDepth[0];
  a.ResultCulet[8] = a.ResultCulet[0];
  a.FacetOffsets[8] = a.FacetOffsets[0];
  p.TablePercent[8] = p.TablePercent[0];
  dir.NearGirdleAngle[8] = a.ResultNearGirdleAngle[0];

  // 5. Over the directions 0, q, 2q, ..
  const int q = (shape == 1 || princess) ? 1 : 2;
  Spread girdle, thin, thickness, offset, bot, pav, top, height, table, nearGirdle;
  double depthSum = 0;
  const double depth0 = p.TotalDepth[0];
  a.TotalDepthMax = p.TotalDepth[0];
  girdle.Start(p.Girdle[0]);
  thin.Start(a.GirdleMinima[0]);
  thickness.Start(a.DirectionGirdleThickness[0]);
  offset.Start(a.FacetOffsets[0]);
  bot.Start(p.BottomAngle[0]);
  top.Start(p.TopAngle[0]);
  height.Start(p.CrownHeight[0]);
  pav.Start(depth0 - p.CrownHeight[0] - p.Girdle[0]);
  table.max = 0, table.min = 100, table.sum = 0;
  a.TikOpn = a.ResultCulet[0];
  for (int d = 0; d <= 7; d += q) {
    a.TotalDepthMax = MaxOf(static_cast<float>(a.TotalDepthMax), p.TotalDepth[d]);
    girdle.Add(p.Girdle[d]);
    thin.Add(a.GirdleMinima[d]);
    // Two minima belong to each direction, eight entries apart, so this sum holds 16 / q values
    // and its mean is divided accordingly.
    thin.Add(a.GirdleMinima[d + 8]);
    thickness.Add(a.DirectionGirdleThickness[d]);
    offset.Add(a.FacetOffsets[d]);
    bot.Add(p.BottomAngle[d]);
    pav.Add(depth0 - p.CrownHeight[d] - p.Girdle[d]);
    top.Add(p.TopAngle[d]);
    height.Add(p.CrownHeight[d]);
    table.Add(p.TablePercent[d]);
    depthSum += p.TotalDepth[d];
    a.TikOpn = MaxOf(static_cast<float>(a.TikOpn), a.ResultCulet[d]);
  }
  // The pavilion depth taken at the deepest direction.
  double deeper = a.TotalDepthMax - depth0;
  // Each value was taken from depth0, so extremes and sum move up together: with depth0 60.0, a
  // maximum of 60.4 and q = 2, four values add 4 x 0.4 = 1.6 to the sum.
  pav.max += deeper, pav.min += deeper, pav.sum += 8 * deeper / q;
  // 8 / q directions were added, so this is one over their count: 1/8 for all eight, 1/4 for four.
  double means = static_cast<double>(q) / 8;
  a.BotMean = bot.sum * means, a.PavMean = pav.sum * means, a.TopMean = top.sum * means;
  a.TblMean = table.sum * means, a.TopHgtMean = height.sum * means, a.GrdMean = girdle.sum * means;

  // 6. The princess: diagonal and straight directions alternate.
  if (princess) {
    double ratioDown = p.Diameter[2] + p.Diameter[3] + p.Diameter[6] + p.Diameter[7];
    double ratio = ratioDown != 0 ? (p.Diameter[0] + p.Diameter[1] + p.Diameter[4] + p.Diameter[5]) / ratioDown : 1;
    // The larger pair of sides goes on top: 1600 over 1680 is turned round to 1.05. A zero ratio
    // is left alone because it cannot be inverted.
    if (ratio < 1 && ratio != 0) ratio = 1 / ratio;
    p.AspectRatio[0] = ratio;
    thin.sum = 0;
    nearGirdle.Start(a.ResultNearGirdleAngle[0]);
    // Angles and table come from the odd directions, girdle and crown height from the even ones.
    // Start also clears the sums of step 5, which would otherwise be counted in again.
    bot.Start(p.BottomAngle[1]);
    top.Start(p.TopAngle[1]);
    girdle.Start(p.Girdle[0]);
    height.Start(p.CrownHeight[0]);
    pav.Start(depth0 - p.CrownHeight[0] - p.Girdle[0]);
    table.max = 0, table.min = 100, table.sum = 0;
    a.TotalDepthMax = 0;
    depthSum = 0;
    for (int d = 0; d <= 7; ++d) {
      nearGirdle.Add(a.ResultNearGirdleAngle[d]);
      depthSum += p.TotalDepth[d];
    }
    for (int d = 1; d <= 7; d += 2) {
      girdle.Add(p.Girdle[d - 1]);
      a.TotalDepthMax = MaxOf(static_cast<float>(a.TotalDepthMax), p.TotalDepth[d - 1]);
      bot.Add(p.BottomAngle[d]);
      pav.Add(p.TotalDepth[d] - p.CrownHeight[d] - p.Girdle[d]);
      top.Add(p.TopAngle[d]);
      table.Add(p.TablePercent[d]);
      height.Add(p.CrownHeight[d - 1]);
    }
    deeper = a.TotalDepthMax - depth0;
    pav.max += deeper, pav.min += deeper, pav.sum += 4 * deeper;
    // Four directions went into each of these sums, while nearGirdle and depthSum took all eight
    // and are divided by 8 further down.
    a.TopHgtMean = height.sum / 4, a.BotMean = bot.sum / 4, a.PavMean = pav.sum / 4;
    a.TopMean = top.sum / 4, a.TblMean = table.sum / 4, a.GrdMean = girdle.sum / 4;
  }
  // The extremes are written only now because the princess restarts several of the spreads above.
  a.GrdMax = girdle.max, a.GrdMin = girdle.min;
  a.ThinGirdleMax = thin.max, a.ThinGirdleMin = thin.min;
  a.GirdleThicknessMax = thickness.max, a.GirdleThicknessMin = thickness.min;
  a.FacetOffsetMax = offset.max, a.FacetOffsetMin = offset.min;
  a.BotMax = bot.max, a.BotMin = bot.min;
  a.PavMax = pav.max, a.PavMin = pav.min;
  a.TopMax = top.max, a.TopMin = top.min;
  a.TopHgtMax = height.max, a.TopHgtMin = height.min;
  a.TblMax = table.max, a.TblMin = table.min;

  // 7. Means of the rest.
  a.ThinGirdleMean = thin.sum * q / 16;
  a.GirdleThicknessMean = thickness.sum * q / 8;
  a.FacetOffsetMean = offset.sum * q / 8;
  a.TotalDepthMean = depthSum * q / 8;
  if (princess) {
    a.NearGirdleAngleMax = nearGirdle.max, a.NearGirdleAngleMin = nearGirdle.min;
    a.NearGirdleAngleMean = RoundTenth(nearGirdle.sum / 8);
  }

  // 8. Culet and table off-centre between opposite directions.
  auto culetOff = [&](int d) {
    // The culet lies nearer the steeper side. For one pavilion depth the runs to both edges are
    // proportional to 1 / tan, and half their difference over their sum, in percent, reduces to
    // this: 41 and 40 degrees give about 0.88.
    const double t0 = TanDeg(s, p.BottomAngle[d]), t4 = TanDeg(s, p.BottomAngle[d + 4]);
    return t0 + t4 != 0 ? 50 * (t0 - t4) / (t0 + t4) : 0.0;
  };
  auto tableOff = [&](int d) {
    // Height over tangent is the horizontal run of the crown from girdle to table; equal runs on
    // opposite sides mean a centred table and give 0.
    return Run(s, p.CrownHeight[d], p.TopAngle[d]) - Run(s, p.CrownHeight[d + 4], p.TopAngle[d + 4]);
  };
  // This step compares direction 0's own angles with direction 4's, so it has to run before entry
  // 0 takes the means.
  if (p.BottomAngle[0] != 0) {
    a.TikOut = std::fabs(culetOff(0));
    a.TblOut = std::fabs(tableOff(0));
  }
  for (int d = 1; d <= 3 && p.BottomAngle[d] != 0; ++d) {
    a.TikOut = std::max(a.TikOut, std::fabs(culetOff(d)));
    a.TblOut = std::max(a.TblOut, std::fabs(tableOff(d)));
  }
  a.TikOut /= 2;
  a.TblOut /= 2;

  // 9, 10. The means into entry 0.
  a.GrdMean = RoundTenth(a.GrdMean);
  a.TopHgtMean = RoundTenth(a.TopHgtMean);
  a.BotMean = RoundTenth(a.BotMean);
  a.TopMean = RoundTenth(a.TopMean);
  double diameter = a.DiameterMean;
  if (diameter == 0) {
    // No girdle width was measured: the directions' own mean stands in.
    double sum = 0;
    for (int k = 0; k < 8; ++k) sum += p.Diameter[k];
    diameter = sum / 8;
  }
  // From here entry 0 holds the turn's figures rather than direction 0's; entry 8 still has the
  // values of direction 0.
  p.Diameter[0] = diameter;
  p.Girdle[0] = a.GrdMean;
  p.CrownHeight[0] = a.TopHgtMean;
  p.BottomAngle[0] = a.BotMean;
  p.TopAngle[0] = static_cast<float>(a.TopMean);
  if (princess) p.TaperAngle[s.CurrentPlan] = a.NearGirdleAngleMean;
  // Table and, below, total depth go in as the largest value seen rather than as a mean.
  p.TablePercent[s.CurrentPlan] = static_cast<float>(a.TblMax);
  // ActualHeight as a percentage of the diameter replaces the mean of step 7: height 300 at
  // diameter 500 gives 60.
  a.TotalDepthMean = diameter != 0 ? a.ActualHeight * 100 / diameter : 0;
  p.TotalDepth[0] = static_cast<float>(a.TotalDepthMax);

  // 11. Length to width of the fancy shapes.
  if (a.MeasureAllDirections == 0 && fancy) {
    const double across = p.Diameter[0] + p.Diameter[2] + p.Diameter[4] + p.Diameter[6];
    if (across != 0) p.AspectRatio[0] = (p.Diameter[1] + p.Diameter[3] + p.Diameter[5] + p.Diameter[7]) / across;
  }
  // 12. Culet and table shifts of the fancy shapes.
  if (fancy) {
    // The horizontal run of the pavilion, whose height is what girdle and crown leave of the total
    // depth. It reads the direction record because entry 0 of the plan already holds the turn's
    // figures.
    auto r = [&](int d) {
      return Run(s, dir.TotalDepth[d] - dir.GirdlePercent[d] - dir.CrownHeightPercent[d], dir.PavilionAngle[d]);
    };
    auto c = [&](int d) { return Run(s, dir.CrownHeightPercent[d], dir.CrownAngle[d]); };
    // Half the difference of two runs is the distance of the culet from the middle: 50 and 48 give
    // 1.
    a.CuletShift1 = std::fabs((r(2) - r(0)) * 0.5);
    a.CuletShift2 = std::fabs((r(3) - r(1)) * 0.5);
    a.TableShift1 = std::fabs((c(2) - c(0)) * 0.5);
    a.TableShift2 = std::fabs((c(3) - c(1)) * 0.5);
  }
  // 13.
  services.ComputeTableAndWeight();
  // Read back after ComputeTableAndWeight, so TblMean is the plan's final table and no longer the
  // mean of step 5.
  a.TblMean = p.TablePercent[s.CurrentPlan];
}

// Uses the same-point pairing of AverageViewsByDirection whatever the shape or mode, and publishes
// the averaged girdle percentages as the direction thicknesses.
void AverageSecondFace(SharedState& s) {
  AcquisitionState& a = s.acq;
  const SecondFaceRecord& sf = a.SecondFaceMeasurement;
  SecondFaceDirectionRecord& d = a.SecondFaceDirection;
  std::array<double, 8> girdle{};
  for (int i = 0; i <= 6; i += 2) {
    auto pair = [&](auto& to, const auto& from) {
      to[i / 2] = (from[i] + from[i + 9]) / 2;
      to[4 + i / 2] = (from[i + 1] + from[i + 8]) / 2;
    };
    pair(d.Diameter, sf.Diameter);
    pair(d.PavilionAngle, sf.PavilionAngle);
    pair(d.CrownAngle, sf.CrownAngle);
    pair(d.CrownHeightPercent, sf.CrownHeightPercent);
    pair(girdle, sf.GirdlePercent);
  }
  const double P = s.shell.calibration.PixelsPerMm;
  Spread thickness;
  for (int k = 0; k < 8; ++k) {
    d.Diameter[k] = DiameterToHundredthMm(d.Diameter[k], P);
    d.PavilionAngle[k] = OneDecimal(d.PavilionAngle[k]);
    d.CrownAngle[k] = OneDecimal(d.CrownAngle[k]);
    d.CrownHeightPercent[k] = OneDecimal(d.CrownHeightPercent[k]);
    a.DirectionGirdleThickness[k] = static_cast<float>(OneDecimal(girdle[k]));
    if (k == 0) thickness.Start(a.DirectionGirdleThickness[0]);
    thickness.Add(a.DirectionGirdleThickness[k]);
  }
  a.GirdleThicknessMax = thickness.max;
  a.GirdleThicknessMin = thickness.min;
  a.GirdleThicknessMean = RoundTenth(thickness.sum / 8);
}

void AverageViewsOld(SharedState& s) {
  AcquisitionState& a = s.acq;
  PlanRecord& p = s.plan;
  // Same-point pairs of the plan entries the commit wrote, into 0..7.
  auto average = [](auto& entries) {
    // The copy is needed because results land on entries still to be read: i = 0 writes entry 4,
    // which i = 4 reads. A second call would average the averages.
    auto views = entries;
    for (int i = 0; i <= 6; i += 2) {
      entries[i / 2] = (views[i] + views[i + 9]) / 2;
      entries[4 + i / 2] = (views[i + 1] + views[i + 8]) / 2;
    }
  };
  average(p.Diameter);
  average(p.BottomAngle);
  average(p.TopAngle);
  average(p.CrownHeight);
  average(p.Girdle);
  average(p.TotalDepth);
  average(p.TablePercent);
  double diameter = 0, girdle = 0;
  for (int k = 0; k < 8; ++k) diameter += p.Diameter[k], girdle += p.Girdle[k];
  a.DiameterMin = a.DiameterMax = a.DiameterMean = diameter / 8;
  a.GrdMean = girdle / 8;
  // Angles, crown height and table take the mean of directions 0 and 1 only, unlike the diameter
  // and girdle above.
  a.BotMean = (p.BottomAngle[0] + p.BottomAngle[1]) / 2;
  a.TopMean = (static_cast<double>(p.TopAngle[0]) + p.TopAngle[1]) / 2;
  a.TopHgtMean = (p.CrownHeight[0] + p.CrownHeight[1]) / 2;
  a.TblMean = (static_cast<double>(p.TablePercent[0]) + p.TablePercent[1]) / 2;
}

}  // namespace dorva::acquisition
