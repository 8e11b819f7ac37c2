/*
 * Turns the state of the current stone into a record of numbered 8-byte text fields, and such a
 * record back into state. BuildStoneRecord starts from a blank record and fills fields 0 to 99 and
 * then 101 to 199, while UnpackStoneRecord reads a subset of them into the plan slot named in
 * field 4. The two directions share no table of fields, so a field that is moved or rescaled on
 * one side needs the same change on the other. A number that cannot be written leaves its field
 * blank, and on reading a missing number mostly leaves the old value standing.
 */
#include "records/stone_record.h"

#include <cmath>
#include <optional>

#include "records/record_fields.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva::records {

namespace {

using Text = std::optional<std::string>;

constexpr double kSqrt2 = 1.4142135623730951;

// Infinity and NaN give no text, which FieldWriter turns into a blank field.
template <typename T>
Text Num(T value, std::string_view pattern) {
  if (!std::isfinite(static_cast<double>(value))) return std::nullopt;
  return vb::Format(value, pattern);
}

// A zero divisor, such as a missing calibration, gives a blank field instead of a division. 650
// over 100 with "0.00" gives "6.50"; a quotient that overflows is caught by Num.
Text Ratio(double numerator, double divisor, std::string_view pattern) {
  if (divisor == 0 || !std::isfinite(divisor)) return std::nullopt;
  return Num(numerator / divisor, pattern);
}

// GradeNames entry of a class; no text for a class without a name.
Text Grade(const PlanningState& p, int grade_class) {
  if (grade_class < 1 || grade_class > static_cast<int>(p.GradeNames.size())) return std::nullopt;
  return p.GradeNames[static_cast<std::size_t>(grade_class - 1)];
}

// The first two characters of the grade name; a class without a name stays without text.
Text Grade2(const PlanningState& p, int grade_class) {
  Text g = Grade(p, grade_class);
  if (!g) return g;
  return vb::Left(*g, 2);
}

// Culet classes count from 1, so class 1 is entry 0, and class 0 gives a blank field.
Text Culet(const PlanningState& p, int culet_class) {
  if (culet_class < 1 || culet_class > static_cast<int>(p.CuletDescriptions.size())) return std::nullopt;
  return p.CuletDescriptions[static_cast<std::size_t>(culet_class - 1)];
}

// The class from ClassifyGirdle is used directly as an index from 0, unlike the grade and culet
// classes, which count from 1. A value that is not finite is not passed on to be classified.
Text GirdleText(SharedState& s, RecordsServices& services, double girdle) {
  if (!std::isfinite(girdle)) return std::nullopt;
  const int c = services.ClassifyGirdle(girdle);
  if (c < 0 || c >= static_cast<int>(s.planning.GirdleDescriptions.size())) return std::nullopt;
  return s.planning.GirdleDescriptions[static_cast<std::size_t>(c)];
}

// Writes the 8 bytes of a field: T7 or T8 of the text, blanks without one.
struct FieldWriter {
  // A reference, so the fields land directly in the caller's string, which must outlive the
  // writer.
  std::string& rec;
  void Put7(int i, const Text& t) { PutField(rec, i, t ? T7(*t) : std::string(kBlankField)); }
  void Put8(int i, const Text& t) { PutField(rec, i, t ? T8(*t) : std::string(kBlankField)); }
};

// Fills fields 0 to 99 from the plan slot CurrentPlan, the measurements and the grades. Several
// values are stored twice, such as the shape type in 3 and 88 and the weight in 15 and 89; reading
// back uses 3 and 15.
void BuildFirstLine(SharedState& s, RecordsServices& services, FieldWriter& w) {
  const int cp = s.CurrentPlan;
  const PlanRecord& p = s.plan;
  const RecordsState& r = s.records;
  const AcquisitionState& a = s.acq;
  const PlanningState& pl = s.planning;
  const GradeResult& g = pl.GradeResult;
  const double ppm = s.shell.calibration.PixelsPerMm;
  const double diameter = p.Diameter[cp];

  w.Put7(0, vb::UCase(vb::LTrim(r.Kapan)));
  w.Put7(1, vb::UCase(vb::LTrim(r.Packet)));
  w.Put7(2, vb::CStr(r.Serial));
  w.Put7(3, vb::Format(p.ShapeType[cp], "0"));
  // UnpackStoneRecord uses this field to choose the slot it loads into.
  w.Put8(4, vb::CStr(s.CurrentPlan));
  w.Put7(5, Num(p.AspectRatio[cp], "0.0000"));
  // Diameters are held in pixels and stored in mm, so ReadPlan multiplies by the calibration in
  // force at loading.
  w.Put7(6, Ratio(diameter, ppm, "0.00"));
  w.Put7(7, Num(p.CrownHeight[cp], "0.0"));
  w.Put7(8, Num(p.RotationZ[cp], "0.0"));
  w.Put7(9, Num(p.BottomAngle[cp], "0.0"));
  w.Put7(10, Num(p.TopAngle[cp], "0.0"));
  w.Put7(11, Num(p.Girdle[cp], "0.0"));
  w.Put7(12, Num(p.TablePercent[cp], "0.0"));
  w.Put7(13, Num(p.TotalDepth[cp], "0.0"));
  // The height is stored as a percentage of the diameter: 390 over 650 gives 60.0. ReadPlan needs
  // the diameter to turn it back.
  w.Put7(14, Ratio(100 * a.ActualHeight, diameter, ".0"));
  w.Put7(15, Num(p.Weight[cp], "0.0000"));
  w.Put7(16, Num(r.RoughWeight, "0.0000"));
  w.Put7(17, Num(pl.CuletLine, "0.00"));
  w.Put7(18, Num(pl.TableLine, "0.00"));
  w.Put7(19, std::isfinite(pl.Charni) ? Text(vb::CStr(pl.Charni)) : std::nullopt);
  w.Put7(20, pl.SizeText);
  w.Put8(21, Grade(pl, g.ClassB));
  w.Put8(22, Grade(pl, g.ClassT));
  w.Put8(23, Grade(pl, g.ClassG));
  w.Put8(24, Grade(pl, g.ClassL));
  w.Put8(25, Grade(pl, g.ClassTH));
  w.Put8(26, Grade(pl, g.ClassO));
  w.Put7(27, r.SaveDate);
  w.Put7(28, r.SaveTime);
  w.Put8(29, Grade(pl, g.ClassLD));
  w.Put8(30, Ratio(a.DiameterMax, ppm, "00.00"));
  w.Put8(31, r.CompanyName);
  w.Put7(32, pl.ShapeName);
  w.Put8(33, r.DataFileName);
  w.Put8(34, r.OperatorName);
  w.Put8(35, r.Purity);
  w.Put7(36, Num(r.ExpectedPercent, "0.00"));
  w.Put8(37, vb::CStr(pl.CriticalFlag));
  w.Put8(38, r.SheetNo);
  w.Put8(39, r.StoneDirectory);
  w.Put7(40, Ratio(a.DiameterMin, ppm, "0.00"));
  w.Put7(41, Ratio(a.DiameterMean, ppm, "0.00"));
  w.Put7(42, Num(100 * ppm, "0"));

  struct Triple {
    double min, max, mean;
    int16_t sym;  // 0 = no class field after the triple
  };
  const Triple triples[] = {{a.TopMin, a.TopMax, a.TopMean, g.TopSym},
                            {a.TopHgtMin, a.TopHgtMax, a.TopHgtMean, g.TopHgtSym},
                            {a.BotMin, a.BotMax, a.BotMean, g.BotSym},
                            {a.PavMin, a.PavMax, a.PavMean, g.PavSym},
                            {a.TblMin, a.TblMax, a.TblMean, g.TblSym},
                            {a.ThinGirdleMin, a.ThinGirdleMax, a.ThinGirdleMean, g.GrdSym},
                            {a.GrdMin, a.GrdMax, a.GrdMean, 0}};
  // A triple with its class takes four fields, so they start at 43, 47 and so on up to 67. The
  // last triple ends with f at 70, which fails the test below, so it gets no class field and does
  // not run into field 70.
  int f = 43;
  for (const Triple& t : triples) {
    w.Put7(f++, Num(t.min, "0.0"));
    w.Put7(f++, Num(t.max, "0.0"));
    w.Put7(f++, Num(t.mean, "0.0"));
    if (f < 67) w.Put8(f++, Grade(pl, t.sym));
  }
  // GirdleAllowance counts in hundredths: 50 takes 0.5 off the girdle before it is classified. The
  // same amount is taken off for field 87.
  const double allowance = 0.01 * pl.GirdleAllowance;
  w.Put7(70, GirdleText(s, services, a.GrdMin - allowance));
  w.Put8(71, Grade(pl, g.ClassStar));
  w.Put8(72, Grade(pl, g.ClassUpper));
  // The spread of the diameter as a percentage of its mean: 640 to 660 around 650 gives 3.1. The
  // calibration cancels out.
  w.Put7(73, Ratio((a.DiameterMax - a.DiameterMin) * 100, a.DiameterMean, "0.0"));
  w.Put7(74, Ratio(diameter * p.AspectRatio[cp], ppm, "0.00"));
  // Turns the pavilion angle into a depth in percent of the width: 45 degrees gives 50.0. For
  // shape 6 the factor makes that 70.7, and shapes from 7 up store the angle itself.
  double pavilion = 50 * std::tan(p.BottomAngle[cp] * s.DegToRad);
  if (p.ShapeType[cp] == 6) pavilion *= kSqrt2;
  if (p.ShapeType[cp] >= 7) pavilion = p.BottomAngle[cp];
  w.Put7(75, Num(pavilion, "0.0"));
  w.Put8(76, Grade2(pl, g.TikOpnSym));
  w.Put8(77, Grade(pl, g.OvrallSym));
  w.Put7(78, Num(a.TikOpn, "0.00"));
  w.Put8(79, Culet(pl, g.TikOpnSym));
  w.Put7(80, Num(a.TikOut, "0.00"));
  w.Put8(81, Grade(pl, g.TikOutSym));
  w.Put7(82, Num(a.TblOut, "0.00"));
  w.Put8(83, r.StoneColour);
  w.Put7(84, Num(p.RotationX[cp], "0.0"));
  w.Put7(85, Num(p.RotationY[cp], "0.0"));
  w.Put8(86, Grade2(pl, g.DiaSym));
  w.Put7(87, GirdleText(s, services, a.GrdMean - allowance));
  w.Put7(88, vb::Format(p.ShapeType[cp], "0"));
  w.Put7(89, Num(p.Weight[cp], "0.0000"));
  // On reading, 21 hides the plan's mesh and any other content, a blank field included, shows it.
  w.Put7(90, std::string(services.PlanMeshVisible(cp) ? "20" : "21"));
  w.Put7(91, Ratio(s.machine.BrutingRadius, ppm, "0.00"));
  // Widened before adding 1, so the largest int32 record number cannot overflow.
  w.Put7(92, vb::Format(static_cast<int64_t>(r.CurrentRecord) + 1, "0"));
  w.Put7(93, Num(p.TaperAngle[cp], "0.0"));
  w.Put7(94, Num(p.SideX[cp], "0"));
  w.Put7(95, Num(p.SideY[cp], "0"));
  w.Put7(96, Num(p.TopX[cp], "0"));
  w.Put7(97, Num(p.TopY[cp], "0"));
  w.Put7(98, Num(pl.GirdleAllowance, "0"));
  w.Put8(99, Grade(pl, g.TikOutSym));
}

// Fills fields 101 to 199; field 100 is written by neither half and keeps what BlankRecord put
// there. Each quantity has a run of eight fields, one per direction, so the diameter of direction
// 3 is in field 104.
void BuildSecondLine(const SharedState& s, FieldWriter& w) {
  const int cp = s.CurrentPlan;
  const AcquisitionState& a = s.acq;
  const DirectionRecord& d = a.Direction;
  const SecondFaceDirectionRecord& f = a.SecondFaceDirection;
  const double ppm = s.shell.calibration.PixelsPerMm;
  for (int j = 0; j < 8; ++j) {
    w.Put8(101 + j, Ratio(d.Diameter[j], ppm, "00.00"));
    w.Put8(109 + j, Num(d.PavilionAngle[j], "00.0"));
    w.Put8(117 + j, Num(d.CrownAngle[j], "00.0"));
    w.Put8(125 + j, Num(d.CrownHeightPercent[j], "00.0"));
    w.Put8(133 + j, Num(d.GirdlePercent[j], "00.0"));
    // A princess carries the near-girdle angle of the even directions in 145..148.
    const bool princess_b = s.plan.ShapeType[cp] == 6 && j >= 4;
    // For shape 6 the entries j = 4 to 7 take directions 0, 2, 4 and 6, so field 146 holds the
    // angle of direction 2.
    w.Put8(141 + j, Num(princess_b ? d.NearGirdleAngle[(j - 4) * 2] : d.TablePercent[j], "00.0"));
    // The second-face diameter is stored without the calibration and read back the same way,
    // unlike the diameters in 101 to 108.
    w.Put8(149 + j, Num(f.Diameter[j], "00.0"));
    w.Put8(157 + j, Num(f.PavilionAngle[j], "00.0"));
    // Second-face pavilion entries 8..15: no measurement fills them.
    w.Put8(165 + j, std::string("00.0"));
    w.Put8(173 + j, Num(f.CrownAngle[j], "00.0"));
    w.Put8(181 + j, Num(f.CrownHeightPercent[j], "00.0"));
  }
  for (int j = 0; j < 4; ++j) w.Put8(189 + j, Num(a.DirectionGirdleThickness[j], "00.00"));
  w.Put8(193, Num(a.CuletShift1, "00.0"));
  w.Put8(194, Num(a.CuletShift2, "00.0"));
  w.Put8(195, Num(a.TableShift1, "00.0"));
  w.Put8(196, Num(a.TableShift2, "00.0"));
  // The taper angle is also in field 93 with one decimal; ReadPlan takes it from here, with two.
  w.Put8(197, Num(s.plan.TaperAngle[cp], "00.00"));
  w.Put8(198, Num(s.plan.Corner[cp], "00.00"));
  w.Put8(199, Grade(s.planning, s.planning.GradeResult.ClassO));
}

// ---- reading back ----

struct FieldReader {
  // A view, so the record text must stay unchanged while the reader is in use.
  std::string_view rec;
  std::string_view Field(int i) const { return FieldOf(rec, i); }
  std::optional<double> Lead(int i) const { return LeadingNumber(Field(i)); }
  std::optional<double> Strict(int i) const { return StrictNumber(Field(i)); }
  std::string Text(int i) const { return std::string(Field(i)); }

