/*
 * Draws a filled report on any Qt paint device. PaintReport does the drawing for the preview
 * image, the PDF and the printer alike; the callers differ only in preparing the device and
 * working out its dots per millimetre. Positions scale by that factor, but fonts are set in points
 * and scale by the device's own resolution, so the two must agree or texts will not fit their
 * places.
 */
#include "reports/engine/ui/report_render.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <cmath>

#include "platform/image/picture_file.h"
#include "platform/runtime/atomic_file.h"
#include "platform/ui/desktop_grab.h"
#include "platform/ui/legacy_fonts.h"
#include "platform/ui/window_print.h"

namespace dorva::reports::engine {

namespace {

constexpr double kMmPerInch = 25.4;

QFont FontOf(const FontSpec& spec) {
  QFont f(QString::fromStdString(ui::LegacyFontTwin(spec.name)));
  f.setPointSizeF(spec.points);
  f.setBold(spec.bold);
  f.setItalic(spec.italic);
  return f;
}

QPageLayout PageOf(const FilledReport& report) {
  // Portrait makes Qt take width and height as given, so a page wider than it is tall needs no
  // other orientation. The margins are zero because item positions count from the page's corner.
  return QPageLayout(QPageSize(QSizeF(report.page_width, report.page_height), QPageSize::Millimeter),
                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

void PaintReport(QPainter& painter, const FilledReport& report, double dots_per_mm) {
  const auto at = [dots_per_mm](double mm) { return mm * dots_per_mm; };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  for (const FilledItem& item : report.items) {
    QPen pen(Qt::black);
    // No line gets thinner than one dot. A 0.25 mm pen is about 0.94 dots at 96 dpi and is raised
    // to 1; at 600 dpi it is about 5.9 and stays.
    pen.setWidthF(std::max(1.0, at(item.pen)));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF frame(at(item.x), at(item.y), at(item.w), at(item.h));
    switch (item.kind) {
      case ItemKind::kText: {
        const QFont font = FontOf(item.font);
        painter.setFont(font);
        const QFontMetricsF metrics(font, painter.device());
        // drawText places the baseline at the point, while the item gives the top of the text, so
        // the ascent is added. The metrics are taken for this device because the ascent in dots
        // depends on its resolution.
        painter.drawText(QPointF(at(item.x), at(item.y) + metrics.ascent()), QString::fromStdString(item.text));
        break;
      }
      case ItemKind::kLine: painter.drawLine(QPointF(at(item.x), at(item.y)), QPointF(at(item.x2), at(item.y2))); break;
      case ItemKind::kBox: painter.drawRect(frame); break;
      case ItemKind::kPicture: {
        // An item without a picture becomes an error result, so a picture not found, one that
        // fails to load and an empty one all end in the same box. That box uses the default pen,
        // not the item's.
        Result<raster::Image> picture =
            item.picture ? image::LoadPictureAnyKind(*item.picture) : Result<raster::Image>(Error{0, ""});
        if (picture && !picture->Empty()) {
          painter.drawImage(frame, ui::ToQImage(*picture));
        } else {
          QPen thin(Qt::black);
          thin.setWidthF(std::max(1.0, at(kDefaultPen)));
          painter.setPen(thin);
          painter.drawRect(frame);
        }
        break;
      }
    }
  }
  painter.restore();
}

QImage RenderReportPage(const FilledReport& report, double dpi) {
  const double dots_per_mm = dpi / kMmPerInch;
  QImage page(static_cast<int>(std::lround(report.page_width * dots_per_mm)),
              static_cast<int>(std::lround(report.page_height * dots_per_mm)), QImage::Format_RGB32);
  // The image must carry its resolution before the painter starts, as point sizes are turned into
  // dots by it. At 96 dpi this is 3780 dots per metre.
  const int dots_per_metre = static_cast<int>(std::lround(dots_per_mm * 1000));
  page.setDotsPerMeterX(dots_per_metre);
  page.setDotsPerMeterY(dots_per_metre);
  // A new QImage has undefined contents, so it is filled before painting.
  page.fill(Qt::white);
  QPainter painter(&page);
  PaintReport(painter, report, dots_per_mm);
  return page;
}

std::optional<std::string> WriteReportPdf(const FilledReport& report, const std::filesystem::path& file) {
  QByteArray bytes;
  {
    // The PDF is built in memory, so a failure to start leaves the target untouched. The order of
    // declaration matters: painter, writer and buffer go away in that order, and the bytes are
    // read only after the block.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(PageOf(report));
    pdf.setCreator("dorva");
    pdf.setTitle(QString::fromStdString(std::filesystem::path(report.file).filename().string()));
    QPainter painter;
    if (!painter.begin(&pdf)) return file.string() + ": the PDF could not be started";
    PaintReport(painter, report, pdf.resolution() / kMmPerInch);
    painter.end();
  }
  std::error_code ec;
  // A bare file name has no parent and skips this. A failure to create the folder is not reported
  // here; the write below then fails and gives the text.
  if (file.has_parent_path() && !std::filesystem::exists(file.parent_path(), ec))
    std::filesystem::create_directories(file.parent_path(), ec);
  Status written = WriteFileAtomic(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!written) return file.string() + ": the report could not be written: " + written.error().message;
  return std::nullopt;
}

std::optional<std::string> PrintReport(const FilledReport& report, QPrinter& printer, int copies) {
  printer.setFullPage(true);
  printer.setPageLayout(PageOf(report));
  // The page is painted once and the printer makes the copies. Layout, copy count and document
  // name stay set on the caller's printer afterwards.
  printer.setCopyCount(copies);
  printer.setDocName(QString::fromStdString(std::filesystem::path(report.file).filename().string()));
  QPainter painter;
  if (!painter.begin(&printer)) return std::string(ui::kPrinterFailedText);
  PaintReport(painter, report, printer.resolution() / kMmPerInch);
  painter.end();
  return std::nullopt;
}

}  // namespace dorva::reports::engine
