// The search by Kapan, packet and serial, and the steps through records.
#include <array>

#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"
#include "records/record_fields.h"
#include "records/stone_file_ops.h"
#include "records/stone_record.h"

namespace dorva::records {

namespace {

// What loading a record changes, kept so a declined record can be undone.
struct Snapshot {
  // Unpacking a record writes into the plan, records, acquisition and planning blocks alike, so
  // whole blocks are copied rather than single members.
  PlanRecord plan;
  RecordsState records;
  AcquisitionState acq;
  PlanningState planning;
  int16_t current_plan = 0;
  std::array<std::string, EntryView::kFields> entry;
  std::string shape_label;
  std::array<bool, PlanRecord::kSlots> mesh_shown{};

  static Snapshot Take(RecordsContext& ctx) {
    Snapshot shot{ctx.s.plan, ctx.s.records, ctx.s.acq, ctx.s.planning, ctx.s.CurrentPlan, {}, {}, {}};
    for (int i = 0; i < EntryView::kFields; ++i) shot.entry[i] = ctx.entry.Text(i);
    shot.shape_label = ctx.services.ShapeLabel();
    for (int slot = 0; slot < PlanRecord::kSlots; ++slot) shot.mesh_shown[slot] = ctx.services.PlanMeshVisible(slot);
    return shot;
  }
  // RecordCount and FindStopRequest are read before the old records block goes back and are put in
  // again after it. A stop requested since Take therefore survives the undo; a plain copy would
  // bring back the flag's value from before the search.
  void Restore(RecordsContext& ctx) const {
    const int32_t count = ctx.s.records.RecordCount;
    const bool stop = ctx.s.records.FindStopRequest;
    ctx.s.plan = plan;
    ctx.s.records = records;
    ctx.s.records.RecordCount = count;
    ctx.s.records.FindStopRequest = stop;
    ctx.s.acq = acq;
    ctx.s.planning = planning;
    ctx.s.CurrentPlan = current_plan;
    for (int i = 0; i < EntryView::kFields; ++i) ctx.entry.SetText(i, entry[i]);
    ctx.services.SetShapeLabel(shape_label);
    for (int slot = 0; slot < PlanRecord::kSlots; ++slot) {
      if (ctx.services.PlanMeshVisible(slot) != mesh_shown[slot]) ctx.services.SetPlanMeshVisible(slot, mesh_shown[slot]);
    }
  }
};

// A damaged record is refused with a message and loads nothing.
bool Sound(RecordsContext& ctx, const std::filesystem::path& file, std::int64_t n, std::string_view rec) {
  const std::optional<std::string> damage = RecordDamage(rec);
  if (!damage) return true;
  ctx.op.Tell("Record " + std::to_string(n) + " of " + file.string() + " cannot be loaded: " + *damage + ".",
              "Load", Icon::Critical);
  return false;
}

// Reads record n into the read buffer and unpacks it; false when it could
// not be read or is damaged (then nothing changed).
bool LoadRecordAt(RecordsContext& ctx, const OpenedStoneFile& file, std::int64_t n) {
  // The record is read and checked before the first assignment, so the failure return leaves the
  // state as it was. UnpackStoneRecord takes its input from StoneRecordIn, which therefore has to
  // be filled before the call.
  Result<std::string> rec = ReadStoneRecord(file.paths.dpf, n);
  if (!rec || !Sound(ctx, file.paths.dpf, n, *rec)) return false;
  RecordsState& r = ctx.s.records;
  r.StoneRecordIn = std::move(*rec);
  r.CurrentRecord = static_cast<int32_t>(n);
  r.RecordCount = static_cast<int32_t>(file.info.count);
  UnpackStoneRecord(ctx.s, ctx.services, ctx.entry);
  return true;
}

// Empty text stays empty because FindStoneRecord takes it as a match for any value. Typed " ab1 "
// is searched as "AB1".
std::string SearchText(std::string_view text) {
  const std::string t = vb::Trim(vb::UCase(text));
  return t.empty() ? std::string() : T7(t);  // cut to 7, as the save stores it
}

// Reads the identity, weight and diameter from the shared state, so the hit must be unpacked
// before this call. The diameter is held in pixels: 650 at 100 pixels per mm shows 6.50, and
// without a calibration the number is left out.
std::string FoundText(RecordsContext& ctx, std::int64_t i, std::int64_t n, int slot) {
  const SharedState& s = ctx.s;
  const RecordsState& r = s.records;
  const double ppm = s.shell.calibration.PixelsPerMm;
  const std::string dia = ppm != 0 ? vb::Format(s.plan.Diameter[slot] / ppm, "0.00") : std::string();
  return "Record_no = " + vb::CStr(i) + " of " + vb::CStr(n) + "   [" + ctx.services.ShapeLabel() + "]\r\n" +
         "Kapan = " + r.Kapan + "\r\n" + "Lotno = " + r.Packet + "\r\n" + "Serno = " + vb::CStr(r.Serial) +
         "\r\n" + "Dia   = " + dia + "mm  and Wgt=" + vb::Format(s.plan.Weight[slot], "0.0000") + "Cts";
}

}  // namespace

void FindStoneRecord(RecordsContext& ctx) {
  SharedState& s = ctx.s;
  RecordsState& r = s.records;
  // This upper-cases Kapan and Packet in the state itself. It runs before the snapshot is taken,
  // so undoing a hit does not bring the typed spelling back.
  BuildStoneRecord(s, ctx.services);
  r.RecordLength = kRecordLength;
  Result<OpenedStoneFile> opened = OpenStoneFile(ctx);
  if (!opened) return;
  const std::int64_t n = opened->info.count;
  // The keys are copied out first because unpacking a hit overwrites Kapan, Packet and Serial, and
  // the scan would go on with the values of that hit.
  const std::string kapan = SearchText(r.Kapan);
  const std::string packet = SearchText(r.Packet);
  const int32_t serial = vb::ToInt32(static_cast<double>(r.Serial)).value_or(0);

  const Snapshot before = Snapshot::Take(ctx);
  r.FindStopRequest = false;
  bool chosen = false;
  ScanStoneRecords(
      opened->paths.dpf, n,
      [&](std::int64_t i, std::string_view rec) {
        // An empty key or serial 0 matches any record. With Kapan "A1", no packet and serial 3, a
        // record hits when field 0 is "A1" and field 2 starts with 3, whatever its packet.
        const bool hit = (kapan.empty() || FieldOf(rec, 0) == kapan) && (packet.empty() || FieldOf(rec, 1) == packet) &&
                         (serial == 0 || LeadingNumber(FieldOf(rec, 2)).value_or(0) == serial);
        // The damage check comes after the match, so the operator is told only about damaged
        // records that were searched for, and the scan goes on past them.
        if (!hit || !Sound(ctx, opened->paths.dpf, i, rec)) return true;
        r.StoneRecordIn.assign(rec);
        UnpackStoneRecord(s, ctx.services, ctx.entry);
        ctx.entry.SetText(6, vb::CStr(i));
        r.CurrentRecord = static_cast<int32_t>(i);
        const int slot = static_cast<int>(vb::ToInt16(LeadingNumber(FieldOf(rec, 4)).value_or(0)).value_or(0));
        const Answer a = ctx.op.Message({FoundText(ctx, i, n, slot),
                                         "Found!! Want to Load ?  [Select [No] to search ahead]", Buttons::YesNo,
                                         Icon::Critical, 1});
        if (a == Answer::Yes) {
          ShowIdentityInEntry(s, ctx.entry);
          ctx.services.ActivatePlanShape();
          chosen = true;
          return false;
        }
        // Unpacking leaves a number as it was when its field is blank, so without this undo the
        // next hit could show values of the declined one.
        before.Restore(ctx);
        return true;
      },
      [&] {
        // Events run here so that a stop request can be set while the scan is busy; it takes
        // effect between blocks.
        ctx.services.PumpEvents();
        return !r.FindStopRequest;
      });
  r.FindStopRequest = false;
  if (chosen) return;
  // Also reached when the operator declined the hits or stopped the scan.
  ctx.op.Message({"not Found!", "not found", Buttons::OkCancel, Icon::Critical, 2});
  before.Restore(ctx);
  ctx.services.ActivatePlanShape();
}

namespace {

// The target is held within 1..count: from record 5 of 5 a step forward loads 5 again, and from 0
// it loads 1. The sum is made in 64 bits so that it cannot overflow.
void Step(RecordsContext& ctx, int by) {
  RecordsState& r = ctx.s.records;
  Result<OpenedStoneFile> opened = OpenStoneFile(ctx);
  r.RecordLength = kRecordLength;
  if (opened && opened->info.count > 0) {
    std::int64_t target = static_cast<std::int64_t>(r.CurrentRecord) + by;
    if (target < 1) target = 1;
    if (target > opened->info.count) target = opened->info.count;
    if (LoadRecordAt(ctx, *opened, target)) ctx.entry.SetText(6, vb::CStr(r.CurrentRecord));
  }
  ctx.services.ActivatePlanShape();
}

}  // namespace

void LoadPreviousRecord(RecordsContext& ctx) { Step(ctx, -1); }

void LoadNextRecord(RecordsContext& ctx) { Step(ctx, +1); }

void GotoRecord(RecordsContext& ctx) {
  ctx.s.records.RecordLength = kRecordLength;
  Result<OpenedStoneFile> opened = OpenStoneFile(ctx);
  if (!opened) return;
  const std::optional<double> k = LeadingNumber(ctx.entry.Text(6));
  if (!k || *k < 1 || *k > static_cast<double>(opened->info.count)) return;
  // The typed number is a double, so the range is checked again on the converted record number.
  const std::optional<int32_t> n = vb::ToInt32(*k);
  if (!n || *n < 1 || *n > opened->info.count) return;
  if (!LoadRecordAt(ctx, *opened, *n)) return;
  ctx.services.ActivatePlanShape();
  ctx.services.ResumeLiveVideo();
}

}  // namespace dorva::records
