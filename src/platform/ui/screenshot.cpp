#include "platform/ui/screenshot.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <system_error>

namespace dorva::ui {

bool SaveWidgetPng(QWidget& widget, const std::filesystem::path& file) {
  widget.ensurePolished();
  const QImage image = widget.grab().toImage();
  if (image.isNull()) return false;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return false;
  return image.save(QString::fromStdString(file.string()), "PNG");
}

}  // namespace dorva::ui
