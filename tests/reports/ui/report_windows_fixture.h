#pragma once
// The report windows over a fake host: a fresh shared state with a plan,
// a scripted operator, the windows registered, and a printer that prints
// each window to its own PDF in a temp folder.
#include <gtest/gtest.h>

#include <QPrinter>
#include <filesystem>
#include <functional>
#include <memory>

#include "reports/reports_fixture.h"
#include "reports/ui/report_windows.h"
#include "support/qt_test_app.h"

namespace dorva::reports::testing {

class ReportWindows : public ::testing::Test {
 protected:
  ReportWindows() : app_(::dorva::test::QtTestApp()), state(MakeStartState()), host(state) {
    state.DegToRad = 3.14159265358979323846 / 180;
    state.shell.calibration.PixelsPerMm = 50;
    for (int i = 0; i < 9; ++i)
      state.planning.GradeNames[static_cast<std::size_t>(i)] = "CLS" + std::to_string(i + 1) + " ";
    state.planning.ShapeName = "Marquise";
    state.plan.ShapeType[0] = 2;
    state.plan.TopAngle[0] = 34.5f;
    state.plan.BottomAngle[0] = 40.8;
    state.plan.AspectRatio[0] = 1.75;
    state.plan.Diameter[0] = 300;
    state.plan.Weight[0] = 0.845;
    state.acq.DiameterMean = 325;
    state.records.Kapan = "K\xC4P";  // an ANSI letter from the Entry window
    RegisterReportWindows(forms, &ctx);
    printer.target = [this](const std::string& window) -> QPrinter* {
      if (on_print) on_print(window);
      pdf = dir.path / (window + ".pdf");
      qprinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
      qprinter->setOutputFormat(QPrinter::PdfFormat);
      qprinter->setOutputFileName(QString::fromStdString(pdf.string()));
      return qprinter.get();
    };
  }
  ~ReportWindows() override { forms.UnloadAll(); }

  template <class W>
  W& Show(const std::string& name) {
    EXPECT_TRUE(forms.Show(name));
    return dynamic_cast<W&>(*forms.Find(name));
  }

  QApplication& app_;
  ::dorva::test::TempDir dir{"dorva-report-windows"};
  SharedState state;
  ScriptedOperator op;
  FakeHost host;
  ReportPrinter printer;
  PathLayer paths{dir.path};
  ReportWindowContext ctx{state, op, host, printer, &paths};
  ui::Forms forms{op, 0};
  std::filesystem::path pdf;
  std::unique_ptr<QPrinter> qprinter;
  std::function<void(const std::string&)> on_print;
};


}  // namespace dorva::reports::testing
