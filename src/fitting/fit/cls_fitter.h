#pragma once
// Places a cut model (Shape) inside the rough (Rough) and finds the largest
// size at which every point of the cut lies inside: the fit test and size
// search, the jog fits and the initial position, the one-key fit sequences
// scored by the plan's Weight, and the girdle clearance. Everything outside
// the two models goes through the FitHost: the fitter never computes a
// weight, it reads the one the host's refresh left in the plan.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/shared_state.h"
#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/fit/fit_host.h"
#include "fitting/rough/cls_object.h"
#include "fitting/rough/plane_loft.h"

namespace dorva::fitting {

// The six placement values of a shape.
struct ShapePlacement {
  int16_t ShiftX = 0, ShiftY = 0, ShiftZ = 0;
  int16_t RotationX = 0, RotationY = 0, RotationZ = 0;
  static ShapePlacement Of(const clsPreDefObject& shape);
  void ApplyTo(clsPreDefObject& shape) const;
  friend bool operator==(const ShapePlacement&, const ShapePlacement&) = default;
};

class clsFitter {
 public:
  // The size box's upper bound: no larger size fits.
  static constexpr float kLargestSize = 10.0f;

  clsFitter(SharedState& state, FitHost& host) : state_(state), host_(host) {}
  virtual ~clsFitter() = default;
  clsFitter(const clsFitter&) = delete;
  clsFitter& operator=(const clsFitter&) = delete;

  // --- Searches. Each returns at once, changing nothing, without a usable
  // rough and shape (the host hears NoFit) or while another search of this
  // fitter is running (a command that arrived through its event pump). ---
  void SetInitialPosition();
  void jogg3();
  void jogg();
  void jogg11();
  void jogg1();
  void JogToFitLayer();
  void Jog1ToFitLayer();
  void golai();
  // The jog fit held within EditStep of the placement recorded by the last
  // JogToFitLayer or Jog1ToFitLayer; no search calls it.
  void JogFitBounded();

  // The size search from the shape's current size; 0 without rough or shape.
  // Never lowers BestSize; a call from outside during a search returns
  // BestSize untouched.
  float FindBestSize(bool FullFit = false);

  // Placement recorded at the start of the last JogToFitLayer or
  // Jog1ToFitLayer, for the bounded jog fit.
  int16_t orgsx = 0, orgsy = 0, orgsz = 0, orgrx = 0, orgry = 0, orgrz = 0;

  const RoughRef& Rough() const { return rough_; }
  void SetRough(RoughRef rough) { rough_ = std::move(rough); }
  const std::shared_ptr<clsPreDefObject>& Shape() const { return shape_; }
  void SetShape(std::shared_ptr<clsPreDefObject> shape) { shape_ = std::move(shape); }

  bool FindInitialPosition = false;

  // Stored and returned for the window's settings; no search reads them.
  int32_t LockOptions() const { return lockOptions_; }
  void SetLockOptions(int32_t bits);
  int32_t FitOptions() const { return fitOptions_; }
  void SetFitOptions(int32_t bits);
  bool LockShiftX() const { return lockShiftX_; }
  bool LockShiftY() const { return lockShiftY_; }
  bool LockShiftZ() const { return lockShiftZ_; }
  bool LockRotX() const { return lockRotX_; }
  bool LockRotY() const { return lockRotY_; }
  bool LockRotZ() const { return lockRotZ_; }
  bool CourseRotation() const { return courseRotation_; }
  bool FineRotation() const { return fineRotation_; }
  bool BinarySearch() const { return binarySearch_; }
  bool FinalShiftAdjustment() const { return finalShiftAdjustment_; }

  int32_t Iterations() const { return iterations_; }
  float BestSize() const { return bestSize_; }
  // A fresh size search: the next FindBestSize may end below the last result.
  void ResetBestSize() { bestSize_ = 0; }

