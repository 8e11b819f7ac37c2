#pragma once
// The password window passw ("Password") and the diameter calibration
// window txtnm ("Cal").
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/settings/diameter_calibration.h"
#include "shell/settings/password.h"

namespace dorva::settings {

class Passw : public ui::Form {
 public:
  Passw(ui::Forms& forms, const std::string& name, SettingsContext* ctx);
  void OnLoad() override;
  void OnUnload(bool& cancel) override;

  PasswordWindow& model() { return model_; }
  ui::TextBox* Text1 = nullptr;  // old password
  ui::TextBox* Text2 = nullptr;  // new password
  ui::TextBox* Text3 = nullptr;  // new password again
  ui::CommandButton* Command1 = nullptr;  // "ok"
  ui::CommandButton* Command2 = nullptr;  // "Change Password"

 private:
  void Answer(PasswordWindow::Outcome outcome);
  PasswordWindow model_;
};

class Txtnm : public ui::Form {
 public:
  Txtnm(ui::Forms& forms, const std::string& name, SettingsContext* ctx);
  void OnLoad() override;
  void OnUnload(bool& cancel) override;

  DiameterCalibration& model() { return model_; }
  ui::TextBox* Text1 = nullptr;  // "Old Diameter", never typed
  ui::TextBox* Text2 = nullptr;  // "New Dimaeter"
  ui::CommandButton* Command1 = nullptr;  // "ok"

 private:
  DiameterCalibration model_;
};

}  // namespace dorva::settings
