#pragma once
// The main window main1: the main picture Piicture1 with its value labels,
// the status line and progress bar, the menus built from the menu table,
// and the four timers. Its load, unload, resize and repaint run the
// shell's plain handlers; keys on the picture go to the dispatchers and the
// mouse to the picture's mouse handler.
#include <QProgressBar>
#include <QTimer>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/raster/picture_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/forms.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/timer.h"
#include "shell/commands/picture_mouse.h"
#include "shell/startup/shell_context.h"

namespace dorva::shell {

// The drawing area the load takes the plan positions from: the turntable
// axis column and the plate's row of the bench camera (W/2 = 320,
// H - H/10 close to 400).
inline constexpr int kDesignedScaleWidth = 640;
inline constexpr int kDesignedScaleHeight = 444;

class Main1 : public ui::Form {
 public:
  Main1(ui::Forms& forms, const std::string& name, ShellContext* ctx, PictureMouse* mouse);

  void OnLoad() override;
  void OnUnload(bool& cancel) override;
  void OnResize() override;
  void OnPaint() override;
  void OnKeyPress(int& key_ascii) override;
  void OnKeyUp(int& key_code, int shift) override;

  ui::Menu* Item(const std::string& name, int index = -1) const;
  ui::Timer& TimerN(int n) const { return *timers_.at(static_cast<std::size_t>(n - 1)); }
  raster::PictureBox& picture() { return picture_; }
  // The close box or "E&xit" while a long run is under way: the run is asked
  // to stop and the window closes once it has.
  void CloseAfterRun();
  bool close_pending() const { return close_poll_.isActive(); }
  // Takes the live frame under the picture's drawing now (the live timer
  // does this while the window is loaded) and shows the Freeze caption and
  // the photo mode mark as the state has them.
  void RefreshLive();
  static constexpr int kLiveMillis = 100;

  ui::PictureBox* Piicture1 = nullptr;
  ui::ControlArray<ui::Label> Label1{"Label1"};  // value labels 0..8 (7 the weight)
  ui::ControlArray<ui::Label> Label2{"Label2"};  // Label2(0) the status line
  ui::Label* Label3 = nullptr;                   // "LASER"
  QProgressBar* ProgressBar1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildControls();
  void BuildTimers();

  ShellContext& c_;
  PictureMouse* mouse_;
  raster::PictureBox picture_;
  std::map<std::pair<std::string, int>, ui::Menu*> items_;
  std::array<std::unique_ptr<ui::Timer>, 4> timers_;
  QTimer close_poll_;
  QTimer live_;
  bool in_resize_ = false;
};

}  // namespace dorva::shell
