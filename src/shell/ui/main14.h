#pragma once
// The tool bar window main14 ("ToolBar Window"): the pictures of the
// one-key capture-and-fit sequences, the photo/live, reset, rough-directory
// and layer buttons, the straight-fits box "S", the list of fit results
// and the piece labels of a split rough.
#include <functional>
#include <string>

#include "fitting/window/fitting_core.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/startup/shell_context.h"

namespace dorva::shell {

inline constexpr char kToolBarCaption[] = "ToolBar Window - Current Lab := ";
inline constexpr char kMarkingInProgress[] = "Marking in Progress... LASER ON!!!  ";

// The fitting core whose results list lstresults shows (null: none yet);
// after: run after each list event handed to it.
struct ToolBarResults {
  fitting::FittingCore* core = nullptr;
  std::function<void()> after;
};

class Main14 : public ui::Form {
 public:
  Main14(ui::Forms& forms, const std::string& name, ShellContext* ctx, ToolBarResults* results = nullptr);

  void OnLoad() override;
  void OnUnload(bool& cancel) override;
  void OnPaint() override;

  // The pictures by name ("Image1" .. "Image12").
  ui::Label* Image(int number) const;
  // The photo/live toggle of Command1.
  void PhotoLiveToggle();
  // The results list's keys (Delete, Insert, Enter, C).
  void ResultsKeyDown(int key_code);
  // The results source was set or cleared: lstresults follows the new one.
  void AttachResults();

  ui::CheckBox* Check1 = nullptr;
  ui::CommandButton* Command1 = nullptr;  // "&Photo" / "&Live"
  ui::CommandButton* Command2 = nullptr;  // "&Reset"
  ui::CommandButton* Command3 = nullptr;  // "&Load"
  ui::CommandButton* Command4 = nullptr;  // "&Save"
  ui::CommandButton* Command5 = nullptr;  // "&3D"
  ui::CommandButton* Command6 = nullptr;  // "&Image"
  ui::ListBox* lstresults = nullptr;
  ui::ControlArray<ui::Label> Label1{"Label1"};  // pieces 0..5, "&Undo" 6, "&Original" 7
  ui::Label* Label3 = nullptr;                   // the rough's total weight

 private:
  void BuildPictures();
  void BuildButtons();
  void BuildResults();
  // A click passes only while no long run is under way, or when it stops one.
  bool Gate(bool stop = false) const;
  void DetachResults();
  void ShowResults();
  ShellContext& c_;
  ToolBarResults* results_ = nullptr;
  fitting::ResultsListModel* shown_ = nullptr;  // the model lstresults follows
  ui::ControlArray<ui::Label> images_{"Image"};
};

}  // namespace dorva::shell
