#pragma once
// The plan comparison fourpln ("Four-Plans"): Plan-1 and Plan-2 in a grid
// with their shape, grade, diameter, depth, weight and price, the totals
// of all four plan slots, the highest-priced plan in red on cyan. Every
// request opens another one; each keeps the values of its moment.
#include "reports/ui/report_window.h"

namespace dorva::reports {

class FourPln : public ReportWindow {
 public:
  FourPln(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx);
  void OnLoad() override;

  ui::ControlArray<ui::Label> Label1{"Label1"};
  ui::ControlArray<ui::Label> Label2{"Label2"};
};

}  // namespace dorva::reports
