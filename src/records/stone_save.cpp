// OpenStoneFile, the save with its questions, automatic serials, lock and
// follow-up steps, and the fancy-report save.
#include <filesystem>
#include <set>

#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"
#include "records/access_export.h"
#include "records/record_fields.h"
#include "records/stone_file_ops.h"
#include "records/stone_record.h"
#include "records/transfer_file.h"

namespace dorva::records {

namespace fs = std::filesystem;

namespace {

void TellSaveFailure(RecordsContext& ctx, const fs::path& file, const Error& e) {
  ctx.op.Tell("The stone was not saved in " + file.string() + ":\r\n" + e.message, "Save", Icon::Critical);
}

// A save leaves out bytes past the last whole record. The plain backup is
// refreshed at every open, so they get a copy of their own first; false
// (and the operator told) when that copy cannot be made.
bool KeepTornTail(RecordsContext& ctx, const StonePaths& paths, const StoneFileInfo& info) {
  // A file of 3300 bytes, at 1608 a record, holds two whole records and a tail of 84; a tail of 0
  // needs no copy.
  if (info.tail == 0) return true;
  Result<std::filesystem::path> kept = KeepTornCopy(paths.dpf, paths.backup_dpf, ctx.hooks);
  if (!kept) {
    TellSaveFailure(ctx, paths.dpf, kept.error());
    return false;
  }
  ctx.op.Tell(paths.dpf.string() + " ends in " + std::to_string(info.tail) +
                  " bytes that do not make a whole record. They stay in the copy " + kept->string() +
                  " and are left out of the stone file from this save on.",
              "Save", Icon::Exclamation);
  return true;
}

// Any answer but Yes counts as a no. default_button is counted from 1: the critical and replace
// questions pass 2, so No is the preset there.
bool Ask(RecordsContext& ctx, const std::string& text, const std::string& title, int default_button) {
  return ctx.op.Message({text, title, Buttons::YesNo, Icon::Critical, default_button}) == Answer::Yes;
}

void ShowCount(RecordsContext& ctx) {
  ctx.entry.SetRecordCountCaption("of " + vb::CStr(ctx.s.records.RecordCount));
}

// The place a save puts the record: a replaced key, a new record at the
// end, or nothing when the operator kept the stored one.
struct Target {
  // Counted from 1, which lets 0 stand for "no match" in ChooseRecord. One past the stored count
  // means append.
  std::int64_t number = 0;
  bool declined = false;
};

// Step 7 of the save: automatic serial, or the key check with the replace
// question. Runs under the lock.
Result<Target> ChooseRecord(RecordsContext& ctx, const fs::path& dpf, std::int64_t count) {
  RecordsState& r = ctx.s.records;
  // Starts as an append: with 12 records stored the target is 13. Only a confirmed replace below
  // changes the number.
  Target target{count + 1, false};
  // An empty file has no key to collide with, so r.Serial stays as it is, under AutoSerial too.
  if (count == 0) return target;
  const std::string kapan = KeyText(r.Kapan);
  const std::string packet = KeyText(r.Packet);
  // An automatic serial never replaces a record. The scan runs to the end, since a free serial is
  // known only when the serials of this Kapan and packet have all been collected.
  if (ctx.s.shell.settings.AutoSerial == 1) {
    std::vector<std::string> used;
    auto scanned = ScanStoneRecords(dpf, count, [&](std::int64_t, std::string_view rec) {
      if (FieldOf(rec, 0) == kapan && FieldOf(rec, 1) == packet) used.emplace_back(FieldOf(rec, 2));
      return true;
    });
    if (!scanned) return scanned.error();
    // StoneRecordOut was built before this serial was known; StoreStone therefore puts field 2
    // into it again before the write.
    r.Serial = SmallestFreeSerial(used);
    return target;
  }
  const std::string serial = SerialKeyText(r.Serial);
  std::int64_t match = 0;
  auto scanned = ScanStoneRecords(dpf, count, [&](std::int64_t i, std::string_view rec) {
    // The first record with the same Kapan, packet and serial ends the scan, so with duplicate
    // keys in the file the lowest number is the one offered for replacement.
    if (FieldOf(rec, 0) == kapan && FieldOf(rec, 1) == packet && FieldOf(rec, 2) == serial) match = i;
    return match == 0;
  });
  if (!scanned) return scanned.error();
  if (match == 0) return target;
  // Asked while the lock is held, so the record found cannot be moved or changed by another save
  // that takes the lock before the operator answers.
  if (Ask(ctx, "Already Exists!! Do you want to replace ?", "already exists", 2)) {
    target.number = match;
  } else {
    target.declined = true;
  }
  return target;
}

// Step 12: the image series and fit results in the stone folder.
void SaveStoneFolder(RecordsContext& ctx) {
  const EntryView& e = ctx.entry;
  // The names come from the Entry fields, not from the record. StoreStone has put the stored
  // serial into field 2 by now, so the folder matches an automatic serial as well.
  Result<fs::path> folder = ResolveStoneFolder(ctx.paths, e.Text(7), e.Text(0), e.Text(1), e.Text(2));
  if (!folder) {
    ctx.op.Tell("The pictures were not saved in a stone folder:\r\n" + folder.error().message, "Save",
                Icon::Critical);
    return;
  }
  std::error_code ec;
  fs::create_directories(*folder, ec);
  // The test is whether the folder is there, not what create_directories reported: a folder left
  // by an earlier save is as good as a new one.
  if (!fs::is_directory(*folder, ec)) {
    ctx.op.Tell("The stone folder " + folder->string() + " could not be made.", "Save", Icon::Critical);
    return;
  }
  ctx.services.SaveImageSeries(*folder);
  ctx.services.SaveFitResults(*folder);
}

// Steps 3 to 12: the questions and the write. Returns what was stored.
SaveOutcome StoreStone(RecordsContext& ctx) {
  SharedState& s = ctx.s;
  RecordsState& r = s.records;
  const MainSettingsValues& set = s.shell.settings;
  SaveOutcome out;
  // Clears the SaveConfirmed that SaveStoneKeepingSerial set to 1. A decline leaves failed unset,
  // so the caller still exports the stone and writes the transfer file; fail below stops both.
  const auto decline = [&] {
    r.SaveConfirmed = 0;
    return out;
  };
  // The stone file could not take the record: nothing is handed on either.
  const auto fail = [&] {
    out.failed = true;
    return decline();
  };
  // The question is left out only when AskBeforeSave is 1.
  if (set.AskBeforeSave != 1 && !Ask(ctx, "Save ?", "Save", 1)) return decline();
  if (set.DontSave == 1) return decline();
  if (s.planning.CriticalFlag == 1 && !Ask(ctx, "Critical!! Do you want to save ?", "Critical", 2)) return decline();

  // Date and time come from one reading of the clock, so they agree across midnight. 5 March 2024,
  // 14:05:09 gives "050324" and "140509".
  const vb::DateTime now = ctx.now();
  r.SaveDate = vb::FormatDateTime(now, "ddmmyy");
  r.SaveTime = vb::FormatDateTime(now, "hhmmss");
  // Built after the date and time are set so that it carries them. The fields that depend on the
  // file's contents, serial and record number, are put in later under the lock.
  BuildStoneRecord(s, ctx.services);
  Result<OpenedStoneFile> opened = OpenStoneFile(ctx, OpenFor::kSaving);
  if (!opened) return fail();
  const StonePaths& paths = opened->paths;

  // The lock lasts until this function returns, covering the count, the choice of record, the
  // write and the recount as one step. PumpEvents keeps the windows alive while waiting.
  Result<StoneFileLock> lock =
      StoneFileLock::Acquire(paths.lock, ctx.clock, ctx.lock_wait, [&] { ctx.services.PumpEvents(); });
  if (!lock) {
    TellSaveFailure(ctx, paths.dpf, lock.error());
    return fail();
  }
  // Counted again under the lock: another workstation may have saved meanwhile.
  const StoneFileInfo info = StatStoneFile(paths.dpf);
  Result<Target> target = ChooseRecord(ctx, paths.dpf, info.count);
  if (!target) {
    TellSaveFailure(ctx, paths.dpf, target.error());
    return fail();
  }
  // A declined replace stores nothing, so the stone database gets no row either.
  if (target->declined) return decline();
  if (s.shell.settings.AutoSerial == 1) PutField(r.StoneRecordOut, 2, SerialKeyText(r.Serial));
  // The number is known only after ChooseRecord, so field 92 has to be filled here, between the
  // choice and the write.
  PutField(r.StoneRecordOut, 92, T7(vb::CStr(target->number)));
  // Comes after the replace question, so a declined save makes no copy, and before the write,
  // which drops the tail.
  if (!KeepTornTail(ctx, paths, info)) return fail();
  if (Status w = WriteStoneRecord(paths.dpf, info.count, target->number, r.StoneRecordOut, ctx.hooks); !w) {
    TellSaveFailure(ctx, paths.dpf, w.error());
    return fail();
  }
  r.CurrentRecord = static_cast<int32_t>(target->number);
  // Read back from the file, so the same line serves an append, which raises the count, and a
  // replace, which does not.
  r.RecordCount = static_cast<int32_t>(StatStoneFile(paths.dpf).count);
  out.written = true;
  // Only typed serials step on after a save; an automatic one is worked out from the file at the
  // next save.
  out.serial_step_due = set.AutoSerial == 0;
  ctx.entry.SetText(2, vb::CStr(r.Serial));
  ctx.entry.SetText(6, vb::CStr(r.CurrentRecord));
  ShowCount(ctx);
  if (set.SecondPiece == 1) SaveStoneFolder(ctx);
  return out;
}

}  // namespace

// Fills gaps before going past the highest: keys for 1, 2 and 4 give 3, and no keys give 1. Keys
// must be in the form SerialKeyText makes, since they are compared as text; duplicates do no harm.
int32_t SmallestFreeSerial(const std::vector<std::string>& keys) {
  const std::set<std::string> used(keys.begin(), keys.end());
  int32_t serial = 1;
  while (used.count(SerialKeyText(serial)) != 0) ++serial;
  return serial;
}

// Sets the stone directory, the backups and RecordCount, but takes no lock: a caller that writes
// must lock and count again. quiet silences only the message about paths that cannot be resolved.
Result<OpenedStoneFile> OpenStoneFile(RecordsContext& ctx, OpenFor purpose, bool quiet) {
  SharedState& s = ctx.s;
  s.records.StoneDirectory = CheckedStoneDirectory(s, ctx.paths);
  Result<StonePaths> paths = ResolveStonePaths(s, ctx.paths);
  if (!paths) {
    if (!quiet) ctx.op.Tell(paths.error().message, "Stone file", Icon::Critical);
    return paths.error();
  }
  OpenedStoneFile out{*paths, {}};
  auto template_db = ctx.paths.Resolve("DBF.MDB");
  // Without a template to resolve, this step is passed over and the stone file is still opened.
  if (template_db) EnsureStoneDatabase(out.paths.mdb, *template_db);
  for (const auto& [file, backup] : {std::pair{out.paths.dpf, out.paths.backup_dpf},
                                     std::pair{out.paths.mdb, out.paths.backup_mdb}}) {
    // The backup holds the state before the coming write, so a save stops when it cannot be made.
    // Opening for reading goes on without it.
    Status b = RefreshBackup(file, backup, ctx.hooks);
    if (!b && purpose == OpenFor::kSaving) {
      ctx.op.Tell("The stone was not saved: the backup " + backup.string() + " could not be made:\r\n" +
                      b.error().message,
                  "Save", Icon::Critical);
      return b.error();
    }
  }
  out.info = StatStoneFile(out.paths.dpf);
  s.records.RecordCount = static_cast<int32_t>(out.info.count);
  ShowCount(ctx);
  return out;
}

SaveOutcome SaveStoneKeepingSerial(RecordsContext& ctx) {
  SharedState& s = ctx.s;
  RecordsState& r = s.records;
  // Set ahead of the questions; StoreStone takes it back to 0 on a decline or a failure.
  r.SaveConfirmed = 1;
  if (s.reports.ReportNeedsPictures == 1) {
    ctx.services.PrepareReportPictures();
    if (s.shell.settings.DoublePhoto == 1) {
      ctx.services.CharKeyCommand('E');
      ctx.services.PrepareReportPictures();
      ctx.services.CharKeyCommand('E');
    }
  }
  const SaveOutcome out = StoreStone(ctx);
  if (out.failed) {
    // A record the stone file did not take goes into no database and to no program.
    ctx.services.ActivatePlanShape();
    return out;
  }

  // Whatever was answered: the export, the transfer file, the cut.
  ExportStoneToAccess(ctx);
  // Rebuilt from the current values, which by now include an automatic serial. The rebuild also
  // means field 92 has to be put in again, from CurrentRecord.
  BuildStoneRecord(s, ctx.services);
  PutField(r.StoneRecordOut, 92, T7(vb::CStr(r.CurrentRecord)));
  // A failed hand-over matters to the operator when a program was to read it.
  const bool oracle = r.OracleOnce == 1 || s.shell.settings.OracleOnSave == 1;
  // Without Oracle the transfer file is still refreshed, but a failure is not told.
  const bool handed_over = oracle ? HandOverStoneRecord(ctx) : WriteTransferFile(ctx).ok();
  ctx.services.ActivatePlanShape();
  if (oracle) {
    if (handed_over) StartBatchFile(ctx, "ORACLE.BAT");
    // One request covers one hand-over, whether or not it succeeded.
    r.OracleOnce = 0;
  }
  return out;
}

void FinishSerialStep(RecordsContext& ctx, const SaveOutcome& outcome) {
  if (!outcome.serial_step_due) return;
  RecordsState& r = ctx.s.records;
  // Added as a double so the sum cannot overflow: 7 with a step of 2 gives 9, while a result
  // beyond 32 bits gives no value and leaves the serial unchanged.
  const std::optional<int32_t> next = vb::ToInt32(static_cast<double>(r.Serial) + ctx.s.shell.settings.SerialStep);
  if (next) r.Serial = *next;
  ctx.entry.SetText(2, vb::CStr(r.Serial));
}

SaveOutcome SaveStone(RecordsContext& ctx) {
  // The serial advances last, so the record, the export and the transfer file all carry the serial
  // that was saved.
  const SaveOutcome out = SaveStoneKeepingSerial(ctx);
  FinishSerialStep(ctx, out);
  return out;
}

// Saves under the typed serial, without the "Save ?" and critical questions and without automatic
// serials. The report is shown at the end whatever became of the save.
void SaveFancyReportRecord(RecordsContext& ctx) {
  SharedState& s = ctx.s;
  RecordsState& r = s.records;
  BuildStoneRecord(s, ctx.services);
  Result<OpenedStoneFile> opened = OpenStoneFile(ctx, OpenFor::kSaving);
  if (opened) {
    const StonePaths& paths = opened->paths;
    Result<StoneFileLock> lock =
        StoneFileLock::Acquire(paths.lock, ctx.clock, ctx.lock_wait, [&] { ctx.services.PumpEvents(); });
    if (!lock) {
      TellSaveFailure(ctx, paths.dpf, lock.error());
    } else {
      const StoneFileInfo info = StatStoneFile(paths.dpf);
      const std::string kapan = KeyText(r.Kapan), packet = KeyText(r.Packet), serial = SerialKeyText(r.Serial);
      // Append unless the scan finds the key and the operator agrees to replace.
      std::int64_t number = info.count + 1;
      bool declined = false;
      auto scanned = ScanStoneRecords(paths.dpf, info.count, [&](std::int64_t i, std::string_view rec) {
        // Returning true moves on to the next record. The first match asks once and ends the scan
        // with either answer.
        if (FieldOf(rec, 0) != kapan || FieldOf(rec, 1) != packet || FieldOf(rec, 2) != serial) return true;
        if (Ask(ctx, "Already Exists!! Do you want to replace ?", "already exists", 2)) {
          number = i;
        } else {
          declined = true;
        }
        return false;
      });
      if (!scanned) {
        TellSaveFailure(ctx, paths.dpf, scanned.error());
      } else if (!declined && KeepTornTail(ctx, paths, info)) {
        if (Status w = WriteStoneRecord(paths.dpf, info.count, number, r.StoneRecordOut, ctx.hooks); !w) {
          TellSaveFailure(ctx, paths.dpf, w.error());
        } else {
          r.CurrentRecord = static_cast<int32_t>(number);
        }
      }
      // Counted still under the lock, also after a decline or a failed write, so RecordCount
      // follows the file.
      r.RecordCount = static_cast<int32_t>(StatStoneFile(paths.dpf).count);
    }
  }
  // The lock ended with the block above, so other workstations can save while the report is on
  // screen.
  BuildStoneRecord(s, ctx.services);
  ctx.services.ActivatePlanShape();
  ctx.services.ShowFancyReport();
}

}  // namespace dorva::records
