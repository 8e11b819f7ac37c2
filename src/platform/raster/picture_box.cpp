/*
 * Draws shapes, text and pictures into one persistent pixel image, taking most positions in user
 * units. A typical method turns its coordinates into pixels through scale_, calls a raster routine
 * with the current pen, brush and draw mode, and then stores the new current point in user units.
 * Changes to the background picture or back colour repaint the whole drawing and discard what was
 * drawn. Whenever the drawing changes size, scale_ has to be updated as well, because it holds the
 * pixels per unit.
 */
#include "platform/raster/picture_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/raster/bitmap_font.h"

namespace dorva::raster {
namespace {

Error InvalidPropertyValue() { return Fail("Invalid property value", 380); }

int32_t ClampPixel(int64_t v) {
  // Leaves headroom in int32_t, so sums such as the + 1 on a filled box's corners can't overflow.
  constexpr int64_t kFar = int64_t{1} << 30;  // off every picture, safe to offset
  return static_cast<int32_t>(std::clamp(v, -kFar, kFar));
}

// Splits at CR LF, CR or LF.
std::vector<std::string_view> SplitLines(std::string_view text) {
  // The views point into text, so they are valid only as long as its characters are.
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Runs even when nothing is left, so there is at least one line: empty text gives one empty
  // line, and "a" followed by CR LF gives "a" and an empty one.
  lines.push_back(text.substr(start));
  return lines;
}

void DrawText(Image& img, int64_t x, int64_t y, std::string_view line, Colour colour) {
  for (size_t i = 0; i < line.size(); ++i) {
    const uint8_t* columns = GlyphColumns(static_cast<unsigned char>(line[i]));
    const int64_t cell_x = x + static_cast<int64_t>(i) * kCellWidth;
    // Cells only move right, so the rest of the line is out of sight too. Cells left of the
    // picture are still walked, and SetPixel drops their points.
    if (cell_x >= img.Width()) break;
    for (int c = 0; c < 5; ++c) {
      for (int r = 0; r < 8; ++r) {
        // Each column is a byte whose bit r is the pixel r rows below the glyph's top. SetPixel
        // writes plainly, so the draw mode has no effect on text.
        if (columns[c] & (1u << r)) img.SetPixel(cell_x + c, y + kGlyphTop + r, colour);
      }
    }
  }
}

}  // namespace

PictureBox::PictureBox(int32_t pixel_width, int32_t pixel_height)
    : drawing_(pixel_width, pixel_height, 0xFFFFFF) {
  ApplyScaleMode();
}

void PictureBox::Resize(int32_t pixel_width, int32_t pixel_height) {
  // The new image starts as pure background, so only the area shared with the old drawing needs
  // copying.
  Image resized = Background(pixel_width, pixel_height);
  const int32_t w = std::min(resized.Width(), drawing_.Width());
  const int32_t h = std::min(resized.Height(), drawing_.Height());
  for (int32_t y = 0; y < h; ++y) std::copy(drawing_.Row(y), drawing_.Row(y) + w, resized.Row(y));
  drawing_ = std::move(resized);
  // A user scale keeps its extents and only needs new factors. The other modes rebuild the
  // extents: in twips, growing from 100 to 200 pixels takes the width from 1500 to 3000.
  if (scale_mode_ == ScaleMode::User) {
    scale_.SetPixelSize(drawing_.Width(), drawing_.Height());
  } else {
    ApplyScaleMode();
  }
}

void PictureBox::SetPicture(std::optional<Image> picture) {
  picture_ = std::move(picture);
  // Unlike Cls, this leaves the current point where it was.
  PaintBackground(drawing_);
}

void PictureBox::Cls() {
  PaintBackground(drawing_);
  current_x_ = 0;
  current_y_ = 0;
}

void PictureBox::SetBackColor(Colour c) {
  back_colour_ = c & kColourMask;
  PaintBackground(drawing_);
}

Image PictureBox::Background(int32_t width, int32_t height) const {
  Image bg(width, height);
  PaintBackground(bg);
  return bg;
}

// In place: a repaint clears on every frame, and a fresh picture of that size
// costs far more in allocation than the copy itself.
void PictureBox::PaintBackground(Image& img) const {
  const int32_t w = picture_ ? std::min(img.Width(), picture_->Width()) : 0;
  const int32_t h = picture_ ? std::min(img.Height(), picture_->Height()) : 0;
  for (int32_t y = 0; y < img.Height(); ++y) {
    Colour* row = img.Row(y);
    // Rows below the picture, and all rows when there is none, have nothing covered and get the
    // back colour across their full width.
    const int32_t covered = y < h ? w : 0;
    if (covered > 0) std::copy(picture_->Row(y), picture_->Row(y) + covered, row);
    std::fill(row + covered, row + img.Width(), back_colour_);
  }
}

Status PictureBox::SetFillStyle(int style) {
  if (style < 0 || style > 7) return InvalidPropertyValue();
  fill_style_ = static_cast<FillStyle>(style);
  return Success();
}

Status PictureBox::SetDrawStyle(int style) {
  if (style < 0 || style > 6) return InvalidPropertyValue();
  draw_style_ = static_cast<PenStyle>(style);
  return Success();
}

Status PictureBox::SetDrawMode(int mode) {
  if (!IsRop2(mode)) return InvalidPropertyValue();
  draw_mode_ = static_cast<Rop2>(mode);
  return Success();
}

Status PictureBox::SetDrawWidth(int width) {
  if (width < 1 || width > 32767) return InvalidPropertyValue();
  draw_width_ = width;
  return Success();
}

void PictureBox::SetScaleMode(ScaleMode mode) {
  scale_mode_ = mode;
  // Switching to User keeps the scale values of the previous mode as the starting point.
  if (mode != ScaleMode::User) ApplyScaleMode();
}

void PictureBox::ApplyScaleMode() {
  const float per_pixel = scale_mode_ == ScaleMode::Twip ? static_cast<float>(kTwipsPerPixel) : 1.0f;
  // An empty drawing counts as one pixel, since Set refuses a zero extent.
  const int32_t w = std::max(drawing_.Width(), 1);
  const int32_t h = std::max(drawing_.Height(), 1);
  scale_.Set(0, 0, static_cast<float>(w) * per_pixel, static_cast<float>(h) * per_pixel, w, h);
}

Status PictureBox::Scale(float x1, float y1, float x2, float y2) {
  // The mode changes only once Set has accepted the values. Corners (0, 100)-(100, 0) give a
  // height of -100, so y grows upwards; on a box 200 pixels tall, y = 25 falls on row 150.
  if (!scale_.Set(x1, y1, x2 - x1, y2 - y1, drawing_.Width(), drawing_.Height())) return InvalidPropertyValue();
  scale_mode_ = ScaleMode::User;
  return Success();
}

Status PictureBox::SetScaleLeft(float v) {
  if (!scale_.Set(v, scale_.Top(), scale_.Width(), scale_.Height(), drawing_.Width(), drawing_.Height()))
    return InvalidPropertyValue();
  scale_mode_ = ScaleMode::User;
  return Success();
}

Status PictureBox::SetScaleTop(float v) {
  if (!scale_.Set(scale_.Left(), v, scale_.Width(), scale_.Height(), drawing_.Width(), drawing_.Height()))
    return InvalidPropertyValue();
  scale_mode_ = ScaleMode::User;
  return Success();
}

Status PictureBox::SetScaleWidth(float v) {
  if (!scale_.Set(scale_.Left(), scale_.Top(), v, scale_.Height(), drawing_.Width(), drawing_.Height()))
    return InvalidPropertyValue();
  scale_mode_ = ScaleMode::User;
  return Success();
}

Status PictureBox::SetScaleHeight(float v) {
  if (!scale_.Set(scale_.Left(), scale_.Top(), scale_.Width(), v, drawing_.Width(), drawing_.Height()))
    return InvalidPropertyValue();
  scale_mode_ = ScaleMode::User;
  return Success();
}

IntPoint PictureBox::ToPixel(float x, float y) const {
  return {ClampPixel(scale_.PixelX(x)), ClampPixel(scale_.PixelY(y))};
}

void PictureBox::PSet(float x, float y, std::optional<Colour> colour) {
  const IntPoint p = ToPixel(x, y);
  const Colour c = colour.value_or(fore_colour_) & kColourMask;
  if (draw_width_ > 1) {
    // A line from p to itself, always solid, so the draw style can't break up the dot.
    DrawLine(drawing_, Pen{c, draw_width_, PenStyle::Solid}, draw_mode_, p, p);  // a round dot
  } else {
    drawing_.Plot(p.x, p.y, c, draw_mode_);
  }
  // The point is stored as given rather than as the rounded pixel, so chained LineTo calls don't
  // pile up rounding errors.
  current_x_ = x;
  current_y_ = y;
}

void PictureBox::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour, LineBox box) {
  const IntPoint a = ToPixel(x1, y1);
  const IntPoint b = ToPixel(x2, y2);
  const Colour c = colour.value_or(fore_colour_) & kColourMask;
  switch (box) {
    case LineBox::None: DrawLine(drawing_, CurrentPen(c), draw_mode_, a, b); break;
    case LineBox::Box: DrawBox(drawing_, CurrentPen(c), draw_mode_, a, b); break;
    case LineBox::FilledBox:
      // The corners may come in any order, hence the min and max. The + 1 brings the right and
      // bottom corner pixels into the fill, which uses the line's colour and ignores the fill
      // style.
      FillRectangle(drawing_, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1,
                    Brush{c, FillStyle::Solid}, draw_mode_);
      break;
  }
  current_x_ = x2;
  current_y_ = y2;
}

