#include "reports/ui/report_windows.h"

#include "reports/ui/eight_facet.h"
#include "reports/ui/gplot.h"
#include "reports/ui/marqu.h"
#include "reports/ui/vemor1.h"

namespace dorva::reports {

void RegisterReportWindows(ui::Forms& forms, ReportWindowContext* ctx) {
  forms.Register<Vemor1>("vemor1", ctx);
  forms.Register<Eight1>("EIGHT1", ctx);
  forms.Register<Eight2>("EIGHT2", ctx);
  forms.Register<Marqu>("Marqu", ctx);
  forms.Register<Gplot>("gplot", ctx);
}

}  // namespace dorva::reports
