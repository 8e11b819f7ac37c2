#pragma once
// "Load and unload X" for code that must not see Qt: the plain interface of
// the window registry (ui::Forms implements it). Header only, no Qt, so any
// room may include it and take a FormHost& at start-up.
#include <string_view>

namespace dorva::ui {

class FormHost {
 public:
  virtual ~FormHost() = default;
  // Loads the window if it is not loaded (its Load event runs once). False
  // when no window has that name or it unloaded itself while loading.
  virtual bool Load(std::string_view name) = 0;
  // Runs the window's Unload event and removes it. False when the window
  // refused. Asked while one of its handlers lets events run, the unload
  // waits until that handler returns (and answers true).
  virtual bool Unload(std::string_view name) = 0;
  virtual bool IsLoaded(std::string_view name) const = 0;
  // Loads if needed and shows.
  virtual bool Show(std::string_view name) = 0;
};

}  // namespace dorva::ui
