#include "platform/ui/shapes.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace dorva::ui {

Stroke::Stroke(Form& form, std::string name, int index, QWidget* container)
    : Control<QWidget>(form, std::move(name), index, container) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void Stroke::SetBorderColor(uint32_t bgr) {
  colour_ = bgr;
  update();
}

void Stroke::SetBorderWidth(int pixels) {
  width_ = std::max(1, pixels);
  StrokeChanged();
}

Line::Line(Form& form, std::string name, int index, QWidget* container)
    : Stroke(form, std::move(name), index, container) {}

void Line::SetEnds(double x1, double y1, double x2, double y2) {
  x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
  Place();
}

// The widget covers the line with room for its width.
void Line::Place() {
  const ScaleMode m = form().GetScaleMode();
  const int ax = ToPixels(x1_, m), ay = ToPixels(y1_, m), bx = ToPixels(x2_, m), by = ToPixels(y2_, m);
  const int pad = width_;
  setGeometry(std::min(ax, bx) - pad, std::min(ay, by) - pad, std::abs(bx - ax) + 2 * pad + 1,
              std::abs(by - ay) + 2 * pad + 1);
  update();
}

void Line::paintEvent(QPaintEvent*) {
  const ScaleMode m = form().GetScaleMode();
  const QPoint origin = pos();
  const QPointF a(ToPixels(x1_, m) - origin.x() + 0.5, ToPixels(y1_, m) - origin.y() + 0.5);
  const QPointF b(ToPixels(x2_, m) - origin.x() + 0.5, ToPixels(y2_, m) - origin.y() + 0.5);
  QPainter p(this);
  p.setPen(QPen(ToQColor(colour_), width_));
  p.drawLine(a, b);
}

Shape::Shape(Form& form, std::string name, int index, QWidget* container)
    : Stroke(form, std::move(name), index, container) {}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QPen pen(ToQColor(colour_), width_);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  const double inset = width_ / 2.0;
  p.drawRect(QRectF(inset, inset, width() - width_, height() - width_));
}

}  // namespace dorva::ui
