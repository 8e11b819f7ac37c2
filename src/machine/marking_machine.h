#pragma once
// The marking machine over the machine host: the head's axes, homing,
// parking, head moves and readouts, the laser, the marking path from the
// cut line, the MARK run along it, the rotate-and-mark turn and the manual
// marking of a round plan's lines.
//
// One run at a time: while homing, a head move, a path preparation or a
// marking run is under way, the machine's controls are ignored; Esc
// (EscapeStop) and STOP act. Every run that switches the laser on ends with
// it off, however it ends.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "machine/machine_services.h"
#include "machine/marking_path.h"
#include "platform/operator/operator.h"
#include "platform/runtime/atomic_file.h"
#include "platform/runtime/path_layer.h"

namespace dorva::machine {

inline constexpr char kHomingMessage[] = "Pl. Wait. ...  Initialising... ";
inline constexpr char kHomingDone[] = "Homing Done";
inline constexpr char kHomingInterrupted[] = "Homing Interrupted - Stopped";
inline constexpr char kResettingParameters[] = "Resetting Parameters ";
inline constexpr char kMotorParked[] = "Motor Parked";
inline constexpr char kHomingFirst[] = "Please Do the Homing ( Intialisation)  First ! ";
inline constexpr char kValidFocusRange[] = "Please Select Valid Focus Range";
inline constexpr char kMarkingInterrupted[] = "Marking Interuppted ... LASER OFF ";
inline constexpr int kHomingPassLimit = 2500;
// The largest step count of one move (MoveSteps is 16 bits).
inline constexpr int32_t kMaxMoveSteps = 32767;

// The lines of the manual marking window, in marking order.
enum class MarkLineKind { kLowerGirdle, kUpperGirdle, kCentreGirdle, kTable, kTikLine };
struct ManualLine {
  MarkLineKind kind;
  int repeats = 1;
};
struct ManualMarking {
  std::vector<ManualLine> lines;  // the checked lines, in marking order
  double focus_adjust_um = 0;
  double height_adjust_um = 0;
};
// The target of a manual line on the side view of Plan-1 (picture units),
// with the adjustments, and the message shown while it is marked.
struct ManualTarget {
  double x = 0, y = 0;
  std::string message;
};
ManualTarget ManualLineTarget(const SharedState& s, MarkLineKind kind, double focus_adjust_um,
                              double height_adjust_um);

// One segment of a MARK run: the axis that steps every pass (0 spindle,
// 1 height, 2 focus), the two minor axes in their order and how many
// passes apart they step (0: not at all).
struct SegmentPlan {
  int master = 0;
  std::array<int, 2> minor{1, 2};
  std::array<int32_t, 2> ratio{0, 0};
};
SegmentPlan PlanSegment(const std::array<int32_t, 3>& counts);

class MarkingMachine {
 public:
  MarkingMachine(SharedState& state, const PathLayer& paths, Operator& op, MachineHost& host)
      : s_(state), paths_(paths), op_(op), host_(host) {}

  void SetMarkingDefaults();
  void LoadMarkingParameters();
  void HomeAxes();
  void ParkMotor();
  void MoveHeadToPoint();
  void ShowHeadPosition();
  bool PrepareMarkingPath();
  void RunLaserMarking();
  void RotateAndMark();
  bool SwitchLaser(bool on, int writes);
  void LaserOffBeforeMove();

  // The hidden "Get Data from Tuli": "plane1.osf" into the path files.
  bool ImportSawingLines();
  // The older route no command calls: "abc3.txt" through the angle table
  // into "abc2.txt" and "abc0.txt".
  bool OrderPathToPolarList();
  // The hidden "Mark with Order": "abc0.txt" marked segment by segment.
  void MarkWithOrder();

  // START of the manual marking window. stop_clicked tells whether STOP
  // was clicked meanwhile; it is looked at before each line.
  void RunManualMarking(const ManualMarking& choice, const std::function<bool()>& stop_clicked);

  // The laser window's unload: the laser off, then the board released.
  void ReleaseBoard();

  // "para.txt" into the parameters without touching the windows; a bad
  // file is told once a run. False when the file is missing or bad.
  bool ReadParameters();
  // Whether the laser's output sense came from a good "para.txt" (or
  // from the defaults before any was read).
  bool LaserSenseKnown() const { return sense_known_; }
  // A run of this machine is under way.
  bool Running() const { return runs_ > 0; }

  // For tests: the low-level write of the path files.
  void SetFileWrite(std::function<ssize_t(int, const void*, std::size_t)> write) { write_ = std::move(write); }

 private:
  class Run;
  class LaserGuard;

  // ---- laser (laser.cpp) ----
  void SetLaserBit(bool on);
  bool LaserBitOn() const;
  void LaserOffWrites(int writes);
  void LaserWarnings(bool on);
  void RotateAndMarkTurn();
  void RotateTurn();
  bool TurnStopped() const;
  void EscapeLaserOff();
  void MarkingButton(const std::string& label, const std::string& caption, bool running);

  // ---- head (marking_machine.cpp) ----
  // count steps of an axis in the direction of its sign, each between two
  // waits of `wait` units (none when 0).
  void StepAxis(int motor, int32_t count, int32_t wait);
  // Steps made since the counters were zeroed, in the axes' own directions.
  int32_t MadeSteps(int axis) const;
  // False when the move was refused (not homed, outside the focus range).
  bool MoveHeadBody();
  bool ShortWayTurn(double from_degree, double to_degree, int32_t wait);

  // ---- path (marking_chain.cpp) ----
  // Writes every file beside its target, then renames them all; after a
  // failure the file stale_on_failure (when given) is kept only as ".bak".
  bool WritePathFiles(const std::vector<std::pair<std::string, std::string>>& files, const char* stale_on_failure);
  bool FinishPath(const PointList& ordered_um);
  // The rows through the angle table; a failure is told (with `after` as
  // its last line).
  Result<std::vector<AngledPoint>> OrderInTable(const std::vector<AngledPoint>& rows, const std::string& after);

  // ---- MARK (marking_run.cpp) ----
  // The whole path file read and checked before anything moves.
  Result<PointList> ReadMarkPath(const char* file);
  void MarkPath(const PointList& path);
  // The head to a path's first point (radius, height, angle) with the
  // laser off, one axis after another, each step between two waits; the
  // readouts take the point.
  void Approach(const PathPoint& first, int32_t wait, bool tell);
  // The waits around each step of a segment (0: none).
  struct SegmentWaits {
    int32_t master_before, master_after, minor_before, minor1_after, minor2_after, makeup_before, makeup_after;
  };
  // One segment of signed step counts (spindle, height, focus); true when
  // Esc stopped its master axis (on_escape ran then).
  bool RunSegment(const std::array<int32_t, 3>& counts, const SegmentWaits& waits,
                  const std::function<void()>& on_escape);

  SharedState& s_;
  const PathLayer& paths_;
  Operator& op_;
  MachineHost& host_;
  bool bad_file_told_ = false;
  bool sense_known_ = true;
  int runs_ = 0;
  std::function<ssize_t(int, const void*, std::size_t)> write_;
};

// The spindle's short way home: the signed half-step count from `degree`
// back to 0, turned the other way when it is longer than 270 degrees.
int32_t ParkSteps(double degree, double degree_steps);
// The signed spindle step count from one degree to another by the same
// short-way rule.
int32_t ShortWaySteps(double from_degree, double to_degree, double degree_steps);
// SpindleDegree folded as the readout shows it: +360 once below 0, -360
// once above 359.
double FoldDegree(double degree);

}  // namespace dorva::machine
