#pragma once
// The export of the current stone into the table DBF of two SQLite
// databases: the stone database beside the stone file ("<name>.mdb"), which
// gets a new row for every confirmed save, and "dorva.mdb" in the program
// folder, whose one row always holds the stone exported last (the reports
// run over it). Values only ever reach SQL as bound parameters.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime/result.h"
#include "records/export_columns.h"
#include "records/records_services.h"

namespace dorva::records {

// Makes a database file holding the table DBF with the 150 columns, empty
// or with one row of NULLs (temp + rename, so a failed make leaves nothing).
Status CreateExportDatabase(const std::filesystem::path& file, bool with_row);

// Appends values as a new row of DBF (one transaction). Columns the table
// does not have are left out.
Status AppendExportRow(const std::filesystem::path& file, const std::vector<ExportValue>& values);
// Overwrites the first row of DBF, or adds it to an empty table.
Status OverwriteExportRow(const std::filesystem::path& file, const std::vector<ExportValue>& values);

// Makes the stone database from the template "DBF.MDB" of the current
// folder (made from the schema first when it is missing) when it does not
// exist. Failures are left to the export to report.
void EnsureStoneDatabase(const std::filesystem::path& stone_mdb, const std::filesystem::path& template_mdb);

// ExportStoneToAccess: the stone database's new row while SaveConfirmed,
// then the row of "dorva.mdb". A database that cannot be written is told
// to the operator (file and reason); the other one is still written.
void ExportStoneToAccess(RecordsContext& ctx);

}  // namespace dorva::records
