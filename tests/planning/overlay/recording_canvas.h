#pragma once
// A canvas that keeps what the drawers drew, in order: segments with their
// colour and style, points and texts with where they went.
#include <cmath>
#include <string>
#include <vector>

#include "planning/overlay/overlay_canvas.h"

namespace dorva::testing {

struct Segment {
  double x1, y1, x2, y2;
  int colour, style;
  double Length() const { return std::hypot(x2 - x1, y2 - y1); }
};

struct DrawnPoint {
  double x, y;
  int colour;
};

struct DrawnText {
  double x, y;
  std::string text;
  int colour;
  size_t after_segments;  // segments drawn before it
};

class RecordingCanvas : public OverlayCanvas {
 public:
  explicit RecordingCanvas(double height = 575) : height_(height) {}
  double PictureHeight() const override { return height_; }

  std::vector<Segment> segments;
  std::vector<DrawnPoint> points;
  std::vector<DrawnText> texts;
  int clears = 0;

  // Segments of more than a hair's length (the arcs start with a chord of none).
  std::vector<Segment> Visible() const {
    std::vector<Segment> out;
    for (const Segment& s : segments)
      if (s.Length() > 1e-9) out.push_back(s);
    return out;
  }
  void Reset() {
    segments.clear();
    points.clear();
    texts.clear();
  }

 protected:
  void DrawSegment(double x1, double y1, double x2, double y2, int colour, int style) override {
    segments.push_back({x1, y1, x2, y2, colour, style});
  }
  void DrawPoint(double x, double y, int colour) override { points.push_back({x, y, colour}); }
  void DrawText(double& x, double& y, const std::string& text, int colour) override {
    texts.push_back({x, y, text, colour, segments.size()});
    y += 13;  // next text line
  }
  void ClearDrawing() override {
    ++clears;
    Reset();
  }

 private:
  double height_;
};

}  // namespace dorva::testing
