#pragma once
// The polish report vemor1 ("Standard  Report for Finished Diamond"): a
// finished stone on one page, each proportion with its cut grade, mean,
// smallest and largest value, spread and symmetry, filled at its load.
#include "platform/ui/shapes.h"
#include "reports/ui/report_window.h"

namespace dorva::reports {

class Vemor1 : public ReportWindow {
 public:
  Vemor1(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx);
  void OnLoad() override;

  ui::ControlArray<ui::Label> field{"field"};
  ui::ControlArray<ui::Label> Label1{"Label1"};
  ui::ControlArray<ui::Label> Label2{"Label2"};
  ui::Label* Label3 = nullptr;

 private:
  void BuildFrame();
  void BuildCaptions();
  void BuildFields();
};

}  // namespace dorva::reports
