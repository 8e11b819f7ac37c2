#pragma once
// The manual marking window frmMarkPanel ("Manual Marking Window"): the
// standard lines of a round stone (lower, upper and centre girdle, table,
// tik line) marked by rotate-and-mark at their points on Plan-1's side
// view, each a chosen number of times. Its choices live in "Panel.txt".
#include <QTimer>
#include <memory>
#include <string>
#include <string_view>

#include "machine/ui/marking_windows.h"
#include "machine/ui/speed_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace dorva::machine::ui {

inline constexpr char kMarkPanelFile[] = "C:\\kovtal\\Panel.txt";

// What "Panel.txt" holds (lines 10 to 13, the window's place, are written
// and not read back).
struct PanelChoices {
  int all = 0, upper = 1, lower = 0, center = 0, table = 0, tik = 0;  // the boxes, by their keys
  std::string focus = "0", height = "0", trial = "1";
};
struct PanelPlace {
  int height = 0, width = 0, top = 0, left = 0;  // twips
};
// The 13 lines, CR LF each.
std::string PanelText(const PanelChoices& choices, const PanelPlace& place);
// The file read by position: each value after its line's first "="; a box
// is checked unless its value is exactly "0". Lines missing at the end
// keep what choices held.
void ApplyPanelText(std::string_view bytes, PanelChoices& choices);
// The repeat count's list entry for a "Trial=" value: whole(value - 1)
// above 0 and below 6, else the second entry.
int TrialIndex(const std::string& value);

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
