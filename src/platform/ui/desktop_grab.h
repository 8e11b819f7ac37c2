#pragma once
// The desktop as a picture, for the screen-region grab and the screen
// print: a window is raised first when one is given, pending events run,
// then the screen is grabbed (whole, or a region in screen coordinates).
// Where the platform cannot grab the screen (offscreen, Wayland) the
// window's own image stands in.
#include <QImage>
#include <QRect>
#include <optional>

#include "platform/raster/image.h"

class QWidget;

namespace dorva::ui {

// The grab at the screen's device pixels; an empty image when nothing
// could be had.
QImage GrabDesktop(QWidget* raise = nullptr, std::optional<QRect> region = std::nullopt);

// 0x00BBGGRR pictures from and to Qt images.
raster::Image ToRaster(const QImage& image);
QImage ToQImage(const raster::Image& picture);

}  // namespace dorva::ui
