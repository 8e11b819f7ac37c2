#pragma once
// The automatic bruting machine (BruterMachine 1): motor 1 feeds the stone
// to the wheel, 0.5 micrometre a step, and the port byte carries the
// machine's controls as whole patterns. Three timed runs: a feed run (one
// batch of feed steps every feed period until the total time is over), a
// no-feed run (the machine runs the total time without feeding) and an
// auto-stop run (the camera checks the girdle, the feed slows near the
// planned radius, a zoeting phase finishes it and the run stops by
// itself). The runs are not loops: the main window's one-second timer
// (BruterCycle) does one cycle a tick, so the keys and the panel act
// between ticks.
//
// Durations come from the monotonic clock, so a run over midnight counts
// on; paused time does not count. A check that finds no girdle pauses the
// auto-stop run and says so: a blind camera never lets the machine feed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "machine/bruting_check.h"
#include "machine/bruting_host.h"
#include "machine/bruting_patterns.h"
#include "platform/launch/program_launcher.h"
#include "platform/operator/operator.h"
#include "platform/runtime/path_layer.h"

namespace dorva::machine {

inline constexpr char kGirdleNotFound[] = "Girdle not found";
inline constexpr char kGirdleNotFoundMessage[] =
    "The camera found no girdle edge on the girdle row in any frame: the run is paused and nothing was fed. "
    "Check the light, the camera and the plan's position, then start again.";
// The run-over sound, started from the program folder.
inline constexpr char kRunOverSound[] = "SOUN";

class BrutingMachine {
 public:
  BrutingMachine(SharedState& state, const PathLayer& paths, Operator& op, BrutingHost& host,
                 ProgramLauncher& launcher)
      : s_(state), paths_(paths), op_(op), host_(host), launcher_(launcher) {}

  // ---- the runs (keys S, C, Alt+C, U, Alt+U, Space, A) ----
  void StartAutoStopRun(int16_t code);
  void StartFeedRun(int16_t code);
  void StartNoFeedRun(int16_t code);
  void PauseBruter(int16_t code);
  void StopBruter(int16_t flag);
  void ShowRunOver();
  void ClearRunOver();
  void HideBruterLamps();

  // One tick of Timer4 (every second on a bruting workstation): the latch
  // written again, the run-over sound, the run's cycle and the debug lamps,
  // the direction alternation, the start button's blink.
  void BruterCycle();
  void FeedCycleTick();
  void AutoStopCycle();
  // Items 1..7 of "&Operations".
  void SelectBruterOperation(int item);
  // Clears the low four bits of OutputLatch, writes, sets them, writes.
  void PulseMotorNibble();

  void BrutingCircle();

 private:
  // ---- writing (bruting_machine.cpp) ----
  bool Fancy() const { return s_.shell.settings.FancyBruter == 1; }
  std::vector<uint8_t> PatternsOf(PatternSituation situation) const;
  // OutputLatch := value, then three writes, each after a StepDelay wait.
  void WritePattern(uint8_t value);
  // The batches in order, `wait` units between two of them.
  void WriteBatches(const std::vector<uint8_t>& batches, int32_t wait);
  void WriteSituation(PatternSituation situation, int32_t wait = kBatchWait);
  // Brake (plain bruter, reverse pending; clears it) and final patterns.
  void BrakeAndFinal(PatternSituation brake, PatternSituation final_pattern, int repeats);
  // One feed batch of StepsPerEighthTurn steps, counted.
  void FeedBatch();
  void Panel(const std::string& label, int index, const std::string& caption);
  void StartButton(const std::string& caption, int back, int fore);
  void FeedLabel(const std::string& lead);
  void Status(const std::string& text);
  // Start, pause and stop shared steps.
  void CommonStart(int16_t mode);
  void Halt(bool pause);
  raster::Image PictureFile(const std::string& name) const;
  void ShowPictureFile(const std::string& name);
  double Elapsed() const;
  void SoundOverRun();

  // ---- cycles (bruting_cycles.cpp) ----
  // The check the settings choose; false after the run was paused for a
  // girdle not found.
  bool Check();
  void ShowAutoStopResults();
  void FinishSecondPiece();
  void AutoStopFeed(double excess);
  void Zoeting(double excess);
  void EndAutoStop();
  void Alternate();

  SharedState& s_;
  const PathLayer& paths_;
  Operator& op_;
  BrutingHost& host_;
  ProgramLauncher& launcher_;
  std::unique_ptr<WatchedProgram> sound_;
};

// Run times are compared on the timer's whole-second ticks: half a tick of
// slack keeps a tick that comes a little early from missing its cycle.
inline bool Reached(double elapsed, double seconds) { return elapsed + 0.5 >= seconds; }
inline bool Beyond(double elapsed, double seconds) { return elapsed - 0.5 > seconds; }

// "h:m:s" of whole seconds, unpadded (feed and no-feed runs), and the
// auto-stop run's "h:mm:ss".
std::string RunClock(double seconds, bool padded);

}  // namespace dorva::machine
