#pragma once
// What the wire-frame drawers draw on: palette colours 0..15, the picture's
// line styles (DrawStyle 0 solid .. 6 inside solid), lines, points and text
// at the pen position. The main picture's raster box sits behind it in the
// program (raster_canvas.h); tests put a recorder there.
//
// The canvas keeps the drawing colour, the style and the pen position the
// way a picture box does: a line or a point leaves the pen at its end.
// A line or point with a coordinate that is not finite is not drawn and
// leaves the pen where it was, so a degenerate plan never paints garbage.
#include <string>

namespace dorva {

class OverlayCanvas {
 public:
  virtual ~OverlayCanvas() = default;

  // Drawing colour for lines that do not name one; outside 0..15 keeps the
  // colour in force.
  void SetColour(int palette_index);
  int Colour() const { return colour_; }
  // Line style 0..6; any other value keeps the style in force.
  void SetDrawStyle(int style);
  int DrawStyle() const { return style_; }

  void Line(double x1, double y1, double x2, double y2);
  // A line in its own colour; the drawing colour stays.
  void Line(double x1, double y1, double x2, double y2, int palette_index);
  // From the pen position.
  void LineTo(double x, double y);
  // The pen to (x, y) without drawing (CurrentX, CurrentY).
  void MoveTo(double x, double y);
  // A single point (PSet) in the drawing colour or the one given.
  void Point(double x, double y);
  void Point(double x, double y, int palette_index);
  // Text in the drawing colour with its top-left at the pen position; the
  // pen goes to the start of the next text line.
  void Print(const std::string& text);
  // The drawing back to the picture under it (the frame stays); pen to (0, 0).
  void Clear();

  double PenX() const { return pen_x_; }
  double PenY() const { return pen_y_; }

  // Height of the picture in its own units.
  virtual double PictureHeight() const = 0;

 protected:
  virtual void DrawSegment(double x1, double y1, double x2, double y2, int palette_index, int style) = 0;
  virtual void DrawPoint(double x, double y, int palette_index) = 0;
  // Draws the text at (x, y) and answers where the pen goes.
  virtual void DrawText(double& x, double& y, const std::string& text, int palette_index) = 0;
  virtual void ClearDrawing() = 0;

 private:
  int colour_ = 0;
  int style_ = 0;
  double pen_x_ = 0;
  double pen_y_ = 0;
};

// Palette index of an overlay colour setting: 0 means light magenta (13).
inline int PlanColourOr13(int colour) { return colour == 0 ? 13 : colour; }

}  // namespace dorva
