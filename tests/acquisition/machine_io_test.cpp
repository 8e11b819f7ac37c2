// The port sequences as the boards see them: golden write logs written here
// from the board layouts, the motor phase/counter rules, the input read.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "acquisition/capture_device.h"
#include "acquisition/machine_io.h"
#include "common/shared_state.h"
#include "platform/bench/virtual_machine.h"
#include "platform/operator/scripted_operator.h"
#include "platform/port/machine_port.h"
#include "platform/runtime/clock.h"

namespace dorva::acquisition {
namespace {

using Lines = std::vector<std::string>;

// The default of 11 reflects how often a port access is repeated on the wire. Sequences with
// another count pass it explicitly.
void Add(Lines& out, const std::string& line, int times = 11) {
  for (int i = 0; i < times; ++i) out.push_back(line);
}

struct Rig {
  SharedState s = MakeStartState();
  port::RecordingPort port;
  VirtualClock clock;
  MachineIo io{s, port, clock};
};

// One board layout and the full log that a single WriteOutputState must produce on it. A parallel
// value of 0 selects the I/O card, and marking selects the board with three latches.
struct BoardCase {
  const char* name;
  int16_t parallel;
  int32_t base;
  int16_t marking;
  Lines expected;
};

// Motor-1 byte 70 (phase 2 = pattern 6, latch 64); axis byte 66 (height phase
// 1 = 2, focus phase 3 = 64).
std::vector<BoardCase> BoardCases() {
  std::vector<BoardCase> cases;
  Lines card;
  Add(card, "card 769 70");
  cases.push_back({"io_card", 0, 0, 0, card});
  Lines single;
  Add(single, "out 888 70");
  cases.push_back({"single_888", 1, 888, 0, single});
  Lines high;
  // 53264 is 0xD010. For a base above 32767 the byte goes out as a word, in its upper half: 70 *
  // 256 = 17920.
  Add(high, "outw 53264 17920");
  cases.push_back({"single_D010", 1, 0xD010, 0, high});
  for (int32_t base : {888, 0xD010}) {
    Lines three;
    std::string data = std::to_string(base), control = std::to_string(base + 2);
    // Only the first motor write changes to a word at the high base. The axis byte and the closing
    // write of 70 stay byte writes there.
    std::string byte6 = base > 32767 ? "outw " + data + " 17920" : "out " + data + " 70";
    // The whole latch sequence is sent twice. While the axis byte stays on the data lines, control
    // goes 11, 15, 11; while the motor byte does, it goes from 11 to 9. The data therefore has to
    // be in place before the control value changes, and swapping two lines would latch the wrong
    // byte.
    for (int block = 0; block < 2; ++block) {
      Add(three, "out " + control + " 11");
      Add(three, "out " + data + " 66");
      Add(three, "out " + control + " 15");
      Add(three, "out " + data + " 66");
      Add(three, "out " + control + " 11");
      Add(three, byte6);
      Add(three, "out " + control + " 9");
      Add(three, "out " + data + " 70");
    }
    cases.push_back({base == 888 ? "three_latch_888" : "three_latch_D010", 1, base, 1, three});
  }
  return cases;
}

TEST(MachinePortTest, GoldenWriteLogPerBoard) {
  for (const BoardCase& c : BoardCases()) {
    SCOPED_TRACE(c.name);
    Rig r;
    r.s.acq.UseParallelPort = c.parallel;
    r.s.acq.PortBase = c.base;
    r.s.acq.MarkingMachine = c.marking;
    r.s.acq.OutputLatch = 64;
    r.s.acq.Motor1Energized = 1;
    // Without this the motor pattern would be left out and the byte would be the latch alone, 64
    // instead of 70.
    r.s.acq.Motor1Phase = 2;
    r.s.acq.Motor2Phase = 1;
    r.s.acq.Motor3Phase = 3;
    r.io.WriteOutputState();
    EXPECT_EQ(r.port.lines(), c.expected);
  }
}

// Tries the three ways to the port, namely the output state, a motor step and a direct byte, and
// expects silence from all of them after one message from the check. The second half shows that a
// marking board with a base passes the same check without a word.
TEST(MachinePortTest, MarkingBoardWithoutBaseWritesNothingAndSaysSoOnce) {
  Rig r;
  ScriptedOperator op;
  r.s.acq.MarkingMachine = 1;
  r.s.acq.UseParallelPort = 0;
  CheckPortHardware(r.s, op);
  r.io.WriteOutputState();
  r.io.StepMotor(1, 0);
  r.io.WritePortByte(888, 5);
  EXPECT_TRUE(r.port.calls().empty());
  EXPECT_EQ(op.texts(), std::vector<std::string>{kNoPortBaseMessage});

  Rig fine;
  ScriptedOperator quiet;
  fine.s.acq.MarkingMachine = 1;
  fine.s.acq.UseParallelPort = 1;
  fine.s.acq.PortBase = 888;
  CheckPortHardware(fine.s, quiet);
  EXPECT_TRUE(quiet.shown().empty());
  EXPECT_EQ(fine.s.acq.PortWritesOff, 0);
}

// An energized motor ORs its pattern into the latch: 32 | 12 = 44. Resuming live video then sends
// plain 32, although the motor is still marked energized, and repeats it 3 times instead of 11.
TEST(MachinePortTest, EnergizedMergesPhaseAndResumeWritesLatchAlone) {
  Rig r;
  ScriptedOperator op;
  PathLayer paths("/tmp");
  CaptureChannel capture(r.s, {}, op, paths);
  r.s.acq.OutputLatch = 32;
  r.s.acq.Motor1Phase = 4;  // pattern 12
  r.s.acq.Motor1Energized = 0;
  r.io.WriteOutputState();
  r.s.acq.Motor1Energized = 1;
  r.io.WriteOutputState();
  ResumeLiveVideo(capture, r.io);
  Lines expected;
  Add(expected, "card 769 32");
  Add(expected, "card 769 44");
  Add(expected, "card 769 32", 3);
  EXPECT_EQ(r.port.lines(), expected);

  r.port.clear();
  // With this setting the same call must leave the port alone.
  r.s.shell.settings.BruterMachine = 1;
  ResumeLiveVideo(capture, r.io);
  EXPECT_TRUE(r.port.calls().empty());
}

// The software counter and the machine's own count are checked separately, because their signs do
// not agree for every motor.
struct StepCase {
  int motor, direction;
  int16_t reversed;  // the inversion switch of that motor
  int16_t phase;     // start phase
  int16_t want_phase;
  int want_count;    // change of the motor's own counter
  int want_vm;       // half-steps the machine counts from the patterns
};

// Phases run from 0 to 7 and wrap both ways. Motor 2 is the odd one: direction 1 raises its phase
// but lowers its counter, while the machine counts up. The inversion switch flips phase, counter
// and machine together.
TEST(MachinePortTest, StepPhaseAndCounterTable) {
  const StepCase cases[] = {
      {1, 0, 0, 7, 0, +1, +1}, {1, 1, 0, 0, 7, -1, -1}, {1, 0, 1, 7, 6, -1, -1}, {1, 1, 1, 3, 4, +1, +1},
      {2, 1, 0, 3, 4, -1, +1}, {2, 0, 0, 3, 2, +1, -1}, {2, 1, 1, 3, 2, +1, -1},
      {3, 0, 0, 7, 0, +1, +1}, {3, 1, 0, 0, 7, -1, -1}, {3, 0, 1, 5, 4, -1, -1},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "motor " << c.motor << " dir " << c.direction << " rev " << c.reversed
                                    << " phase " << c.phase);
    SharedState s = MakeStartState();
    // The three-latch board is used because its output carries the phases of the height and focus
    // motors as well as the turntable's.
    s.acq.UseParallelPort = 1;
    s.acq.PortBase = 888;
    s.acq.MarkingMachine = 1;
    bench::VirtualMachine vm({bench::Wiring::kThreeLatch, 888});
    VirtualClock clock;
    MachineIo io(s, vm, clock);
    s.shell.settings.Motor1Reversed = c.motor == 1 ? c.reversed : 0;
    s.machine.HeightMotorInverted = c.motor == 2 ? c.reversed : 0;
    s.machine.FocusMotorInverted = c.motor == 3 ? c.reversed : 0;
    int16_t* phase = c.motor == 1 ? &s.acq.Motor1Phase : c.motor == 2 ? &s.acq.Motor2Phase : &s.acq.Motor3Phase;
    *phase = c.phase;
    // The turntable pattern reaches the machine only when energized, and the machine counts
    // half-steps from pattern changes.
    s.acq.Motor1Energized = 1;
    io.WriteOutputState();  // the machine takes the start phase
    auto count = [&] {
      return c.motor == 1 ? s.acq.Motor1Position : c.motor == 2 ? s.acq.HeightStepCount : s.acq.FocusStepCount;
    };
    auto machine = [&] {
      return c.motor == 1 ? vm.turntable_steps() : c.motor == 2 ? vm.height_steps() : vm.focus_steps();
    };
    // Read after the start phase has been written, so the differences below belong to the one step
    // alone.
    int64_t count0 = count(), vm0 = machine();
    io.StepMotor(c.motor, c.direction);
    EXPECT_EQ(*phase, c.want_phase);
    EXPECT_EQ(count() - count0, c.want_count);
    EXPECT_EQ(machine() - vm0, c.want_vm);
  }
}

TEST(MachinePortTest, EveryStepEndsWithTwoOutputWritesAndThreeWaits) {
  // Motor 4 does not exist. It still causes both output writes but has no wait of its own.
  for (int motor : {1, 2, 3, 4}) {
    SCOPED_TRACE(motor);
    Rig r;
    r.s.shell.calibration.StepDelay = 7;
    r.s.machine.HeightMotorDelay = 7;
    r.s.machine.FocusMotorDelay = 7;
    // A delay of 7 at 1000 microseconds is 7 ms per wait, so a known motor takes 21 ms and an
    // unknown one 14 ms. 22 port calls are two writes of 11 repeats each.
    r.s.acq.DelayUnitMicros = 1000;
    r.io.StepMotor(motor, 0);
    EXPECT_EQ(r.port.calls().size(), 22u);
    // Its own wait (none for an unknown motor), then one per output write.
    EXPECT_NEAR(r.clock.Now(), (motor <= 3 ? 3 : 2) * 7e-3, 1e-12);
  }
  Rig r;
  r.io.DelayLoop(0);
  EXPECT_EQ(r.clock.Now(), 0.0);
}

TEST(MachinePortTest, OneTurnOfHalfStepsIsFullCircleOnTheMachine) {
  for (int32_t eighth : {200, 205}) {
    SharedState s = MakeStartState();
    s.shell.calibration.StepsPerEighthTurn = static_cast<int16_t>(eighth);
    // The machine's steps per turn must equal eight times the calibration value: 1600 for 200 and
    // 1640 for 205.
    bench::VirtualMachine vm({bench::Wiring::kIoCard, 888, 8 * eighth});
    VirtualClock clock;
    MachineIo io(s, vm, clock);
    for (int i = 0; i < 8 * eighth; ++i) io.StepMotor(1, 0);
    EXPECT_DOUBLE_EQ(vm.angle_degrees(), 360.0) << eighth;
    EXPECT_EQ(s.acq.Motor1Position, 8 * eighth);
    // The angle must still read 360 afterwards. Driving the steps back would end at 0, so this
    // tells folding the counter from turning the table.
    ReturnTurntable(io);  // a whole turn folds to nothing
    EXPECT_EQ(s.acq.Motor1Position, 0);
    EXPECT_DOUBLE_EQ(vm.angle_degrees(), 360.0);
  }
}

TEST(MachinePortTest, ReturnTurntableBringsEitherWiringBack) {
  struct Case {
    int16_t reversed;
    int forward;  // StepMotor(1, 0) calls made
  };
  // At 1600 half-steps per turn, 300 steps are 67.5 degrees and 1500 are 337.5. With the motor
  // reversed the same calls count downwards, so the return starts from a negative position.
  for (Case c : {Case{0, 300}, Case{1, 300}, Case{0, 1500}, Case{1, 1500}}) {
    SCOPED_TRACE(testing::Message() << c.reversed << " " << c.forward);
    SharedState s = MakeStartState();
    s.shell.calibration.StepsPerEighthTurn = 200;
    s.shell.settings.Motor1Reversed = c.reversed;
    bench::VirtualMachine vm({bench::Wiring::kIoCard, 888, 1600});
    VirtualClock clock;
    MachineIo io(s, vm, clock);
    for (int i = 0; i < c.forward; ++i) io.StepMotor(1, 0);
    ReturnTurntable(io);
    EXPECT_EQ(s.acq.Motor1Position, 0);
    // Folds whole turns away, so returning backwards or completing the circle both count as home.
    EXPECT_NEAR(std::remainder(vm.angle_degrees(), 360.0), 0.0, 1e-9);
  }
}

struct InputCase {
  uint8_t low_status, high_status;
  uint8_t expected;
};

TEST(MachinePortTest, ReadInputBitsStatusTable) {
  // Each status byte yields one nibble: bit 6 gives 8, bit 5 gives 2, bit 4 gives 1, and bit 7 is
  // inverted and gives 4 when clear. So 0xC0 reads as 8 and 0x20 as 2 + 4 = 6; the first read is
  // the low nibble, which makes 0x68.
  const InputCase cases[] = {
      {0x80, 0x80, 0x00},  // bit 7 set, 4-6 clear: nibble 0
      {0x00, 0x00, 0x44},  // all clear: 4
      {0x70, 0x70, 0xFF},  // 8 + 4 + 2 + 1
      {0xC0, 0x20, 0x68},  // 8 | 2 + 4
      {0x90, 0xA0, 0x21},  // 1, 2
  };
  for (const InputCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.expected));
    Rig r;
    r.s.acq.UseParallelPort = 1;
    r.s.acq.PortBase = 888;
    r.s.acq.Motor2Phase = 1;  // axis byte 2 | 48
    r.s.acq.OutputLatch = 64;
    int reads = 0;
    // Reads are repeated 11 times as well, so calls 1 to 11 belong to the low nibble and the later
    // ones to the high nibble.
    r.port.input = [&](port::PortCall::Kind, int32_t) { return ++reads <= 11 ? c.low_status : c.high_status; };
    EXPECT_EQ(r.io.ReadInputBits(), c.expected);
    // The axis byte 2 is sent with 48 added, as 50, before the low nibble is read. The latch value
    // 64 goes out before the high nibble, so the outputs end as they were.
    Lines expected;
    Add(expected, "out 890 2");
    Add(expected, "out 888 50");
    Add(expected, "out 890 6");
    Add(expected, "out 888 50");
    Add(expected, "in 889 -> " + std::to_string(c.low_status));
    Add(expected, "out 890 2");
    Add(expected, "out 888 64");
    Add(expected, "out 890 0");
    Add(expected, "out 888 64");
    Add(expected, "in 889 -> " + std::to_string(c.high_status));
    EXPECT_EQ(r.port.lines(), expected);
  }
  // The I/O card delivers the whole byte in one unrepeated read, without any writes around it;
  // 0x5A is 90 in the log.
  Rig card;
  card.port.input = [](port::PortCall::Kind, int32_t) -> uint8_t { return 0x5A; };
  EXPECT_EQ(card.io.ReadInputBits(), 0x5A);
  EXPECT_EQ(card.port.lines(), Lines{"cardin 1 -> 90"});
}

