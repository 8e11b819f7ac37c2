#pragma once
// The small report cards: the side-view card sid ("Side-View", plan or
// mean values beside a stone in profile), the label-sized card sml
// ("small-View"), the facet diagram crown, the label card labell2
// ("label") and the weight table wtdis1 ("Table"). No command of the
// workstation opens them; each prints its client area.
#include "platform/ui/image_control.h"
#include "reports/ui/report_window.h"

namespace dorva::reports {

class Sid : public ReportWindow {
 public:
  Sid(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx);
  void OnLoad() override;
  ui::ControlArray<ui::Label> Label1{"Label1"};

 private:
  void Apply(bool average);
  ui::Menu* avrg_ = nullptr;
};

class Sml : public ReportWindow {
 public:
  Sml(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx);
  void OnLoad() override;
  ui::ControlArray<ui::Label> Label1{"Label1"};
};

class Crown : public ReportWindow {
 public:
  Crown(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx);
  void OnLoad() override;
  ui::ControlArray<ui::TextBox> Text1{"Text1"};
  ui::ControlArray<ui::Label> Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"};
  bool PavilionShown() const { return pavilion_; }

 private:
  void ShowView(bool pavilion);
  ui::ImageControl* background_ = nullptr;
  ui::Menu* crr_ = nullptr;
  bool pavilion_ = false;
};

class Labell2 : public ReportWindow {
 public:
  Labell2(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx);
  void OnLoad() override;
  ui::ControlArray<ui::Label> Label1{"Label1"}, Label2{"Label2"};

 private:
  void ChooseFont();
};

class Wtdis1 : public ReportWindow {
 public:
  Wtdis1(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx);
  void OnLoad() override;
  ui::ControlArray<ui::Label> Label2{"Label2"}, field{"field"}, caption{"caption"};
};

}  // namespace dorva::reports
