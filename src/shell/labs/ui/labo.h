#pragma once
// The Labs window labo ("Labs Window "): saves the program folder's table
// families into a lab's sub-folder and loads them back; holds the current
// lab's name, which the tool bar shows.
#include <array>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/startup/shell_context.h"

namespace dorva::shell {

inline constexpr char kNoLabFolder[] = "There is no such directory ! try Again ";
inline constexpr char kLabsLocked[] = "The settings are locked: unlock them to load or save a lab's tables.";

class Labo : public ui::Form {
 public:
  Labo(ui::Forms& forms, const std::string& name, ShellContext* ctx);

  void OnLoad() override;
  void OnUnload(bool& cancel) override;

  // Command1(0) "&Load", (1) "&Save", (2) "E&xit".
  void Command1Click(int index);
  void Dir1Click();
  // The option chosen, 0 " All" .. 4 " parameter".
  int Option() const;
  void FillFolders();

  ui::TextBox* Text1 = nullptr;
  ui::ListBox* Dir1 = nullptr;
  std::array<ui::OptionButton*, 5> Option1{};
  std::array<ui::CommandButton*, 3> Command1{};

 private:
  void LoadLab();
  void SaveLab();
  void AfterButton();
  ShellContext& c_;
};

}  // namespace dorva::shell
