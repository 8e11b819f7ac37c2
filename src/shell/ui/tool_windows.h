#pragma once
// The shell's small windows: the about box abou, the progress window
// mains1 of the long captures, the find window frmFind, and the tool
// windows of later work (main12, main13, main16, labo, mark11,
// frmMarkPanel), which stand with their names, captions and the labels
// the shell writes until their own windows replace them.
#include <QProgressBar>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/raster/picture_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/forms.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/timer.h"
#include "shell/startup/shell_context.h"

namespace dorva::shell {

class ToolWindowPlaceholder : public ui::Form {
 public:
  struct Spec {
    std::string caption;
    std::string menu_item;  // unchecked when the window unloads
    int width = 4500, height = 2400;  // client, twips
    std::vector<std::pair<std::string, int>> labels;  // labels the shell writes (name, index)
  };
  ToolWindowPlaceholder(ui::Forms& forms, const std::string& name, ShellContext* ctx, Spec spec);
  void OnUnload(bool& cancel) override;

 private:
  ShellContext& c_;
  Spec spec_;
  std::vector<std::unique_ptr<ui::ControlArray<ui::Label>>> arrays_;
};

// "ABOUT": the scrolling text, "OK" and "E&xit".
class AboutBox : public ui::Form {
 public:
  AboutBox(ui::Forms& forms, const std::string& name);
  ui::Label* Text1 = nullptr;
  ui::CommandButton* Command1 = nullptr;
  std::unique_ptr<ui::Timer> Timer1;
  int scroll() const { return scroll_; }
  void Tick();
  // Sizes the text, the button and the window to what the fonts need (a
  // high-dpi screen draws them larger than the design's twips).
  void FitToFonts();

 private:
  int scroll_ = 0;
};
std::string AboutText();

// The picture window of a long capture, with its progress bar.
class ProgressWindow : public ui::Form {
 public:
  ProgressWindow(ui::Forms& forms, const std::string& name, ShellContext* ctx);
  void OnKeyPress(int& key_ascii) override;
  ui::PictureBox* Picture1 = nullptr;
  raster::PictureBox picture;  // what Picture1 shows
  QProgressBar* ProgressBar1 = nullptr;
  ui::Label* Label1 = nullptr;

 private:
  ShellContext& c_;
};

// "Find": no search is attached; "&Find" is enabled while there is text.
class FindWindow : public ui::Form {
 public:
  FindWindow(ui::Forms& forms, const std::string& name);
  void OnLoad() override;
  ui::Label* Label1 = nullptr;
  ui::TextBox* Text1 = nullptr;
  ui::CommandButton* cmdFind = nullptr;
  ui::CommandButton* cmdcancel = nullptr;
  ui::CheckBox* chkCase = nullptr;
  ui::Frame* Frame1 = nullptr;
  ui::ControlArray<ui::OptionButton> optDirection{"optDirection"};
};

}  // namespace dorva::shell
