#pragma once
// The settings record windows on the form layer: CLRS, form1, rec2, clas,
// crit, mxmn1, set0, pet0 and filldef. The window shows its model's boxes
// (FieldBoxes(0..n)); the model reads, applies and saves the record.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/settings/settings_editor.h"
#include "shell/settings/settings_windows.h"

namespace dorva::settings {

// Where a window's controls lie (pixels of the drawing area). Boxes not
// listed lie outside the visible area, as in the designed windows.
struct SettingsFormLayout {
  struct Box {
    int box, x, y;
    std::string caption;  // the label above the box; "" for none
  };
  struct Text {
    std::string text;
    int x, y, w, h;
    bool bold = false;
  };
  struct Group {
    std::string caption;
    int x, y, w, h;
  };
  struct Spot {
    int index, x, y;
  };
  int width = 0, height = 0;
  int box_width = 48, box_height = 20;
  std::vector<Group> groups;
  std::vector<Text> labels;
  std::vector<Box> boxes;
  std::vector<std::pair<int, std::string>> tips;  // tool tips by box
  std::vector<Spot> grade_rows;   // row labels from GradeNames, by row
  std::vector<Spot> depth_labels; // clas: pavilion depth beside each angle bound
  bool print_menu = true;
  bool refresh_menu = false;
};

SettingsFormLayout LayoutOf(SettingsWindow window);

class SettingsForm : public ui::Form {
 public:
  // Registered as forms.Register<SettingsForm>("CLRS", &ctx, SettingsWindow::CLRS).
  SettingsForm(ui::Forms& forms, const std::string& name, SettingsContext* ctx, SettingsWindow window);

  void OnLoad() override;
  void OnUnload(bool& cancel) override;

  SettingsEditor& model() { return *model_; }
  ui::ControlArray<ui::TextBox> FieldBoxes{"FieldBoxes"};
  ui::ControlArray<ui::Label> GradeLabels{"Label1"};
  ui::ControlArray<ui::Label> DepthLabels{"Label3"};

  // The boxes again from the model: texts, and typing allowed only while
  // the settings are unlocked.
  void FillBoxes();

 private:
  void Build(const SettingsFormLayout& layout);
  void Connect(int i, ui::TextBox& box);
  void ShowDynamicLabels();

  SettingsContext& ctx_;
  SettingsWindow window_;
  std::unique_ptr<SettingsEditor> model_;
  bool filling_ = false;
};

// Registers the record windows, "passw" and "txtnm" with the window registry.
void RegisterSettingsForms(ui::Forms& forms, SettingsContext& ctx);

}  // namespace dorva::settings
