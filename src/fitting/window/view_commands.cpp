// The window's redraw: the rough or the split pieces, then the cut, and
// the photo backdrop for the view angle.
#include <cmath>

#include "fitting/window/fitting_core.h"

namespace dorva::fitting {

void FittingCore::Refresh() {
  EDraw3D();
  Draw_Shape();
}

void FittingCore::EDraw3D() {
  convertto_Click();
  view_.ClearFlag = true;
  if (!host_.SplitEntryEnabled(0)) {
    if (rough_) view_.DrawRoughObj(*viewTransform_, rough_.get(), FitPen::kGrey);
    return;
  }
  DrawRoughPieces();
}

void FittingCore::DrawRoughPieces() {
  int selected = 0;
  auto drawPiece = [this](int piece, FitPen pen) {
    if (!SplitPiece[static_cast<size_t>(piece)]) return;
    rough_ = SplitPiece[static_cast<size_t>(piece)];
    UseRough();
    view_.DrawRoughObj(*viewTransform_, rough_.get(), pen);
    view_.ClearFlag = false;
  };
  for (int piece = 6; piece >= 2; --piece) {
    if (!host_.SplitEntryEnabled(piece - 1)) continue;
    if (host_.SplitEntryChecked(piece - 1)) {
      selected = piece;
    } else {
      drawPiece(piece, PiecePen(piece));
    }
  }
  if (host_.SplitEntryEnabled(0)) {
    drawPiece(1, PiecePen(1));
    if (host_.SplitEntryChecked(0)) selected = 1;
  }
  if (selected == 0) selected = 1;
  if (SplitPiece[static_cast<size_t>(selected)]) {
    rough_ = SplitPiece[static_cast<size_t>(selected)];
    UseRough();
    view_.DrawRoughObj(*viewTransform_, rough_.get(), FitPen::kGrey);
  }
  view_.ClearFlag = true;
}

void FittingCore::Draw_Shape() {
  if (shape_) view_.Draw3D_Shape(*shape_, FitPen::kRed);
}

bool FittingCore::ShowPhotoForView() {
  if (!s_.acq.ImageSeriesReady) return false;
  int a = viewTransform_->RotationY();
  if (a < 0) a += 360;
  const int k = static_cast<int>(std::floor(a / 4.5 + 0.5)) % 80;
  const raster::Image* photo = host_.Pictures().Get(k + 81 * s_.acq.PhotoBank);
  if (!photo) return false;
  view_.PaintStonePhoto(*photo);
  return true;
}

void FittingCore::MarkBackground() {
  view_.MarkBackground();
  CreationBaseRow = 999;
}

}  // namespace dorva::fitting
