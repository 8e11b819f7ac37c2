// The bruting machine's runs on the virtual machine: the pattern logs of
// every run against logs written by hand from the pattern table, the writes
// of a batch, the panel's texts, the run clock, the auto-stop decisions and
// the ends of a run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "machine/bruting_rig.h"
#include "platform/raster/bmp.h"

namespace dorva::machine::bruting_test {
namespace {

// Runs the bruting machine on the simulated bench and compares what came out with hand-worked
// expectations. Each test builds a Rig, changes calibration or scripts the camera frames, sends
// keys, then advances the virtual clock one second per Tick, which also calls the machine's cycle.
// Results are read back from three places: the virtual machine's pattern and feed logs, the
// recording host's captions, keys and trace, and the shared state. Settings must be in place
// before the start key, because an auto-stop start makes its first check at once and may end
// there.
std::string WithoutComments(const std::string& text) {
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    // A last line without a newline runs to the end of the text; pos then lands past the size and
    // ends the loop.
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(pos, end - pos);
    if (!line.empty() && line[0] != '#') out += line + "\n";
    pos = end + 1;
  }
  return out;
}

// ---- the pattern logs ----

struct LogCase {
  // Names the golden text file and also the test instance, so it must be unique and hold only
  // letters, digits and underscores.
  const char* golden;
  RigOptions options;
  // May be null. It runs after the Rig is built and before the run, so it can override the Rig's
  // calibration.
  std::function<void(Rig&)> setup;
  std::function<void(Rig&)> run;
};

// Shared by the two auto-stop logs. The short off time and zoeting time let a whole run, from
// feeding through zoeting to its end, fit into a few ticks.
void AutoStopSettings(Rig& r) {
  CalibrationValues& c = r.s.shell.calibration;
  c.BruterOffTime = 1;
  c.BruterLimit1 = 8;
  c.BruterLimit2 = 20;
  c.ZoetTime = 6;
}

// With the Rig's off time of 3 and zoeting time of 10, a feed run of 12 ticks has batches at 3, 6
// and 9 s and ends at 10 s; the last two ticks would show anything that still moved afterwards.
const LogCase kLogCases[] = {
    {"feed_plain_view0", {}, nullptr, [](Rig& r) { r.Key('C'); r.Tick(12); }},
    {"feed_reverse_plain_view0", {}, nullptr, [](Rig& r) { r.Key('C' | Rig::kAlt); r.Tick(12); }},
    {"feed_plain_view1", {.side_view = 1}, nullptr, [](Rig& r) { r.Key('C'); r.Tick(12); }},
    {"feed_reverse_plain_view1", {.side_view = 1}, nullptr, [](Rig& r) { r.Key('C' | Rig::kAlt); r.Tick(12); }},
    {"feed_fancy_view0", {.fancy = true}, nullptr, [](Rig& r) { r.Key('C'); r.Tick(12); }},
    {"feed_reverse_fancy_view0", {.fancy = true}, nullptr, [](Rig& r) { r.Key('C' | Rig::kAlt); r.Tick(12); }},
    {"nofeed_plain", {}, nullptr, [](Rig& r) { r.Key('U'); r.Tick(12); }},
    {"nofeed_forward_plain", {}, nullptr, [](Rig& r) { r.Key('U' | Rig::kAlt); r.Tick(12); }},
    {"pause_with_brake", {}, nullptr,
     [](Rig& r) {
       // The reverse run is the one that gets a brake; the forward run of the next case stops
       // without one. Four ticks include one feed batch, at 3 s.
       r.Key('C' | Rig::kAlt);
       r.Tick(4);
       r.Key(' ');
       r.Tick(8);
     }},
    {"stop_without_brake", {}, nullptr,
     [](Rig& r) {
       r.Key('C');
       r.Tick(4);
       r.Key('A');
       r.Tick(8);
     }},
    {"alternation", {},
     [](Rig& r) {
       r.s.shell.calibration.BruterAlternate = 1;
       r.s.shell.calibration.BruterAlternateTime = 4;
     },
     [](Rig& r) { r.Key('C'); r.Tick(12); }},
    {"autostop", {},
     [](Rig& r) {
       AutoStopSettings(r);
       // The planned edge is column 220: axis 160 plus half of Plan-1's 120 px. The excess is 10
       // px at first and falls by 3 a batch, to 7, 4 and 1, where the feed gives way to zoeting.
       r.host.frame = ScriptedEdge(r, [](int batches) { return 220 + 10 - 3 * batches; });
     },
     [](Rig& r) { r.Key('S'); r.Tick(20); }},
    {"second_piece", {},
     [](Rig& r) {
       AutoStopSettings(r);
       // Replaces the 6 s just set, so that the pixel limit and not the zoeting time ends this
       // run.
       r.s.shell.calibration.ZoetTime = 100;
       r.s.shell.settings.SecondPiece = 1;
       r.s.shell.settings.BruterPixelLimit = 4;
       // The outer edge stays 30 px over the plan while the left edge moves in by 2 px a batch.
       // The checked diameter, 71 less the left edge, goes 52, 50, 48, 46, 44 and meets Plan-2's
       // 40 plus the limit of 4 after four batches.
       r.host.frame = ScriptedEdge(
           r, [](int) { return 250; }, [](int batches) { return 19 + 2 * batches; });
     },
     [](Rig& r) { r.Key('S'); r.Tick(8); }},
};

class bruting_PatternLog : public ::testing::TestWithParam<LogCase> {};

TEST_P(bruting_PatternLog, MatchesTheHandWrittenLog) {
  const LogCase& c = GetParam();
  Rig r(c.options);
  if (c.setup) c.setup(r);
  c.run(r);
  // The Rig marks the log after bringing the machine to rest, so the text compared starts with the
  // first key.
  EXPECT_EQ(r.PatternLog(), WithoutComments(Golden(c.golden)));
  // Every feed step is half a micrometre, and only the feed batches step.
  const auto& feed = r.vm().feed_log();
  // The no-feed runs leave this log empty, and back() needs an entry.
  if (!feed.empty()) {
    EXPECT_DOUBLE_EQ(feed.back().um, 0.5 * static_cast<double>(feed.size()));
  }
  // The streamed text is evaluated only when the check fails, so front() is not reached on an
  // empty log.
  EXPECT_TRUE(r.vm().log().empty()) << r.vm().log().front().what;
}

INSTANTIATE_TEST_SUITE_P(Runs, bruting_PatternLog, ::testing::ValuesIn(kLogCases),
                         [](const auto& info) { return std::string(info.param.golden); });

// ---- the writes of a batch ----

std::vector<std::string> Batch(int step_delay) {
  // With a step delay of 1 this gives d1 w d1 w d1 w.
  std::vector<std::string> b;
  for (int i = 0; i < 3; ++i) {
    b.push_back("d" + std::to_string(step_delay));
    b.push_back("w");
  }
  return b;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(bruting_Writes, ABatchIsThreeWritesEachAfterAStepDelayAndTheBatchesOfASituationWaitBetween) {
  const std::vector<std::string> b = Batch(1);
  // One feed batch: StepsPerEighthTurn is 4 in the Rig, and each step is followed by a step delay
  // of 1.
  const std::vector<std::string> steps = {"s", "d1", "s", "d1", "s", "d1", "s", "d1"};
  struct Case {
    const char* name;
    std::function<void(Rig&)> act;
    std::vector<std::string> trace;
  };
  const Case cases[] = {
      {"feed start: three batches 50 apart", [](Rig& r) { r.Key('C'); }, Join({b, {"d50"}, b, {"d50"}, b})},
      {"auto-stop start: 80 apart", [](Rig& r) { r.Key('S'); }, Join({b, {"d80"}, b, {"d80"}, b})},
      {"feed batch of a feed run: the steps, then one batch",
       [](Rig& r) {
         r.Key('C');
         // Drops the start's own writes, so the trace holds only what the third tick, where the
         // off time of 3 s is up, sends out.
         r.host.trace.clear();
         r.Tick(3);
       },
       Join({steps, b})},
      {"feed batch of an auto-stop run: two batches, 10 after each",
       [](Rig& r) {
         r.host.frame = ScriptedEdge(r, [](int) { return 260; });
         // Keeps further checks out of the three ticks, leaving the feed batch alone in the trace.
         r.s.shell.calibration.BruterCheckTime = 1000;
         r.Key('S');
         r.host.trace.clear();
         r.Tick(3);
       },
       Join({steps, b, {"d10"}, b, {"d10"}})},
      {"stop with a brake: brake twice and the final, 50 apart",
       [](Rig& r) {
         r.Key('C' | Rig::kAlt);
         r.host.trace.clear();
         r.Key('A');
       },
       Join({b, {"d50"}, b, {"d50"}, b})},
      {"alternation: 48, 900 twice, then the half's pattern twice 50 apart",
       [](Rig& r) {
         r.s.shell.calibration.BruterAlternate = 1;
         r.s.shell.calibration.BruterAlternateTime = 1;
         // A long off time keeps a feed batch out of the single tick, which the alternation time
         // of 1 makes the turning point.
         r.s.shell.calibration.BruterOffTime = 100;
         r.Key('C');
         r.host.trace.clear();
         r.Tick(1);
       },
       Join({b, {"d900", "d900"}, b, {"d50"}, b})},
  };
  for (const Case& c : cases) {
    Rig r;
    // Switched on after the Rig is built, so the writes that bring the machine to rest are not
    // traced.
    r.host.tracing = true;
    c.act(r);
    // A copy that may be cut to the expected length. The cut depends on the case name, so renaming
    // the auto-stop start case would bring the first check into the comparison. A trace that is
    // too short is not padded and fails.
    std::vector<std::string> got = r.host.trace;
    // The auto-stop start goes on with its first check.
    if (c.trace.size() < got.size() && std::string(c.name).starts_with("auto-stop start")) got.resize(c.trace.size());
    EXPECT_EQ(got, c.trace) << c.name;
  }
}

TEST(bruting_Writes, PulseMotorNibbleClearsAndSetsTheLowFourBits) {
  Rig r;
  // The high half, 7, must survive both writes while the low half goes from 5 to 0 and then to F.
  r.s.acq.OutputLatch = 0x75;
  r.MarkLog();
  r.machine->PulseMotorNibble();
  ASSERT_GE(r.vm().patterns().size(), r.log_start + 2);
  EXPECT_EQ(r.vm().patterns()[r.log_start].value, 0x70);
  EXPECT_EQ(r.vm().patterns().back().value, 0x7F);
  EXPECT_EQ(r.s.acq.OutputLatch, 0x7F);
}

// ---- the panel's texts ----

TEST(bruting_Panel, StartsPauseAndStopWriteTheStatusTheFeedAndTheStartButton) {
  struct Case {
    const char* name;
    RigOptions options;
    std::function<void(Rig&)> act;
    const char* status;
    const char* feed;
    const char* button;
  };
  // Spacing is part of each text: a start writes " Feed= 0", a batch "Feed = 2" (four steps of
  // half a micrometre). A feed run that ends by time keeps its mode as status and only changes the
  // button, unlike a stop.
  const Case cases[] = {
      {"C", {}, [](Rig& r) { r.Key('C'); }, "Forward Feed-Mode", " Feed= 0", "CLICK to PAUSE"},
      {"Alt+C", {}, [](Rig& r) { r.Key('C' | Rig::kAlt); }, "Reverse FeedMode", " Feed= 0", "CLICK to PAUSE"},
      {"Alt+C fancy", {.fancy = true}, [](Rig& r) { r.Key('C' | Rig::kAlt); }, "Forward Feed-Mode", " Feed= 0",
       "CLICK to PAUSE"},
      {"U", {}, [](Rig& r) { r.Key('U'); }, "Reverse No-Feed ", "Feed = 0", "CLICK to PAUSE"},
      {"Alt+U", {}, [](Rig& r) { r.Key('U' | Rig::kAlt); }, "Forward No-Feed", "Feed = 0", "CLICK to PAUSE"},
      {"U fancy", {.fancy = true}, [](Rig& r) { r.Key('U'); }, "Zoeting No-Feed", "Feed = 0", "CLICK to PAUSE"},
      {"C, a batch", {}, [](Rig& r) { r.Key('C'); r.Tick(3); }, "Forward Feed-Mode", "Feed = 2", "CLICK to PAUSE"},
      {"pause", {}, [](Rig& r) { r.Key('C'); r.Tick(3); r.Key(' '); }, " PAUSED", " Feed= 2", "CLICK to START "},
      {"stop", {}, [](Rig& r) { r.Key('C'); r.Key('A'); }, "STOPPED", " Feed= 0", "CLICK to START "},
      {"over", {}, [](Rig& r) { r.Key('C'); r.Tick(10); }, "Forward Feed-Mode", "Feed = 6", "CLICK to START"},
  };
  for (const Case& c : cases) {
    Rig r(c.options);
    // The no-feed runs leave the feed label as it stood.
    r.host.SetLabelCaption("main16", "Label13", 0, "Feed = 0");
    c.act(r);
    EXPECT_EQ(r.host.Caption("main16", "Label13", 2), c.status) << c.name;
    EXPECT_EQ(r.host.Caption("main16", "Label13", 0), c.feed) << c.name;
    EXPECT_EQ(r.host.Caption("main16", "Label8", 1), c.button) << c.name;
  }
}

TEST(bruting_Panel, TheAutoStopRunShowsItsClockPaddedAndTheFeedRunUnpadded) {
  Rig feed;
  // Longer than the 3725 s of the run, which are 1 h 2 min 5 s.
  feed.s.shell.calibration.ZoetTime = 5000;
  feed.Key('C');
  feed.Tick(3725);
  EXPECT_EQ(feed.host.Caption("main16", "Label13", 1), "time= 1:2:5");
  Rig autostop;
  autostop.s.shell.calibration.BruterCheckTime = 1000;
  autostop.host.frame = ScriptedEdge(autostop, [](int) { return 300; });
  // No feed batch comes due within the 3665 s, so the feed label keeps its starting text.
  autostop.s.shell.calibration.BruterOffTime = 100000;
  autostop.Key('S');
  autostop.Tick(3665);
  EXPECT_EQ(autostop.host.Caption("main16", "Label13", 1), "Tim=1:01:05");
  EXPECT_EQ(autostop.host.Caption("main16", "Label13", 0), " feed= 0");
  EXPECT_TRUE(autostop.host.debug);  // the auto-stop start shows the check
}

// ---- the run clock ----

TEST(bruting_Clock, ARunOverMidnightFeedsAndEndsOnTime) {
  Rig r;
  // Assigned in place, since the host and the launcher hold references to this clock. Midnight
  // then falls 20 s into the run.
  r.clock = VirtualClock(86400 - 20);
  r.s.shell.calibration.ZoetTime = 60;
  r.Key('C');
  r.Tick(59);
  // Mode 2 is the feed run, 1 the auto-stop run and 0 no run.
  EXPECT_EQ(r.s.machine.BruterRunMode, 2);
  EXPECT_EQ(r.s.machine.FeedCount, 19 * 4);  // every 3 s, midnight or not
  r.Tick(1);
  EXPECT_EQ(r.s.machine.BruterRunMode, 0);
  EXPECT_EQ(r.s.machine.RunOver, 1);
  EXPECT_EQ(r.host.Caption("main16", "Label13", 1), "time= 0:1:0");
}

TEST(bruting_Clock, PausedTimeDoesNotCountAndSpaceWithNoRunArmsNothing) {
  Rig r;
  // Above the 190 s that pass up to the stop, pauses included, so the time limit cannot end the
  // run early.
  r.s.shell.calibration.ZoetTime = 250;
  r.Key('C');
  r.Tick(40);
  r.Key(' ');
  r.Tick(100);
  r.Key('C');
  EXPECT_EQ(r.host.Caption("main16", "Label13", 1), "time= 0:0:40");
  r.Tick(20);
  r.Key(' ');
  r.Tick(30);
  r.Key('C');
  EXPECT_EQ(r.host.Caption("main16", "Label13", 1), "time= 0:1:0");  // after any pause
  r.Key('A');
  r.Tick(5);
  r.Key('C');
  EXPECT_EQ(r.host.Caption("main16", "Label13", 1), "time= 0:0:0");  // a stop resets

  Rig idle;
  idle.Key(' ');
  EXPECT_EQ(idle.s.machine.BruterPaused, 0);
  idle.Tick(50);
  idle.Key('C');
  EXPECT_EQ(idle.host.Caption("main16", "Label13", 1), "time= 0:0:0");
}

// ---- the auto-stop decisions ----

// Feed times of the batches, from the machine's feed log.
std::vector<double> BatchTimes(Rig& r) {
  std::vector<double> t;
  // Lies before any clock time, so the first step opens a batch. The steps of a batch share one
  // time because the Rig's delays take no virtual time; with a delay unit above zero each step
  // could count as its own batch.
  double last = -1;
  for (const auto& f : r.vm().feed_log())
    if (f.time != last) t.push_back(last = f.time);
  return t;
}

TEST(bruting_AutoStop, TheFeedPeriodFollowsTheExcessOverThePlannedRadius) {
  struct Case {
    int excess;
    double period;  // 0: zoeting, no feed
  };
  // Both limits are inclusive: 20 px and more feeds every off time, 3 s; 8 px and less every
  // fourth, 12 s; 12 px, in between, every second, 6 s. At 2 px feeding stops and zoeting begins.
  const Case cases[] = {{12, 6}, {6, 12}, {25, 3}, {20, 3}, {8, 12}, {3, 12}, {2, 0}};
  for (const Case& c : cases) {
    Rig r;
    CalibrationValues& cal = r.s.shell.calibration;
    cal.BruterOffTime = 3;
    cal.BruterLimit1 = 8;
    cal.BruterLimit2 = 20;
    cal.ZoetTime = 1000;
    const int edge = 220 + c.excess;
    r.host.frame = ScriptedEdge(r, [edge](int) { return edge; });
    r.Key('S');
    // Long enough for batches at 12 and 24 s, the two that the slowest period needs for a
    // difference.
    r.Tick(30);
    const std::vector<double> times = BatchTimes(r);
    if (c.period == 0) {
      EXPECT_TRUE(times.empty()) << c.excess;
      EXPECT_EQ(r.s.machine.ZoetingPhase, 1) << c.excess;
      continue;
    }
    ASSERT_GE(times.size(), 2u) << c.excess;
    // The clock starts at zero and the key comes before any tick, so the first batch's time is
    // itself a period.
    EXPECT_DOUBLE_EQ(times[0], c.period) << c.excess;
    for (size_t i = 1; i < times.size(); ++i) EXPECT_DOUBLE_EQ(times[i] - times[i - 1], c.period) << c.excess;
    EXPECT_EQ(r.s.machine.ZoetingPhase, 0);
  }
}

TEST(bruting_AutoStop, EachEndConditionEndsTheZoeting) {
  struct Case {
    const char* name;
    std::function<void(Rig&)> setup;
    int ends_at;  // seconds after the start; -1 still zoeting at 30
  };
  // Makes a setup whose frames alternate between the two edges, the larger first, as a turning
  // stone of uneven width would show.
  auto edges = [](int max_edge, int min_edge) {
    return [max_edge, min_edge](Rig& r) {
      // Shared, because copies of a std::function must go on with the same count.
      auto n = std::make_shared<int>(0);
      r.host.frame = [max_edge, min_edge, n](raster::Image& into) {
        into = Synthetic(kWidth, kHeight, 20, ((*n)++ % 2 ? min_edge : max_edge) + 1);
        return true;
      };
    };
  };
  // Widths are twice the distance from axis 160: a smallest edge of 218 gives 116 px, 4 short of
  // the plan, and ends the run; 217 gives 114, 6 short, and goes on. A-Zot ends at once at an
  // excess of 2, which otherwise starts zoeting.
  const Case cases[] = {
      {"zoeting time over", [&](Rig& r) { edges(221, 221)(r); r.s.shell.calibration.ZoetTime = 4; }, 4},
      {"no excess left", edges(220, 220), 0},
      {"A-Zot", [&](Rig& r) { edges(222, 222)(r); r.s.shell.calibration.BruterAZot = 1; }, 0},
      // Plan-1 120 px, the smallest girdle width 116: short of the plan by 4.
      {"short of the plan by 1..5 px", edges(221, 218), 0},
      {"short of the plan by 6 px goes on", edges(221, 217), -1},
      {"as wide as the plan goes on", edges(221, 220), -1},
  };
  for (const Case& c : cases) {
    Rig r;
    // Set before the case's setup, which may shorten it.
    r.s.shell.calibration.ZoetTime = 1000;
    c.setup(r);
    r.Key('S');
    int ended = -1;
    for (int t = 0; t <= 30 && ended < 0; ++t) {
      // Looked at before the tick, so 0 means that the start key's own check ended the run.
      if (r.s.machine.BruterRunMode == 0) ended = t;
      if (ended < 0) r.Tick();
    }
    EXPECT_EQ(ended, c.ends_at) << c.name;
    if (ended >= 0) {
      EXPECT_EQ(r.s.machine.RunOver, 1) << c.name;
      EXPECT_EQ(r.host.Caption("main16", "Label13", 2), "STOPPED") << c.name;
    }
  }
}

TEST(bruting_AutoStop, TheSecondPieceEndsAtItsPixelLimitAndNotBefore) {
  for (int over : {4, 5}) {
    Rig r;
    r.s.shell.settings.SecondPiece = 1;
    r.s.shell.settings.BruterPixelLimit = 4;
    r.s.shell.calibration.BruterOffTime = 1000;
    // Checked diameter 71 - left edge: Plan-2's 40 plus `over`.
    const int left = 71 - 40 - over;
    // An excess of 4 puts the left edge at 27 and the diameter at 44, on the limit; 5 gives 26 and
    // 45, one over. No tick is needed, as the start key already checks.
    r.host.frame = ScriptedEdge(r, [](int) { return 250; }, [left](int) { return left; });
    r.Key('S');
    EXPECT_DOUBLE_EQ(r.s.acq.CheckedDiameter, 40 + over);
    EXPECT_EQ(r.s.machine.BruterRunMode, over <= 4 ? 0 : 1) << over;
    EXPECT_EQ(r.s.machine.RunOver, over <= 4 ? 1 : 0) << over;
  }
}

// ---- the run over ----

void WritePicture(const std::filesystem::path& file, raster::Colour colour) {
  // A failed ASSERT leaves only this helper; the calling test goes on. The single colour lets
  // pixel (0, 0) tell which picture is shown.
  ASSERT_TRUE(raster::SavePictureFile(raster::Image(4, 3, colour), file).ok());
}

TEST(bruting_Over, TheOverPicturesAndTheSoundOncePerSecondNeverOverlapping) {
  Rig r;
  WritePicture(r.dir.path / "over.bmp", 0x0000FF);
  WritePicture(r.dir.path / "over1.bmp", 0x00FF00);
  ::dorva::test::WriteText(r.dir.path / "SOUN", "");
  // A feed run's end leaves "over1.bmp" shown; the sound starts each second.
  r.Key('C');
  r.Tick(10);
  EXPECT_EQ(r.host.window_picture.GetPixel(0, 0), 0x00FF00);
  r.Tick(3);
  // The run ends on the tenth tick and the sound starts on the three that follow.
  ASSERT_EQ(r.launcher.starts.size(), 3u);
  // The name arrives in the case it has on disk; the second half of the test uses a lower-case
  // file.
  EXPECT_EQ(r.launcher.starts[0].name, "SOUN");
  EXPECT_DOUBLE_EQ(r.launcher.starts[2].time - r.launcher.starts[0].time, 2);
  // Space ends the over display; the sound stops coming.
  r.Key(' ');
  r.Tick(3);
  EXPECT_EQ(r.launcher.starts.size(), 3u);
  // The Rig's space key reads RunOver before clearing it, and therefore stops here instead of
  // pausing.
  EXPECT_EQ(r.s.machine.RunOver, 0);

  // An auto-stop run's end leaves "over.bmp" shown; a sound that lasts 2.5 s
  // is not started again while it plays.
  Rig a;
  WritePicture(a.dir.path / "over.bmp", 0x0000FF);
  WritePicture(a.dir.path / "over1.bmp", 0x00FF00);
  ::dorva::test::WriteText(a.dir.path / "soun", "");
  a.launcher.runs_for = 2.5;
  // No excess over the plan, so the start key alone ends the run.
  a.host.frame = ScriptedEdge(a, [](int) { return 220; });
  a.Key('S');
  EXPECT_EQ(a.s.machine.RunOver, 1);
  EXPECT_EQ(a.host.window_picture.GetPixel(0, 0), 0x0000FF);
  a.Tick(9);
  // Starts fall on ticks 1, 4 and 7: a sound begun at 1 lasts until 3.5, and the next tick after
  // that is 4. A fourth would need tick 10.
  ASSERT_EQ(a.launcher.starts.size(), 3u);
  EXPECT_DOUBLE_EQ(a.launcher.starts[1].time - a.launcher.starts[0].time, 3);
  EXPECT_FALSE(a.launcher.overlapped);
}

TEST(bruting_Over, MissingPicturesShowEmptyAndAMissingSoundBeeps) {
  Rig r;
  r.Key('C');
  r.Tick(10);
  EXPECT_TRUE(r.host.window_picture.Empty());
  // Counted after the run's end, so that only the two following ticks matter.
  const int beeps = r.host.beeps;
  r.Tick(2);
  EXPECT_TRUE(r.launcher.starts.empty());
  EXPECT_EQ(r.host.beeps, beeps + 2);
}

// ---- the operations menu ----

TEST(bruting_Operations, TheItemsChooseTheOperationAndPauseOrStopARun) {
  const char* const status[] = {"Auto-Stop-Mode",    "Forward-Feed-Mode", "Reverse-Feed-Mode", "Forward-No   Feed",
                                "Reverse No  Feed",  "  PAUSED   ",       "  STOPPED  "};
  for (int item = 1; item <= 7; ++item) {
    Rig r;
    // A value that pausing, item 6, must leave alone; the other items store their own number.
    r.s.machine.BruterOperation = 2;
    r.machine->SelectBruterOperation(item);
    EXPECT_EQ(r.s.machine.BruterOperation, item == 6 ? 2 : item) << item;
    EXPECT_EQ(r.host.Caption("main16", "Label13", 2), status[item - 1]) << item;
    EXPECT_TRUE(r.host.keys.empty()) << item;  // no run, no key
  }
  Rig run;
  run.Key('C');
  run.machine->SelectBruterOperation(6);
  // The host passes the key back to the Rig, so the menu's space really pauses the machine.
  EXPECT_EQ(run.host.keys, std::vector<int>{' '});
  EXPECT_EQ(run.s.machine.BruterRunMode, 0);
  EXPECT_EQ(run.s.machine.BruterPaused, 1);
  run.machine->SelectBruterOperation(7);
  // A paused run has mode 0 but still gets the stop key, which clears the pause.
  EXPECT_EQ(run.host.keys, (std::vector<int>{' ', 'A'}));
  EXPECT_EQ(run.s.machine.BruterPaused, 0);
}

}  // namespace
}  // namespace dorva::machine::bruting_test