  // A value that the scale takes past the double range is not read.
  static void Scaled(std::optional<double> v, double& target, double scale) {
    // A field without a number leaves the target as it was, so a partly blank record loads over
    // the existing values.
    if (v && std::isfinite(*v * scale)) target = *v * scale;
  }
  void Into(int i, double& target, double scale = 1) const { Scaled(Lead(i), target, scale); }
  // The float form also skips a number that ToSingle cannot convert.
  void Into(int i, float& target) const {
    if (auto v = Lead(i)) {
      if (auto f = vb::ToSingle(*v)) target = *f;
    }
  }
  void StrictInto(int i, double& target, double scale = 1) const { Scaled(Strict(i), target, scale); }
};

// The diameter is read before field 14, because the height is worked out from it: 60.0 with a
// diameter of 650 gives 390. If field 6 is blank, the slot's earlier diameter is used.
void ReadPlan(SharedState& s, const FieldReader& in, int slot) {
  PlanRecord& p = s.plan;
  const double ppm = s.shell.calibration.PixelsPerMm;
  in.Into(5, p.AspectRatio[slot]);
  in.Into(6, p.Diameter[slot], ppm);
  in.Into(7, p.CrownHeight[slot]);
  in.Into(8, p.RotationZ[slot]);
  in.Into(9, p.BottomAngle[slot]);
  in.Into(10, p.TopAngle[slot]);
  in.Into(11, p.Girdle[slot]);
  in.Into(12, p.TablePercent[slot]);
  in.Into(13, p.TotalDepth[slot]);
  if (auto v = in.Lead(14); v && std::isfinite(*v * p.Diameter[slot] * 0.01))
    s.acq.ActualHeight = *v * p.Diameter[slot] * 0.01;
  in.Into(15, p.Weight[slot]);
  in.Into(84, p.RotationX[slot]);
  in.Into(85, p.RotationY[slot]);
  // The plan's axis follows the record unless the setting keeps it.
  const bool keep_axis = s.shell.settings.KeepPlanAxis != 0;
  // The setting holds back just the X parts; SideY and TopY are read from the record either way.
  if (!keep_axis) in.StrictInto(94, p.SideX[slot]);
  in.StrictInto(95, p.SideY[slot]);
  if (!keep_axis) in.StrictInto(96, p.TopX[slot]);
  in.StrictInto(97, p.TopY[slot]);
  // Taper and corner fall back to 10 when the field holds no number, where the other plan values
  // would stay as they were.
  p.TaperAngle[slot] = in.Strict(197).value_or(10);
  p.Corner[slot] = in.Strict(198).value_or(10);
}

// Text fields replace the state even when blank, while Serial and ShapeType change only when the
// field holds a number that fits their type.
void ReadIdentity(SharedState& s, const FieldReader& in, int slot) {
  RecordsState& r = s.records;
  r.Kapan = in.Text(0);
  r.Packet = in.Text(1);
  if (auto v = in.Lead(2)) {
    if (auto serial = vb::ToInt32(*v)) r.Serial = *serial;
  }
  if (auto v = in.Lead(3)) {
    if (auto shape = vb::ToInt16(*v)) s.plan.ShapeType[slot] = *shape;
  }
  in.Into(16, r.RoughWeight);
  r.SaveDate = in.Text(27);
  r.SaveTime = in.Text(28);
  r.Purity = in.Text(35);
  in.StrictInto(36, r.ExpectedPercent);
  r.SheetNo = in.Text(38);
  r.StoneColour = in.Text(83);
}

void ReadMeasurement(SharedState& s, const FieldReader& in) {
  AcquisitionState& a = s.acq;
  const double ppm = s.shell.calibration.PixelsPerMm;
  in.Into(17, s.planning.CuletLine, ppm);
  in.Into(18, s.planning.TableLine, ppm);
  in.StrictInto(30, a.DiameterMax, ppm);
  in.StrictInto(40, a.DiameterMin, ppm);
  in.StrictInto(41, a.DiameterMean, ppm);
  // The rows must stay in the order BuildFirstLine writes them, since the field number is worked
  // out from the row.
  double* const triples[7][3] = {{&a.TopMin, &a.TopMax, &a.TopMean},
                                 {&a.TopHgtMin, &a.TopHgtMax, &a.TopHgtMean},
                                 {&a.BotMin, &a.BotMax, &a.BotMean},
                                 {&a.PavMin, &a.PavMax, &a.PavMean},
                                 {&a.TblMin, &a.TblMax, &a.TblMean},
                                 {&a.ThinGirdleMin, &a.ThinGirdleMax, &a.ThinGirdleMean},
                                 {&a.GrdMin, &a.GrdMax, &a.GrdMean}};
  // Row 2 with k = 1 reads field 52, the BotMax value. The fourth field of a group holds the class
  // name and is not read back.
  for (int t = 0; t < 7; ++t)
    for (int k = 0; k < 3; ++k) in.Into(43 + 4 * t + k, *triples[t][k]);
  in.Into(78, a.TikOpn);
  in.Into(80, a.TikOut);
  in.Into(82, a.TblOut);

  DirectionRecord& d = a.Direction;
  SecondFaceDirectionRecord& f = a.SecondFaceDirection;
  // Fields 165 to 172 are passed over, as they carry a constant and no measurement.
  for (int j = 0; j < 8; ++j) {
    in.Into(101 + j, d.Diameter[j], ppm);
    in.Into(109 + j, d.PavilionAngle[j]);
    in.Into(117 + j, d.CrownAngle[j]);
    in.Into(125 + j, d.CrownHeightPercent[j]);
    in.Into(133 + j, d.GirdlePercent[j]);
    in.Into(141 + j, d.TablePercent[j]);
    // The second-face values go back where they were written from.
    in.Into(149 + j, f.Diameter[j]);
    in.Into(157 + j, f.PavilionAngle[j]);
    in.Into(173 + j, f.CrownAngle[j]);
    in.Into(181 + j, f.CrownHeightPercent[j]);
  }
  for (int j = 0; j < 4; ++j) in.Into(189 + j, a.DirectionGirdleThickness[j]);
  in.Into(193, a.CuletShift1);
  in.Into(194, a.CuletShift2);
  in.Into(195, a.TableShift1);
  in.Into(196, a.TableShift2);
}

}  // namespace

