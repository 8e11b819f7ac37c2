#include "planning/grading.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/vb_number.h"

namespace dorva {

namespace {

// One graded proportion: its value, its class column and where the class
// and score go.
struct Graded {
  double value;
  const double* bounds_d;  // ten bounds, or
  const float* bounds_f;   // ten single bounds (length / width)
  bool falling;            // the table column runs the other way
  int16_t* grade_class;
  int16_t* score;
};

double Bound(const Graded& g, int i) { return g.bounds_d ? g.bounds_d[i] : static_cast<double>(g.bounds_f[i]); }

bool InClass(const Graded& g, int i) {
  const double lo = Bound(g, i - 1), hi = Bound(g, i);
  return g.falling ? (hi <= g.value && g.value < lo) : (lo <= g.value && g.value < hi);
}

// A value in no class takes the class at the nearer end of its column;
// keeping the previous plan's class would grade this plan by another one.
int NearerEnd(const Graded& g) {
  return std::fabs(g.value - Bound(g, 0)) <= std::fabs(g.value - Bound(g, 9)) ? 1 : 9;
}

double Round1(double x) { return vb::RoundDecimals(x, 1); }

// Scores are whole numbers taken from the class file's doubles.
int16_t ScoreOf(const PlanningState& pl, int grade_class) {
  return vb::ToInt16(pl.ClassScores[grade_class - 1]).value_or(0);
}

void GradeSymmetry(SharedState& s, double girdleSpread) {
  SymmetryBounds& t = s.planning.SymmetryClassTable;
  const AcquisitionState& a = s.acq;
  GradeResult& r = s.planning.GradeResult;
  t.Dia[5] = t.Bot[5] = t.Top[5] = t.Hgt[5] = t.Tht[5] = t.Tbl[5] = t.Grd[5] = -20;
  t.Tkout[5] = t.Tkopn[5] = t.Pht[5] = -20;
  t.TblOff[5] = -20;

  // The spread of diameters is taken in % of a mean of 100 while none was measured.
  const double mean = a.DiameterMean == 0 ? 100 : a.DiameterMean;
  struct Spread {
    double s;
    const double* bd;
    const float* bf;
    int16_t* out;
  };
  const Spread spreads[] = {
      {a.BotMax - a.BotMin, t.Bot.data(), nullptr, &r.BotSym},
      {a.TopMax - a.TopMin, t.Top.data(), nullptr, &r.TopSym},
      {girdleSpread, t.Grd.data(), nullptr, &r.GrdSym},
      {a.TblMax - a.TblMin, t.Tbl.data(), nullptr, &r.TblSym},
      {a.TopHgtMax - a.TopHgtMin, t.Hgt.data(), nullptr, &r.TopHgtSym},
      {(a.DiameterMax - a.DiameterMin) * 100 / mean, t.Dia.data(), nullptr, &r.DiaSym},
      {a.TikOut, t.Tkout.data(), nullptr, &r.TikOutSym},
      {a.TikOpn, t.Tkopn.data(), nullptr, &r.TikOpnSym},
      {a.TblOut, nullptr, t.TblOff.data(), &r.TblOutSym},
      {a.PavMax - a.PavMin, t.Pht.data(), nullptr, &r.PavSym},
  };
  int16_t overall = 8;
  for (const Spread& sp : spreads) {
    const double v = Round1(sp.s);
    for (int i = 1; i <= 5; ++i) {
      const double lo = sp.bd ? sp.bd[i] : static_cast<double>(sp.bf[i]);
      const double hi = sp.bd ? sp.bd[i - 1] : static_cast<double>(sp.bf[i - 1]);
      // A spread on a bound ends in the better (later) class.
      if (lo <= v && v <= hi) *sp.out = static_cast<int16_t>(i);
    }
    overall = std::min(overall, *sp.out);
  }
  r.OvrallSym = overall;
}

}  // namespace

const std::string& GradeNameOf(const PlanningState& p, int grade_class) {
  static const std::string kNone;
  if (grade_class < 1 || grade_class > static_cast<int>(p.GradeNames.size())) return kNone;
  return p.GradeNames[grade_class - 1];
}

void GradeCut(SharedState& s) {
  const int slot = s.CurrentPlan;
  const PlanRecord& p = s.plan;
  const MainSettingsValues& set = s.shell.settings;
  PlanningState& pl = s.planning;
  ClassBounds& c = pl.ClassTable;
  GradeResult& r = pl.GradeResult;

  // 1. Start values.
  r.ClassO = 5;
  r.BotSym = r.TopSym = r.GrdSym = r.TblSym = r.TblOutSym = r.TopHgtSym = 8;
  r.DiaSym = r.TikOutSym = r.TikOpnSym = r.PavSym = r.OvrallSym = 8;
  r.WorstScore = 1;
  c.BottomAngle[9] = c.TopAngle[9] = c.TotalDepth[9] = c.PavilionDepth[9] = 99.99;
  c.CrownHeight[9] = c.Girdle[9] = 99.99;
  c.AspectRatio[9] = 99.99f;
  c.Table[9] = 0;

  // 2.-6. The graded values.
  const double diameter = p.Diameter[slot];
  double depth = set.DepthFromMeasure == 0 ? static_cast<double>(p.TotalDepth[slot])
                                           : s.acq.ActualHeight * 100 / diameter;
  r.GradedTable = set.TableFromMeasure == 0 ? static_cast<double>(p.TablePercent[slot]) : s.acq.TblMax;
  const int shape = p.ShapeType[slot];
  if (set.PavilionFromDepth == 0) {
    const double t = std::tan(p.BottomAngle[slot] * s.DegToRad);
    r.PavilionDepthPercent = shape == 6 ? 50 * std::sqrt(2.0) * t : shape >= 7 ? p.BottomAngle[slot] : 50 * t;
  } else {
    r.PavilionDepthPercent = depth - p.CrownHeight[slot] - p.Girdle[slot];
  }
  double girdle = p.Girdle[slot] - 0.01 * pl.GirdleAllowance;
  double spread = s.acq.GrdMax - s.acq.GrdMin;
  if (pl.GradingBasis == 1 || pl.GradingBasis == 2) {
    // The reports' measured basis; with no mean measured the plan's own
    // diameter stands in (a mean of 0 would divide by zero).
    const double mean = s.acq.DiameterMean != 0 ? s.acq.DiameterMean : diameter;
    depth = s.acq.ActualHeight * 100 / mean;
    if (pl.GradingBasis == 1) {
      girdle = s.acq.ThinGirdleMean;
      spread = s.acq.ThinGirdleMax - s.acq.ThinGirdleMin;
    }
  }
  pl.GradingBasis = 0;

  // 7. One decimal, halves to even.
  depth = Round1(depth);
  girdle = Round1(girdle);
  spread = Round1(spread);
  r.GradedTable = Round1(r.GradedTable);

  // 8. Ideal window, bounds included.
  const auto& w = pl.IdealWindow;
  const double top = p.TopAngle[slot];
  const double bottom = p.BottomAngle[slot];
  const auto inside = [](double v, double lo, double hi) { return lo <= v && v <= hi; };
  if (inside(top, w[0], w[1]) && inside(r.GradedTable, w[2], w[3]) && inside(bottom, w[4], w[5]) &&
      inside(depth, w[6], w[7]) && inside(girdle, w[8], w[9])) {
    r.ClassB = r.ClassT = r.ClassL = r.ClassTH = r.ClassStar = r.ClassUpper = r.ClassG = r.ClassLD = kIdealClass;
    r.ClassO = kIdealClass;
  } else {
    // 9. Proportion classes, in the order of the class loop.
    Graded graded[] = {
        {bottom, c.BottomAngle.data(), nullptr, false, &r.ClassB, &r.ScoreB},
        {top, c.TopAngle.data(), nullptr, false, &r.ClassT, &r.ScoreT},
        {r.GradedTable, c.Table.data(), nullptr, true, &r.ClassL, &r.ScoreL},
        {depth, c.TotalDepth.data(), nullptr, false, &r.ClassTH, &r.ScoreTH},
        {r.PavilionDepthPercent, c.PavilionDepth.data(), nullptr, false, &r.ClassStar, &r.ScoreStar},
        {p.CrownHeight[slot], c.CrownHeight.data(), nullptr, false, &r.ClassUpper, &r.ScoreUpper},
        {girdle, c.Girdle.data(), nullptr, false, &r.ClassG, &r.ScoreG},
        {p.AspectRatio[slot], nullptr, c.AspectRatio.data(), false, &r.ClassLD, &r.ScoreLD},
    };
    // A class is the last one whose interval holds the value; the loop's
    // running score is the score of the last class met (highest class,
    // then the later proportion).
    int cls[8] = {};
    for (int i = 1; i <= 9; ++i) {
      for (int k = 0; k < 8; ++k) {
        if (InClass(graded[k], i)) cls[k] = i;
      }
    }
    int last = 0;
    for (int k = 0; k < 8; ++k) {
      if (cls[k] == 0) cls[k] = NearerEnd(graded[k]);
      *graded[k].grade_class = static_cast<int16_t>(cls[k]);
      *graded[k].score = ScoreOf(pl, cls[k]);
      if (cls[k] >= cls[last]) last = k;
    }
    r.WorstScore = *graded[last].score;

    // 10. Overall: the highest score, ties to the later proportion.
    const int16_t* order[][2] = {{&r.ScoreB, &r.ClassB},    {&r.ScoreT, &r.ClassT},         {&r.ScoreG, &r.ClassG},
                                 {&r.ScoreL, &r.ClassL},    {&r.ScoreTH, &r.ClassTH},       {&r.ScoreStar, &r.ClassStar},
                                 {&r.ScoreUpper, &r.ClassUpper}, {&r.ScoreLD, &r.ClassLD}};
    for (const auto& o : order) {
      if (*o[0] >= r.WorstScore) {
        r.WorstScore = *o[0];
        r.ClassO = *o[1];
      }
    }
  }

  // 11.-12. Symmetry.
  GradeSymmetry(s, spread);
}

}  // namespace dorva
