#pragma once
// The known-parameter dialog dianm ("Dia"): a box with the current value of
// the edit mode's parameter, "OK" and the menu "E&xit". Not modal; the
// value is applied when the window unloads, however it is closed.
#include <string>

#include "common/shared_state.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace dorva {

class Dianm : public ui::Form {
 public:
  // Registered as forms.Register<Dianm>("dianm", &state).
  Dianm(ui::Forms& forms, const std::string& name, SharedState* state);

  void OnLoad() override;
  void OnUnload(bool& cancel) override;

  ui::TextBox* Text1 = nullptr;
  ui::CommandButton* Command1 = nullptr;  // "OK", the default button
  ui::Label* Label1 = nullptr;

 private:
  SharedState& s_;
  std::string shown_;  // what the box showed at the load
};

}  // namespace dorva
