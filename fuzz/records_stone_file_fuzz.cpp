// Stone files ".dpf": the file's whole records are read as Go (Entry
// field 6) reads them. A sound record loads, and saved and loaded again,
// its bytes are stable after one round; a damaged one is told once and
// loads nothing. Writing a record back gives the same records with the
// torn tail dropped.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_files.h"
#include "records_fuzz_bench.h"
#include "records/record_fields.h"
#include "records/stone_file.h"
#include "records/stone_file_ops.h"
#include "records/stone_record.h"

using namespace dorva;
using namespace dorva::records;
namespace fs = std::filesystem;
using fuzz::ReadAll;
using fuzz::WriteAll;

namespace {

const fs::path& Station() {
  return FuzzFolder("dpf");
}

// One workstation over the station folder.
struct Bench : fuzz::RecordsBench {
  Bench() : RecordsBench(Station()) {}
  // The record the current values make in the slot the record came from.
  std::string Built(int16_t slot) {
    const int16_t keep = s.CurrentPlan;
    s.CurrentPlan = slot;
    BuildStoneRecord(s, services);
    s.CurrentPlan = keep;
    return s.records.StoneRecordOut;
  }
};

int16_t SlotOf(const std::string& rec) {
  return static_cast<int16_t>(LeadingNumber(FieldOf(rec, 4)).value_or(0));  // 0..3: RecordDamage checked it
}

// Fields 17 and 18 are read in picture units for the side view's level
// lines; the refresh that ends every load puts them back in mm.
bool SameRecord(const std::string& a, const std::string& b) {
  bool same = true;
  for (int f = 0; f < kFieldCount; ++f) {
    if (f == 17 || f == 18 || FieldOf(a, f) == FieldOf(b, f)) continue;
    std::fprintf(stderr, "field %d: \"%.8s\" then \"%.8s\"\n", f, FieldOf(a, f).data(), FieldOf(b, f).data());
    same = false;
  }
  return same;
}

// What a record loads into is a number: the reader drops what is not.
bool FiniteLoad(const SharedState& s, std::size_t c) {
  const PlanRecord& p = s.plan;
  for (double v : {p.Diameter[c], p.AspectRatio[c], static_cast<double>(p.TopAngle[c]), p.BottomAngle[c],
                   p.CrownHeight[c], p.Girdle[c], p.TaperAngle[c], p.Corner[c], p.RotationX[c], p.RotationY[c],
                   p.RotationZ[c], p.SideX[c], p.SideY[c], p.TopX[c], p.TopY[c], p.Weight[c], s.acq.ActualHeight,
                   s.acq.DiameterMax, s.acq.DiameterMin, s.acq.DiameterMean, s.planning.TopLevelY,
                   s.planning.GirdleLevelY, static_cast<double>(s.records.RoughWeight)})
    if (!std::isfinite(v)) return false;
  return true;
}

void CheckLoad(const std::string& rec, std::int64_t n, std::int64_t count) {
  Bench b;
  const PlanRecord plan_before = b.s.plan;
  const std::string built_before = b.Built(b.s.CurrentPlan);
  const int32_t current_before = b.s.records.CurrentRecord;
  b.entry.SetText(6, std::to_string(n));
  GotoRecord(b.ctx);
  FUZZ_CHECK(b.entry.count_caption == "of " + std::to_string(count));
  if (RecordDamage(rec)) {
    FUZZ_CHECK(b.op.shown().size() == 1);
    FUZZ_CHECK(b.op.shown()[0].text.rfind("Record " + std::to_string(n) + " of ", 0) == 0);
    FUZZ_CHECK(b.s.plan == plan_before);
    FUZZ_CHECK(b.s.records.CurrentRecord == current_before);
    FUZZ_CHECK(SameRecord(built_before, b.Built(b.s.CurrentPlan)));
    // A rough folder's fit results are unpacked with their slot checked
    // only: whatever the line ends hold, what loads is a number.
    Bench raw;
    raw.s.records.StoneRecordIn = rec;
    UnpackStoneRecord(raw.s, raw.services, raw.entry);
    for (std::size_t c = 0; c < PlanRecord::kSlots; ++c) FUZZ_CHECK(FiniteLoad(raw.s, c));
    return;
  }
  FUZZ_CHECK(b.op.shown().empty());
  FUZZ_CHECK(b.s.records.CurrentRecord == n);
  FUZZ_CHECK(b.s.records.StoneRecordIn == rec);
  FUZZ_CHECK(FiniteLoad(b.s, static_cast<std::size_t>(SlotOf(rec))));
  // Saved and loaded again on the same workstation until the record
  // settles: a value the file gives with more decimals than a save keeps
  // (a pavilion angle of 40.94) derives other fields (the pavilion depth)
  // before the first save rounds it, so the bytes settle after one round.
  const int16_t slot = SlotOf(rec);
  const std::string first = b.Built(slot);
  FUZZ_CHECK(first.size() == static_cast<std::size_t>(kRecordLength) && !RecordDamage(first));
  b.s.records.StoneRecordIn = first;
  UnpackStoneRecord(b.s, b.services, b.entry);
  const std::string second = b.Built(slot);
  b.s.records.StoneRecordIn = second;
  UnpackStoneRecord(b.s, b.services, b.entry);
  FUZZ_CHECK(SameRecord(second, b.Built(slot)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const fs::path dpf = Station() / "stones.dpf";
  WriteAll(dpf, bytes);

  const StoneFileInfo info = StatStoneFile(dpf);
  FUZZ_CHECK(info.exists && info.length == size);
  FUZZ_CHECK(info.tail < static_cast<std::uint64_t>(kRecordLength));
  FUZZ_CHECK(static_cast<std::uint64_t>(info.count) * kRecordLength + info.tail == size);
  std::vector<std::string> records;
  const Result<std::int64_t> seen = ScanStoneRecords(dpf, info.count, [&](std::int64_t n, std::string_view rec) {
    FUZZ_CHECK(n == static_cast<std::int64_t>(records.size()) + 1);
    records.emplace_back(rec);
    return true;
  });
  FUZZ_CHECK(seen.ok() && *seen == info.count && records.size() == static_cast<std::size_t>(info.count));
  for (std::size_t i = 0; i < records.size(); ++i)
    FUZZ_CHECK(records[i] == bytes.substr(i * kRecordLength, kRecordLength));
  if (info.count > 0) {
    const Result<std::string> last = ReadStoneRecord(dpf, info.count);
    FUZZ_CHECK(last.ok() && *last == records.back());
  }
  FUZZ_CHECK(!ReadStoneRecord(dpf, info.count + 1).ok());

  // The first two and the last two records, as an operator steps to them.
  for (std::int64_t n = 1; n <= info.count; ++n) {
    if (n > 2 && n < info.count - 1) continue;
    WriteAll(dpf, bytes);  // a load may refresh the backups, never the file itself
    CheckLoad(records[static_cast<std::size_t>(n - 1)], n, info.count);
    FUZZ_CHECK(ReadAll(dpf) == bytes);
  }

  // A record written back in its place: the same records, no tail.
  WriteAll(dpf, bytes);
  const std::string put = info.count > 0 ? records.front() : BlankRecord();
  FUZZ_CHECK(WriteStoneRecord(dpf, info.count, 1, put, FileHooks{}).ok());
  const std::string whole = bytes.substr(0, static_cast<std::size_t>(info.count) * kRecordLength);
  const std::string written = ReadAll(dpf);
  FUZZ_CHECK(written == (info.count > 0 ? whole : put));
  const StoneFileInfo after = StatStoneFile(dpf);
  FUZZ_CHECK(after.tail == 0 && after.count == std::max<std::int64_t>(info.count, 1));
  return 0;
}
