#pragma once
// "Zentrix PANEL", the bruting panel: the operation or run state (a click
// opens the "&Operations" menu), the start button that starts the chosen
// operation or pauses the running one, the feed and the elapsed time, the
// feed period F= and the zoeting time Z= (left button up, right button
// down by the step), and the camera check's lamps of the debug display.
// The panel only sends keys: every start, pause and stop goes through the
// dispatchers; the runs write its captions.
#include <functional>
#include <string>

#include "common/shared_state.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/forms.h"

namespace dorva::machine::ui {

struct PanelServices {
  SharedState* state = nullptr;
  std::function<void(int character)> char_key;
  std::function<void(int key_code, int shift)> hot_key;
  // The main window shown and given the focus.
  std::function<void()> focus_main;
  // The main window's "&Operations" menu popped up at a screen point (pixels).
  std::function<void(int x, int y)> popup_operations;
  // The panel went: "&Zentrix Control" unchecked.
  std::function<void()> unloaded;
};

inline constexpr char kPanelCaption[] = "Zentrix PANEL";

class Main16 : public dorva::ui::Form {
 public:
  // Registered as forms.Register<Main16>("main16", &services).
  Main16(dorva::ui::Forms& forms, const std::string& name, PanelServices* services);

  void OnLoad() override;
  void OnUnload(bool& cancel) override;
  void OnKeyPress(int& key_ascii) override;
  void OnKeyUp(int& key_code, int shift) override;

  dorva::ui::ControlArray<dorva::ui::Label> Label13{"Label13"};  // 0 feed, 1 time, 2 status, 3 spare
  dorva::ui::ControlArray<dorva::ui::Label> Label8{"Label8"};    // 1 the start button
  dorva::ui::ControlArray<dorva::ui::Label> Label9{"Label9"};    // 0 F=, 1 Z=
  dorva::ui::ControlArray<dorva::ui::Label> Label18{"Label18"};  // 0..13 the check's lamps

  // The mouse handlers as the labels raise them (button 1 left, 2 right).
  void StartButtonDown();
  void StatusDown();
  void TimeLabelDown(int which, int button);

 private:
  void BuildControls();
  void LayOut();
  SharedState& s_;
  PanelServices& services_;
};

}  // namespace dorva::machine::ui
