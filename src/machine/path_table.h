#pragma once
// The angle table [ABC-TBL] of "db1.mdb" (SQLite), which puts the points of
// a path in angle order: columns X1, Y1, z1, ang (REAL), made when the file
// or the table is missing. Values only ever reach SQL as bound parameters.
#include <filesystem>
#include <vector>

#include "machine/marking_path.h"
#include "platform/runtime/result.h"

namespace dorva::machine {

// Empties the table and adds the rows in one transaction, then reads them
// back ordered by ang; rows of equal angle keep the order they were added
// in. A locked or foreign database fails with SQLite's reason.
Result<std::vector<AngledPoint>> OrderThroughTable(const std::filesystem::path& database,
                                                   const std::vector<AngledPoint>& rows);

}  // namespace dorva::machine
