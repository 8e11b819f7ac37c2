#include "reports/ui/report_windows.h"

namespace dorva::reports {

void RegisterReportWindows(ui::Forms& forms, ReportWindowContext* ctx) {
  (void)forms;
  (void)ctx;
}

}  // namespace dorva::reports
