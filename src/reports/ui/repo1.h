#pragma once
// The report chooser REPO1 ("CHOOSE YOUR REPORT"): the operator picks any
// report file and runs it over "dorva.mdb" to the engine's window, the
// printer or a PDF file; REPO2 ("Printer Options") keeps the number of
// copies, REPO3 ("Print To File Settings") the output file. The chooser
// stays open until its close box; the two option windows only hide.
#include <optional>
#include <string>

#include "reports/ui/report_window.h"

namespace dorva::reports {

class Repo1 : public ui::Form {
 public:
  Repo1(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx);
  void OnLoad() override;

  ui::TextBox *txtkap = nullptr, *txtlot = nullptr, *txtser = nullptr, *txtser2 = nullptr;
  ui::ComboBox* OutputList = nullptr;
  ui::CommandButton *Command1 = nullptr, *Print_Report = nullptr;
  // The report file the dialog chose last ("" none).
  const std::string& ReportFile() const { return report_file_; }

 private:
  void SelectReport();
  void DestinationChosen();
  void PrintReport();

  ReportWindowContext* ctx_;
  std::string report_file_;
};

class Repo2 : public ui::Form {
 public:
  Repo2(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx);
  ui::TextBox* Num_Copies = nullptr;
  ui::CommandButton *Accept = nullptr, *Reset = nullptr;
};

class Repo3 : public ui::Form {
 public:
  Repo3(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx);
  ui::ComboBox* OutputFileType = nullptr;
  ui::TextBox* OutputFileName = nullptr;
  ui::CommandButton *Accept = nullptr, *Modify = nullptr;
  // The type's code as accepted last (Comma Separated 4 at first); no
  // engine of ours reads it.
  int type_code = 4;
};

}  // namespace dorva::reports
