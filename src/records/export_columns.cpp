/*
 * Builds one row of the export table from the current stone, plan and measurements. ExportValues
 * pushes the values one after another through Row, which formats them and turns anything that
 * cannot be worked out into a null. Values carry no column name, so position alone ties them to
 * kColumns: a push added, dropped or moved shifts every later column. Forty columns near the end
 * have two sources, MeasuredColumns once a profile is measured and SetUpColumns before that, and
 * both push the same number.
 */
#include "records/export_columns.h"

#include <cmath>
#include <optional>

#include "platform/runtime/vb_text.h"

namespace dorva::records {

namespace {

constexpr ColumnType T = ColumnType::kText;

// The order here is the order of the pushes in ExportValues, and both must change together. An
// entry removed without lowering kExportColumnCount would still compile and leave a nameless text
// column at the end.
constexpr std::array<ExportColumn, kExportColumnCount> kColumns = {{
    {"kapan", T}, {"LOT_NO", T}, {"SER_NO", ColumnType::kInteger}, {"SHAPE", T}, {"SIZE", T},
    {"CHARNI", ColumnType::kReal}, {"DIAMETER", T}, {"DIA_DEV", T}, {"L_W_RAT", T}, {"LENGTH", T},
    {"WIDTH", T}, {"TABLE", T}, {"DEPTH", T}, {"ACT_HGT", T}, {"PAV_ANG", T},
    {"PAV_DEPTH", T}, {"CRN_ANG", T}, {"CRN_HGT", T}, {"GIRDLE", T}, {"GRD_DESCR", T},
    {"ROW_WT", T}, {"CAL_WT", T}, {"CUT", T}, {"CUT_SYM", T}, {"CULET", T},
    {"CULET_DESC", T}, {"CL_VAL", T}, {"TL_VAL", T}, {"CLASS_B", T}, {"CLASS_T", T},
    {"CLASS_G", T}, {"CLASS_L", T}, {"CLASS_TH", T}, {"CLASS_LD", T}, {"CLASS_O", T},
    {"DATE", T}, {"TIME", T}, {"COMPANY", T}, {"FILENAME", T}, {"OPERATOR", T},
    {"PURITY", T}, {"CLARITY", T}, {"COLOR", T}, {"EXPECTED", ColumnType::kReal}, {"CRITICAL", ColumnType::kInteger},
    {"SHEET_NO", T}, {"DIRECTORY", T}, {"RATIO", T}, {"DIAMIN", T}, {"DIAMAX", T},
    {"DIAMEAN", T}, {"DIA_SYM", T}, {"TOPMIN", T}, {"TOPMAX", T}, {"TOPMEAN", T},
    {"TOPSYM", T}, {"TOPHGTMIN", T}, {"TOPHGTMAX", T}, {"TOPHGTMEAN", T}, {"TOPHGTSYM", T},
    {"BOTMIN", T}, {"BOTMAX", T}, {"BOTMEAN", T}, {"BOTSYM", T}, {"PAVMIN", T},
    {"PAVMAX", T}, {"PAVMEAN", T}, {"PAVSYM", T}, {"TBLMIN", T}, {"TBLMAX", T},
    {"TBLMEAN", T}, {"TBLSYM", T}, {"GRDMIN", T}, {"GRDMAX", T}, {"GRDMEAN", T},
    {"GRDSYM", T}, {"GRD_DESMIN", T}, {"GRD_DESMAX", T}, {"GRD_DESMEA", T}, {"TWISTMIN", T},
    {"TWISTMAX", T}, {"TWISTMEAN", T}, {"TIKOPN", T}, {"TIKOPNSYM", T}, {"TIKOUT", T},
    {"TIKOUTSYM", T}, {"TBLOUT", T}, {"TBLOUTSYM", T}, {"OVRALLSYM", T}, {"STAR", T},
    {"UPPER", T}, {"ROT", T}, {"Record", T}, {"grdbrk", T},
    {"Dia1", T}, {"Dia2", T}, {"Dia3", T}, {"Dia4", T}, {"Dia5", T}, {"Dia6", T}, {"Dia7", T}, {"Dia8", T},
    {"Bot1", T}, {"Bot2", T}, {"Bot3", T}, {"Bot4", T}, {"Bot5", T}, {"Bot6", T}, {"Bot7", T}, {"Bot8", T},
    {"Top1", T}, {"Top2", T}, {"Top3", T}, {"Top4", T}, {"Top5", T}, {"Top6", T}, {"Top7", T}, {"Top8", T},
    {"Hgt1", T}, {"Hgt2", T}, {"Hgt3", T}, {"Hgt4", T}, {"Hgt5", T}, {"Hgt6", T}, {"Hgt7", T}, {"Hgt8", T},
    {"Grd1", T}, {"Grd2", T}, {"Grd3", T}, {"Grd4", T}, {"Grd5", T}, {"Grd6", T}, {"Grd7", T}, {"Grd8", T},
    {"Tbl1", T}, {"Tbl2", T}, {"Tbl3", T}, {"Tbl4", T}, {"Tbl5", T}, {"Tbl6", T}, {"Tbl7", T}, {"Tbl8", T},
    {"Tothgt1", T}, {"Tothgt2", T}, {"Tothgt3", T}, {"Tothgt4", T},
    {"Tothgt5", T}, {"Tothgt6", T}, {"Tothgt7", T}, {"Tothgt8", T},
}};

constexpr double kSqrt2 = 1.4142135623730951;

// Appends to the caller's vector, which must outlive the Row. Each call pushes exactly one value,
// null included, and that keeps the columns aligned.
class Row {
 public:
  explicit Row(std::vector<ExportValue>& out) : out_(out) {}

