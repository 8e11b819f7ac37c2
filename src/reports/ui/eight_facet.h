#pragma once
// The manufacturing reports: EIGHT1 ("8-Facets Report") with one column per
// view direction, and EIGHT2 ("16-Facets Report") with the second-face rows
// between the main ones. Filled at load; Exit (not the frame's close box)
// makes the next grading use the measured statistics.
#include <vector>

#include "reports/facet_report.h"
#include "reports/ui/report_window.h"

namespace dorva::reports {

class FacetWindow : public ReportWindow {
 public:
  ui::ControlArray<ui::Label> field{"field"};
  ui::ControlArray<ui::Label> field1{"field1"};
  ui::ControlArray<ui::Label> Label1{"Label1"};
  ui::ControlArray<ui::Label> Label2{"Label2"};

  // The routines nothing calls.
  void ShowGirdleBandRows();
  void ShowFacetSweepTable();

 protected:
  // Column places of a block of rows: the row captions, direction k at
  // first + 480 (k - 1) with its heading 120 further right, Avrg, Min, Max.
  struct Columns {
    int caption_x, first, avrg, min, max;
  };
  // A table row: its caption and the field indexes of direction 1..8 (base
  // + j, or c - j for a half row) and of the statistics (-1: none).
  struct Row {
    int y;
    int caption_index;
    const char* caption;
    int base;
    bool half;
    int avrg, min, max;
  };

  FacetWindow(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx, const std::string& caption,
              int width, int height);
  void Header(int y, const int (&x)[4]);
  void Headings(int y, int first_heading_index, const Columns& c);
  void Rows(const std::vector<Row>& rows, const Columns& c);
  // The total-height row: field(8) under direction 1 and field(12) under direction 5, both wide.
  void TotalHeightRow(int y, int caption_index, const Columns& c, int avrg);
  // The girdle-break line and the culet line below the table, their
  // captions from Label1(first) on.
  void BottomLines(int break_y, int culet_y, int first);
  void Apply(const FacetReportTexts& t);
};

class Eight1 : public FacetWindow {
 public:
  Eight1(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx);
  void OnLoad() override;
};

class Eight2 : public FacetWindow {
 public:
  Eight2(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx);
  void OnLoad() override;
};

}  // namespace dorva::reports
