#pragma once
// What the Entry window's buttons, save options and selectors do, the
// Data-menu record commands of the main window and the start-up load.
// The window (records/ui/main12) only adds focus and enabling.
#include "records/records_services.h"

namespace dorva::records {

// The Entry fields into the stone identity; ends the editing.
void ReadEntryFields(SharedState& s, const EntryView& entry);

// The buttons scom2(0..8): SAVE, PRN1, PRN2, LOAD, <, >, Exit, Out, Go;
// each followed by the fields read again, the refresh and the refresh key.
void EntryCommand(RecordsContext& ctx, int n);

// The save options Scom(0..4): "Save", "Save on Oracle", "Save && Print",
// "Save on Oracle && Print", "Exit".
void SaveOptionCommand(RecordsContext& ctx, int n);

// label9_(index): the axis selector and its key for the active window.
void SelectAxis(RecordsContext& ctx, int index);

// Data menu "&Save", "&Load", "&Next", "&Goto".
void MenuSaveStone(RecordsContext& ctx);
void MenuLoadRecord(RecordsContext& ctx);
void MenuNextRecord(RecordsContext& ctx);
void MenuGotoRecord(RecordsContext& ctx);

// The main window's load: the stone file opened, the fields read, record
// "1" (Entry field 6) shown when the file has records.
void StartUpRecords(RecordsContext& ctx);

// Whether a report number needs the report pictures (3, 4, 5, 14..18).
bool ReportNeedsPicturesFor(int report);

}  // namespace dorva::records
