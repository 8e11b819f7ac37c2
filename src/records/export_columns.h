#pragma once
// The 150 columns of the export table DBF, in their order, with the value
// each takes from the current stone and plan.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/shared_state.h"
#include "platform/sqlite/sqlite_db.h"
#include "records/records_services.h"

namespace dorva::records {

enum class ColumnType { kText, kInteger, kReal };

struct ExportColumn {
  std::string_view name;
  ColumnType type;
};

inline constexpr int kExportColumnCount = 150;
const std::array<ExportColumn, kExportColumnCount>& ExportColumns();

// One column's value; kNull where it cannot be worked out.
using ExportValue = sqlite::Value;

// The values of all columns in column order. Classifies girdle values
// through the services, so GirdleClass ends at the mean girdle's class.
std::vector<ExportValue> ExportValues(SharedState& s, RecordsServices& services);

}  // namespace dorva::records
