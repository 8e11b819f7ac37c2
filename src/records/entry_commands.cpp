/*
 * Turns the Entry window's buttons, save options and axis labels, and the Data menu, into record
 * operations. ReadEntryFields is the shared step: it copies the typed texts into s.records, ahead
 * of a save or search and again once a button or menu command is done. A save option that stores a
 * stone blanks the Kapan and Packet instead. Keys, reports and redrawing go through ctx.services.
 */
#include "records/entry_commands.h"

#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"
#include "records/record_fields.h"
#include "records/stone_file_ops.h"
#include "records/transfer_file.h"

namespace dorva::records {

namespace {
constexpr int kCtrl = 2;
}

// Kapan is padded or cut to 8 characters. Where LeadingNumber or the range conversion answers
// nothing, the previous serial, weight or percent stands.
void ReadEntryFields(SharedState& s, const EntryView& entry) {
  RecordsState& r = s.records;
  s.shell.EntryEditing = false;
  r.DataFileName = entry.Text(7);
  r.Kapan = vb::LSet(entry.Text(0), 8);
  r.Packet = entry.Text(1);
  if (auto v = LeadingNumber(entry.Text(2))) {
    if (auto serial = vb::ToInt32(*v)) r.Serial = *serial;
  }
  if (auto v = LeadingNumber(entry.Text(3))) {
    if (auto w = vb::ToSingle(*v)) r.RoughWeight = *w;
  }
  if (auto v = LeadingNumber(entry.Text(4))) r.ExpectedPercent = *v;
  r.Purity = entry.Text(5);
  r.StoneColour = entry.Text(8);
}

bool ReportNeedsPicturesFor(int report) { return (report >= 3 && report <= 5) || (report >= 14 && report <= 18); }

void EntryCommand(RecordsContext& ctx, int n) {
  SharedState& s = ctx.s;
  const MainSettingsValues& set = s.shell.settings;
  switch (n) {
    case 0:
      if (set.LotEntryRequired == 0) {
        s.reports.ReportNeedsPictures =
            ReportNeedsPicturesFor(set.Print1Report) || ReportNeedsPicturesFor(set.Print2Report) ? 1 : 0;
        ReadEntryFields(s, ctx.entry);
        SaveStone(ctx);
      } else {
        ctx.entry.ShowSaveOptions(true);
      }
      break;
    case 1:
      s.shell.ReshowMainPending = 2;
      ctx.services.RunReport(set.Print1Report);
      break;
    case 2: ctx.services.RunReport(set.Print2Report); break;
    case 3:
      // Read first so the search works from what is typed now; buttons 4, 5 and 8 rely on the read
      // after the switch alone.
      ReadEntryFields(s, ctx.entry);
      FindStoneRecord(ctx);
      break;
    case 4: LoadPreviousRecord(ctx); break;
    case 5: LoadNextRecord(ctx); break;
    case 6: ctx.services.ShowMainWindow(); break;
    case 8: GotoRecord(ctx); break;
    default: break;  // 7 "Out": the fields are read below
  }
  s.shell.EntryEditing = false;
  ReadEntryFields(s, ctx.entry);
  ctx.services.RefreshProportions();
  ctx.services.HotKeyCommand(1, 0);
}

void SaveOptionCommand(RecordsContext& ctx, int n) {
  SharedState& s = ctx.s;
  // Raised ahead of the save, so the flag is already set when SaveStoneKeepingSerial runs.
  if (n == 1 || n == 3) s.records.OracleOnce = 1;
  if (n == 4) {
    ctx.entry.ShowSaveOptions(false);
    ctx.services.RefreshProportions();
    return;
  }
  // The label reads the stone file with the saved serial, so it finds the
  // record just saved; the serial steps on after it.
  const SaveOutcome saved = SaveStoneKeepingSerial(ctx);
  if (n == 2 || n == 3) SaveAndPrintLabel(ctx);
  FinishSerialStep(ctx, saved);
  ctx.entry.ShowSaveOptions(false);
  ctx.entry.SetText(0, "");
  ctx.entry.SetText(1, "");
  // Eight blanks are what ReadEntryFields makes of an empty Kapan field, so the state agrees with
  // the fields just cleared.
  s.records.Kapan = std::string(8, ' ');
  s.records.Packet.clear();
  ctx.services.SendKeys("V");
  ctx.services.RefreshProportions();
}

void SelectAxis(RecordsContext& ctx, int index) {
  if (index < 0 || index > 3) return;
  // Even indexes set 1, odd ones 0, while the half picks the key: index 2 gives 1 with "^X", index
  // 1 gives 0 with "P".
  ctx.s.shell.AxisSelector = (index == 0 || index == 2) ? 1 : 0;
  ctx.services.SendKeys(index < 2 ? "P" : "^X");
}

namespace {
// The first read hands the command the typed values; the second, after the 'D' key command, takes
// in what the fields hold by then.
template <typename Command>
void DataMenu(RecordsContext& ctx, Command&& command) {
  ReadEntryFields(ctx.s, ctx.entry);
  command();
  ctx.services.CharKeyCommand('D');
  ReadEntryFields(ctx.s, ctx.entry);
}
}  // namespace

void MenuSaveStone(RecordsContext& ctx) {
  DataMenu(ctx, [&] { SaveStone(ctx); });
}

void MenuLoadRecord(RecordsContext& ctx) {
  DataMenu(ctx, [&] {
    FindStoneRecord(ctx);
    ctx.services.ActivatePlanShape();
  });
}

void MenuNextRecord(RecordsContext& ctx) {
  DataMenu(ctx, [&] { LoadNextRecord(ctx); });
}

void MenuGotoRecord(RecordsContext& ctx) {
  DataMenu(ctx, [&] { GotoRecord(ctx); });
}

void StartUpRecords(RecordsContext& ctx) {
  OpenStoneFile(ctx);
  ReadEntryFields(ctx.s, ctx.entry);
  GotoRecord(ctx);
}

}  // namespace dorva::records
