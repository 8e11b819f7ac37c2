#include "platform/ui/picture_box.h"

#include <QImage>
#include <QPainter>

#include "platform/raster/picture_box.h"

namespace dorva::ui {

namespace {

// 0x00BBGGRR words read as bytes R, G, B, X on this little-endian target: the
// surface is shown without a copy.
QImage Wrap(const SurfaceView& s) {
  if (!s.pixels || s.width <= 0 || s.height <= 0) return {};
  const int stride = (s.stride > 0 ? s.stride : s.width) * 4;
  return QImage(reinterpret_cast<const uchar*>(s.pixels), s.width, s.height, stride, QImage::Format_RGBX8888);
}

}  // namespace

PictureBox::PictureBox(Form& form, std::string name, int index, QWidget* container)
    : Control<QWidget>(form, std::move(name), index, container) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::Attach(raster::PictureBox* box) {
  attached_ = box;
  if (!box) {
    source_ = {};
    return;
  }
  box->Resize(width(), height());
  source_ = [box] {
    const raster::Image& d = box->Drawing();
    return SurfaceView{d.Width(), d.Height(), d.Empty() ? nullptr : d.Row(0), d.Width()};
  };
}

void PictureBox::GeometryChanged() {
  if (attached_ && (attached_->PixelWidth() != width() || attached_->PixelHeight() != height()))
    attached_->Resize(width(), height());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  Control<QWidget>::resizeEvent(event);
  GeometryChanged();
}

void PictureBox::Refresh() {
  Raise(OnPaint);
  repaint();
}

void PictureBox::SetUnderlay(raster::Image picture) {
  underlay_ = std::move(picture);
  update();
}

QImage PictureBox::Shown() const {
  if (!source_) return {};
  const SurfaceView view = source_();
  if (underlay_.Empty() || !view.pixels) return Wrap(view);
  raster::ComposeOverKey(view.pixels, view.width, view.height, view.stride > 0 ? view.stride : view.width, kVideoKey,
                         underlay_, composed_);
  return Wrap(SurfaceView{composed_.Width(), composed_.Height(), composed_.Empty() ? nullptr : composed_.Row(0),
                          composed_.Width()});
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(backgroundRole()));
  const QImage img = Shown();
  if (!img.isNull()) p.drawImage(0, 0, img);
}

QImage PictureBox::Image() const {
  QImage out(size(), QImage::Format_RGB32);
  out.fill(palette().color(backgroundRole()));
  const QImage img = Shown();
  if (!img.isNull()) {
    QPainter p(&out);
    p.drawImage(0, 0, img);
  }
  return out;
}

}  // namespace dorva::ui
