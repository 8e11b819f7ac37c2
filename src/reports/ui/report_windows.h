#pragma once
// The report windows of the room: the polish report vemor1, the facet
// reports EIGHT1 and EIGHT2, the fancy report Marqu and the girdle plot
// gplot, the plan comparison fourpln, the cards sid, sml, crown, labell2
// and wtdis1, registered by their names.
#include <string>
#include <string_view>

#include "common/shared_state.h"
#include "platform/operator/operator.h"
#include "platform/runtime/path_layer.h"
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
  // The program and current folders (the picture print windows, the
  // chooser); null: the station folder is not known.
  PathLayer* paths = nullptr;
};

void RegisterReportWindows(ui::Forms& forms, ReportWindowContext* ctx);

// A new window of a kind ("fourpln") shown while the ones opened before
// stay: each under its own registry name, the kind's name first, then
// "fourpln 2", "fourpln 3", ... (a closed one's name is used again).
// Answers the name; "" for a kind it does not know.
std::string ShowNewReportWindow(ui::Forms& forms, ReportWindowContext* ctx, std::string_view kind);

}  // namespace dorva::reports
