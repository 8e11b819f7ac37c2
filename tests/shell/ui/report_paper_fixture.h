#pragma once
// The reports on paper over a running station: the model brilliant after
// F1, Ctrl+1 (and the measuring key "A"), every print going to a PDF in
// the station's temp folder, pages rendered next to the screenshots.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <cmath>
#include <filesystem>
#include <memory>

#include "shell/commands/ui/workstation_commands.h"
#include "shell/ui/main1.h"
#include "shell/ui/reports_room.h"
#include "shell/ui/station_fixture.h"
#include "support/pdf_page.h"
#include "support/screenshot.h"

namespace dorva::shell::test {

namespace paper_fs = std::filesystem;

inline void Press(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(target, &release);
}

inline constexpr double kDpi = 144;  // 2 pixels to the point

// A station on the model brilliant, measured: F1, Ctrl+1, "A".
struct MeasuredStone {
  Station st;
  std::unique_ptr<WorkstationCommands> commands;
  std::unique_ptr<QPrinter> printer;
  paper_fs::path pdf;

  // measure: the measuring key "A" after F1 and Ctrl+1.
  explicit MeasuredStone(bool measure = true) {
    WriteText(st.folder / "bench.txt", "stone=stones/model-brilliant.obj\n");
    st.Make();
    commands = std::make_unique<WorkstationCommands>(*st.ws, st.dir.path / "user-settings");
    started = st.Start();
    if (!started) return;
    QWidget* picture = main1().Piicture1;
    Press(picture, Qt::Key_F1, Qt::NoModifier);
    Press(picture, Qt::Key_1, Qt::ControlModifier);
    if (measure) Press(picture, Qt::Key_A, Qt::ShiftModifier, "A");
    st.ws->reports_room()->printer().target = [this](const std::string& window) -> QPrinter* {
      pdf = st.dir.path / (window + ".pdf");
      printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(QString::fromStdString(pdf.string()));
      return printer.get();
    };
  }
  ~MeasuredStone() {
    if (st.ws && st.ws->forms().IsLoaded("main1")) st.Exit();
  }
  Main1& main1() { return dynamic_cast<Main1&>(*st.ws->forms().Find("main1")); }
  // Runs report n (declining its save) and prints its window from its menu.
  // A fancy save that finds its stone asks to replace it: no.
  ui::Form* PrintReport(int n, const char* window, const char* print_menu, bool asks_to_replace = false) {
    st.op.Expect(Answer::No);  // "Save ?"
    if (asks_to_replace) st.op.Expect(Answer::No);
    st.ctx().reports().RunReport(n);
    ui::Form* w = st.ws->forms().Find(window);
    if (!w) return nullptr;
    w->FindMenu(print_menu)->Click();
    return w;
  }
  // The page as a PNG next to the other screenshots; the page's paint origin in points.
  ::dorva::test::PdfPage Page(const char* window) {
    ::dorva::test::PdfPage page(pdf);
    if (page.ok()) {
      paper_fs::create_directories(::dorva::test::ScreenshotDir());
      page.Render(kDpi).save(QString::fromStdString((::dorva::test::ScreenshotDir() / (std::string("report-") + window + ".png")).string()));
    }
    return page;
  }
  QPointF Origin() const { return printer->pageLayout().paintRectPoints().topLeft(); }
  bool started = false;
};

// Whether a pixel near (x, y) points of the page has the colour test.
template <class F>
bool Near(const QImage& img, QPointF pt, int reach, F test) {
  const int cx = static_cast<int>(std::lround(pt.x() * kDpi / 72)), cy = static_cast<int>(std::lround(pt.y() * kDpi / 72));
  for (int y = cy - reach; y <= cy + reach; ++y)
    for (int x = cx - reach; x <= cx + reach; ++x)
      if (img.valid(x, y) && test(img.pixelColor(x, y))) return true;
  return false;
}

inline bool Dark(const QColor& c) { return c.red() < 110 && c.green() < 110 && c.blue() < 110; }
inline bool Green(const QColor& c) { return c.green() > 150 && c.red() < 120 && c.blue() < 120; }

}  // namespace dorva::shell::test
