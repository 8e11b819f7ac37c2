/*
 * Keeps fitted shapes as numbered results and shows them in a list whose lines lead back to their
 * data through a signed number: positive for a stored result, negative for a best-diameter entry.
 * Adding a shape copies its values, formats a line from the current plan and inserts it by yield.
 * Restoring follows the selected line's number back, writes the values into a shape and has the
 * host refresh. Removing lines leaves the stored results in place, so the numbers on the other
 * lines stay valid.
 */
#include "fitting/fit/fit_results.h"

#include "platform/runtime/vb_text.h"

namespace dorva::fitting {

using vb::Format;

// --- The list box model ---

void ResultsListModel::SetListIndex(int index) {
  listIndex_ = index >= 0 && index < ListCount() ? index : -1;
  Notify();
}

void ResultsListModel::AddItem(std::string text, int32_t itemData, int index) {
  if (index < 0 || index > ListCount()) index = ListCount();
  // With index 2 selected, an insert at 1 moves the selection to 3; -1, no selection, is below
  // every index and stays.
  lines_.insert(lines_.begin() + index, ResultsLine{std::move(text), itemData});
  // The selection stays on its line.
  if (listIndex_ >= index) ++listIndex_;
  Notify();
}

void ResultsListModel::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return;
  lines_.erase(lines_.begin() + index);
  // Removing the selected line leaves nothing selected; removing one above it lowers the index by
  // one, so 3 becomes 2.
  if (listIndex_ == index) {
    listIndex_ = -1;
  } else if (listIndex_ > index) {
    --listIndex_;
  }
  Notify();
}

void ResultsListModel::Clear() {
  lines_.clear();
  listIndex_ = -1;
  Notify();
}

// --- Names ---

std::string_view ShortShapeName(int16_t shapeType) {
  static constexpr std::string_view kNames[] = {"Brill", "Marqs", "Pear", "Oval", "Heart", "Princ",
                                                "Bugte", "Emrld", "Triag", "Radi",  "Tril",  "p001"};
  // Types count from 1, so type 3 reads kNames[2]; the upper bound must match the table's length.
  if (shapeType >= 1 && shapeType <= 12) return kNames[shapeType - 1];
  if (shapeType == 20) return "Simp";
  if (shapeType == 21) return "Rect";
  return "???";
}

// --- The store ---

void FitResultsStore::NewRough() {
  results_.clear();
  list_.Clear();
}

std::string FitResultsStore::LineText(int number, const clsFitResults& result) const {
  const int slot = state_.CurrentPlan >= 0 && state_.CurrentPlan < PlanRecord::kSlots ? state_.CurrentPlan : 0;
  const auto i = static_cast<size_t>(slot);
  const PlanRecord& plan = state_.plan;
  std::string text = "#" + Format(number, "00") + "=";
  text += Format(plan.Weight[i] * 100, " ###.0Cnts ");
  text += ShortShapeName(result.ShapeType);
  text += "  ";
  text += plan.GradeName[i];
  // Summed in single, divided in double, as the legacy expression ran.
  const float size = static_cast<float>(state_.shell.settings.SizeAllowance + 3) + 100.0f * result.Enlargement;
  // With an allowance of 2 and an Enlargement of 1.5 the size is 5 + 150 = 155, which at 50 pixels
  // per mm prints as 3.10mm. A scale of zero prints a size of 0 instead of dividing.
  const double pixelsPerMm = state_.shell.calibration.PixelsPerMm;
  text += "--(D=" + Format(pixelsPerMm != 0 ? size / pixelsPerMm : 0.0, "  ##.00mm");
  text += ")--(H=" + Format(plan.TotalDepth[i], "00.0") + "%)";
  text += "T=" + Format(state_.planning.TiltAmount, "0") + "`";
  return text;
}

float FitResultsStore::AddResult(float sngYield, const clsPreDefObject& shape, const clsObject* rough) {
  auto r = std::make_shared<clsFitResults>();
  r->AspectRatio = shape.AspectRatio();
  r->BottomAngle = shape.BottomAngle();
  r->TopAngle = shape.TopAngle();
  r->Enlargement = shape.Enlargement();
  r->Girdle = shape.Girdle();
  r->CrownHeight = shape.CrownHeight();
  r->Corner = shape.Corner();
  r->Taper = shape.TaperAngle();
  r->SetRotationX(shape.RotationX());
  r->SetRotationY(shape.RotationY());
  r->SetRotationZ(shape.RotationZ());
  r->ShapeType = shape.ShapeType();
  r->ShiftX = shape.ShiftX();
  r->ShiftY = shape.ShiftY();
  r->ShiftZ = shape.ShiftZ();
  // A rough of no weight has no yield to give; the caller's value stands.
  if (rough) {
    const float roughWeight = rough->Weight();
    if (roughWeight > 0) sngYield = shape.Weight() / roughWeight;
  }
  r->Yield = sngYield;
  results_.push_back(r);
  const auto number = static_cast<int32_t>(results_.size());

  // Before the first best-diameter line or lower yield; equal yields stay above.
  int at = -1;
  // With lines of yield 0.50 and 0.40 followed by B1, a new 0.40 passes both and goes in before
  // B1, at 2. If nothing stops the loop, -1 appends it.
  for (int k = 0; k < list_.ListCount(); ++k) {
    const int32_t d = list_.Lines()[static_cast<size_t>(k)].ItemData;
    const bool lower = d >= 1 && d <= number && results_[static_cast<size_t>(d - 1)]->Yield < r->Yield;
    if (d < 0 || lower) {
      at = k;
      break;
    }
  }
  list_.AddItem(LineText(number, *r), number, at);
  return sngYield;
}

