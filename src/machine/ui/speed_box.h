#pragma once
// A speed of the marking windows: its text box and scroll bar (2..500,
// large change 10) kept with a process-wide value. Enter takes a typed
// value within the range; anything else shows the bar's value again,
// selected. The bar's changes go to the box and the value.
#include <cstdint>
#include <functional>

#include "platform/ui/controls.h"

namespace dorva::machine::ui {

inline constexpr int kSlowest = 500, kFastest = 2;

class SpeedBox {
 public:
  SpeedBox(::dorva::ui::TextBox& box, ::dorva::ui::ScrollBar& bar, std::function<int16_t&()> value);
  // The box and the bar show the value (a value outside the bar's range
  // leaves the bar where it is).
  void Show();
  void SetEnabled(bool on);
  void Enter();

 private:
  ::dorva::ui::TextBox& box_;
  ::dorva::ui::ScrollBar& bar_;
  std::function<int16_t&()> value_;
};

// A typed number as the legacy numeric test saw one; nullopt for other text.
std::optional<double> TypedNumber(const std::string& text);

}  // namespace dorva::machine::ui
