#pragma once
// The five per-shape table windows: clas, crit, mxmn1, set0 and pet0, each
// editing the table file of the current plan's cut.
#include <array>
#include <string>

#include "shell/settings/settings_editor.h"
#include "shell/settings/shape_tables.h"

namespace dorva::settings {

class ShapeTableEditor : public SettingsEditor {
 public:
  ShapeTableEditor(SettingsContext& ctx, const EditorLayout& layout, TableKind kind);
  TableKind kind() const { return kind_; }
  int shape_type() const { return shape_; }

 protected:
  // WeightAdjust of the cut (and, for clas and mxmn1, GirdleAllowance and
  // ShapeName) before the file opens.
  void OnOpening() override;
  std::string BuildFileName() override;
  // Boxes into the record, the save when AllowTableSave is 1, the fill.
  void ApplyOnUnload() override;
  virtual void Fill(const vb::DoubleSlots& record) = 0;

 private:
  TableKind kind_;
  int shape_ = 1;
};

// clas, "Cut-Class Defination Table": slots 0..80; shows a slot above -99.
class ClassTableEditor : public ShapeTableEditor {
 public:
  explicit ClassTableEditor(SettingsContext& ctx);
  static const EditorLayout& Layout();
  // The pavilion depth beside each pavilion angle bound (slots 9..17).
  const std::array<std::string, 9>& pavilion_labels() const { return pavilion_labels_; }
  // "&Refresh": the labels again from the boxes.
  void Refresh();
  // Row labels: the grade names of classes 1..9.
  std::string RowLabel(int row) const;

 protected:
  std::string ShowSlot(int box) const override;
  void AfterShow() override;
  void Fill(const vb::DoubleSlots& record) override;
  SaveOptions save_options() const override { return {.lock = true}; }

 private:
  std::array<std::string, 9> pavilion_labels_{};
};

// crit, "Criticals Settings": slots 0..62 (36..62 out of sight); above 0.
class CriticalTableEditor : public ShapeTableEditor {
 public:
  explicit CriticalTableEditor(SettingsContext& ctx);
  static const EditorLayout& Layout();
  bool BoxVisible(int i) const override { return i < 36; }

 protected:
  std::string ShowSlot(int box) const override;
  void Fill(const vb::DoubleSlots& record) override;
};

// mxmn1, "Maximum Minimum Settings", then the file's name: slots 0..98;
// above -100.
class MaxMinTableEditor : public ShapeTableEditor {
 public:
  explicit MaxMinTableEditor(SettingsContext& ctx);
  static const EditorLayout& Layout();
  std::string caption() const override;
  bool BoxVisible(int i) const override;
  std::string RowLabel(int row) const;

 protected:
  std::string ShowSlot(int box) const override;
  void AfterShow() override { shown_ = true; }
  // The file is rewritten (compacted) first, as the window always did.
  void ApplyOnUnload() override;
  void Fill(const vb::DoubleSlots& record) override;

 private:
  bool shown_ = false;
};

// set0 ("Alt + Function Keys Definations") and pet0 ("Auto-Plan
// Parameters"): twelve rows of Bot, Top, Crn-H, Girdle and the derived
// T-Hgt and Tbl; a slot shows above 0, else "2".
class ProportionTableEditor : public ShapeTableEditor {
 public:
  ProportionTableEditor(SettingsContext& ctx, const EditorLayout& layout, TableKind kind)
      : ShapeTableEditor(ctx, layout, kind) {}

 protected:
  std::string ShowSlot(int box) const override;
  void AfterShow() override { RecomputeDerived(); }
  void OnBoxChanged(int) override { RecomputeDerived(); }

 private:
  void RecomputeDerived();
};

class StandardsTableEditor : public ProportionTableEditor {
 public:
  explicit StandardsTableEditor(SettingsContext& ctx);
  static const EditorLayout& Layout();

 protected:
  void Fill(const vb::DoubleSlots& record) override;
};

class AutoPlanTableEditor : public ProportionTableEditor {
 public:
  explicit AutoPlanTableEditor(SettingsContext& ctx);
  static const EditorLayout& Layout();

 protected:
  void Fill(const vb::DoubleSlots& record) override;
};

}  // namespace dorva::settings
