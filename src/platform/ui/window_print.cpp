#include "platform/ui/window_print.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QWidget>
#include <memory>

#include "platform/operator/operator.h"

namespace dorva::ui {

bool PrintImage(const QImage& image, Operator& op, QPrinter* printer) {
  std::unique_ptr<QPrinter> own;
  if (!printer) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      op.Tell(kNoPrinterText, "Print", Icon::Exclamation);
      return false;
    }
    own = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer = own.get();
  }
  QPainter painter;
  if (!painter.begin(printer)) {
    op.Tell(kPrinterFailedText, "Print", Icon::Exclamation);
    return false;
  }
  // Same physical size as on the screen.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double screen_dpi = screen ? screen->logicalDotsPerInch() : 96.0;
  const double scale = printer->resolution() / (screen_dpi > 0 ? screen_dpi : 96.0);
  painter.scale(scale, scale);
  painter.drawImage(0, 0, image);
  painter.end();
  return true;
}

bool PrintWindowImage(QWidget& widget, Operator& op, QPrinter* printer) {
  return PrintImage(widget.grab().toImage(), op, printer);
}

}  // namespace dorva::ui
