/*
 * Keeps a text box, a scroll bar and a shared int16_t in step. A bar change writes the box and
 * then the value, and Return in the box runs Enter. Show goes the other way, from the value to
 * both controls.
 */
#include "machine/ui/speed_box.h"

#include <optional>

#include "machine/marking_files.h"
#include "platform/runtime/vb_text.h"

namespace dorva::machine::ui {

std::optional<double> TypedNumber(const std::string& text) { return NumberItem(vb::Trim(text)); }

SpeedBox::SpeedBox(::dorva::ui::TextBox& box, ::dorva::ui::ScrollBar& bar, std::function<int16_t&()> value)
    : box_(box), bar_(bar), value_(std::move(value)) {
  bar_.SetRange(kFastest, kSlowest);
  bar_.SetLargeChange(10);
  // Both handlers capture this, so the object must stay at one address while the controls can
  // fire.
  bar_.OnChange = [this] {
    box_.SetText(std::to_string(bar_.Value()));
    box_.SelectAll();
    value_() = static_cast<int16_t>(bar_.Value());
  };
  box_.OnKeyPress = [this](int& key) {
    if (key != 13) return;
    key = 0;
    Enter();
  };
}

void SpeedBox::Show() {
  const int16_t v = value_();
  box_.SetText(std::to_string(v));
  if (v >= kFastest && v <= kSlowest) {
    // The bar's change would write the value back; it is the same value.
    bar_.SetValue(v);
  }
}

void SpeedBox::SetEnabled(bool on) {
  box_.SetEnabled(on);
  bar_.SetEnabled(on);
}

void SpeedBox::Enter() {
  const std::optional<double> v = TypedNumber(box_.Text());
  if (!v || *v < kFastest || *v > kSlowest) {
    box_.SetText(std::to_string(bar_.Value()));
    box_.SelectAll();
    return;
  }
  // The range was tested before the cast, so 500.5 is refused while 12.7 passes and is cut to 12.
  const auto speed = static_cast<int16_t>(*v);
  bar_.SetValue(speed);
  value_() = speed;
}

}  // namespace dorva::machine::ui