TEST(MachinePortTest, HomeSwitchesReadThroughTheBoard) {
  SharedState s = MakeStartState();
  s.acq.UseParallelPort = 1;
  s.acq.PortBase = 888;
  s.acq.MarkingMachine = 1;
  bench::VirtualMachineConfig config{bench::Wiring::kThreeLatch, 888};
  // Distances in half-steps from the start, chosen unequal so that the two switches cannot be
  // mistaken for each other.
  config.height_switch = 20;
  config.focus_switch = 30;
  bench::VirtualMachine vm(config);
  VirtualClock clock;
  MachineIo io(s, vm, clock);
  // A switch pulls its bit low when reached, so 0xFF means neither has been. Height then clears
  // bit 0 and gives 0xFE, and focus clears bit 4 as well and gives 0xEE.
  EXPECT_EQ(io.ReadInputBits(), 0xFF);
  for (int i = 0; i < 20; ++i) io.StepMotor(2, 1);  // the homing direction: phase up
  EXPECT_EQ(io.ReadInputBits(), 0xFE);
  for (int i = 0; i < 30; ++i) io.StepMotor(3, 0);
  EXPECT_EQ(io.ReadInputBits(), 0xEE);
  // A single step away must release the height switch again. The mask leaves the focus bit, which
  // is still low, out of the comparison.
  io.StepMotor(2, 0);
  EXPECT_EQ(io.ReadInputBits() & 1, 1);
}

}  // namespace
}  // namespace dorva::acquisition