void PictureBox::LineTo(float x2, float y2, std::optional<Colour> colour, LineBox box) {
  Line(current_x_, current_y_, x2, y2, colour, box);
}

void PictureBox::Circle(float x, float y, float radius, std::optional<Colour> colour, std::optional<float> start,
                        std::optional<float> end, std::optional<float> aspect) {
  const IntPoint centre = ToPixel(x, y);
  // Both half-axes come from the horizontal scale, so aspect 1 is round in pixels even when the
  // two axes scale differently. The absolute value covers a scale with negative width.
  const double r = std::fabs(scale_.LengthToPixelsX(radius));
  const double a = std::fabs(static_cast<double>(aspect.value_or(1.0f)));
  // With r = 10, aspect 2 gives rx = 5 and ry = 10, and aspect 0.5 gives rx = 10 and ry = 5.
  const double rx = a > 1 ? r / a : r;
  const double ry = a > 1 ? r : r * a;
  std::optional<ArcLimits> arc;
  // One given angle is enough for an arc: a missing start is 0 and a missing end a full turn. With
  // neither, arc stays empty and the whole ellipse is drawn.
  if (start || end) {
    arc = ArcLimits{static_cast<double>(start.value_or(0.0f)),
                    end ? static_cast<double>(*end) : 2 * std::numbers::pi};
  }
  const Colour c = colour.value_or(fore_colour_) & kColourMask;
  DrawEllipse(drawing_, centre, rx, ry, CurrentPen(c), CurrentBrush(), draw_mode_, arc);
  current_x_ = x;
  current_y_ = y;
}

