// The simulated machine as the boards latch and count.
#include <gtest/gtest.h>

#include "platform/bench/virtual_machine.h"
#include "platform/runtime/clock.h"

namespace dorva::bench {
namespace {

// One write to the simulated machine. kOut and kOutWord take an absolute port number, kCard a
// register number for CardOut. The kind also decides how much of value is used, the low word for
// kOutWord and the low byte for the others.
struct Op {
  enum Kind { kOut, kOutWord, kCard } kind;
  int32_t port;
  uint32_t value;
};

// The output and axis bytes expected once the ops have run in order on a fresh machine.
struct LatchCase {
  const char* name;
  Wiring wiring;
  int32_t base;
  std::vector<Op> ops;
  uint8_t output, axis;
};

TEST(VirtualMachineTest, LatchesAsTheBoardsDo) {
  // Control 15 and 11 differ only in the bit worth 4, which opens the axis latch when set; 11 and
  // 9 differ only in the bit worth 2, which opens the output latch when clear. In the last case
  // the word 0x3000 leaves its high byte, 0x30, as the data, and opening the output latch with 9
  // passes it on without another data write.
  const LatchCase cases[] = {
      {"card", Wiring::kIoCard, 888, {{Op::kCard, 769, 0x43}, {Op::kCard, 770, 0x10}, {Op::kOut, 888, 1}}, 0x43, 0},
      {"single", Wiring::kParallel, 888, {{Op::kOut, 888, 0x52}, {Op::kOut, 890, 4}}, 0x52, 0},
      {"word_high_base", Wiring::kParallel, 0xD010, {{Op::kOutWord, 0xD010, 0x6100}}, 0x61, 0},
      // Control 11: both closed; 15 opens the axis latch; 9 opens the output latch.
      {"three_latch",
       Wiring::kThreeLatch,
       888,
       {{Op::kOut, 890, 11}, {Op::kOut, 888, 0x42}, {Op::kOut, 890, 15}, {Op::kOut, 888, 0x42},
        {Op::kOut, 890, 11}, {Op::kOut, 888, 0x23}, {Op::kOut, 890, 9}, {Op::kOut, 888, 0x23},
        {Op::kOut, 890, 11}, {Op::kOut, 888, 0x99}},
       0x23, 0x42},
      {"three_latch_high_base",
       Wiring::kThreeLatch,
       0xD010,
       {{Op::kOut, 0xD012, 15}, {Op::kOut, 0xD010, 0x24}, {Op::kOut, 0xD012, 11},
        {Op::kOutWord, 0xD010, 0x3000}, {Op::kOut, 0xD012, 9}},
       0x30, 0x24},
  };
  for (const LatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    VirtualMachine vm({c.wiring, c.base});
    for (const Op& op : c.ops) {
      if (op.kind == Op::kOut) vm.Out(op.port, static_cast<uint8_t>(op.value));
      else if (op.kind == Op::kOutWord) vm.OutWord(op.port, static_cast<uint16_t>(op.value));
      else vm.CardOut(op.port, static_cast<uint8_t>(op.value));
    }
    EXPECT_EQ(vm.output(), c.output);
    EXPECT_EQ(vm.axis(), c.axis);
  }
}

TEST(VirtualMachineTest, CountsHalfStepsFromConsecutivePhases) {
  struct Case {
    std::vector<uint8_t> patterns;  // low nibbles written in turn (from phase 0)
    int64_t steps;
    size_t logged;
  };
  // Phases 0 to 7 are the low nibbles 3, 2, 6, 4, 12, 8, 9, 1, and a step counts only between
  // neighbours, 7 and 0 included. So {1, 9, 8} runs through 7, 6, 5 and gives -3. A jump to a real
  // phase is logged and becomes the new place, while 15 is logged and leaves phase 0 standing, so
  // the 2 after it counts one step.
  const Case cases[] = {
      {{2, 6, 4, 12, 8, 9, 1, 3}, 8, 0},  // one electrical turn forward
      {{1, 9, 8}, -3, 0},                  // backward from phase 0
      {{6}, 0, 1},                          // phase 0 to 2: skipped, nothing moves
      {{6, 4}, 1, 1},                       // then on from where it jumped
      {{0, 2, 0, 6}, 2, 0},                 // windings released in between: no move
      {{15, 2}, 1, 1},                      // not a phase
  };
  for (const Case& c : cases) {
    VirtualMachine vm({Wiring::kIoCard});
    // The 64 lies in the high nibble and leaves the phase in the low nibble alone.
    for (uint8_t p : c.patterns) vm.CardOut(769, static_cast<uint8_t>(p | 64));
    EXPECT_EQ(vm.turntable_steps(), c.steps);
    EXPECT_EQ(vm.log().size(), c.logged);
  }
}

TEST(VirtualMachineTest, ExposesDevicesAndTurn) {
  struct Case {
    uint8_t output;
    bool laser_inverted;
    bool top, vacuum, laser, lights;
  };
  const Case cases[] = {
      {0x00, false, false, true, false, false},
      {0x10 | 0x20, false, true, false, false, false},
      {0x40, false, false, true, true, false},
      {0x40, true, false, true, false, false},
      {0x80, true, false, true, true, true},
  };
  for (const Case& c : cases) {
    VirtualMachineConfig config;
    config.laser_inverted = c.laser_inverted;
    VirtualMachine vm(config);
    vm.CardOut(769, c.output);
    EXPECT_EQ(vm.top_view(), c.top);
    EXPECT_EQ(vm.vacuum_on(), c.vacuum);
    EXPECT_EQ(vm.laser_on(), c.laser);
    EXPECT_EQ(vm.lights_on(), c.lights);
  }
  for (int sense : {1, -1}) {
    VirtualMachineConfig config;
    config.steps_per_turn = 1640;
    config.turn_sense = sense;
    VirtualMachine vm(config);
    const uint8_t seq[8] = {3, 2, 6, 4, 12, 8, 9, 1};
    // Index 0 is the phase the machine already holds, so the writes start at 1 and all 410 count:
    // 410 / 1640 * 360 = 90 degrees.
    for (int i = 1; i <= 410; ++i) vm.CardOut(769, seq[i % 8]);
    EXPECT_DOUBLE_EQ(vm.angle_degrees(), sense * 90.0);
  }
}

TEST(VirtualMachineTest, InputsAndSwitchesThroughTheStatusRegister) {
  VirtualMachineConfig config{Wiring::kThreeLatch, 888};
  config.height_switch = 2;
  config.focus_switch = 1;
  VirtualMachine vm(config);
  EXPECT_EQ(vm.inputs(), 0xFF);
  // Control 6 puts the low four inputs on status bits 4 to 7 with the top one inverted, so 15
  // reads as 0x70. It also leaves the axis latch open for the writes to 888 below.
  vm.Out(890, 6);
  EXPECT_EQ(vm.In(889), 0x70);  // low four inputs idle: bits 4-6 set, bit 7 clear
  // Height axis two phases up, focus one: both switches reached.
  vm.Out(888, 2 | 0x20);
  vm.Out(888, 6 | 0x20);
  EXPECT_EQ(vm.height_steps(), 2);
  EXPECT_EQ(vm.focus_steps(), 1);
  EXPECT_EQ(vm.inputs(), 0xEE);
  EXPECT_EQ(vm.In(889), 0x60);  // nibble 14: bit 4 clear
  // Control 0 selects the high four inputs; 0xEE has the same nibble in both halves, so the
  // reading stays 0x60.
  vm.Out(890, 0);
  EXPECT_EQ(vm.In(889), 0x60);
  VirtualMachine card({Wiring::kIoCard});
  EXPECT_EQ(card.CardIn(1), 0xFF);
}

TEST(VirtualMachineTest, BrutingFeedsAndLogsPatternsWithTime) {
  VirtualClock clock;
  VirtualMachineConfig config;
  config.bruting = true;
  VirtualMachine vm(config, &clock);
  const uint8_t seq[8] = {3, 2, 6, 4, 12, 8, 9, 1};
  // Six half steps of 0.5 um cut 3.0 um. The step back below lowers the feed to 2.5, while the cut
  // keeps the deepest point reached.
  for (int i = 1; i <= 6; ++i) {
    clock.Advance(1);
    vm.CardOut(769, static_cast<uint8_t>(seq[i % 8] | 64));
  }
  clock.Advance(1);
  vm.CardOut(769, static_cast<uint8_t>(seq[5] | 64));  // one back: backs off, gives nothing back
  clock.Advance(1);
  // Low nibble 0 moves nothing, but the whole byte is still recorded as the eighth pattern.
  vm.CardOut(769, 96);
  EXPECT_DOUBLE_EQ(vm.feed_um(), 2.5);
  EXPECT_DOUBLE_EQ(vm.cut_um(), 3.0);
  EXPECT_DOUBLE_EQ(vm.angle_degrees(), 0.0);
  ASSERT_EQ(vm.patterns().size(), 8u);
  EXPECT_DOUBLE_EQ(vm.patterns().back().time, 8.0);
  EXPECT_EQ(vm.patterns().back().value, 96);
}

TEST(VirtualMachineTest, ABrutingMachineWiredTheOtherWayFeedsOnFallingPhases) {
  VirtualClock clock;
  VirtualMachineConfig config;
  config.bruting = true;
  config.feed_sense = -1;
  VirtualMachine vm(config, &clock);
  const uint8_t seq[8] = {3, 2, 6, 4, 12, 8, 9, 1};
  // The first write is phase 0, where the machine already stands, so six writes give five feed
  // entries and 5 * 0.5 = 2.5 um.
  for (int i = 8; i >= 3; --i) vm.CardOut(769, static_cast<uint8_t>(seq[i % 8] | 64));
  EXPECT_DOUBLE_EQ(vm.feed_um(), 2.5);
  ASSERT_EQ(vm.feed_log().size(), 5u);
  EXPECT_DOUBLE_EQ(vm.feed_log().back().um, 2.5);
}

}  // namespace
}  // namespace dorva::bench
