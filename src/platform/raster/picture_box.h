#pragma once
// The picture box's drawing side: a background picture under a persistent
// drawing, the drawing properties, the current point and the graphics methods
// (PSet, Line, Circle, Point, Print, PaintPicture, Cls) in the box's user scale.
// The drawing is always kept (redraw from memory); Point reads it.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/raster/draw.h"
#include "platform/raster/image.h"
#include "platform/raster/mapping.h"
#include "platform/runtime/result.h"

namespace dorva::raster {

enum class ScaleMode : uint8_t { User = 0, Twip = 1, Pixel = 3 };
inline constexpr int kTwipsPerPixel = 15;

// Line's B and BF options.
enum class LineBox : uint8_t { None, Box, FilledBox };

class PictureBox {
 public:
  // Starts in twips, as a new picture box does; back colour white, fore black.
  explicit PictureBox(int32_t pixel_width = 0, int32_t pixel_height = 0);

  int32_t PixelWidth() const { return drawing_.Width(); }
  int32_t PixelHeight() const { return drawing_.Height(); }
  // New size in pixels: the drawing keeps its top-left part, new room shows the
  // background. A user scale keeps its values; twips and pixels follow the size.
  void Resize(int32_t pixel_width, int32_t pixel_height);

  // The background picture, painted unscaled at the top-left over the back
  // colour. Setting it (or none) replaces the drawing.
  void SetPicture(std::optional<Image> picture);
  const std::optional<Image>& Picture() const { return picture_; }
  // The persistent drawing: what the box shows and what Point reads. Device
  // level drawing (draw.h) may go straight into it.
  const Image& Drawing() const { return drawing_; }
  Image& Drawing() { return drawing_; }

  // Drawing back to the background; the current point goes to (0, 0).
  void Cls();

  Colour ForeColor() const { return fore_colour_; }
  void SetForeColor(Colour c) { fore_colour_ = c & kColourMask; }
  Colour BackColor() const { return back_colour_; }
  // A new back colour clears the drawing, as on the legacy box.
  void SetBackColor(Colour c);
  Colour FillColor() const { return fill_colour_; }
  void SetFillColor(Colour c) { fill_colour_ = c & kColourMask; }

  // Out-of-range values fail with error 380 and keep the old value.
  Status SetFillStyle(int style);
  Status SetDrawStyle(int style);
  Status SetDrawMode(int mode);
  Status SetDrawWidth(int width);  // 1 .. 32767
  FillStyle GetFillStyle() const { return fill_style_; }
  PenStyle GetDrawStyle() const { return draw_style_; }
  Rop2 GetDrawMode() const { return draw_mode_; }
  int32_t DrawWidth() const { return draw_width_; }

  // Scale. Setting any of the four values makes the mode User.
  ScaleMode GetScaleMode() const { return scale_mode_; }
  void SetScaleMode(ScaleMode mode);
  // Scale (x1, y1)-(x2, y2): top-left and bottom-right corners in user units.
  Status Scale(float x1, float y1, float x2, float y2);
  Status SetScaleLeft(float v);
  Status SetScaleTop(float v);
  Status SetScaleWidth(float v);
  Status SetScaleHeight(float v);
  float ScaleLeft() const { return scale_.Left(); }
  float ScaleTop() const { return scale_.Top(); }
  float ScaleWidth() const { return scale_.Width(); }
  float ScaleHeight() const { return scale_.Height(); }
  const UserScale& UserMapping() const { return scale_; }

  float CurrentX() const { return current_x_; }
  float CurrentY() const { return current_y_; }
  void SetCurrentX(float x) { current_x_ = x; }
  void SetCurrentY(float y) { current_y_ = y; }

  // Graphics methods; a missing colour is the fore colour.
  void PSet(float x, float y, std::optional<Colour> colour = std::nullopt);
  // Line (x1, y1)-(x2, y2): the last pixel of a plain line is left out; a box
  // includes both corners. The current point moves to (x2, y2).
  void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour = std::nullopt,
            LineBox box = LineBox::None);
  // Line -(x2, y2): from the current point.
  void LineTo(float x2, float y2, std::optional<Colour> colour = std::nullopt, LineBox box = LineBox::None);
  // Circle (x, y), radius: the radius counts in horizontal units; aspect is
  // height over width (below 1 the radius is the horizontal half-axis, above 1
  // the vertical one). Angles in radians; a negative one draws a pie edge.
  // Filled by FillColor/FillStyle when whole or a closed pie. The current point
  // moves to the centre.
  void Circle(float x, float y, float radius, std::optional<Colour> colour = std::nullopt,
              std::optional<float> start = std::nullopt, std::optional<float> end = std::nullopt,
              std::optional<float> aspect = std::nullopt);
  // Colour of the point, -1 outside the box.
  int32_t Point(float x, float y) const {
    return drawing_.GetPixel(scale_.PixelX(x), scale_.PixelY(y));
  }

  // Text at the current point (its top-left), in the fore colour over what is
  // there. With newline the current point moves to the start of the next line,
  // otherwise to the end of the text. CR LF, CR or LF inside the text start new
  // lines.
  void Print(std::string_view text, bool newline = true);
  float TextWidth(std::string_view text) const;
  float TextHeight(std::string_view text) const;

  // PaintPicture: the source's pixels (sx, sy, sw, sh; missing extents = the
  // whole source) stretched onto the box at (x, y) with extents w, h in user
  // units (missing = the source's size in pixels). Negative extents mirror.
  void PaintPicture(const Image& source, float x, float y, std::optional<float> width = std::nullopt,
                    std::optional<float> height = std::nullopt, int32_t sx = 0, int32_t sy = 0,
                    std::optional<int32_t> sw = std::nullopt, std::optional<int32_t> sh = std::nullopt);

  // The platform's polygon on the box's device context: pixel points, filled
  // by FillColor/FillStyle and outlined in the fore colour with DrawWidth and
  // DrawStyle, all through DrawMode.
  void Polygon(std::span<const IntPoint> pixel_points);

  // The pen and brush the methods draw with.
  Pen CurrentPen(Colour colour) const { return Pen{colour & kColourMask, draw_width_, draw_style_}; }
  Brush CurrentBrush() const { return Brush{fill_colour_, fill_style_}; }

 private:
  Image Background(int32_t width, int32_t height) const;
  // The back colour with the background picture over its top-left part.
  void PaintBackground(Image& img) const;
  IntPoint ToPixel(float x, float y) const;
  void ApplyScaleMode();

  Image drawing_;
  std::optional<Image> picture_;
  Colour fore_colour_ = 0;
  Colour back_colour_ = 0xFFFFFF;
  Colour fill_colour_ = 0;
  FillStyle fill_style_ = FillStyle::Transparent;
  PenStyle draw_style_ = PenStyle::Solid;
  Rop2 draw_mode_ = Rop2::CopyPen;
  int32_t draw_width_ = 1;
  ScaleMode scale_mode_ = ScaleMode::Twip;
  UserScale scale_;
  float current_x_ = 0;
  float current_y_ = 0;
};

}  // namespace dorva::raster
