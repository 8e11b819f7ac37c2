/*
 * Supplies the Entry fields for running without a window, and the part of shape activation that
 * this room needs itself. ActivatePlanShape first copies the current cut's two corrections into
 * the planning state, then has the Entry fields read into the shared state.
 */
#include "records/records_services.h"

#include "records/entry_commands.h"

namespace dorva::records {

const std::array<std::string, EntryView::kFields>& EntryStartTexts() {
  // Text1(0..8): Kapan, packet, serial, weight, expected %, purity, record, file name, colour.
  static const std::array<std::string, EntryView::kFields> texts = {"", "", "", "1", "50", "VVS1", "1", "", "D"};
  return texts;
}

EntryFields::EntryFields() : text(EntryStartTexts()) {}

std::string EntryFields::Text(int index) const {
  // A bad index reads as empty text and, in SetText, is ignored, so callers need no range check.
  if (index < 0 || index >= kFields) return {};
  return text[static_cast<std::size_t>(index)];
}

void EntryFields::SetText(int index, const std::string& ansi) {
  if (index >= 0 && index < kFields) text[static_cast<std::size_t>(index)] = ansi;
}

void CopyShapeCorrections(SharedState& s) {
  const WeightAdjusts& w = s.planning.WeightAdjustTable;
  const ShapeGirdleAllowances& g = s.shell.settings.ShapeGirdleAllowance;
  // Both arrays list the cuts in ShapeType order, so they must be changed together: type 1 picks
  // Round from each, type 12 SqrRad.
  const double adjust[12] = {w.Round,    w.Marquise, w.Pear,     w.Oval,     w.Heart,     w.Princess,
                             w.Baguette, w.Emerald,  w.Triangle, w.Radiant,  w.Trilliant, w.SqrRad};
  const double allowance[12] = {
      static_cast<double>(g.Round),    static_cast<double>(g.Marquise), static_cast<double>(g.Pear),
      static_cast<double>(g.Oval),     static_cast<double>(g.Heart),    static_cast<double>(g.Princess),
      static_cast<double>(g.Baguette), static_cast<double>(g.Emerald),  static_cast<double>(g.Triangle),
      static_cast<double>(g.Radiant),  static_cast<double>(g.Trilliant), static_cast<double>(g.SqrRad)};
  const int shape = s.plan.ShapeType[s.CurrentPlan];
  // An unknown shape type leaves the corrections of the previous cut in place; it does not reset
  // them.
  if (shape < 1 || shape > 12) return;
  s.planning.WeightAdjust = adjust[shape - 1];
  s.planning.GirdleAllowance = allowance[shape - 1];
}

void StandInServices::ActivatePlanShape() {
  CopyShapeCorrections(s_);
  ReadEntryFields(s_, entry_);
}

}  // namespace dorva::records
