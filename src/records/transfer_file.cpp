/*
 * Passes the current stone to the site's batch programs through one fixed file. The record is
 * built into the shared StoneRecordOut, written out, and a batch file is started only when that
 * write succeeded. StoneRecordOut must therefore be filled before the hand-over is called.
 */
#include "records/transfer_file.h"

#include <filesystem>

#include "platform/runtime/vb_text.h"
#include "records/access_export.h"
#include "records/record_fields.h"
#include "records/stone_file_ops.h"
#include "records/stone_paths.h"
#include "records/stone_record.h"

namespace dorva::records {

namespace fs = std::filesystem;

Status WriteTransferFile(RecordsContext& ctx) {
  const fs::path file = ProgramFile(ctx.paths, "dorva.tmp");
  // A failed write leaves the old file whole; what would read it is not started.
  return ReplaceFile(file, ctx.s.records.StoneRecordOut, ctx.hooks);
}

bool HandOverStoneRecord(RecordsContext& ctx) {
  Status written = WriteTransferFile(ctx);
  if (!written)
    ctx.op.Tell("The stone record could not be handed over in " + ProgramFile(ctx.paths, "dorva.tmp").string() +
                    ":\r\n" + written.error().message,
                "Save", Icon::Exclamation);
  return written.ok();
}

void StartBatchFile(RecordsContext& ctx, std::string_view name) {
  // Only the program folder: a file of that name elsewhere is never run.
  const std::optional<fs::path> program = ctx.paths.Find(PathLayer::AppPath() + "\\" + std::string(name));
  std::error_code ec;
  // A folder that happens to bear the name is passed over as well.
  if (!program || !fs::is_regular_file(*program, ec)) return;
  ctx.launcher.Start(*program, ctx.paths.station());
}

void SendToOracle(RecordsContext& ctx) {
  BuildStoneRecord(ctx.s, ctx.services);
  if (HandOverStoneRecord(ctx)) StartBatchFile(ctx, "ORACLE.BAT");
}

void SaveAndPrintLabel(RecordsContext& ctx) {
  SharedState& s = ctx.s;
  RecordsState& r = s.records;
  // Opened quietly because a failure here only leaves stored false; the save that follows opens
  // the file again and tells the operator itself.
  Result<OpenedStoneFile> opened = OpenStoneFile(ctx, OpenFor::kReading, true);
  // Brought into key form in place, as the scan compares them directly with the stored fields.
  r.Kapan = KeyText(r.Kapan);
  r.Packet = KeyText(r.Packet);
  const std::string serial = SerialKeyText(r.Serial);
  const int shape = s.plan.ShapeType[s.CurrentPlan];
  bool stored = false;
  if (opened) {
    ScanStoneRecords(opened->paths.dpf, opened->info.count, [&](std::int64_t, std::string_view rec) {
      // The shape counts too: the same key stored with another shape goes through the save and its
      // replace question. A field 3 without a number counts as 0.
      stored = FieldOf(rec, 0) == r.Kapan && FieldOf(rec, 1) == r.Packet && FieldOf(rec, 2) == serial &&
               LeadingNumber(FieldOf(rec, 3)).value_or(0) == shape;
      return !stored;
    });
  }
  ctx.services.ActivatePlanShape();
  SaveOutcome saved;
  if (!stored) {
    saved = SaveStoneKeepingSerial(ctx);
    ctx.services.CharKeyCommand(1);
  }
  if (s.shell.settings.ReportDateToday != 0) {
    // Replaces the short forms a save sets: "05032024" and "14:05:09" instead of "050324" and
    // "140509". It must precede the build below to reach the record.
    const vb::DateTime now = ctx.now();
    r.SaveDate = vb::FormatDateTime(now, "ddmmyyyy");
    r.SaveTime = vb::FormatDateTime(now, "hh:mm:ss");
  }
  BuildStoneRecord(s, ctx.services);
  PutField(r.StoneRecordOut, 92, T7(vb::CStr(r.CurrentRecord)));
  ExportStoneToAccess(ctx);
  if (HandOverStoneRecord(ctx)) StartBatchFile(ctx, "labe.bat");
  FinishSerialStep(ctx, saved);
}

}  // namespace dorva::records