void FitResultsStore::Restore(clsPreDefObject& shape) {
  const int selected = list_.ListIndex();
  if (selected >= 0) {
    const int32_t d = list_.Lines()[static_cast<size_t>(selected)].ItemData;
    if (d < 0) {
      // Widened before the sign change, since the lowest 32-bit value has no positive counterpart;
      // -2 then reads bestDiameters_[1].
      const size_t k = static_cast<size_t>(-static_cast<int64_t>(d));
      if (k <= bestDiameters_.size()) {
        const clsFitResults& e = bestDiameters_[k - 1];
        shape.SetEnlargement(e.Enlargement);
        // The half turn below maps 30 to -150 and -150 back to 30; 90 is left as it is.
        const int16_t rx = e.RotationX();
        // A placement below the axis is turned over.
        shape.SetRotationX(e.ShiftY < 0 && rx != 90 ? static_cast<int16_t>((rx + 360) % 360 - 180) : rx);
        shape.SetRotationY(e.RotationY());
        shape.SetRotationZ(e.RotationZ());
        shape.SetShiftX(e.ShiftX);
        shape.SetShiftY(e.ShiftY);
        shape.SetShiftZ(e.ShiftZ);
        host_.SetSizeBox(shape.MaxRadius() > 0 ? e.Enlargement * 100 / (2 * shape.MaxRadius()) : 1.0f);
        host_.ShowRotationBoxes(shape.RotationX(), shape.RotationY(), shape.RotationZ());
      }
    } else if (d >= 1 && static_cast<size_t>(d) <= results_.size()) {
      const clsFitResults& r = *results_[static_cast<size_t>(d - 1)];
      // Cut type and proportions go in before CreateShape so that it builds from them; size and
      // placement follow on the built shape.
      shape.SetShapeType(r.ShapeType);
      shape.SetAspectRatio(r.AspectRatio);
      shape.SetBottomAngle(r.BottomAngle);
      shape.SetCrownHeight(r.CrownHeight);
      shape.SetCorner(r.Corner);
      shape.SetGirdle(r.Girdle);
      shape.SetTaperAngle(r.Taper);
      shape.SetTopAngle(r.TopAngle);
      shape.CreateShape();
      shape.SetEnlargement(r.Enlargement);
      shape.SetRotationX(r.RotationX());
      shape.SetRotationY(r.RotationY());
      shape.SetRotationZ(r.RotationZ());
      shape.SetShiftX(r.ShiftX);
      shape.SetShiftY(r.ShiftY);
      shape.SetShiftZ(r.ShiftZ);
      host_.SetSizeBox(r.Enlargement);
      host_.ShowRotationBoxes(r.RotationX(), r.RotationY(), r.RotationZ());
      host_.ShowShapeParameters();
      host_.ShowShapeSize();
    }
  }
  host_.ReloadClassTables();
  host_.ActivatePlanShape();
  host_.Refresh();
}

void FitResultsStore::DeleteSelected() {
  if (list_.ListIndex() >= 0) list_.RemoveItem(list_.ListIndex());
}

bool FitResultsStore::DeleteAllEntries() {
  const MessageRequest first{"Delete All Entries ?", "Delete All Records", Buttons::YesNo, Icon::Critical, 2};
  if (op_.Message(first) != Answer::Yes) return false;
  const MessageRequest second{"Confirm - Delete All Entries ?", "Confirm Delete All Records", Buttons::YesNo,
                              Icon::Critical, 2};
  if (op_.Message(second) != Answer::Yes) return false;
  // The results are not touched, so numbering goes on: after three results the next line is #04
  // even in an emptied list.
  list_.Clear();
  return true;
}

void FitResultsStore::KeyDown(int keyCode, clsPreDefObject& shape, const clsObject* rough) {
  switch (keyCode) {
    case kKeyDelete:
      DeleteSelected();
      break;
    case kKeyInsert:
      // The shape takes the plan first, so the stored result holds the plan's cut and placement,
      // not what the shape held before.
      host_.ShapeRef();
      AddResult(1.0f, shape, rough);
      break;
    case kKeyReturn:
      Restore(shape);
      break;
    case kKeyC:
      DeleteAllEntries();
      break;
    default:
      break;
  }
}

void FitResultsStore::ClearBestDiameters() {
  bestDiameters_.clear();
  // Runs from the end because a removal shifts the later lines down by one, which would make a
  // forward loop pass over the next line.
  for (int k = list_.ListCount() - 1; k >= 0; --k) {
    if (list_.Lines()[static_cast<size_t>(k)].ItemData < 0) list_.RemoveItem(k);
  }
}

void FitResultsStore::SetBestDiameters(std::vector<clsFitResults> entries) {
  ClearBestDiameters();
  bestDiameters_ = std::move(entries);
  for (size_t k = 0; k < bestDiameters_.size(); ++k) {
    const auto position = static_cast<int32_t>(k + 1);
    // An Enlargement of 1.5 in the first entry gives "B1 Best diam. 150" with item data -1;
    // without an index the line is appended, which keeps it after the fit results.
    list_.AddItem("B" + Format(position, "#") + " Best diam. " + Format(bestDiameters_[k].Enlargement * 100.0f, "####"),
                  -position);
  }
}

}  // namespace dorva::fitting
