#pragma once
// The Parameter window main11 ("Round"): the current plan's proportions,
// grades, weight and sizes, the parameter the keys change, mouse steps, the
// step speed, the grading switches, the selectors and the facet boxes.
#include <string>

#include "common/shared_state.h"
#include "planning/planning_services.h"
#include "planning/proportion_display.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace dorva {

class Main11 : public ui::Form {
 public:
  // Registered as forms.Register<Main11>("main11", &state, &services).
  Main11(ui::Forms& forms, const std::string& name, SharedState* state, ParameterWindowServices* services);

  void OnLoad() override;
  void OnUnload(bool& cancel) override;
  void OnKeyPress(int& key_ascii) override;
  void OnKeyUp(int& key_code, int shift) override;

  // Shows what a refresh (or a Timer3 tick) filled; unfilled fields keep
  // what the controls show.
  void Apply(const ParameterWindowModel& model);

  ui::ControlArray<ui::Label> Label1{"Label1"};  // row names 0..24
  ui::ControlArray<ui::Label> Label2{"Label2"};  // values 0..27
  ui::ControlArray<ui::Label> Label3{"Label3"};  // grade names 0..13
  ui::ControlArray<ui::Label> Label9{"Label9"};  // selectors 0..3
  ui::ControlArray<ui::Label> llb2{"llb2"};      // llb2(0), the date
  ui::ControlArray<ui::Label> llb3{"llb3"};      // llb3(0), the clock
  ui::ControlArray<ui::CommandButton> scom2{"scom2"};  // scom2(7) "Out"
  ui::Label* Label4 = nullptr;  // "Wt"
  ui::Label* Label5 = nullptr;  // the weight
  ui::Label* Label6 = nullptr;  // "Spd"
  ui::Label* Label7 = nullptr;  // the step size
  ui::Label* rndlab = nullptr;
  ui::TextBox* Text1 = nullptr;  // star facets
  ui::TextBox* Text2 = nullptr;  // lower facets

 private:
  void BuildControls();
  void LayOut();
  void Connect();
  void SelectorClicked(int i);

  SharedState& s_;
  ParameterWindowServices& services_;
};

}  // namespace dorva
