#pragma once
// The windows as the shell's plain code sees them: by legacy name, with
// their place in twips, visibility, menus, labels and timers. The Qt form
// registry implements it (shell/ui); tests hand in a plain fake.
#include <cstdint>
#include <string>
#include <string_view>

#include "planning/proportion_display.h"

namespace dorva::shell {

struct WindowPlace {
  int left = 0, width = 0, top = 0, height = 0;  // twips
  bool operator==(const WindowPlace&) const = default;
};

class ShellWindows {
 public:
  virtual ~ShellWindows() = default;

  // Windows. Load runs the window's load at its first use; false when the
  // window has no such name or unloaded itself while loading.
  virtual bool Load(std::string_view window) = 0;
  virtual bool IsLoaded(std::string_view window) const = 0;
  virtual void Unload(std::string_view window) = 0;
  virtual bool Visible(std::string_view window) const = 0;
  // Showing loads the window first.
  virtual void SetVisible(std::string_view window, bool visible) = 0;
  virtual WindowPlace Place(std::string_view window) const = 0;
  virtual void SetPlace(std::string_view window, const WindowPlace& place) = 0;
  // Back to the normal window state (not minimised or maximised).
  virtual void SetNormal(std::string_view window) = 0;
  virtual void SetMinimized(std::string_view window) = 0;
  virtual bool Minimized(std::string_view window) const = 0;
  virtual void Activate(std::string_view window) = 0;
  virtual void SetCaption(std::string_view window, const std::string& caption) = 0;
  // A loaded window's paint code runs and it repaints; others are left.
  virtual void RefreshWindow(std::string_view window) = 0;
  virtual std::string Caption(std::string_view window) const = 0;

  // Menu items of the main window.
  virtual bool MenuChecked(std::string_view item, int index = -1) const = 0;
  virtual void SetMenuChecked(std::string_view item, int index, bool on) = 0;
  virtual bool MenuEnabled(std::string_view item, int index = -1) const = 0;
  virtual void SetMenuEnabled(std::string_view item, int index, bool on) = 0;
  virtual bool MenuVisible(std::string_view item, int index = -1) const = 0;
  virtual void SetMenuVisible(std::string_view item, int index, bool on) = 0;
  virtual std::string MenuCaption(std::string_view item, int index = -1) const = 0;
  virtual void SetMenuCaption(std::string_view item, int index, const std::string& caption) = 0;

  // Labels of a window, which loads at its first use; labels it does not
  // have are passed over.
  virtual bool LabelVisible(std::string_view window, std::string_view label, int index) const = 0;
  virtual void SetLabelVisible(std::string_view window, std::string_view label, int index, bool on) = 0;
  virtual void SetLabelCaption(std::string_view window, std::string_view label, int index,
                               const std::string& caption) = 0;
  virtual std::string LabelCaption(std::string_view window, std::string_view label, int index) const = 0;
  // Colours 0x00BBGGRR; a negative value keeps that colour.
  virtual void SetLabelColours(std::string_view window, std::string_view label, int index, int32_t back,
                               int32_t fore) = 0;

  // The main window.
  virtual double MainScaleWidth() const = 0;  // drawing area, pixels
  virtual double MainScaleHeight() const = 0;
  virtual int64_t MainHandle() const = 0;
  virtual void SetTimerEnabled(int timer, bool on) = 0;  // Timer1..Timer4
  virtual bool TimerEnabled(int timer) const = 0;
  // Label1(7) at the bottom centre of the drawing area.
  virtual void PlaceWeightLabel() = 0;
  // Piicture1: its place (pixels), cleared, a back colour, a picture file
  // ("" = none), the keyboard focus.
  virtual void PlaceMainPicture(double left, double top, double width, double height) = 0;
  virtual void ClearMainPicture() = 0;
  virtual void SetMainPictureBack(int32_t colour) = 0;
  virtual void SetMainPictureFile(const std::string& path) = 0;
  virtual void FocusMainPicture() = 0;
  virtual void RepaintMain() = 0;
  // The tool bar's piece labels repaint.
  virtual void RefreshToolBar() = 0;
  // What a proportion refresh filled, onto the Parameter window, the main
  // picture's value labels, the Entry window's yield and the bruting panel.
  virtual void ApplyDisplay(const ProportionDisplay& display) = 0;
  // Prints the main window's image.
  virtual void PrintMain() = 0;
  // The main window's status line Label2(0).
  virtual void ShowStatus(const std::string& text) = 0;
};

}  // namespace dorva::shell
