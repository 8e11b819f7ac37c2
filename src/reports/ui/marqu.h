#pragma once
// The fancy report Marqu ("Fancy Shape Facet Angle / Location"): the stone
// and plan with grades and heights in mm, and for the marquise and the pear
// each crown and pavilion facet's angle and where it is cut.
#include "reports/ui/report_window.h"

namespace dorva::reports {

class Marqu : public ReportWindow {
 public:
  Marqu(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx);
  void OnLoad() override;

  ui::ControlArray<ui::Label> Label2{"Label2"};
  ui::ControlArray<ui::Label> Label3{"Label3"};
  ui::CommandButton* Command1 = nullptr;

 private:
  // "&PRINT": the print leaves the button out.
  void PrintWithoutButton();
  // "&Font": the chosen font becomes the printer's and the class label's.
  void ChooseFont();
};

}  // namespace dorva::reports
