#pragma once
// The calculator window DDiamc ("Diamond Calulator - Dorva"): the outside
// calculator's control fills it and loads the plan's parameter file. Here
// the control is a stand-in that hands the file to the calculator program
// of the station's settings and shows what it was handed.
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "records/calculator.h"
#include "records/records_services.h"

namespace dorva::records {

class DDiamc : public ui::Form {
 public:
  // Design place in twips, kept when "SiPo.txt" gives no place.
  static constexpr int kDesignLeft = 165, kDesignTop = 1635, kDesignWidth = 3930, kDesignHeight = 3840;

  DDiamc(ui::Forms& forms, std::string name, RecordsContext* ctx);

  // The control's method 1 (dispatch id 1): load a parameter file.
  void LoadFile(const std::string& path);

  void OnLoad() override;
  void OnUnload(bool& cancel) override;
  void OnResize() override;
  void OnKeyPress(int& key_ascii) override;
  void OnKeyUp(int& key_code, int shift) override;

  ui::Label* Diamcalcdorva1 = nullptr;  // the hosted control's place
  ui::Menu* mnuRefresh = nullptr;
  ui::Menu* mnuOnTop = nullptr;
  const std::string& handed() const { return handed_; }

 private:
  void ReadData();
  void Refresh();
  void FlipOnTop();

  RecordsContext& ctx_;
  std::string handed_;   // the last file the control was given
  int program_pid_ = 0;  // the calculator program it started
};

// The window and its control as the records room reaches them: the window
// is loaded at the first use of the control.
class DDiamcWindow : public CalculatorWindow {
 public:
  explicit DDiamcWindow(ui::Forms& forms) : forms_(forms) {}
  void Show() override;
  void Unload() override;
  void LoadFile(const std::string& path) override;

 private:
  ui::Forms& forms_;
};

}  // namespace dorva::records
