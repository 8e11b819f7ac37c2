#include "platform/ui/window_print.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QWidget>
#include <memory>

#include "platform/operator/operator.h"
#include "platform/ui/twips.h"

namespace dorva::ui {

namespace {

// The printer to use (the default one unless given) with a painter begun
// on it; false after telling the operator why not.
bool BeginPrint(QPrinter*& printer, std::unique_ptr<QPrinter>& own, QPainter& painter, Operator& op) {
  if (!printer) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      op.Tell(kNoPrinterText, "Print", Icon::Exclamation);
      return false;
    }
    own = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer = own.get();
  }
  if (!painter.begin(printer)) {
    op.Tell(kPrinterFailedText, "Print", Icon::Exclamation);
    return false;
  }
  return true;
}

}  // namespace

bool PrintImage(const QImage& image, Operator& op, QPrinter* printer) {
  std::unique_ptr<QPrinter> own;
  QPainter painter;
  if (!BeginPrint(printer, own, painter, op)) return false;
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
  // Recorded first: Qt paints a widget straight onto a printer as one
  // bitmap, a recording keeps texts and lines as drawn.
  QPicture recording;
  {
    QPainter recorder(&recording);
    widget.ensurePolished();
    widget.render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  }
  std::unique_ptr<QPrinter> own;
  QPainter painter;
  if (!BeginPrint(printer, own, painter, op)) return false;
  // The playback maps the recording's resolution onto the printer's; a
  // pixel of the window is 15 twips and 1440 twips an inch, so the window's
  // twips layout holds on paper.
  const double pixels_per_inch = 1440.0 / kTwipsPerPixel;
  painter.scale(recording.logicalDpiX() / pixels_per_inch, recording.logicalDpiY() / pixels_per_inch);
  painter.drawPicture(0, 0, recording);
  painter.end();
  return true;
}

}  // namespace dorva::ui
