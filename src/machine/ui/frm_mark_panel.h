#pragma once
// The manual marking window frmMarkPanel ("Manual Marking Window"): the
// standard lines of a round stone (lower, upper and centre girdle, table,
// tik line) marked by rotate-and-mark at their points on Plan-1's side
// view, each a chosen number of times. Its choices live in "Panel.txt".
#include <QTimer>
#include <memory>
#include <string>
#include <string_view>

#include "machine/mark_panel_file.h"
#include "machine/ui/marking_windows.h"
#include "machine/ui/speed_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace dorva::machine::ui {

class FrmMarkPanel : public ::dorva::ui::Form {
 public:
  FrmMarkPanel(::dorva::ui::Forms& forms, const std::string& name, MarkingWindowContext* context);

  void OnLoad() override;
  void OnUnload(bool& cancel) override;
  void OnKeyPress(int& key_ascii) override;
  void OnKeyUp(int& key_code, int shift) override;

  ::dorva::ui::CheckBox* chkAll = nullptr;
  ::dorva::ui::CheckBox* chkUpper = nullptr;  // "&Lower Girdle", saved as Upper=
  ::dorva::ui::CheckBox* chkLower = nullptr;  // "&Upper Girdle", saved as Lower=
  ::dorva::ui::CheckBox* chkCenter = nullptr;
  ::dorva::ui::CheckBox* chktable = nullptr;
  ::dorva::ui::CheckBox* chkTik = nullptr;
  ::dorva::ui::Label* Label2 = nullptr;  // "&Repeat"
  ::dorva::ui::Label* Label3 = nullptr;  // "&Focus Adj"
  ::dorva::ui::Label* Label4 = nullptr;  // "&Height Adj"
  ::dorva::ui::Label* Label5 = nullptr;  // message line
  ::dorva::ui::TextBox* txtFocus = nullptr;
  ::dorva::ui::TextBox* txtHeight = nullptr;
  ::dorva::ui::ComboBox* cmbTrial = nullptr;
  ::dorva::ui::TextBox* Text6 = nullptr;
  ::dorva::ui::ScrollBar* Vscr2 = nullptr;
  ::dorva::ui::CommandButton* Command2 = nullptr;  // "&Reset"
  ::dorva::ui::CommandButton* Command3 = nullptr;  // "&Park"
  ::dorva::ui::CommandButton* Command1 = nullptr;  // "&Home"
  ::dorva::ui::CommandButton* cmdMark = nullptr;   // "&START" / "&STOP"

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Build();
  void StartOrStop();
  ManualMarking Choice() const;
  PanelChoices Choices() const;
  void ShowChoices(const PanelChoices& choices);
  // A value typed outside its range is told and keeps the focus.
  void Validate(::dorva::ui::TextBox& box, double limit);
  bool Idle() const;

  SharedState& s_;
  MarkingMachine& machine_;
  MachineHost& host_;
  MarkingWindowContext& c_;
  std::unique_ptr<SpeedBox> rotate_speed_;
  bool stop_clicked_ = false;
  QTimer close_poll_;
};

}  // namespace dorva::machine::ui