// GradeCut runs before any field is written, because many fields name the classes held in
// GradeResult. Kapan and Packet are upper-cased in the state as well as in the record, so callers
// see the changed spelling afterwards.
void BuildStoneRecord(SharedState& s, RecordsServices& services) {
  services.GradeCut();
  RecordsState& r = s.records;
  r.Kapan = vb::UCase(r.Kapan);
  r.Packet = vb::UCase(r.Packet);
  std::string& rec = r.StoneRecordOut;
  // The record starts blank on each build, so nothing of the previous stone remains in fields that
  // are not written.
  rec = BlankRecord();
  FieldWriter w{rec};
  BuildFirstLine(s, services, w);
  BuildSecondLine(s, w);
}

// Entry field 6 is left alone, as it holds the record number and the callers that load records
// manage it.
void ShowIdentityInEntry(const SharedState& s, EntryView& entry) {
  const RecordsState& r = s.records;
  entry.SetText(7, r.DataFileName);
  entry.SetText(0, r.Kapan);
  entry.SetText(1, r.Packet);
  entry.SetText(2, vb::CStr(r.Serial));
  entry.SetText(3, vb::Format(r.RoughWeight, "0.000"));
  entry.SetText(4, vb::Format(r.ExpectedPercent, "0.00"));
  entry.SetText(5, r.Purity);
  entry.SetText(8, r.StoneColour);
}

