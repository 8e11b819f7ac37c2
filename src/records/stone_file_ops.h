#pragma once
// The operations on the stone file that the Entry window, the Data menu,
// the label print and the reports call: open, save, the fancy-report save,
// search, previous, next and go-to.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/records_services.h"
#include "records/stone_file.h"
#include "records/stone_paths.h"

namespace dorva::records {

struct OpenedStoneFile {
  StonePaths paths;
  StoneFileInfo info;
};

// OpenStoneFile: checks StoneDirectory, works out the paths, makes the stone
// database when it is missing, refreshes the backups in "c:\fox\" when they
// are out of date, sets RecordCount and the Entry label "of n". A data file
// name that is not a bare name is told (unless quiet) and nothing is touched.
// For a save a failed backup fails the open (told as well).
enum class OpenFor { kReading, kSaving };
Result<OpenedStoneFile> OpenStoneFile(RecordsContext& ctx, OpenFor purpose = OpenFor::kReading, bool quiet = false);

// What a save left to do: the serial step comes after the follow-up steps
// (and after a label printed right after the save).
struct SaveOutcome {
  bool written = false;
  bool failed = false;  // the write (or what it needs) failed and was told; declined saves are not failures
  bool serial_step_due = false;
};

// SaveStone without its final serial step.
SaveOutcome SaveStoneKeepingSerial(RecordsContext& ctx);
// Adds SerialStep to Serial when the save asked for it and shows it.
void FinishSerialStep(RecordsContext& ctx, const SaveOutcome& outcome);
// The whole save as the Entry window's SAVE and the Data menu run it.
SaveOutcome SaveStone(RecordsContext& ctx);

// Report 10: the record stored under its key, then the fancy report shown.
void SaveFancyReportRecord(RecordsContext& ctx);

// LOAD: offers every record that matches the typed key; only a Yes leaves
// a record loaded.
void FindStoneRecord(RecordsContext& ctx);
void LoadPreviousRecord(RecordsContext& ctx);
void LoadNextRecord(RecordsContext& ctx);
// The record whose number stands in Entry field 6.
void GotoRecord(RecordsContext& ctx);

// The serial a save with automatic serials gives the stone: the smallest
// serial from 1 up that no record of this Kapan and packet holds. keys are
// the field-2 texts of those records.
int32_t SmallestFreeSerial(const std::vector<std::string>& keys);

}  // namespace dorva::records
