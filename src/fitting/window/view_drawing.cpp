#include "fitting/window/view_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fitting/geometry/global3d.h"

namespace dorva::fitting {

raster::Colour FitPenColour(FitPen pen) {
  // Colours as 0x00BBGGRR.
  switch (static_cast<int>(pen)) {
    case 1: return 0xAAAAAA;  // grey 170, 170, 170
    case 2: return 0xAAAAFF;  // piece 1: 255, 170, 170
    case 3: return 0xAAFFAA;  // 170, 255, 170
    case 4: return 0xFFAAAA;  // 170, 170, 255
    case 5: return 0xFFAAFF;  // 255, 170, 255
    case 6: return 0xFFFFAA;  // 170, 255, 255
    case 7: return 0xAAFFFF;  // 255, 255, 170
    case 8: return 0x0000FF;  // red
    default: return 0x000000;  // black
  }
}

void BackBuffer::Create(int32_t w, int32_t h) {
  Free();
  if (w <= 0 || h <= 0) return;
  Width = w;
  Height = h;
  Stride = ScanAlign(3 * w);
  header.Width = w;
  header.Height = -h;
  Bits.assign(static_cast<size_t>(Stride) * static_cast<size_t>(h), 0);
}

namespace {

int32_t Whole(double v) {
  const int64_t r = raster::RoundToPixel(v);
  return static_cast<int32_t>(
      std::clamp<int64_t>(r, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void FitView::Init(int32_t w, int32_t h) {
  w_ = w;
  h_ = h;
  if (pic_.PixelWidth() == 0 || pic_.PixelHeight() == 0) pic_.Resize(w, h);
  back_.Create(w, h);
  cutPen_ = FitPen::kBlack;
  centreOffset_.reset();
  ClearFlag = false;
}

void FitView::Free() {
  back_.Free();
  cutPen_ = FitPen::kBlack;
}

raster::DeviceMapping FitView::SetScaling() const {
  raster::DeviceMapping m;
  m.SetMapMode(raster::MapMode::Isotropic);
  m.SetWindowOrg(Whole(-0.5 * w_), Whole(h_ / 2.0));
  m.SetWindowExt(Whole(w_), Whole(-static_cast<double>(h_)));
  m.SetViewportOrg(0, 0);
  m.SetViewportExt(std::max(pic_.PixelWidth(), 1), std::max(pic_.PixelHeight(), 1));
  return m;
}

raster::DeviceMapping FitView::sSetScaling() const {
  raster::DeviceMapping m;
  m.SetMapMode(raster::MapMode::Isotropic);
  m.SetWindowOrg(0, 0);
  m.SetWindowExt(std::max(w_, 1), std::max(h_, 1));
  m.SetViewportOrg(0, 0);
  m.SetViewportExt(std::max(pic_.PixelWidth(), 1), std::max(pic_.PixelHeight(), 1));
  return m;
}

void FitView::DrawPolygon(const raster::DeviceMapping& m, const std::vector<raster::IntPoint>& logical, FitPen pen,
                          const raster::Brush& brush) {
  std::vector<raster::IntPoint> device;
  device.reserve(logical.size());
  for (const raster::IntPoint& p : logical) device.push_back(m.LPtoDP(p));
  raster::DrawPolygon(pic_.Drawing(), device, raster::Pen{FitPenColour(pen), 1, raster::PenStyle::Solid}, brush,
                      raster::Rop2::CopyPen);
}

void FitView::DrawRoughObj(const clsTransformer& objView, const clsObject* rough, FitPen pen) {
  if (!rough) return;
  if (ClearFlag) {
    raster::FillRectangle(pic_.Drawing(), 0, 0, w_, h_, raster::Brush{kClearBrush, raster::FillStyle::Solid},
                          raster::Rop2::CopyPen);
  }
  const raster::DeviceMapping m = SetScaling();
  if (!centreOffset_) {
    const raster::IntPoint origin = m.LPtoDP({0, 0});
    centreOffset_ = static_cast<float>(pic_.UserMapping().PixelsToLengthX(origin.x));
  }
  const std::vector<PlaneRef>& planes = rough->Planes();
  if (planes.empty()) return;
  const clsPoint first = objView.Transform({0, static_cast<float>(planes.front()->Y()), 0});
  const clsPoint last = objView.Transform({0, static_cast<float>(planes.back()->Y()), 0});
  const bool backwards = first.z > last.z;
  const raster::Brush brush{kPlaneBrush, raster::FillStyle::Solid};
  std::vector<raster::IntPoint> points;
  const size_t n = planes.size();
  for (size_t i = 0; i < n; ++i) {
    const clsPlane& plane = *planes[backwards ? n - 1 - i : i];
    points.clear();
    // Every point of the outline, also past the old 100-point list.
    for (int k = 0; k < plane.Count(); ++k) {
      const clsPoint t = objView.Transform({plane.PointsArrX(k), static_cast<float>(plane.Y()), plane.PointsArrY(k)});
      points.push_back({Whole(t.X), Whole(t.Y)});
    }
    if (!points.empty()) DrawPolygon(m, points, pen, brush);
  }
}

void FitView::Draw3D_Shape(clsPreDefObject& shape, FitPen pen) {
  if (pen == FitPen::kNone) {
    pen = cutPen_;
  } else {
    cutPen_ = pen;
  }
  const raster::DeviceMapping m = SetScaling();
  const raster::Brush hollow{0, raster::FillStyle::Transparent};
  std::vector<raster::IntPoint> points;
  const int count = static_cast<int>(shape.Polygons().size());
  for (int p = 1; p <= count; ++p) {
    int16_t facing = 0;
    if (!shape.IsPolygonVisible(p, facing)) continue;
    points.clear();
    const int corners = static_cast<int>(shape.Polygons()[static_cast<size_t>(p - 1)].POINTS().size());
    for (int k = 1; k <= corners; ++k) {
      const std::optional<clsPoint> t = shape.TransformedPoint(p, k, true);
      if (t) points.push_back({Whole(t->X), Whole(t->Y)});
    }
    if (!points.empty()) DrawPolygon(m, points, pen, hollow);
  }
}

void FitView::SetSectionPixel(int32_t x, int32_t y, uint32_t colour) {
  if (!back_.Contains(x, y)) return;
  uint8_t* p = back_.Pixel(x, y);
  p[0] = static_cast<uint8_t>(colour & 0xFF);
  p[1] = static_cast<uint8_t>((colour >> 8) & 0xFF);
  p[2] = static_cast<uint8_t>((colour >> 16) & 0xFF);
}

void FitView::ShowBackBuffer() {
  raster::Image& d = pic_.Drawing();
  for (int32_t y = 0; y < back_.Height; ++y) {
    for (int32_t x = 0; x < back_.Width; ++x) {
      const uint8_t* p = back_.Pixel(x, y);
      d.SetPixel(x, y, static_cast<raster::Colour>(p[0]) << 16 | static_cast<raster::Colour>(p[1]) << 8 | p[2]);
    }
  }
}

void FitView::PaintStonePhoto(const raster::Image& photo) {
  pic_.PaintPicture(photo, pic_.ScaleLeft(), pic_.ScaleTop(), static_cast<float>(w_), -static_cast<float>(h_));
}

FitView::SplitBar FitView::PlaceSplitBar(const clsVector& split) const {
  clsVector v = split;
  const float a = v.A();
  const float b = v.b();
  SplitBar bar;
  if (std::fabs(a) > 5) {
    bar.y1 = pic_.ScaleTop();
    bar.y2 = pic_.ScaleTop() + pic_.ScaleHeight();
    bar.x1 = (bar.y1 - b) / a;
    bar.x2 = (bar.y2 - b) / a;
  } else {
    bar.x1 = pic_.ScaleLeft();
    bar.x2 = pic_.ScaleLeft() + pic_.ScaleWidth();
    bar.y1 = a * bar.x1 + b;
    bar.y2 = a * bar.x2 + b;
  }
  bar.roundX = v.Point1()->X;
  bar.roundY = v.Point1()->z;
  bar.squareX = v.Point2()->X;
  bar.squareY = v.Point2()->z;
  return bar;
}

void FitView::MarkBackground() {
  if (back_.Empty()) return;
  const uint8_t* first = back_.Pixel(0, 0);
  const bool dark = first[0] < 129 && first[1] < 129 && first[2] < 129;
  const uint8_t limit = dark ? 32 : 64;
  const int32_t x0 = Whole(w_ / 2.0);
  const int32_t rowTop = static_cast<int32_t>(std::floor(0.6 * h_));
  const int32_t rowBottom = static_cast<int32_t>(std::floor(0.9 * h_));
  for (int32_t x = x0; x <= w_ - 1; ++x) {
    for (int32_t row = rowBottom; row >= rowTop; --row) {
      if (!back_.Contains(x, row)) continue;
      const uint8_t* p = back_.Pixel(x, row);
      const bool below = p[0] < limit && p[1] < limit && p[2] < limit;
      if (dark ? below : !below) {
        // Where the buffer pixel shows in the centred, upward scale.
        pic_.PSet(static_cast<float>(x) - w_ / 2.0f, h_ / 2.0f - static_cast<float>(row), 0x000000);
      }
    }
  }
}

PointRef FitView::UnrotatePoint(const clsPoint& p, int rotX, int rotY, int rotZ) {
  float x = p.X, y = p.Y, z = p.z;
  RotateInPlane(-ViewAngleToRadians(static_cast<float>(rotZ)), x, y);
  RotateInPlane(-ViewAngleToRadians(static_cast<float>(rotY)), x, z);
  RotateInPlane(-ViewAngleToRadians(static_cast<float>(rotX)), z, y);
  return NewPoint(x, y, z);
}

}  // namespace dorva::fitting
