/*
 * Drives the bruting machine through its host: starts, pauses and stops runs, writes the output
 * patterns and runs the timer. Each start goes through CommonStart, sets its own direction flags,
 * writes its start pattern and makes the first cycle at once; BruterCycle then repeats that cycle
 * about once a second while BruterRunMode is at least 1. Patterns go out through WritePattern,
 * which leaves the last one in OutputLatch for the timer to send again. Halt is the common end of
 * pause and stop, and ReverseBrakePending tells it whether brake rows must precede the final ones.
 */
#include "machine/bruting_machine.h"

#include <cmath>

#include "machine/bruting_circle.h"
#include "platform/raster/bmp.h"
#include "platform/runtime/palette.h"
#include "platform/runtime/vb_text.h"

namespace dorva::machine {

namespace {

constexpr char kPanel[] = "main16";
constexpr int kLamps = 14;

int32_t Qb(int index) { return static_cast<int32_t>(vb::QBColor(index)); }

}  // namespace

// 3725 seconds give 1:02:05 padded and 1:2:5 unpadded; negative times count as 0.
std::string RunClock(double seconds, bool padded) {
  const int64_t whole = static_cast<int64_t>(std::floor(std::max(0.0, seconds)));
  const int64_t h = whole / 3600, m = (whole - 3600 * h) / 60, s = whole - 3600 * h - 60 * m;
  if (!padded) return std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(s);
  return std::to_string(h) + ":" + vb::Format(m, "00") + ":" + vb::Format(s, "00");
}

// ---- writing ----

std::vector<uint8_t> BrutingMachine::PatternsOf(PatternSituation situation) const {
  return Patterns(situation, Fancy(), s_.shell.SideView, s_.machine.FeedReverse);
}

void BrutingMachine::WritePattern(uint8_t value) {
  // The latch outlives this call: BruterCycle sends it to the port again at each timer tick, so a
  // pattern written past it would soon be overwritten.
  s_.acq.OutputLatch = value;
  for (int i = 0; i < 3; ++i) {
    host_.DelayLoop(s_.shell.calibration.StepDelay);
    host_.WriteOutputState();
  }
}

void BrutingMachine::WriteBatches(const std::vector<uint8_t>& batches, int32_t wait) {
  for (size_t i = 0; i < batches.size(); ++i) {
    // The wait falls only between batches; a caller that needs one after the last must add it.
    if (i > 0) host_.DelayLoop(wait);
    WritePattern(batches[i]);
  }
}

void BrutingMachine::WriteSituation(PatternSituation situation, int32_t wait) {
  WriteBatches(PatternsOf(situation), wait);
}

// Brake and final rows are gathered into one list so that the wait also falls between them. With 3
// repeats, a brake row of 2 batches and a final row of 1 make 9 writes and 8 waits. Clearing the
// flag keeps a following stop from braking again.
void BrutingMachine::BrakeAndFinal(PatternSituation brake, PatternSituation final_pattern, int repeats) {
  std::vector<uint8_t> batches;
  auto add = [&](PatternSituation situation) {
    const std::vector<uint8_t> row = PatternsOf(situation);
    for (int r = 0; r < repeats; ++r) batches.insert(batches.end(), row.begin(), row.end());
  };
  if (s_.machine.ReverseBrakePending == 1) add(brake);
  s_.machine.ReverseBrakePending = 0;
  add(final_pattern);
  WriteBatches(batches, kBatchWait);
}

void BrutingMachine::FeedBatch() {
  const int32_t steps = s_.shell.calibration.StepsPerEighthTurn;
  for (int32_t i = 0; i < steps; ++i) {
    host_.StepMotor(1, 0);
    host_.DelayLoop(s_.shell.calibration.StepDelay);
  }
  s_.acq.Motor1Energized = 0;
  // The loop does nothing for a negative step count, and the maximum keeps FeedCount from running
  // backwards then.
  s_.machine.FeedCount += std::max<int32_t>(steps, 0);
}

void BrutingMachine::Panel(const std::string& label, int index, const std::string& caption) {
  host_.SetLabelCaption(kPanel, label, index, caption);
}

void BrutingMachine::StartButton(const std::string& caption, int back, int fore) {
  Panel("Label8", 1, caption);
  host_.SetLabelColours(kPanel, "Label8", 1, Qb(back), Qb(fore));
}

void BrutingMachine::FeedLabel(const std::string& lead) {
  // Each motor step counts as half a unit: 25 steps show 12.5.
  Panel("Label13", 0, lead + vb::CStr(0.5 * s_.machine.FeedCount));
}

void BrutingMachine::Status(const std::string& text) { Panel("Label13", 2, text); }

double BrutingMachine::Elapsed() const { return host_.Now() - s_.machine.RunStartTime; }

raster::Image BrutingMachine::PictureFile(const std::string& name) const {
  // A picture that is not there (or not a picture) shows as an empty one.
  if (std::optional<std::filesystem::path> file = paths_.Find(name)) {
    if (Result<raster::Image> picture = raster::LoadPictureFile(*file)) return std::move(*picture);
  }
  return {};
}

void BrutingMachine::ShowPictureFile(const std::string& name) { host_.ShowPictureWindow(PictureFile(name)); }

// ---- starts, pause, stop ----

void BrutingMachine::CommonStart(int16_t mode) {
  MachineState& m = s_.machine;
  StartButton("CLICK to PAUSE", 10, 9);
  m.BruterRunning = 1;
  ClearRunOver();
  m.BruterRunMode = mode;
  m.FeedCount = 0;
  m.ZoetingPhase = 0;
  // A run paused after 40 s and resumed at clock time 1000 gets the start time 960, so Elapsed
  // goes on from 40. BruterPaused may be cleared only after it has been read here.
  const double now = host_.Now();
  // After a pause the run goes on from the time it had; paused time does not count.
  m.RunStartTime = m.BruterPaused == 1 ? now - m.PausedElapsed : now;
  m.BruterPaused = 0;
  // All three intervals begin now, so the first timed feed and alternation come a full interval
  // after the start.
  m.LastFeedTime = m.LastTickTime = m.LastAlternationTime = now;
}

void BrutingMachine::StartFeedRun(int16_t) {
  MachineState& m = s_.machine;
  CommonStart(2);
  host_.SetDebugDisplay(false);
  if (!Fancy()) {
    // A reverse run has to be braked when it ends, a forward one does not.
    m.ReverseBrakePending = m.FeedReverse;
    Status(m.FeedReverse == 0 ? "Forward Feed-Mode" : "Reverse FeedMode");
  } else {
    Status("Forward Feed-Mode");
  }
  FeedLabel(" Feed= ");
  WriteSituation(PatternSituation::kFeedStart);
  FeedCycleTick();
}

void BrutingMachine::StartNoFeedRun(int16_t) {
  MachineState& m = s_.machine;
  CommonStart(3);
  host_.SetDebugDisplay(false);
  if (Fancy()) {
    Status("Zoeting No-Feed");
  } else if (m.FeedReverse == 0) {
    // The no-feed run turns against the feed direction: with FeedReverse 0 it is the reverse one
    // and needs the brake.
    m.ReverseBrakePending = 1;
    Status("Reverse No-Feed ");
  } else {
    m.ReverseBrakePending = 0;
    Status("Forward No-Feed");
  }
  WriteSituation(PatternSituation::kNoFeedStart);
  FeedCycleTick();
}

void BrutingMachine::StartAutoStopRun(int16_t) {
  MachineState& m = s_.machine;
  CommonStart(1);
  m.ReverseBrakePending = 0;
  m.FeedReverse = 0;
  host_.SetDebugDisplay(true);
  // Forces a check in the AutoStopCycle call below, so the first decision to feed rests on fresh
  // edges.
  m.CheckDue = true;
  Status("Auto-Stop-Mode");
  // The picture is saved while the video is frozen, and the last command sets it going again.
  host_.SendMciCommand("freeze vb  wait ");
  host_.SendMciCommand("save vb 1.bmp ");
  host_.SendMciCommand("unfreeze vb  wait ");
  FeedLabel(" feed= ");
  WriteSituation(PatternSituation::kAutoStopStart, kAutoStopStartWait);
  AutoStopCycle();
}

void BrutingMachine::Halt(bool pause) {
  MachineState& m = s_.machine;
  m.BruterRunning = 0;
  StartButton("CLICK to START ", 12, 15);
  FeedLabel(" Feed= ");
  Status(pause ? " PAUSED" : "STOPPED");
  BrakeAndFinal(PatternSituation::kStopBrake, PatternSituation::kStopFinal, 1);
  // Only a run that was going is paused: Space with no run arms nothing.
  if (pause && m.BruterRunMode >= 1) {
    m.PausedElapsed = Elapsed();
    m.BruterPaused = 1;
  }
  // With the mode at 0, a second pause skips the block above and keeps the first one's
  // PausedElapsed.
  m.BruterRunMode = 0;
  m.ZoetingPhase = 0;
  if (!pause) m.BruterPaused = 0;
}

void BrutingMachine::PauseBruter(int16_t) {
  Halt(true);
  ClearRunOver();
}

void BrutingMachine::StopBruter(int16_t) { Halt(false); }

// Only reports the end and writes no pattern, so callers still have to send the brake and final
// rows. RunOver stays set, and BruterCycle keeps the sound going, until ClearRunOver.
void BrutingMachine::ShowRunOver() {
  s_.machine.RunOver = 1;
  host_.Beep();
  ShowPictureFile(PathLayer::AppPath() + "\\over.bmp");
  s_.machine.BruterRunning = 0;
  StartButton("CLICK to START", 12, 15);
}

void BrutingMachine::ClearRunOver() {
  s_.machine.RunOver = 0;
  host_.UnloadPictureWindow();
}

void BrutingMachine::HideBruterLamps() {
  for (int i = 0; i < kLamps; ++i) host_.SetLabelVisible(kPanel, "Label18", i, false);
}

// ---- the timer ----

void BrutingMachine::SoundOverRun() {
  if (sound_ && sound_->Running()) return;  // one sound at a time
  sound_.reset();
  // Only the program folder's own, started directly.
  std::optional<std::filesystem::path> program;
  // The bare name is tried first, then the extensions in this order. The reset drops a hit that is
  // no regular file, such as a folder, so that after the loop an empty value means nothing was
  // found.
  for (const char* name : {"", ".exe", ".bat", ".com"}) {
    program = paths_.Find(PathLayer::AppPath() + "\\" + kRunOverSound + name);
    if (program && std::filesystem::is_regular_file(*program)) break;
    program.reset();
  }
  if (!program) {
    host_.Beep();
    return;
  }
  Result<std::unique_ptr<WatchedProgram>> started = launcher_.StartWatched(*program, paths_.station());
  if (!started) {
    // sound_ stays empty, so the next timer tick tries again, and beeps again if that fails too.
    host_.Beep();
    return;
  }
  sound_ = std::move(*started);
}

void BrutingMachine::BruterCycle() {
  MachineState& m = s_.machine;
  for (int i = 0; i < 3; ++i) host_.WritePortByte(s_.acq.OutputLatch);
  if (m.RunOver == 1) {
    SoundOverRun();
  } else if (sound_ && !sound_->Running()) {
    sound_.reset();
  }
  if (m.BruterRunMode >= 1 && Reached(host_.Now() - m.LastTickTime, 1)) {
    // Set before the cycle runs, so the time the cycle takes counts towards the next second.
    m.LastTickTime = host_.Now();
    if (m.BruterRunMode == 1) {
      AutoStopCycle();
    } else {
      FeedCycleTick();
    }
    if (host_.DebugDisplay()) {
      ShowBrutingCheck(s_, host_);
    } else {
      HideBruterLamps();
    }
  }
  // The mode is tested anew because the cycle above may have ended the run, and a stopped machine
  // must not be sent an alternation pattern.
  if (s_.shell.calibration.BruterAlternate == 1 && m.BruterRunMode >= 1 &&
      Reached(host_.Now() - m.LastAlternationTime, s_.shell.calibration.BruterAlternateTime))
    Alternate();
  if (m.BruterRunning == 0) {
    m.StartBlink = m.StartBlink == 0 ? 1 : 0;
    host_.SetLabelColours(kPanel, "Label8", 1, -1, Qb(m.StartBlink == 1 ? 12 : 15));
  }
}

void BrutingMachine::Alternate() {
  MachineState& m = s_.machine;
  m.AlternateFlag = m.AlternateFlag == 0 ? 1 : 0;
  // Looked up while FeedReverse still holds the direction the run had. The reverse pattern below
  // is also looked up before the flag changes, the forward one after it.
  WriteSituation(PatternSituation::kAlternationBrake);
  host_.DelayLoop(kAlternationWait);
  host_.DelayLoop(kAlternationWait);
  if (m.AlternateFlag == 1) {
    WriteSituation(PatternSituation::kAlternationReverse);
    m.FeedReverse = 1;
  } else {
    m.FeedReverse = 0;
    WriteSituation(PatternSituation::kAlternationForward);
  }
  // Taken after the brake waits, so they do not shorten the next interval.
  m.LastAlternationTime = host_.Now();
}

void BrutingMachine::SelectBruterOperation(int item) {
  static const char* const kStatus[] = {"Auto-Stop-Mode",    "Forward-Feed-Mode", "Reverse-Feed-Mode",
                                        "Forward-No   Feed", "Reverse No  Feed",  "  PAUSED   ",
                                        "  STOPPED  "};
  if (item < 1 || item > 7) return;
  MachineState& m = s_.machine;
  // The menu only sends keys: Pause pauses a run that is going, Stop stops
  // one going or paused.
  if (item == 6 && m.BruterRunMode >= 1) host_.CharKeyCommand(' ');
  if (item == 7 && (m.BruterRunMode >= 1 || m.BruterPaused == 1)) host_.CharKeyCommand('A');
  // Pause is not stored, so BruterOperation still names the operation chosen before it.
  if (item != 6) m.BruterOperation = static_cast<int16_t>(item);
  Status(kStatus[item - 1]);
}

void BrutingMachine::PulseMotorNibble() {
  AcquisitionState& a = s_.acq;
  // Clears the low four bits, then sets them all, leaving the high four alone: 0xA5 goes to 0xA0
  // and ends as 0xAF, so the earlier low bits are not restored.
  a.OutputLatch = static_cast<uint8_t>(a.OutputLatch & 0xF0);
  for (int i = 0; i < 3; ++i) host_.WritePortByte(a.OutputLatch);
  host_.DelayLoop(s_.shell.calibration.StepDelay);
  a.OutputLatch = static_cast<uint8_t>(a.OutputLatch | 0x0F);
  for (int i = 0; i < 3; ++i) host_.WritePortByte(a.OutputLatch);
}

void BrutingMachine::BrutingCircle() {
  // Without a main window the picture is null: the plan is still moved, but nothing is drawn.
  machine::BrutingCircle(s_, host_.MainPicture());
  host_.MainPictureChanged();
}

}  // namespace dorva::machine