  // True when every test point of the shape, placed, lies inside the rough:
  // within MinY..MaxY and, between two planes, inside both or within the
  // surface running straight from one outline to the other (at a plane's
  // height, inside that plane). The test points are the skeleton
  // points, or the facet corners of a shape without them; a shape with no
  // points and a size above kLargestSize never fit. The arguments are not read.
  virtual bool TestFit(bool FullFit = false, bool SkeletonFit = true);

  // Full Fit: the initial position when FindInitialPosition, then Finished.
  void Start();
  void Cancel();

  bool Busy() const { return busy_; }
  bool CancelRequested() const { return cancelRequested_; }
  int32_t ProgressCount() const { return progressCount_; }
  // Angle trials of the last initial-position grid (one per tried angle).
  int32_t AngleTrials() const { return angleTrials_; }

  // A rough that can hold a fit: planes, a plane height of at least 1 and a
  // plane of three points or more.
  bool RoughUsable() const;
  // A shape with points to test.
  bool ShapeUsable() const;

 private:
  class BusyScope;
  struct KeptBest;
  struct PlanSnapshot;

  // Whether a search called from outside may run: not while another runs
  // (quietly), nor without a usable rough and shape (the host hears NoFit).
  bool MayStart();
  // Bodies of the public searches, also called from each other.
  float SizeSearch();
  void JogFit();
  void RunJogToFitLayer();
  void RunJog1ToFitLayer();
  // After a jog fit: a size above the best so far becomes the best, and the
  // plan follows it.
  void KeepIfLarger(float& bestSize, ShapePlacement& best);
  bool RunSetInitialPosition();
  void RunJogg1(bool straightTwin);
  void BeginRun(int32_t progressMax);
  void EndRun(float bestSize, const ShapePlacement& best);
  void PlanUpdate();
  bool PumpAndGoOn();

  // Progress bar: the count shown, kept within the bar's Max.
  void ShowProgressBar(int32_t max);
  void ShowProgressCount();

  // Fit sequences.
  bool StraightTicked() const;
  double PlanWeight() const;
  void KeepRule(KeptBest& kept, int row) const;
  // The kept values into the plan, or the plan as it was before the
  // sequence when no run was kept; true when nothing was kept.
  bool WriteBack(const KeptBest& kept, const PlanSnapshot& before);
  bool SequenceStopped() const { return sequenceCancel_; }

  // The surface between planes k and k + 1, built at its first use and
  // kept while the same two planes stand there (held, so a new plane can
  // never take an old one's address).
  struct Loft {
    PlaneRef upper, lower;
    std::optional<PlaneLoft> loft;
  };
  const PlaneLoft* LoftBelow(size_t k);
  // Plane k's outline as the outer bound of the fit test takes it: its
  // whole-unit points as they stand, kept while the same plane stands there.
  struct Outline {
    PlaneRef plane;
    std::vector<raster::PointD> points;
    double minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  };
  const Outline& OutlineOf(size_t k);

  SharedState& state_;
  FitHost& host_;
  RoughRef rough_;
  std::vector<std::unique_ptr<Loft>> lofts_;
  std::vector<std::unique_ptr<Outline>> outlines_;
  std::shared_ptr<clsPreDefObject> shape_;

  int32_t lockOptions_ = 0, fitOptions_ = 0;
  bool lockShiftX_ = false, lockShiftY_ = false, lockShiftZ_ = false;
  bool lockRotX_ = false, lockRotY_ = false, lockRotZ_ = false;
  bool courseRotation_ = false, fineRotation_ = false, binarySearch_ = false, finalShiftAdjustment_ = false;

  int32_t iterations_ = 0;
  float bestSize_ = 0;
  bool cancelRequested_ = false;
  // Set by Cancel with CancelRequested, cleared only when a sequence starts:
  // the runs clear CancelRequested, a sequence must still see the cancel.
  bool sequenceCancel_ = false;
  int32_t progressCount_ = 0;
  int32_t progressMax_ = 0;
  int32_t angleTrials_ = 0;
  bool busy_ = false;
};

}  // namespace dorva::fitting
