#pragma once
// The shell's windows on the Qt form registry: windows by name, menus and
// timers of main1, labels of any window by name and index.
#include <map>
#include <string>
#include <string_view>

#include "platform/ui/forms.h"
#include "shell/startup/shell_context.h"

namespace dorva::ui {
class Label;
}

namespace dorva::shell {

class Main1;

class QtShellWindows : public ShellWindows {
 public:
  QtShellWindows(ui::Forms& forms, SharedState& state) : forms_(forms), s_(state) {}

  bool Load(std::string_view window) override;
  bool IsLoaded(std::string_view window) const override { return forms_.IsLoaded(window); }
  void Unload(std::string_view window) override;
  bool Visible(std::string_view window) const override;
  void SetVisible(std::string_view window, bool visible) override;
  WindowPlace Place(std::string_view window) const override;
  void SetPlace(std::string_view window, const WindowPlace& place) override;
  void SetNormal(std::string_view window) override;
  void SetMinimized(std::string_view window) override;
  bool Minimized(std::string_view window) const override;
  void Activate(std::string_view window) override;
  void SetCaption(std::string_view window, const std::string& caption) override;
  void RefreshWindow(std::string_view window) override;
  std::string Caption(std::string_view window) const override;

  bool MenuChecked(std::string_view item, int index) const override;
  void SetMenuChecked(std::string_view item, int index, bool on) override;
  bool MenuEnabled(std::string_view item, int index) const override;
  void SetMenuEnabled(std::string_view item, int index, bool on) override;
  bool MenuVisible(std::string_view item, int index) const override;
  void SetMenuVisible(std::string_view item, int index, bool on) override;
  std::string MenuCaption(std::string_view item, int index) const override;
  void SetMenuCaption(std::string_view item, int index, const std::string& caption) override;

  bool LabelVisible(std::string_view window, std::string_view label, int index) const override;
  void SetLabelVisible(std::string_view window, std::string_view label, int index, bool on) override;
  void SetLabelCaption(std::string_view window, std::string_view label, int index,
                       const std::string& caption) override;
  std::string LabelCaption(std::string_view window, std::string_view label, int index) const override;
  void SetLabelColours(std::string_view window, std::string_view label, int index, int32_t back,
                       int32_t fore) override;

  double MainScaleWidth() const override;
  double MainScaleHeight() const override;
  int64_t MainHandle() const override;
  void SetTimerEnabled(int timer, bool on) override;
  bool TimerEnabled(int timer) const override;
  void PlaceWeightLabel() override;
  void PlaceMainPicture(double left, double top, double width, double height) override;
  void ClearMainPicture() override;
  void SetMainPictureBack(int32_t colour) override;
  void SetMainPictureFile(const std::string& path) override;
  void FocusMainPicture() override;
  void RepaintMain() override;
  void RefreshToolBar() override;
  void ApplyDisplay(const ProportionDisplay& display) override;
  void ShowStatus(const std::string& text) override;
  void PrintMain() override;

  Main1* main1() const;

 private:
  ui::Form* Window(std::string_view name) const { return forms_.Find(name); }
  // Loads the window at its first use, as referring to it did.
  ui::Form* Use(std::string_view name);
  ui::Label* FindLabel(ui::Form* form, std::string_view label, int index) const;

  ui::Forms& forms_;
  SharedState& s_;
  // Places given while a window was hidden: the window's frame is known only
  // once it shows, so the place is given again then.
  std::map<std::string, WindowPlace, std::less<>> hidden_places_;
};

}  // namespace dorva::shell
