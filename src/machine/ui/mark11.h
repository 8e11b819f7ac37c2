#pragma once
// The laser marking window mark11 ("LASER Marking Window"): the head's
// degree, height and focus, the laser, vacuum and lights, homing and
// parking, the marking path from the last split and the MARK run.
#include <QTimer>
#include <memory>

#include "machine/ui/marking_windows.h"
#include "machine/ui/speed_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace dorva::machine::ui {

class Mark11 : public ::dorva::ui::Form {
 public:
  Mark11(::dorva::ui::Forms& forms, const std::string& name, MarkingWindowContext* context);

  void OnLoad() override;
  void OnUnload(bool& cancel) override;
  void OnPaint() override;
  void OnKeyPress(int& key_ascii) override;
  void OnKeyUp(int& key_code, int shift) override;

  ::dorva::ui::Frame* Frame1 = nullptr;
  ::dorva::ui::Frame* Frame2 = nullptr;
  ::dorva::ui::CommandButton* comm07 = nullptr;    // "&Reset "
  ::dorva::ui::CommandButton* Command3 = nullptr;  // "&Home "
  ::dorva::ui::CommandButton* Command1 = nullptr;  // "&Park"
  ::dorva::ui::CommandButton* Command6 = nullptr;  // "MARK "
  ::dorva::ui::CommandButton* Command4 = nullptr;  // "Get Data from Kovtal"
  ::dorva::ui::CommandButton* Command5 = nullptr;  // "Get Data from Tuli" (hidden)
  ::dorva::ui::CommandButton* Command2 = nullptr;  // "Mark with Order" (hidden)
  ::dorva::ui::TextBox* Text1 = nullptr;
  ::dorva::ui::TextBox* Text2 = nullptr;
  ::dorva::ui::TextBox* Text3 = nullptr;
  ::dorva::ui::TextBox* Text4 = nullptr;  // FocusOffset
  ::dorva::ui::TextBox* Text5 = nullptr;  // MarkSpeed
  ::dorva::ui::TextBox* Text6 = nullptr;  // RotateSpeed
  ::dorva::ui::ScrollBar* Vscr1 = nullptr;
  ::dorva::ui::ScrollBar* Vscr2 = nullptr;
  ::dorva::ui::Label* Label1 = nullptr;
  ::dorva::ui::Label* Label2 = nullptr;
  ::dorva::ui::Label* Label3 = nullptr;
  ::dorva::ui::ControlArray<::dorva::ui::Label> Label15{"Label15"};
  ::dorva::ui::Label* Label4 = nullptr;
  ::dorva::ui::Label* Label18 = nullptr;
  ::dorva::ui::Label* Label6 = nullptr;
  ::dorva::ui::Label* Label7 = nullptr;
  ::dorva::ui::Label* Label8 = nullptr;
  ::dorva::ui::Label* Label9 = nullptr;
  ::dorva::ui::Label* Label10 = nullptr;
  ::dorva::ui::Label* Label11 = nullptr;
  ::dorva::ui::Label* Label12 = nullptr;

 protected:
  // A click on the window shows the speeds again.
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void BuildReadouts();
  void BuildInputs();
  void BuildCommands();
  void BuildMachineLabels();
  // The speed and focus inputs on or off together.
  void SetInputsEnabled(bool on);
  // A control of the window: nothing while a run is under way.
  bool Idle() const;
  void MachineKey(int character);
  void ShowSpeeds();

  SharedState& s_;
  MarkingMachine& machine_;
  MachineHost& host_;
  MarkingWindowContext& c_;
  std::unique_ptr<SpeedBox> mark_speed_, rotate_speed_;
  QTimer close_poll_;
};

}  // namespace dorva::machine::ui
