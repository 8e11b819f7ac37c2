/*
 * Each window edits the table file of one cut and on unload copies it into the shared planning
 * state. OnOpening settles the shape first, because BuildFileName derives the file's name from it.
 * ShowSlot then turns slots into box texts, and ApplyOnUnload takes the boxes back into the
 * record, saves it if allowed and calls the window's Fill. The subclasses differ mainly in layout,
 * in which slot values show as text, and in the table they fill.
 */
#include "shell/settings/shape_table_editors.h"

#include "shell/settings/settings_text.h"

namespace dorva::settings {

namespace {

constexpr int kTableRecord = vb::kDoubleRecordLength;

// A CurrentPlan outside the plan's slots falls back to shape 1 instead of indexing past the array.
int CurrentShape(const SharedState& s) {
  const int16_t cur = s.CurrentPlan;
  if (cur < 0 || cur >= PlanRecord::kSlots) return 1;
  return s.plan.ShapeType[static_cast<std::size_t>(cur)];
}

std::string GradeName(const SharedState& s, int row) {
  if (row < 0 || row >= static_cast<int>(s.planning.GradeNames.size())) return "";
  return s.planning.GradeNames[static_cast<std::size_t>(row)];
}

}  // namespace

ShapeTableEditor::ShapeTableEditor(SettingsContext& ctx, const EditorLayout& layout, TableKind kind)
    : SettingsEditor(ctx, layout), kind_(kind) {}

void ShapeTableEditor::OnOpening() {
  SharedState& s = ctx_.state;
  // Read once per load: the file name and later uses of shape_type() keep this cut even if the
  // current plan changes while the window is open.
  shape_ = CurrentShape(s);
  s.planning.WeightAdjust = WeightAdjustOf(s.planning.WeightAdjustTable, shape_);
  if (kind_ == TableKind::kClass || kind_ == TableKind::kMaxMin) {
    s.planning.GirdleAllowance = GirdleAllowanceOf(s.shell.settings.ShapeGirdleAllowance, shape_);
    s.planning.ShapeName = ShapeNameOf(shape_);
  }
}

std::string ShapeTableEditor::BuildFileName() {
  return ShapeTableFileName(kind_, shape_, ctx_.state.shell.settings.LanFolderPrefix);
}

void ShapeTableEditor::ApplyOnUnload() {
  // Must come first, since both the save and Fill take their values from the buffer. Fill runs
  // whether or not the record was saved, so typed values take effect in the session even with
  // AllowTableSave off.
  BoxesIntoBuffer();
  if (ctx_.state.shell.settings.AllowTableSave == 1) (void)SaveCurrentRecord();
  Fill(DoubleBuffer());
}

// clas

const EditorLayout& ClassTableEditor::Layout() {
  static const EditorLayout layout{"clas", "Cut-Class Defination Table", RecordKind::kDouble, kTableRecord,
                                   kTableRecord, kTableRecord, 81, 9};
  return layout;
}

ClassTableEditor::ClassTableEditor(SettingsContext& ctx) : ShapeTableEditor(ctx, Layout(), TableKind::kClass) {}

std::string ClassTableEditor::ShowSlot(int box) const {
  const double v = DoubleBuffer()[static_cast<std::size_t>(box)];
  // -99 and anything below shows as blank; 0 is a real value here and shows.
  return v > -99 ? ShowNumber(v) : "";
}

void ClassTableEditor::AfterShow() {
  const vb::DoubleSlots slots = DoubleBuffer();
  // Label i belongs to slot 9 + i, so the nine labels cover slots 9..17.
  for (std::size_t i = 0; i < pavilion_labels_.size(); ++i) pavilion_labels_[i] = PavilionDepthLabel(slots[9 + i]);
}

// Works from the box texts, not the buffer, so typing that has not been applied counts. A blank
// box reads as 0 and gets the label for 0. PutBox blanks a box without running the change hook.
void ClassTableEditor::Refresh() {
  for (int i = 0; i < 9; ++i) {
    const double bound = BoxToDouble(box(9 + i));
    pavilion_labels_[static_cast<std::size_t>(i)] = PavilionDepthLabel(bound);
    if (bound <= -99) PutBox(9 + i, "");
  }
}

std::string ClassTableEditor::RowLabel(int row) const { return GradeName(ctx_.state, row); }

void ClassTableEditor::Fill(const vb::DoubleSlots& slots) {
  FillClassTable(slots, ctx_.state.planning);
  (void)ctx_.files.CloseAll();
  // Changes the table in place, so it has to follow FillClassTable. The save ran before Fill, from
  // the buffer, so the file keeps the bounds as entered.
  WidenClassBounds(ctx_.state.planning.ClassTable);
}

// crit

const EditorLayout& CriticalTableEditor::Layout() {
  static const EditorLayout layout{"crit", "Criticals Settings", RecordKind::kDouble, kTableRecord,
                                   kTableRecord, kTableRecord, 63, 0};
  return layout;
}

CriticalTableEditor::CriticalTableEditor(SettingsContext& ctx)
    : ShapeTableEditor(ctx, Layout(), TableKind::kCritical) {}

std::string CriticalTableEditor::ShowSlot(int box) const {
  const double v = DoubleBuffer()[static_cast<std::size_t>(box)];
  // Zero and negative slots show as blank, unlike in clas, where 0 is shown.
  return v > 0 ? ShowNumber(v) : "";
}

void CriticalTableEditor::Fill(const vb::DoubleSlots& slots) { FillCriticalTable(slots, ctx_.state.planning); }

// mxmn1

const EditorLayout& MaxMinTableEditor::Layout() {
  static const EditorLayout layout{"mxmn1", "Maximum Minimum Settings", RecordKind::kDouble, kTableRecord,
                                   kTableRecord, kTableRecord, 99, 0};
  return layout;
}

MaxMinTableEditor::MaxMinTableEditor(SettingsContext& ctx) : ShapeTableEditor(ctx, Layout(), TableKind::kMaxMin) {}

// Shows the layout's caption until the first show has filled the boxes, then the file's name.
std::string MaxMinTableEditor::caption() const { return shown_ ? file_name() : SettingsEditor::caption(); }

bool MaxMinTableEditor::BoxVisible(int i) const {
  if (i >= 90) return true;  // the last four weight deltas and the Pht column
  // Boxes 0..89 are ten columns of nine. In the second column, boxes 9..13 show, 14..16 are hidden
  // and 17 shows as its weight delta; 80 and 89 are the two ninth slots kept hidden.
  const int entry = i % 9;
  if (entry < 5) return true;
  // The ninth slot of a column is a weight delta, except after the last two columns.
  return entry == 8 && i != 80 && i != 89;
}

std::string MaxMinTableEditor::RowLabel(int row) const { return GradeName(ctx_.state, row); }

std::string MaxMinTableEditor::ShowSlot(int box) const {
  const double v = DoubleBuffer()[static_cast<std::size_t>(box)];
  return v > -100 ? ShowNumber(v) : "";
}

void MaxMinTableEditor::ApplyOnUnload() {
  // Runs before the boxes go into the buffer, and outside the AllowTableSave test, which guards
  // only the record save in the base class.
  Compact();
  ShapeTableEditor::ApplyOnUnload();
}

void MaxMinTableEditor::Fill(const vb::DoubleSlots& slots) { FillMaxMinTable(slots, ctx_.state.planning); }

// set0 and pet0

std::string ProportionTableEditor::ShowSlot(int box) const {
  const double v = DoubleBuffer()[static_cast<std::size_t>(box)];
  // RecomputeDerived reads the boxes after the show, so an input slot of 0 counts as 2 in the
  // derived columns.
  return v > 0 ? ShowNumber(v) : "2";
}

// Columns are blocks of twelve boxes: row 3 reads boxes 3, 15, 27 and 39 and writes 51 and 63. The
// results go in through PutBox, because SetBox would run the change hook, which calls this method
// again.
void ProportionTableEditor::RecomputeDerived() {
  for (int row = 0; row < 12; ++row) {
    const double bot = BoxToDouble(box(row));
    const double top = BoxToDouble(box(12 + row));
    const double crown = BoxToDouble(box(24 + row));
    const double girdle = BoxToDouble(box(36 + row));
    PutBox(48 + row, DerivedTotalDepth(bot, crown, girdle));
    // Without a result the table box keeps its earlier text.
    if (std::optional<std::string> table = DerivedTable(top, crown)) PutBox(60 + row, *table);
  }
}

const EditorLayout& StandardsTableEditor::Layout() {
  static const EditorLayout layout{"set0", "Alt + Function Keys Definations", RecordKind::kDouble, kTableRecord,
                                   kTableRecord, kTableRecord, 72, -1};
  return layout;
}

StandardsTableEditor::StandardsTableEditor(SettingsContext& ctx)
    : ProportionTableEditor(ctx, Layout(), TableKind::kStandards) {}

void StandardsTableEditor::Fill(const vb::DoubleSlots& slots) {
  FillStandardsTable(slots, ctx_.state.planning);
  // The rows are this cut's: ApplyStandard takes them only for it.
  ctx_.state.planning.StandardsShape = static_cast<int16_t>(shape_type());
}

// As in set0, the 72 boxes are six columns of twelve, the last two derived, and no box takes the
// focus.
const EditorLayout& AutoPlanTableEditor::Layout() {
  static const EditorLayout layout{"pet0", "Auto-Plan Parameters", RecordKind::kDouble, kTableRecord, kTableRecord,
                                   kTableRecord, 72, -1};
  return layout;
}

AutoPlanTableEditor::AutoPlanTableEditor(SettingsContext& ctx)
    : ProportionTableEditor(ctx, Layout(), TableKind::kAutoPlan) {}

void AutoPlanTableEditor::Fill(const vb::DoubleSlots& slots) { FillAutoPlanTable(slots, ctx_.state.planning); }

}  // namespace dorva::settings
