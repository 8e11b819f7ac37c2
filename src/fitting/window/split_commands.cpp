// The split of the rough along the marked line, and the main window's piece
// entries split1(0..7) with the tool bar's labels: up to six pieces, one
// step back ("&Undo") and the rough before the first split ("&Original").
#include <cmath>

#include "fitting/rough/cls_splitter.h"
#include "fitting/window/fitting_core.h"
#include "platform/runtime/vb_text.h"

namespace dorva::fitting {

namespace {

// Entries 0 to 5 stand for SplitPiece[1] to SplitPiece[6], so a piece's slot is its entry index
// plus one; entries 6 and 7 are commands.
constexpr int kUndo = 6;
constexpr int kOriginal = 7;
// Red sits in the low byte of these colours.
constexpr int32_t kCheckedLabel = 0x00FF00;  // green
constexpr int32_t kPlainLabel = 0x0000FF;    // red

// Clamps before the cast, which would be undefined for a value out of range: 40000 gives 32767.
// Infinity and NaN give 0.
int16_t ScreenUnits(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int16_t>(std::clamp(std::nearbyint(v), -32768.0, 32767.0));
}

std::string Carats(float w) { return vb::Format(w, "0.000") + "C"; }

}  // namespace

// Cuts the current rough in two. The first piece replaces slot 1, the second goes to the lowest
// free slot, and both entries are selected by simulated clicks. On failure slot 1 gets the uncut
// rough, and the reason is both shown and returned.
Status FittingCore::split() {
  convertto_Click();
  if (!rough_) {
    const std::string why = "No object loaded: there is nothing to split.";
    ShowStatus(why);
    return Fail(why);
  }
  ShowStatus("Splitting ...");
  UndoRough = rough_;
  Init_Rough();
  // The weight is read after Init_Rough, which has just run on the uncut rough.
  host_.SetSplitCaption(kUndo, "&Undo   = " + vb::CStr(s_.records.RoughWeight) + " Crt");

  const CalibrationValues& cal = s_.shell.calibration;
  const MarkLine& line = s_.planning.MarkLine;
  clsSplitter splitter(static_cast<float>(cal.CaptureWidth));
  splitter.SetRough(rough_);
  splitter.SetView(viewTransform_);
  if (shape_) {
    splitter.SetShapeCentre({static_cast<float>(shape_->ShiftX()), static_cast<float>(shape_->ShiftY()),
                             static_cast<float>(shape_->ShiftZ())});
  }
  // Turns the marked points into offsets from the side axis, with Y growing upwards. With the axis
  // at (640, 500), the point (700, 420) becomes (60, 80).
  splitter.SetSplitX1(ScreenUnits(line.StartX - cal.SideAxisX));
  splitter.SetSplitY1(ScreenUnits(cal.SideAxisY - line.StartY));
  splitter.SetSplitX2(ScreenUnits(line.EndX - cal.SideAxisX));
  splitter.SetSplitY2(ScreenUnits(cal.SideAxisY - line.EndY));
  ShowFrames(1);

  SplitPiece[1] = splitter.split1();
  if (splitter.Status() != "OK") {
    SplitPiece[1] = UndoRough;
    const std::string why = splitter.Status() == "FAILED" ? "Not split: the line leaves the whole rough on one side."
                                                          : "Not split: mark the line to split along first.";
    ShowStatus(why);
    return Fail(why);
  }
  // Only a split that gave two pieces hands its cut line to marking.
  s_.fitting.CutLine = splitter.CutLine();

  for (int i : {0, kUndo, kOriginal}) host_.SetSplitEntry(i, true, host_.SplitEntryChecked(i));
  // Zero means that no slot is free. With entries 1 and 2 enabled, free is 3, the new piece goes
  // to SplitPiece[4] and the message names pieces 1 and 4.
  int free = 0;
  for (int i = 1; i <= 5 && free == 0; ++i) {
    if (!host_.SplitEntryEnabled(i)) free = i;
  }
  if (free != 0) {
    SplitPiece[static_cast<size_t>(free) + 1] = splitter.split2();
    host_.SetSplitEntry(free, true, false);
    split1_Click(free);
  }
  // A click toggles, so the entry is unchecked first to make sure the click selects it. Piece 1
  // comes last and is therefore loaded after the second piece.
  host_.SetSplitEntry(0, true, false);
  split1_Click(0);
  host_.SetSplitEntry(0, true, true);
  host_.HotKeyCommand(1, 0);
  const std::string done = free != 0 ? "Split into pieces 1 and " + std::to_string(free + 1)
                                     : "Split: six pieces are held, so the second piece of this split was not kept.";
  ShowStatus(done);
  return Success();
}

// The argument is an entry index from 0, not a piece number: 0 means piece 1.
void FittingCore::SelectSplitPiece(int piece) {
  if (piece < 0 || piece > kOriginal) return;
  split1_Click(piece);
}

void FittingCore::split1_Click(int index) {
  if (index < 0 || index > kOriginal) return;
  if (index < kUndo) {
    SelectPiece(index);
  } else if (index == kUndo) {
    UndoSplit();
  } else {
    BackToOriginal();
  }
  // Runs after the selection because Draw3D reads the checked entries. It also assigns rough_ for
  // each piece it draws, ending with the lowest-numbered one.
  if (host_.OutlinesVisible()) Draw3D();
  host_.RedrawPlans3D();
  for (int i = 0; i <= kOriginal; ++i) host_.SetToolbarLabel1Visible(i, host_.SplitEntryEnabled(i));
  for (int i = 0; i < kUndo; ++i)
    host_.SetToolbarLabel1Back(i, host_.SplitEntryChecked(i) ? kCheckedLabel : kPlainLabel);
  host_.RefreshToolBar();
}

// Toggles an entry. Unchecking leaves rough_ as it is; checking loads the piece, unless it is
// absent or has no planes, in which case the current rough stays and its weight is shown.
void FittingCore::SelectPiece(int index) {
  const bool enabled = host_.SplitEntryEnabled(index);
  if (host_.SplitEntryChecked(index)) {
    host_.SetSplitEntry(index, enabled, false);
    return;
  }
  host_.SetSplitEntry(index, enabled, true);
  const RoughRef& piece = SplitPiece[static_cast<size_t>(index) + 1];
  if (piece && !piece->Planes().empty()) rough_ = piece;
  Init_Rough();
  const float w = s_.records.RoughWeight;
  host_.SetSplitCaption(index, "Split&" + std::to_string(index + 1) + "= " + vb::CStr(w) + " Crt");
  host_.SetToolbarLabel1(index, Carats(w));
}

void FittingCore::UndoSplit() {
  host_.SetCutLineVisible(false);
  host_.SetMarkingCaption("Show &Marking");
  if (!UndoRough) return;
  rough_ = UndoRough;
  // Drops only the highest enabled piece: with entries 1 to 3 enabled, entry 3 and SplitPiece[4]
  // are cleared.
  for (int i = 5; i >= 1; --i) {
    if (!host_.SplitEntryEnabled(i)) continue;
    // Unchecked too, so the next piece put here is selected, not unselected.
    host_.SetSplitEntry(i, false, false);
    SplitPiece[static_cast<size_t>(i) + 1].reset();
    SplitPiece[1] = UndoRough;
    break;
  }
  host_.SetSplitEntry(kUndo, false, host_.SplitEntryChecked(kUndo));
  rough_ = SplitPiece[1] ? SplitPiece[1] : UndoRough;
  Init_Rough();
  host_.HotKeyCommand(1, 0);
  const float w = s_.records.RoughWeight;
  host_.SetSplitCaption(0, "Split&0= " + vb::CStr(w) + " Crt");
  host_.SetToolbarLabel1(0, Carats(w));
}

// Entry 7 keeps its state, and UndoRough is not touched.
void FittingCore::BackToOriginal() {
  host_.SetCutLineVisible(false);
  host_.SetMarkingCaption("Show &Marking");
  for (int i = 0; i <= kUndo; ++i) host_.SetSplitEntry(i, false, false);
  for (RoughRef& piece : SplitPiece) piece.reset();
  for (int i = 0; i < kUndo; ++i) host_.SetSplitCaption(i, "Split&" + std::to_string(i + 1));
  if (OriginalRough) {
    rough_ = OriginalRough;
    Init_Rough();
  }
}

// Starts with an upright line at the view centre, from 0 to a third of the view height: a height
// of 300 gives 0 to 100. The X and Z rotations are zeroed before the view controls are locked.
void FittingCore::StartSplitMode() {
  const raster::PictureBox& pic = view_.picDisplay();
  const float x = pic.ScaleLeft() + view_.ViewCentreOffset().value_or(pic.ScaleWidth() / 2);  // the view centre
  const float h = static_cast<float>(view_.H());
  SplitVector = clsVector(NewPoint(x, 0, 0), NewPoint(x, 0, h / 3));
  shpSplitGrabR = shpSplitGrabC = true;
  linSplit = true;
  SplitMode = true;
  scrViewRotX.Set(0);
  scrViewRotZ.Set(0);
  scrViewRotX_Change();
  scrViewRotZ_Change();
  ViewControlsEnabled = false;
  ShowFrames(128);
  SplitBar = view_.PlaceSplitBar(SplitVector);
}

// The status can be dropped because split() has already shown its message.
void FittingCore::cmdSplitOK_Click() { (void)split(); }

}  // namespace dorva::fitting
