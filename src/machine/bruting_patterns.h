#pragma once
// The bruting machine's output patterns: on a bruting workstation the port
// byte is written as whole patterns chosen by the machine variant (plain or
// fancy bruter), the view flag SideView, the feed direction FeedReverse and
// the situation of the run. Each pattern is one batch: three writes of the
// output state, each after a StepDelay wait.
#include <cstdint>
#include <vector>

namespace dorva::machine {

enum class PatternSituation {
  kFeedStart,
  kNoFeedStart,
  kAutoStopStart,
  kAfterFeed,           // after a feed batch of a feed run
  kAfterAutoStopFeed,   // after a feed batch of an auto-stop run
  kStopBrake,           // stop, pause, a feed or no-feed run over: only while a reverse brake is pending
  kStopFinal,
  kZoetFirstHalf,
  kZoetSecondStart,     // once, at the start of the second half
  kZoetSecondHalf,
  kOverBrake,           // an auto-stop run over: only while a reverse brake is pending
  kOverFinal,
  kSecondPieceFinal,    // the end of a second piece
  kAlternationBrake,
  kAlternationReverse,  // the reverse half starts
  kAlternationForward,  // the forward half starts
};

// The batches of a situation, in writing order; none where the machine
// keeps its pattern (the fancy bruter's zoeting) or has no brake.
std::vector<uint8_t> Patterns(PatternSituation situation, bool fancy, int16_t side_view, int16_t feed_reverse);

// DelayLoop units between the batches of one situation.
inline constexpr int32_t kBatchWait = 50;
inline constexpr int32_t kAutoStopStartWait = 80;
inline constexpr int32_t kAutoStopFeedWait = 10;
inline constexpr int32_t kAlternationWait = 900;

}  // namespace dorva::machine
