// The report engine on paper: what a report file places in millimetres is
// where the PDF shows it, and each destination gets the page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <fstream>

#include "platform/operator/scripted_operator.h"
#include "platform/sqlite/sqlite_db.h"
#include "platform/ui/window_print.h"
#include "reports/engine/ui/qt_report_engine.h"
#include "reports/engine/ui/report_render.h"
#include "support/pdf_page.h"
#include "support/qt_test_app.h"
#include "support/temp_dir.h"

namespace dorva::reports {
namespace {

namespace fs = std::filesystem;

// A 24-bit BMP written from the file layout: 40 x 30 pixels in four
// quadrants, red top-left, green top-right, blue bottom-left, yellow
// bottom-right; rows bottom-up, each 120 bytes (no padding needed).
void WriteQuadrantBmp(const fs::path& file) {
  const int w = 40, h = 30, row = w * 3, image = row * h;
  std::vector<unsigned char> b(54 + image, 0);
  auto u32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(at + i)] = static_cast<unsigned char>(v >> (8 * i));
  };
  b[0] = 'B', b[1] = 'M';
  u32(2, 54 + image);
  u32(10, 54);
  u32(14, 40);
  u32(18, w);
  u32(22, h);
  b[26] = 1, b[28] = 24;
  u32(34, image);
  for (int y = 0; y < h; ++y)      // y from the top
    for (int x = 0; x < w; ++x) {  // blue, green, red
      const bool top = y < h / 2, left = x < w / 2;
      const unsigned char bgr[4][3] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {0, 255, 255}};
      const auto& c = bgr[(top ? 0 : 2) + (left ? 0 : 1)];
      const std::size_t at = 54 + static_cast<std::size_t>((h - 1 - y) * row + x * 3);
      b[at] = c[0], b[at + 1] = c[1], b[at + 2] = c[2];
    }
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<long>(b.size()));
}

struct Bench {
  ::dorva::test::TempDir dir{"dorva-report-render"};
  fs::path db = dir.path / "dorva.mdb";
  fs::path report = dir.path / "card.rpt";
  ScriptedOperator op;

  Bench() {
    ::dorva::test::QtTestApp();
    sqlite::Database d;
    EXPECT_TRUE(d.Open(db, true).ok());
    EXPECT_TRUE(d.Exec("CREATE TABLE DBF (kapan TEXT, CAL_WT TEXT); INSERT INTO DBF VALUES ('K1', '0.8750')").ok());
    WriteQuadrantBmp(dir.path / "quad.bmp");
    std::ofstream(report) << "dorva-report 1\n"
                             "picture 20 30 40 30 quad.bmp\n"
                             "line 10 100 110 100 0.5\n"
                             "text 20 120 Kapan {kapan} weight {CAL_WT}\n"
                             "picture 120 30 20 20 gone.bmp\n";
  }
  ReportFileRun Run(int destination) {
    ReportFileRun run;
    run.file = report;
    run.destination = destination;
    run.database = db;
    run.find_picture = [this](std::string_view name) -> std::optional<fs::path> {
      const fs::path p = dir.path / std::string(name);
      return fs::exists(p) ? std::optional<fs::path>(p) : std::nullopt;
    };
    return run;
  }
};

