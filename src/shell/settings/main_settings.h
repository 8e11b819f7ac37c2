#pragma once
// The main settings record "CLRS" (100 signed 16-bit slots, 0..90 edited)
// and its window CLRS.
#include <cstdint>

#include "common/state/shell_state.h"
#include "platform/runtime/record_file.h"
#include "shell/settings/settings_editor.h"

namespace dorva::settings {

inline constexpr int kMainSettingsBoxes = 91;

// Steps 2 to 6 of ApplyMainSettings: the slots into their values, then the
// bounds and the machine-mode rules, which change the values only (the
// record keeps what was typed). A colour slot outside 0..15 keeps the old
// colour.
void ApplyMainSettingsValues(const vb::Int16Slots& record, MainSettingsValues& v);

// Window CLRS, caption " Color-Selections & Main Setting File".
class MainSettingsEditor : public SettingsEditor {
 public:
  explicit MainSettingsEditor(SettingsContext& ctx);
  static const EditorLayout& Layout();

 protected:
  std::string BuildFileName() override { return "CLRS"; }
  // ApplyMainSettings: boxes into the record, the values, the save, the
  // angle sensor's serial port.
  void ApplyOnUnload() override;
  void AfterClose() override { ctx_.services.ActivatePlanShape(); }
  std::optional<std::string> ImplausibleRecord(const vb::Bytes& record) const override;
};

}  // namespace dorva::settings
