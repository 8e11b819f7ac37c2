#pragma once
// A filled report on paper, in a PDF or as an image: millimetres map to the
// device's own dots, texts stay texts, pictures are stretched into their
// boxes (a picture that cannot be had shows as an empty box).
#include <QImage>
#include <filesystem>
#include <optional>
#include <string>

#include "reports/engine/report_fill.h"

class QPainter;
class QPrinter;

namespace dorva::reports::engine {

// Paints the page with its top-left corner at the painter's origin.
void PaintReport(QPainter& painter, const FilledReport& report, double dots_per_mm);

// The page as an image at dpi dots per inch (the preview).
QImage RenderReportPage(const FilledReport& report, double dpi);

// The report as a one-page PDF of its page size; the file is written whole
// beside the target and renamed over it.
std::optional<std::string> WriteReportPdf(const FilledReport& report, const std::filesystem::path& file);

// The report on a printer, copies times; the page is the report's page
// from the paper's corner. A printer that cannot start gives its text.
std::optional<std::string> PrintReport(const FilledReport& report, QPrinter& printer, int copies);

}  // namespace dorva::reports::engine