  // Record texts are ANSI and are stored as UTF-8. A missing text becomes null, but an empty one
  // stays an empty text.
  void Text(const std::optional<std::string>& ansi) {
    ExportValue v;
    if (ansi) {
      v.kind = ExportValue::kText;
      v.text = vb::AnsiToUtf8(*ansi);
    }
    out_.push_back(std::move(v));
  }
  template <typename V>
  void Pattern(V value, std::string_view pattern) {
    // Infinity and NaN, as from a tangent or quotient gone wrong, become null instead of reaching
    // Format.
    if (!std::isfinite(static_cast<double>(value))) return Null();
    Text(vb::Format(value, pattern));
  }
  // Being no template, this overload wins for an optional argument; a present value then goes on
  // to the template and its finite check.
  void Pattern(std::optional<double> value, std::string_view pattern) {
    if (!value) return Null();
    Pattern(*value, pattern);
  }
  void Integer(std::int64_t i) {
    ExportValue v;
    v.kind = ExportValue::kInteger;
    v.integer = i;
    out_.push_back(std::move(v));
  }
  void Real(std::optional<double> d) {
    if (!d || !std::isfinite(*d)) return Null();
    ExportValue v;
    v.kind = ExportValue::kReal;
    v.real = *d;
    out_.push_back(std::move(v));
  }
  void Null() { out_.emplace_back(); }