// Loads StoneRecordIn, which the caller must have filled and checked. CurrentPlan points at the
// loaded slot while the services run and is put back at the end, so the record may land in a slot
// other than the current one.
void UnpackStoneRecord(SharedState& s, RecordsServices& services, EntryView& entry) {
  const int16_t remembered = s.CurrentPlan;
  const FieldReader in{s.records.StoneRecordIn};
  // A slot number that is missing or outside 0 to kSlots - 1 falls back to the current plan, which
  // keeps the array accesses below in range.
  int slot = remembered;
  if (auto v = in.Lead(4)) {
    if (auto w = vb::ToInt16(*v); w && *w >= 0 && *w < PlanRecord::kSlots) slot = *w;
  }
  s.CurrentPlan = static_cast<int16_t>(slot);

  ReadIdentity(s, in, slot);
  ReadPlan(s, in, slot);
  ReadMeasurement(s, in);
  services.SetShapeLabel(in.Text(32));
  services.SetPlanMeshVisible(slot, in.Lead(90).value_or(0) != 21);

  // Side-view level lines of the loaded plan (TableLine in picture units here).
  const PlanRecord& p = s.plan;
  const double d = p.Diameter[slot];
  // A plan too large for the double range keeps the lines where they were.
  const double h = s.acq.ActualHeight != 0 ? s.acq.ActualHeight : p.TotalDepth[slot] * d * 0.01;
  // With a base row of 500, a table line of 20 and a height of 390, the top level is 90. A crown
  // height of 10 percent, or 65, puts the girdle level at 415.
  const double top = p.BaseRow[slot] - s.planning.TableLine - h;
  const double girdle = p.BaseRow[slot] - s.planning.TableLine - p.CrownHeight[slot] * d * 0.01;
  if (std::isfinite(top)) s.planning.TopLevelY = top;
  if (std::isfinite(girdle)) s.planning.GirdleLevelY = girdle;

  // Shown after the reads above, so the Entry fields carry the loaded identity.
  ShowIdentityInEntry(s, entry);
  services.LoadShapeTables();
  s.CurrentPlan = remembered;
}

}  // namespace dorva::records