void PictureBox::Polygon(std::span<const IntPoint> pixel_points) {
  // The points are already pixels, so the user scale is bypassed, and the current point stays put.
  DrawPolygon(drawing_, pixel_points, CurrentPen(fore_colour_), CurrentBrush(), draw_mode_);
}

void PictureBox::Print(std::string_view text, bool newline) {
  const std::vector<std::string_view> lines = SplitLines(text);
  int64_t px = scale_.PixelX(current_x_);
  int64_t py = scale_.PixelY(current_y_);
  // New lines begin at the box's left edge, not below the x where printing started.
  const int64_t left = scale_.PixelX(scale_.Left());
  for (size_t i = 0; i < lines.size(); ++i) {
    DrawText(drawing_, px, py, lines[i], fore_colour_);
    // The last line breaks only if newline is set. Printing "ab", LF, "cd" without it ends two
    // cells from the left edge and one cell height down.
    if (i + 1 < lines.size() || newline) {
      px = left;
      py += kCellHeight;
    } else {
      px += static_cast<int64_t>(lines[i].size()) * kCellWidth;
    }
  }
  current_x_ = static_cast<float>(scale_.ToUserX(static_cast<double>(px)));
  current_y_ = static_cast<float>(scale_.ToUserY(static_cast<double>(py)));
}

float PictureBox::TextWidth(std::string_view text) const {
  size_t widest = 0;
  // Cells have a fixed width, so the line with the most bytes is the widest.
  for (std::string_view line : SplitLines(text)) widest = std::max(widest, line.size());
  return static_cast<float>(scale_.PixelsToLengthX(static_cast<double>(widest) * kCellWidth));
}

float PictureBox::TextHeight(std::string_view text) const {
  // A trailing line break counts as a further, empty line.
  const size_t lines = SplitLines(text).size();
  return static_cast<float>(scale_.PixelsToLengthY(static_cast<double>(lines) * kCellHeight));
}

void PictureBox::PaintPicture(const Image& source, float x, float y, std::optional<float> width,
                              std::optional<float> height, int32_t sx, int32_t sy, std::optional<int32_t> sw,
                              std::optional<int32_t> sh) {
  const IntPoint at = ToPixel(x, y);
  const int32_t src_w = sw.value_or(source.Width());
  const int32_t src_h = sh.value_or(source.Height());
  // A given extent is scaled and keeps its sign, which StretchCopy needs for mirroring; a missing
  // one uses the source extent as pixels, whatever the scale.
  const int32_t dw = width ? ClampPixel(RoundToPixel(scale_.LengthToPixelsX(*width))) : src_w;
  const int32_t dh = height ? ClampPixel(RoundToPixel(scale_.LengthToPixelsY(*height))) : src_h;
  StretchCopy(drawing_, at.x, at.y, dw, dh, source, sx, sy, src_w, src_h);
}

}  // namespace dorva::raster
