/*
 * Runs a report from its file to a window, the printer or a PDF, and owns the preview windows it
 * opens. Run checks the request, reads and fills the report, then hands it to one of the three
 * outputs; an empty optional means success and a text is the error to show. A preview keeps its
 * own filled copy, so its Print button goes back through the engine's Print without reading the
 * file or database again.
 */
#include "reports/engine/ui/qt_report_engine.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

#include "platform/ui/window_print.h"
#include "reports/engine/ui/report_render.h"

namespace dorva::reports {

namespace fs = std::filesystem;

ReportPreview::ReportPreview(QtReportEngine& engine, engine::FilledReport report)
    : QWidget(nullptr), engine_(engine), report_(std::move(report)) {
  setObjectName("ReportPreview");
  // Closing deletes the window, which turns the engine's QPointer to it null. The engine must
  // therefore not keep plain pointers to previews.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromStdString("Report - " + fs::path(report_.file).filename().string()));
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
  auto* page = new QLabel;
  page->setObjectName("page");
  // Uses the member, since the parameter of similar name has been moved from. The pixmap is set
  // before setWidget, which sizes the label by its size hint.
  page->setPixmap(QPixmap::fromImage(engine::RenderReportPage(report_, dpi)));
  auto* scroll = new QScrollArea;
  scroll->setWidget(page);
  scroll->setAlignment(Qt::AlignHCenter);
  auto* print = new QPushButton("&Print");
  print->setObjectName("print");
  connect(print, &QPushButton::clicked, this, [this] { Print(); });
  auto* close = new QPushButton("&Close");
  close->setObjectName("close");
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(print);
  buttons->addWidget(close);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(scroll);
  const QSize shown = page->pixmap().size();
  // The window fits the page up to 900 by 900. An A4 page at 96 dpi is 794 by 1123 dots, so the
  // window becomes 854 by 900 and the page scrolls.
  resize(std::min(shown.width() + 60, 900), std::min(shown.height() + 80, 900));
}

void ReportPreview::Print() {
  if (auto error = engine_.Print(report_, 1)) engine_.op().Tell(*error, "Report", Icon::Exclamation);
}

QtReportEngine::~QtReportEngine() {
  // Open previews hold a reference to this engine, so they must go before it does. Those already
  // closed are null here, and deleting null does nothing.
  for (const QPointer<ReportPreview>& p : previews_) delete p.data();
}

std::vector<ReportPreview*> QtReportEngine::previews() const {
  std::vector<ReportPreview*> out;
  for (const QPointer<ReportPreview>& p : previews_)
    if (p) out.push_back(p.data());
  return out;
}

std::optional<std::string> QtReportEngine::Print(const engine::FilledReport& report, int copies) {
  // A printer given by the callback stays the callback's own and is not deleted here. The default
  // printer is made for this one job, and own keeps it alive until PrintReport returns.
  QPrinter* printer = printer_for_ ? printer_for_(fs::path(report.file).filename().string()) : nullptr;
  std::unique_ptr<QPrinter> own;
  if (!printer) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return std::string(ui::kNoPrinterText);
    own = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer = own.get();
  }
  return engine::PrintReport(report, *printer, copies);
}

std::optional<std::string> QtReportEngine::Run(const ReportFileRun& run) {
  // The request is checked before any file is touched. Copies matter only for the printer and the
  // output path only for a file, so a window run may leave both unset.
  if (!run.destination || *run.destination < kToWindow || *run.destination > kToFile)
    return std::string("The report has no destination: choose Window, Printer or File.");
  if (*run.destination == kToPrinter && run.copies < 1) return std::string("The number of copies must be 1 or more.");
  if (*run.destination == kToFile && run.output.empty()) return std::string("The report has no output file.");
  Result<engine::ReportTemplate> report = engine::ReadReportFile(run.file);
  if (!report) return report.error().message;
  Result<engine::FilledReport> filled = engine::FillReport(*report, run.database, run.find_picture);
  if (!filled) return filled.error().message;
  switch (*run.destination) {
    case kToPrinter: return Print(*filled, run.copies);
    case kToFile: return engine::WriteReportPdf(*filled, run.output);
    default: break;
  }
  // Closed previews are gone; keep the list to the open ones.
  std::erase_if(previews_, [](const QPointer<ReportPreview>& p) { return p.isNull(); });
  auto* preview = new ReportPreview(*this, std::move(*filled));
  // Appending after the clean-up keeps the list in the order the windows were opened.
  previews_.emplace_back(preview);
  preview->show();
  preview->raise();
  return std::nullopt;
}

}  // namespace dorva::reports
