#include "platform/ui/desktop_grab.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace dorva::ui {

QImage GrabDesktop(QWidget* raise, std::optional<QRect> region) {
  if (raise) {
    raise->show();
    raise->raise();
  }
  QCoreApplication::processEvents();
  QScreen* screen = raise && raise->screen() ? raise->screen() : QGuiApplication::primaryScreen();
  const QString platform = QGuiApplication::platformName();
  QImage image;
  if (screen && platform != "offscreen" && !platform.startsWith("wayland")) {
    const QRect r = region.value_or(screen->geometry());
    image = screen->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
  }
  if (image.isNull() && raise) {
    image = raise->grab().toImage();
    if (region) image = image.copy(QRect(raise->mapFromGlobal(region->topLeft()), region->size()));
  }
  return image;
}

raster::Image ToRaster(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  raster::Image out(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height() && y < out.Height(); ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    raster::Colour* dst = out.Row(y);
    for (int x = 0; x < rgb.width(); ++x)
      dst[x] = static_cast<raster::Colour>(qRed(src[x]) | (qGreen(src[x]) << 8) | (qBlue(src[x]) << 16));
  }
  return out;
}

QImage ToQImage(const raster::Image& picture) {
  QImage out(picture.Width(), picture.Height(), QImage::Format_RGB32);
  for (int32_t y = 0; y < picture.Height(); ++y) {
    const raster::Colour* src = picture.Row(y);
    auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int32_t x = 0; x < picture.Width(); ++x)
      dst[x] = qRgb(static_cast<int>(src[x] & 0xFF), static_cast<int>((src[x] >> 8) & 0xFF),
                    static_cast<int>((src[x] >> 16) & 0xFF));
  }
  return out;
}

}  // namespace dorva::ui
