#pragma once
// The emerald step window Form2 ("Emarald Parameters"): the pavilion and
// crown step angles (top row) and heights (bottom row) as eight value
// labels; a click steps a value, the arrow keys step the highlighted one.
// The focus boxes and the Load and Save buttons lie below the visible area:
// never seen, they still take the focus and the access keys.
#include <functional>
#include <string>

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "viewer3d/plan/emerald_steps.h"

namespace dorva::viewer3d {

class Form2 : public ui::Form {
 public:
  // refresh: the refresh command of the key dispatcher.
  Form2(ui::Forms& forms, const std::string& name, SharedState* s, const PathLayer* paths, Operator* op,
        std::function<void()> refresh);

  void OnLoad() override;
  void OnUnload(bool& cancel) override;

  EmeraldStepsWindow& model() { return model_; }

  ui::ControlArray<ui::Label> text2{"text2"};
  ui::ControlArray<ui::TextBox> Text1{"Text1"};
  ui::ControlArray<ui::CommandButton> Command1{"Command1"};
  ui::ControlArray<ui::Label> Label1{"Label1"};  // the headings

 private:
  // The labels, the highlight and the focus as the model has them.
  void ShowModel();
  EmeraldStepsWindow model_;
};

}  // namespace dorva::viewer3d