// The rendered page over white paper (the renderer leaves the page clear).
QImage OnWhite(const QImage& rendered) {
  QImage page(rendered.size(), QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter(&page).drawImage(0, 0, rendered);
  return page;
}

int Px(double mm) { return static_cast<int>(std::floor(mm * 100 / 25.4)); }
bool Near(QRgb c, int r, int g, int b) {
  return std::abs(qRed(c) - r) < 40 && std::abs(qGreen(c) - g) < 40 && std::abs(qBlue(c) - b) < 40;
}
bool Dark(QRgb c) { return qGray(c) < 128; }
bool White(QRgb c) { return qGray(c) > 230; }

TEST(ReportsEngineRender, WhatTheFilePlacesInMmIsWhereThePdfShowsIt) {
  Bench bench;
  QtReportEngine engine(bench.op);
  ReportFileRun run = bench.Run(kToFile);
  run.output = bench.dir.path / "out" / "card.pdf";  // a folder that is not there yet
  ASSERT_EQ(engine.Run(run), std::nullopt);

  ::dorva::test::PdfPage pdf(run.output);
  ASSERT_TRUE(pdf.ok());
  EXPECT_EQ(pdf.pages(), 1);
  EXPECT_NEAR(pdf.size().width(), 210 / 25.4 * 72, 1);  // A4 by default
  EXPECT_TRUE(pdf.Has("Kapan K1 weight 0.8750")) << pdf.text();
  const QImage page = OnWhite(pdf.Render(100));

  struct Spot {
    double x, y;  // mm
    int r, g, b;
  };
  const Spot quadrants[] = {{30, 37.5, 255, 0, 0}, {50, 37.5, 0, 255, 0}, {30, 52.5, 0, 0, 255}, {50, 52.5, 255, 255, 0}};
  for (const Spot& s : quadrants)
    EXPECT_TRUE(Near(page.pixel(Px(s.x), Px(s.y)), s.r, s.g, s.b)) << s.x << "," << s.y;
  // The picture's edges where the mm say, within a pixel: the pixel the
  // edge falls in may be either, its neighbours are not.
  const int left = Px(20), top = Px(30), right = Px(60), bottom = Px(60);
  EXPECT_TRUE(White(page.pixel(left - 1, Px(37.5))));
  EXPECT_TRUE(Near(page.pixel(left + 1, Px(37.5)), 255, 0, 0));
  EXPECT_TRUE(White(page.pixel(Px(30), top - 1)));
  EXPECT_TRUE(Near(page.pixel(Px(30), top + 1), 255, 0, 0));
  EXPECT_TRUE(White(page.pixel(right + 1, Px(52.5))));
  EXPECT_TRUE(Near(page.pixel(right - 1, Px(52.5)), 255, 255, 0));
  EXPECT_TRUE(White(page.pixel(Px(50), bottom + 1)));
  EXPECT_TRUE(Near(page.pixel(Px(50), bottom - 1), 255, 255, 0));
  // The line at 100 mm from 10 to 110 mm, half a millimetre wide.
  const int line_y = Px(100);
  bool dark_near = false;
  for (int dy = -1; dy <= 1; ++dy) dark_near = dark_near || Dark(page.pixel(Px(60), line_y + dy));
  EXPECT_TRUE(dark_near);
  EXPECT_TRUE(White(page.pixel(Px(60), line_y - 4)));
  EXPECT_TRUE(White(page.pixel(Px(60), line_y + 4)));
  EXPECT_TRUE(White(page.pixel(Px(5), line_y)));
  EXPECT_TRUE(White(page.pixel(Px(115), line_y)));
  // The missing picture is an empty box: its frame drawn, its inside white.
  bool frame = false;
  for (int dx = -1; dx <= 1; ++dx) frame = frame || Dark(page.pixel(Px(120) + dx, Px(40)));
  EXPECT_TRUE(frame);
  EXPECT_TRUE(White(page.pixel(Px(130), Px(40))));
}

TEST(ReportsEngineRender, EachDestinationGetsThePage) {
  Bench bench;
  QtReportEngine engine(bench.op);

  // The engine's window: modeless, one more each run.
  ASSERT_EQ(engine.Run(bench.Run(kToWindow)), std::nullopt);
  ASSERT_EQ(engine.Run(bench.Run(kToWindow)), std::nullopt);
  ASSERT_EQ(engine.previews().size(), 2u);
  EXPECT_TRUE(engine.previews()[0]->isVisible());
  EXPECT_EQ(engine.previews()[0]->windowTitle().toStdString(), "Report - card.rpt");
  engine.previews()[0]->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(engine.previews().size(), 1u);

  // The printer: the sink's printer with the copies asked for.
  std::unique_ptr<QPrinter> printer;
  const fs::path printed = bench.dir.path / "printed.pdf";
  engine.SetPrinterFor([&](const std::string& report) -> QPrinter* {
    EXPECT_EQ(report, "card.rpt");
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(printed.string()));
    return printer.get();
  });
  ReportFileRun run = bench.Run(kToPrinter);
  run.copies = 3;
  ASSERT_EQ(engine.Run(run), std::nullopt);
  EXPECT_EQ(printer->copyCount(), 3);
  EXPECT_TRUE(::dorva::test::PdfPage(printed).Has("Kapan K1"));

  // Runs that cannot go anywhere say so and print nothing.
  ReportFileRun none = bench.Run(kToWindow);
  none.destination.reset();
  EXPECT_NE(engine.Run(none), std::nullopt);
  ReportFileRun no_copies = bench.Run(kToPrinter);
  no_copies.copies = 0;
  EXPECT_NE(engine.Run(no_copies), std::nullopt);
  EXPECT_NE(engine.Run(bench.Run(kToFile)), std::nullopt);  // no output file
  EXPECT_EQ(engine.previews().size(), 1u);
}

TEST(ReportsEngineRender, WithoutAPrinterTheSinksTextComesBack) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  Bench bench;
  QtReportEngine engine(bench.op);
  EXPECT_EQ(engine.Run(bench.Run(kToPrinter)), std::optional<std::string>(ui::kNoPrinterText));
}

}  // namespace
}  // namespace dorva::reports