 private:
  std::vector<ExportValue>& out_;
};

// Answers nothing for a zero or non-finite divisor, so a missing calibration or diameter ends as a
// null column. A non-finite dividend passes through and is caught by Row.
std::optional<double> Div(double a, double b) {
  if (b == 0 || !std::isfinite(b)) return std::nullopt;
  return a / b;
}

// Grade codes count from 1: code 1 is GradeNames[0], while 0 or a code past the list gives null.
std::optional<std::string> Grade(const PlanningState& p, int c) {
  if (c < 1 || c > static_cast<int>(p.GradeNames.size())) return std::nullopt;
  return p.GradeNames[static_cast<std::size_t>(c - 1)];
}
std::optional<std::string> Grade2(const PlanningState& p, int c) {
  auto g = Grade(p, c);
  if (g) *g = vb::Left(*g, 2);
  return g;
}
std::optional<std::string> Culet(const PlanningState& p, int c) {
  if (c < 1 || c > static_cast<int>(p.CuletDescriptions.size())) return std::nullopt;
  return p.CuletDescriptions[static_cast<std::size_t>(c - 1)];
}

// The set-up columns Bot1 .. Tbl8 before any profile measurement.
void SetUpColumns(const SharedState& s, Row& row) {
  const int cp = s.CurrentPlan;
  const PlanRecord& p = s.plan;
  const CalibrationValues& c = s.shell.calibration;
  const MarkLine& m = s.planning.MarkLine;
  const double dx = m.EndX - m.StartX;
  const double dy = m.EndY - m.StartY;
  const double deg = s.DegToRad;
  // Bot1 to Bot8: four calibration axes, then the current plan's base row and positions.
  const double bot[8] = {c.SideAxisX, c.SideAxisY, c.TopAxisY, c.TopAxisX,
                         p.BaseRow[cp], p.SideX[cp], p.SideY[cp], p.TopY[cp]};
  for (double v : bot) row.Pattern(v, "00.0");
  // Top1 to Top8. The last one folds bank and frame into one number at 81 frames a bank: frame 5
  // of bank 2 gives 5 + 162 = 167.
  const double top[8] = {p.RotationX[cp], p.RotationY[cp], p.RotationZ[cp], s.shell.ViewRotX,
                         s.shell.ViewAngle, s.shell.ViewRotZ, static_cast<double>(s.shell.settings.ReportSizePercent),
                         static_cast<double>(s.acq.ShownFrame + 81 * s.acq.PhotoBank)};
  for (double v : top) row.Pattern(v, "00.0");
  // Hgt1 to Hgt7 come from plan slot 1 whatever the current plan is, unlike the two groups above.
  const double hgt[8] = {p.SideX[1], p.SideY[1], p.TopY[1], p.RotationX[1],
                         p.RotationY[1], p.RotationZ[1], p.BaseRow[1], c.PixelsPerMm};
  for (double v : hgt) row.Pattern(v, "00.0");
  row.Pattern(m.EndX, "00.0");
  row.Pattern(m.EndY, "00.0");
  row.Pattern(m.StartX, "00.0");
  row.Pattern(m.StartY, "00.0");
  // Length of the mark line in mm, at the scale of the view in use: dx 3 and dy 4 at 2 pixels per
  // mm give 5 / 2, shown as "02.5".
  row.Pattern(Div(std::sqrt(dx * dx + dy * dy), s.shell.SideView == 1 ? c.PixelsPerMm : c.TopPixelsPerMm), "00.0");
  // Slope of the mark line in degrees, without sign. A vertical line has dx 0 and is set to 90
  // directly, as dy / dx cannot be formed.
  const std::optional<double> mark_angle =
      dx == 0 ? std::optional<double>(90) : Div(std::fabs(std::atan(dy / dx)), deg);
  row.Pattern(mark_angle, "00.0");
  row.Pattern(c.TopPixelsPerMm, "00.0");
  row.Pattern(p.Girdle[cp] - 0.01 * s.planning.WeightAdjust, "00.0");
  // Angle from the plan's X and Z rotation, 90 when Z is 0. With X -1 and Z 1 it is 45, and the
  // next column, the same angle less 90, is -45.
  const std::optional<double> tilt =
      p.RotationZ[cp] == 0 ? std::optional<double>(90) : Div(std::atan(-p.RotationX[cp] / p.RotationZ[cp]), deg);
  row.Pattern(tilt, "00.0");
  row.Pattern(tilt ? std::optional<double>(*tilt - 90) : std::nullopt, "00.0");
  row.Pattern(s.planning.TiltDirection, "00.0");
  row.Pattern(s.planning.TiltAmount, "00.0");
  row.Pattern(s.planning.TiltTableOffset, "00.0");
  // Completes Tbl1 to Tbl8: five tilt values above, then table percents 5 to 7 in their own
  // places.
  for (int j = 5; j < 8; ++j) row.Pattern(s.acq.Direction.TablePercent[j], "00.0");
}

void MeasuredColumns(const SharedState& s, Row& row) {
  const DirectionRecord& d = s.acq.Direction;
  for (double v : d.PavilionAngle) row.Pattern(v, "00.0");
  for (double v : d.CrownAngle) row.Pattern(v, "00.0");
  for (double v : d.CrownHeightPercent) row.Pattern(v, "00.0");
  for (double v : d.GirdlePercent) row.Pattern(v, "00.0");
  const bool princess = s.plan.ShapeType[s.CurrentPlan] == 6;
  for (int j = 0; j < 8; ++j) {
    // For shape type 6, Tbl5 to Tbl8 take every second near-girdle angle, 0, 2, 4 and 6; j = 5
    // reads index 2. Other shapes show all eight table percents.
    row.Pattern(princess && j >= 4 ? d.NearGirdleAngle[(j - 4) * 2] : d.TablePercent[j], "00.0");
  }
}

}  // namespace

const std::array<ExportColumn, kExportColumnCount>& ExportColumns() { return kColumns; }

std::vector<ExportValue> ExportValues(SharedState& s, RecordsServices& services) {
  std::vector<ExportValue> out;
  out.reserve(kExportColumnCount);
  Row row(out);
  const int cp = s.CurrentPlan;
  const PlanRecord& p = s.plan;
  const RecordsState& r = s.records;
  const AcquisitionState& a = s.acq;
  const PlanningState& pl = s.planning;
  const GradeResult& g = pl.GradeResult;
  const double ppm = s.shell.calibration.PixelsPerMm;
  const double dia = p.Diameter[cp];
  const double allowance = 0.01 * pl.GirdleAllowance;
  // Girdle classes count from 0, unlike the grade codes. A non-finite value is not classified at
  // all, so it leaves GirdleClass as it was.
  const auto girdle = [&](double v) -> std::optional<std::string> {
    if (!std::isfinite(v)) return std::nullopt;
    const int c = services.ClassifyGirdle(v);
    if (c < 0 || c >= static_cast<int>(pl.GirdleDescriptions.size())) return std::nullopt;
    return pl.GirdleDescriptions[static_cast<std::size_t>(c)];
  };

  row.Text(r.Kapan);
  row.Text(r.Packet);
  row.Integer(r.Serial);
  row.Text(vb::Left(pl.ShapeName, 7));
  row.Text(pl.SizeText);
  // A single goes in as the number its shortest text shows (12.3, not 12.30000019).
  row.Real(std::isfinite(pl.Charni) ? std::optional<double>(vb::Val(vb::CStr(pl.Charni))) : std::nullopt);
  row.Pattern(Div(dia, ppm), "0.00");
  // Spread of the diameter as a percent of its mean; the pixel scale cancels out. Min 396, max 404
  // and mean 400 give 800 / 400 = "2.0".
  row.Pattern(Div((a.DiameterMax - a.DiameterMin) * 100, a.DiameterMean), "0.0");
  row.Pattern(p.AspectRatio[cp], "0.000");
  // Length is the aspect ratio times the diameter, and the width below is the diameter itself:
  // ratio 1.5 and 400 pixels at 80 per mm give "7.50" and "5.00".
  row.Pattern(Div(p.AspectRatio[cp] * dia, ppm), "0.00");
  row.Pattern(Div(dia, ppm), "0.00");
  row.Pattern(p.TablePercent[cp], "0.0");
  row.Pattern(p.TotalDepth[cp], "0.0");
  row.Pattern(Div(a.ActualHeight * 100, dia), "0.0");
  row.Pattern(p.BottomAngle[cp], "0.0");
  // Pavilion depth as a percent of the diameter: half the width, 50, times the tangent of the
  // angle, so 45 degrees gives 50.0. Shape type 6 multiplies by the square root of 2, giving 70.7,
  // and types from 7 up show BottomAngle unchanged.
  double pavilion = 50 * std::tan(p.BottomAngle[cp] * s.DegToRad);
  if (p.ShapeType[cp] == 6) pavilion = 50 * kSqrt2 * std::tan(p.BottomAngle[cp] * s.DegToRad);
  if (p.ShapeType[cp] >= 7) pavilion = p.BottomAngle[cp];
  row.Pattern(pavilion, "0.0");
  row.Pattern(p.TopAngle[cp], "0.0");
  row.Pattern(p.CrownHeight[cp], "0.0");
  row.Pattern(p.Girdle[cp], "0.0");
  row.Text(girdle(p.Girdle[cp] - allowance));
  row.Pattern(r.RoughWeight, "0.0000");
  row.Pattern(p.Weight[cp], "0.0000");
  row.Text(Grade(pl, g.ClassO));
  row.Text(Grade(pl, g.OvrallSym));
  row.Pattern(a.TikOpn, "0.0");
  row.Text(Culet(pl, g.TikOpnSym));
  row.Pattern(pl.CuletLine, "0.00");
  row.Pattern(pl.TableLine, "0.00");
  // ClassO appears here a second time; it also fills CUT above.
  for (int c : {g.ClassB, g.ClassT, g.ClassG, g.ClassL, g.ClassTH, g.ClassLD, g.ClassO}) row.Text(Grade(pl, c));
  row.Text(r.SaveDate);
  row.Text(vb::LSet(r.SaveTime, 10));
  row.Text(r.CompanyName);
  row.Text(r.DataFileName);
  row.Text(r.OperatorName);
  row.Text(r.Purity);
  // A purity with a dash holds clarity and colour together: "VS1-G" has its dash at 4, giving
  // "VS1" and "G", with at most two characters of colour kept. Without a dash the whole text is
  // the clarity and the colour comes from the stone's own field.
  const int dash = vb::InStr(r.Purity, "-");
  row.Text(dash > 0 ? vb::Left(r.Purity, dash - 1) : r.Purity);
  row.Text(dash > 0 ? vb::Mid(r.Purity, dash + 1, 2) : r.StoneColour);
  row.Real(r.ExpectedPercent);
  row.Integer(pl.CriticalFlag);
  row.Text(r.SheetNo);
  row.Text(vb::LSet(r.StoneDirectory, 8));
  row.Pattern(100 * ppm, "0.00");
  row.Pattern(Div(a.DiameterMin, ppm), "0.00");
  row.Pattern(Div(a.DiameterMax, ppm), "0.00");
  row.Pattern(Div(a.DiameterMean, ppm), "0.00");
  row.Text(Grade2(pl, g.DiaSym));
  struct Triple {
    double min, max, mean;
    int16_t sym;
  };
  // Each entry fills four neighbouring columns as min, max, mean and symmetry grade, so the
  // entries must stay in column order, TOPMIN to GRDSYM.
  const Triple triples[] = {{a.TopMin, a.TopMax, a.TopMean, g.TopSym},
                            {a.TopHgtMin, a.TopHgtMax, a.TopHgtMean, g.TopHgtSym},
                            {a.BotMin, a.BotMax, a.BotMean, g.BotSym},
                            {a.PavMin, a.PavMax, a.PavMean, g.PavSym},
                            {a.TblMin, a.TblMax, a.TblMean, g.TblSym},
                            {a.GrdMin, a.GrdMax, a.GrdMean, g.GrdSym}};
  for (const Triple& t : triples) {
    row.Pattern(t.min, "0.0");
    row.Pattern(t.max, "0.0");
    row.Pattern(t.mean, "0.0");
    row.Text(Grade2(pl, t.sym));
  }
  row.Text(girdle(a.GrdMin - allowance));
  row.Text(girdle(a.GrdMax - allowance));
  // The mean is classified last, since the class left behind in the shared state is that of the
  // latest call.
  row.Text(girdle(a.GrdMean - allowance));
  // TWISTMIN, TWISTMAX and TWISTMEAN receive the bruting radius in mm, the corner and the taper
  // angle; the taper angle returns in grdbrk.
  row.Pattern(Div(s.machine.BrutingRadius, ppm), "0.00");
  row.Pattern(p.Corner[cp], "0.0");
  row.Pattern(p.TaperAngle[cp], "0.0");
  row.Pattern(a.TikOpn, "0.0");
  row.Text(Culet(pl, g.TikOpnSym));
  row.Pattern(a.TikOut, "0.0");
  row.Text(Grade(pl, g.TikOutSym));
  row.Pattern(a.TblOut, "0.0");
  row.Text(Grade(pl, g.TblOutSym));
  row.Text(Grade(pl, g.OvrallSym));
  row.Text(Grade(pl, g.ClassStar));
  row.Text(Grade(pl, g.ClassUpper));
  row.Pattern(p.RotationZ[cp], "0.0");
  row.Pattern(r.CurrentRecord, "0");
  row.Pattern(p.TaperAngle[cp], "0.0");
  for (double v : a.Direction.Diameter) row.Pattern(Div(v, ppm), "00.00");
  // Either branch must push exactly 40 values, Bot1 to Tbl8, or the Tothgt columns after them
  // would slip.
  if (s.shell.ProfileMeasured != 0) {
    MeasuredColumns(s, row);
  } else {
    SetUpColumns(s, row);
  }
  // Of Tothgt1 to Tothgt8, the first two are total depths; the other six carry near-girdle angles,
  // culet shifts and table shifts.
  row.Pattern(a.Direction.TotalDepth[0], "00.0");
  row.Pattern(a.Direction.TotalDepth[1], "00.0");
  for (double v : {a.NearGirdleAngleMin, a.NearGirdleAngleMax, a.CuletShift1, a.CuletShift2, a.TableShift1,
                   a.TableShift2})
    row.Pattern(v, "00.0");
  return out;
}

}  // namespace dorva::records
