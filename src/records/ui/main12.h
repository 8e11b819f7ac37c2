#pragma once
// The Entry window main12 ("Entry Window"): the stone's identity typed in,
// the stone file saved, searched and stepped through, the two chosen
// reports printed. The commands themselves live in records/entry_commands;
// this window adds the focus and enabling rules and shows the fields.
#include <memory>
#include <string>

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "records/records_services.h"

namespace dorva::records {

class Main12 : public ui::Form, public EntryView {
 public:
  // base: the context the window's commands run in; its entry is this window.
  Main12(ui::Forms& forms, std::string name, const RecordsContext* base);

  // EntryView.
  std::string Text(int index) const override;
  void SetText(int index, const std::string& ansi) override;
  void SetRecordCountCaption(const std::string& caption) override;
  void ShowSaveOptions(bool shown) override;

  // Starts editing: the field texts selected, SAVE and Go enabled, the
  // serial locked when the save makes it, the focus on the file name or
  // the Kapan. The index (the label clicked) is not used.
  void BeginEntryEdit(int index);
  // The selector labels Label9(0..3): " X", " Y ", "Tbl", " T*".
  void label9_(int index);

  RecordsContext& context() { return *ctx_; }

  ui::ControlArray<ui::TextBox> Text1{"Text1"};
  ui::ControlArray<ui::Label> llb{"llb"};
  ui::ControlArray<ui::Label> llb1{"llb1"};       // (0) "  % ", (1) "of n", (2) the recovery
  ui::ControlArray<ui::Label> label13{"label13"};  // (3) "PLANNING MODE"
  ui::ControlArray<ui::CommandButton> scom2{"scom2"};
  ui::ControlArray<ui::CommandButton> Scom{"Scom"};
  ui::ControlArray<ui::Label> Label9{"Label9"};
  ui::Label* Label8 = nullptr;

  void OnKeyDown(int& key_code, int shift) override;
  void OnKeyPress(int& key_ascii) override;
  void OnKeyUp(int& key_code, int shift) override;
  void OnUnload(bool& cancel) override;

 private:
  void BuildFields();
  void BuildButtons();
  void FieldKeyPress(int index, int& key_ascii);

  std::unique_ptr<RecordsContext> ctx_;
};

}  // namespace dorva::records
