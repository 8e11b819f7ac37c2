/*
 * Ties window names to their classes and opens further copies of one kind on demand. The fourpln
 * names are registered as they are needed, because their number is open.
 */
#include "reports/ui/report_windows.h"

#include "reports/ui/eight_facet.h"
#include "reports/ui/fourpln.h"
#include "reports/ui/imagform.h"
#include "reports/ui/gplot.h"
#include "reports/ui/marqu.h"
#include "reports/ui/report_cards.h"
#include "reports/ui/repo1.h"
#include "reports/ui/vemor1.h"

namespace dorva::reports {

void RegisterReportWindows(ui::Forms& forms, ReportWindowContext* ctx) {
  forms.Register<Vemor1>("vemor1", ctx);
  forms.Register<Eight1>("EIGHT1", ctx);
  forms.Register<Eight2>("EIGHT2", ctx);
  forms.Register<Marqu>("Marqu", ctx);
  forms.Register<Gplot>("gplot", ctx);
  forms.Register<Sid>("sid", ctx);
  forms.Register<Sml>("sml", ctx);
  forms.Register<Crown>("crown", ctx);
  forms.Register<Labell2>("labell2", ctx);
  forms.Register<Wtdis1>("wtdis1", ctx);
  // One class serves both picture print windows; the last argument tells them apart.
  forms.Register<ImagePrint>("imagform", ctx, false);
  forms.Register<ImagePrint>("imagfor1", ctx, true);
  forms.Register<Repo1>("REPO1", ctx);
  forms.Register<Repo2>("REPO2", ctx);
  forms.Register<Repo3>("REPO3", ctx);
}

std::string ShowNewReportWindow(ui::Forms& forms, ReportWindowContext* ctx, std::string_view kind) {
  if (kind != "fourpln") return "";
  // With "fourpln" and "fourpln 2" loaded, n stops at 3; if "fourpln" has been closed meanwhile, n
  // stops at 1.
  for (int n = 1;; ++n) {
    const std::string name = n == 1 ? std::string(kind) : std::string(kind) + " " + std::to_string(n);
    if (forms.IsLoaded(name)) continue;
    // A name used earlier may still be registered and is then just shown again.
    if (!forms.IsRegistered(name)) forms.Register<FourPln>(name, ctx);
    forms.Show(name);
    return name;
  }
}

}  // namespace dorva::reports
