#pragma once
// The transfer file "dorva.tmp" through which the site's batch programs
// take the current stone, and the starts of those batch files.
#include <string_view>

#include "platform/runtime/result.h"
#include "records/records_services.h"

namespace dorva::records {

// Rewrites "dorva.tmp" in the program folder with StoneRecordOut (temp +
// rename). When that fails the old file stays whole (it is a record handed
// over before, not to be lost); the callers then start no batch program.
Status WriteTransferFile(RecordsContext& ctx);
// WriteTransferFile, and a failure told to the operator. True when written.
bool HandOverStoneRecord(RecordsContext& ctx);

// Starts a batch file of the site by its fixed name, looked up in the
// program folder only; a missing one is no error and starts nothing.
void StartBatchFile(RecordsContext& ctx, std::string_view name);

// Menu "&Activate": the record built, handed over, "ORACLE.BAT" started.
void SendToOracle(RecordsContext& ctx);

// The label print: saves the stone first unless the stone file holds it
// under its key and shape, then hands the record over and starts
// "labe.bat". The serial of a save made here advances after the label.
void SaveAndPrintLabel(RecordsContext& ctx);

}  // namespace dorva::records
