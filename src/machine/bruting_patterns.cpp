/*
 * Turns the state of a bruting run into the bytes to write to the port. One constant table holds a
 * row for each handled combination of situation, machine variant, view and feed direction, and a
 * lookup walks it from the top and copies out the batches of the first fitting row. Nothing here
 * writes to the port or keeps state, so the caller does the writes and the waits between batches.
 */
#include "machine/bruting_patterns.h"

#include <initializer_list>

namespace dorva::machine {

namespace {

using S = PatternSituation;
// Wildcard for a row's view or reverse column. It can't clash with a real flag, because Matches
// reduces flags to 0 or 1 before comparing.
constexpr int8_t kAny = -1;

// Rows are filled by position, so the field order here must stay in step with the table's braces.
struct PatternRow {
  PatternSituation situation;
  bool fancy;
  int8_t view;     // SideView 0 or 1, or either
  int8_t reverse;  // FeedReverse 0 or 1, or either
  // Only refers to its bytes; they live as long as the table because the rows are initialised in
  // place. A row built elsewhere and copied in would be left pointing at dead storage.
  std::initializer_list<uint8_t> batches;
};

// The first row that matches gives the batches; a situation without a row
// for the variant writes nothing.
const PatternRow kTable[] = {
    {S::kFeedStart, false, 0, 0, {64, 64, 64}},
    {S::kFeedStart, false, 1, 0, {0, 0, 0}},
    {S::kFeedStart, false, 0, 1, {112, 80, 80}},
    {S::kFeedStart, false, 1, 1, {48, 16, 16}},
    {S::kFeedStart, true, 0, kAny, {48}},
    {S::kFeedStart, true, 1, kAny, {32}},

    {S::kNoFeedStart, false, kAny, 0, {48, 16, 16}},
    {S::kNoFeedStart, false, kAny, 1, {0, 0, 0}},
    {S::kNoFeedStart, true, 0, kAny, {48}},
    {S::kNoFeedStart, true, 1, kAny, {32}},

    {S::kAutoStopStart, false, kAny, kAny, {224, 0, 0}},
    {S::kAutoStopStart, true, kAny, kAny, {32}},

    {S::kAfterFeed, false, 0, 0, {64}},
    {S::kAfterFeed, false, 1, 0, {0}},
    {S::kAfterFeed, false, 0, 1, {80}},
    {S::kAfterFeed, false, 1, 1, {16}},
    {S::kAfterFeed, true, 0, 0, {48}},
    {S::kAfterFeed, true, 1, 0, {32}},
    {S::kAfterFeed, true, 0, 1, {80}},
    {S::kAfterFeed, true, 1, 1, {16}},

    {S::kAfterAutoStopFeed, false, 0, 0, {64}},
    {S::kAfterAutoStopFeed, false, 1, 0, {0}},
    {S::kAfterAutoStopFeed, false, 0, 1, {80}},
    {S::kAfterAutoStopFeed, false, 1, 1, {16}},
    {S::kAfterAutoStopFeed, true, 0, kAny, {48}},
    {S::kAfterAutoStopFeed, true, 1, kAny, {32}},

    {S::kStopBrake, false, 0, kAny, {112, 112}},
    {S::kStopBrake, false, 1, kAny, {48, 48}},
    {S::kStopFinal, false, 0, kAny, {96}},
    {S::kStopFinal, false, 1, kAny, {32}},
    {S::kStopFinal, true, 0, kAny, {16}},
    {S::kStopFinal, true, 1, kAny, {0}},

    {S::kZoetFirstHalf, false, 0, kAny, {64}},
    {S::kZoetFirstHalf, false, 1, kAny, {0}},
    {S::kZoetSecondStart, false, 0, kAny, {96, 96, 48, 48}},
    {S::kZoetSecondStart, false, 1, kAny, {32, 32, 112, 112}},
    {S::kZoetSecondHalf, false, 0, kAny, {80}},
    {S::kZoetSecondHalf, false, 1, kAny, {16}},

    {S::kOverBrake, false, 0, kAny, {48}},
    {S::kOverBrake, false, 1, kAny, {112}},
    {S::kOverFinal, false, 0, kAny, {32}},
    {S::kOverFinal, false, 1, kAny, {96}},
    {S::kOverFinal, true, kAny, kAny, {0}},
    // A second piece ends as on a plain bruter, whatever the variant.
    {S::kSecondPieceFinal, false, 0, kAny, {32}},
    {S::kSecondPieceFinal, false, 1, kAny, {96}},
    {S::kSecondPieceFinal, true, 0, kAny, {32}},
    {S::kSecondPieceFinal, true, 1, kAny, {96}},

    {S::kAlternationBrake, false, kAny, kAny, {48}},
    {S::kAlternationBrake, true, kAny, kAny, {48}},
    {S::kAlternationReverse, false, kAny, kAny, {16, 16}},
    {S::kAlternationReverse, true, kAny, kAny, {16, 16}},
    {S::kAlternationForward, false, kAny, kAny, {0, 0}},
    {S::kAlternationForward, true, kAny, kAny, {0, 0}},
};

// Any nonzero flag counts as 1, so a flag of -1 fits a row with 1 or kAny, but not one with 0.
bool Matches(int8_t row, int16_t value) { return row == kAny || row == (value != 0 ? 1 : 0); }

}  // namespace

// A plain bruter starting a feed run with side_view 0 and feed_reverse 1 skips the first two rows
// and gets 112, 80, 80 from the third. No two rows overlap now; a narrower row added beside a kAny
// row must stand above it to be reached.
std::vector<uint8_t> Patterns(PatternSituation situation, bool fancy, int16_t side_view, int16_t feed_reverse) {
  for (const PatternRow& row : kTable) {
    if (row.situation == situation && row.fancy == fancy && Matches(row.view, side_view) &&
        Matches(row.reverse, feed_reverse))
      return std::vector<uint8_t>(row.batches);
  }
  // An empty result is a normal answer, for example for kStopBrake on a fancy bruter, and means no
  // batches to write.
  return {};
}

}  // namespace dorva::machine
