#pragma once
// The fitting window's picture and its drawing: the rough's plane outlines
// and the cut's visible facets through the view transform, on the picture
// under an isotropic mapping that puts the origin in the middle with y up,
// one unit one camera pixel; the pixel back buffer the 3D creation works
// in; and the small view helpers (photo backdrop, split bar, background
// marking).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/geometry/cls_transformer.h"
#include "fitting/geometry/cls_vector.h"
#include "fitting/rough/cls_object.h"
#include "platform/raster/draw.h"
#include "platform/raster/mapping.h"
#include "platform/raster/picture_box.h"

namespace dorva::fitting {

// The drawing objects made at load.
enum class FitPen : int {
  kNone = 0,  // "no pen given": the remembered one
  kGrey = 1,
  kPiece1 = 2,  // .. kPiece1 + 5 for piece 6
  kRed = 8,
  kBlack = 9,
};
raster::Colour FitPenColour(FitPen pen);
inline FitPen PiecePen(int piece) { return static_cast<FitPen>(static_cast<int>(FitPen::kPiece1) + piece - 1); }

inline constexpr raster::Colour kPlaneBrush = 0xDCDCDC;  // 220, 220, 220
inline constexpr raster::Colour kClearBrush = 0xFFFFFF;

// (pwidth + 3) with its two lowest bits cleared.
inline int32_t ScanAlign(int32_t pwidth) { return (pwidth + 3) & ~3; }

// 24-bit rows top-down, blue, green, red; header as the creation gets it.
struct BackBuffer {
  struct Header {
    int32_t Size = 40;
    int32_t Width = 0;
    int32_t Height = 0;  // -H: rows top-down
    int16_t Planes = 1;
    int16_t BitCount = 24;
    int32_t Compression = 0;
  };
  Header header;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Stride = 0;
  std::vector<uint8_t> Bits;

  void Create(int32_t w, int32_t h);
  void Free() { *this = BackBuffer{}; }
  bool Empty() const { return Bits.empty(); }
  uint8_t* Pixel(int32_t x, int32_t y) { return Bits.data() + static_cast<size_t>(y) * Stride + 3 * static_cast<size_t>(x); }
  const uint8_t* Pixel(int32_t x, int32_t y) const {
    return Bits.data() + static_cast<size_t>(y) * Stride + 3 * static_cast<size_t>(x);
  }
  bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
};

// picDisplay with the window's drawing state.
class FitView {
 public:
  // W x H: the capture picture, fixed at load.
  void Init(int32_t w, int32_t h);
  int32_t W() const { return w_; }
  int32_t H() const { return h_; }

  raster::PictureBox& picDisplay() { return pic_; }
  const raster::PictureBox& picDisplay() const { return pic_; }
  bool AutoRedraw = false;

  // The isotropic mapping on a device context of this picture.
  raster::DeviceMapping SetScaling() const;
  // Origin at the top-left, y down, extents W x H.
  raster::DeviceMapping sSetScaling() const;

  // The current rough's planes: clears first when the clear flag is set.
  void DrawRoughObj(const clsTransformer& objView, const clsObject* rough, FitPen pen);
  // The cut's visible facets as outlines; pen kNone: the remembered pen.
  void Draw3D_Shape(clsPreDefObject& shape, FitPen pen = FitPen::kNone);

  bool ClearFlag = false;
  FitPen RememberedCutPen() const { return cutPen_; }
  // Picture units from the picture's left edge to the logical origin,
  // worked out at the first rough drawing.
  std::optional<float> ViewCentreOffset() const { return centreOffset_; }

  BackBuffer& backBuffer() { return back_; }
  const BackBuffer& backBuffer() const { return back_; }
  void SetSectionPixel(int32_t x, int32_t y, uint32_t colour);
  void ShowBackBuffer();

  // The backdrop over the whole picture.
  void PaintStonePhoto(const raster::Image& photo);
  // The split bar's two ends and the handles' centres, from the split line
  // y = A x + b (picture units).
  struct SplitBar {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float roundX = 0, roundY = 0;    // shpSplitGrabC on Point1
    float squareX = 0, squareY = 0;  // shpSplitGrabR on Point2
  };
  SplitBar PlaceSplitBar(const clsVector& split) const;
  // Marks background pixels of the lower right region in black; buffer
  // pixel (x, row) is drawn where it shows in the centred picture.
  void MarkBackground();
  // The view rotations undone: Z, then Y, then X (degrees).
  static PointRef UnrotatePoint(const clsPoint& p, int rotX, int rotY, int rotZ);

  // Frees the drawing objects and the back buffer (unload).
  void Free();

 private:
  void DrawPolygon(const raster::DeviceMapping& m, const std::vector<raster::IntPoint>& logical, FitPen pen,
                   const raster::Brush& brush);

  int32_t w_ = 0, h_ = 0;
  raster::PictureBox pic_;
  BackBuffer back_;
  FitPen cutPen_ = FitPen::kBlack;
  std::optional<float> centreOffset_;
};

}  // namespace dorva::fitting
