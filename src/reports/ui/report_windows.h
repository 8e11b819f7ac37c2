#pragma once
// The report windows of the room: the polish report vemor1, the facet
// reports EIGHT1 and EIGHT2, the fancy report Marqu and the girdle plot
// gplot, registered by their names.
#include "common/shared_state.h"
#include "platform/operator/operator.h"
#include "platform/ui/forms.h"
#include "reports/reports_host.h"
#include "reports/ui/report_printer.h"

namespace dorva::reports {

// What every report window works with.
struct ReportWindowContext {
  SharedState& s;
  Operator& op;
  ReportsHost& host;
  ReportPrinter& printer;
};

void RegisterReportWindows(ui::Forms& forms, ReportWindowContext* ctx);

}  // namespace dorva::reports
