#pragma once
// Saws the rough in two along a plane that runs straight away from the
// viewer through a line drawn on the screen. The rough itself is never
// changed: the pieces are clones, so the rough before a split stays exact
// for "&Undo".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/state/fitting_state.h"
#include "fitting/geometry/cls_point.h"
#include "fitting/geometry/cls_transformer.h"
#include "fitting/rough/cls_object.h"

namespace dorva::fitting {

class clsSplitter {
 public:
  // captureWidth: the depth of the picture the line was drawn through.
  explicit clsSplitter(float captureWidth) : depth_(captureWidth) {}

  const RoughRef& Rough() const { return rough_; }
  void SetRough(RoughRef rough) {
    rough_ = std::move(rough);
    current_ = false;
  }
  // Setting the view keeps the pieces: the line was drawn through it.
  void SetView(std::shared_ptr<const clsTransformer> view) { view_ = std::move(view); }

  // The line's two screen points, picture units from the turntable axis,
  // x to the right and y up.
  int16_t SplitX1() const { return x1_; }
  int16_t SplitY1() const { return y1_; }
  int16_t SplitX2() const { return x2_; }
  int16_t SplitY2() const { return y2_; }
  void SetSplitX1(int16_t v) { Set(x1_, v); }
  void SetSplitY1(int16_t v) { Set(y1_, v); }
  void SetSplitX2(int16_t v) { Set(x2_, v); }
  void SetSplitY2(int16_t v) { Set(y2_, v); }

  // The fitted cut's centre in rough coordinates: its piece becomes split1.
  const clsPoint& ShapeCentre() const { return centre_; }
  void SetShapeCentre(const clsPoint& c) {
    centre_ = c;
    current_ = false;
  }
  // Kept for callers; the saw does not turn with it.
  int16_t YRotation() const { return yRotation_; }
  void SetYRotation(int16_t v) { Set(yRotation_, v); }

  // Reading a piece computes both when they are not current.
  const RoughRef& split1();
  const RoughRef& split2();
  // "NOTREADY", "WAIT" (no plane through the line), "OK" or "FAILED"
  // (one piece would be empty).
  const std::string& Status() const { return status_; }
  // Where the saw met the outlines; it replaces the shared cut line only
  // when the split gave two pieces.
  const CutLinePoints& CutLine() const { return *cutLine_; }

 private:
  struct Crossings {
    int32_t y = 0;
    std::vector<EdgePointRef> points;
  };
  template <typename T>
  void Set(T& field, T v) {
    field = v;
    current_ = false;
  }
  void ComputeSplit();
  void SplitHorizontally(const clsPoint& p1, std::vector<PlaneRef>& planes);
  // Whether the pieces are to be exchanged at the end.
  bool SplitTilted(const clsPoint& normal, float d, std::vector<PlaneRef>& planes);
  float CutSpan() const;
  void FillCutLine(const std::vector<Crossings>& planes, bool ring);

  float depth_;
  RoughRef rough_;
  std::shared_ptr<const clsTransformer> view_;
  int16_t x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0, yRotation_ = 0;
  clsPoint centre_;
  RoughRef split1_, split2_;
  std::string status_ = "NOTREADY";
  std::unique_ptr<CutLinePoints> cutLine_ = std::make_unique<CutLinePoints>();
  bool current_ = false;
};

}  // namespace dorva::fitting
