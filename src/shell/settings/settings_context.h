#pragma once
// What a settings window needs from the workstation: the shared values, the
// program folder and its open files, the operator, and the few neighbours it
// calls (handed in, so tests can hand in a recording fake).
#include <filesystem>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <set>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "common/shared_state.h"
#include "platform/operator/operator.h"
#include "platform/runtime/file_table.h"
#include "platform/runtime/path_layer.h"

namespace dorva::settings {

// The neighbours the settings windows call when they close.
class SettingsServices {
 public:
  virtual ~SettingsServices() = default;
  // Re-activates the current plan's cut (shape tables, WeightAdjust,
  // GirdleAllowance, the menus through ApplyDisplayScheme) after CLRS, form1,
  // rec2, txtnm and passw close.
  virtual void ActivatePlanShape() = 0;
  // main1.MSComm1 on that COM port at "9600,n,8,1", then Timer2 polls it.
  // A port already open or failing to open stays as it is, without a word.
  virtual void OpenAngleReader(int port) = 0;
  // main11 back to its normal state when rec2 writes the live values.
  virtual void RestoreParameterWindow() = 0;
  // main12.Text1(7): the Entry window's file-name field.
  virtual void ShowEntryFileName(const std::string& name) = 0;
};

// Neighbours that are not there yet: every call does nothing.
class NoSettingsServices : public SettingsServices {
 public:
  void ActivatePlanShape() override {}
  void OpenAngleReader(int) override {}
  void RestoreParameterWindow() override {}
  void ShowEntryFileName(const std::string&) override {}
};

// The password digest: PBKDF2-HMAC-SHA256 and a source of random salt.
class PasswordDigest {
 public:
  virtual ~PasswordDigest() = default;
  virtual std::vector<std::uint8_t> Pbkdf2Sha256(std::string_view password, std::span<const std::uint8_t> salt,
                                                 int iterations, int length) = 0;
  virtual std::vector<std::uint8_t> RandomBytes(int count) = 0;
};

struct SettingsContext {
  SharedState& state;
  PathLayer& paths;      // the program folder and the current folder
  vb::FileTable& files;  // the program's open files (closing a window closes them all)
  Operator& op;
  SettingsServices& services;
  PasswordDigest* digest = nullptr;  // only the password window needs it
  // The low-level write of every settings save; tests hand in one that fails.
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
  // The station template: where a record that no bench can have at start-up
  // takes its values from (empty: none).
  std::filesystem::path template_folder;
  bool calibration_fallback_told = false;  // said once a run
  std::set<std::string> startup_told;      // start-up messages about settings files, each said once
  // Files found bad at start-up: no load without a window writes them this
  // run (the exit's save of the live calibration among them).
  std::set<std::string> held_files;
  std::set<std::string> unopened_files;  // could not be opened at start-up (told then)
  bool headless = false;  // a load and unload with no window shown
};

}  // namespace dorva::settings
