#include "reports/ui/gplot.h"

#include "reports/girdle_plot.h"

namespace dorva::reports {

Gplot::Gplot(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx)
    : ReportWindow(forms, name, ctx, "gplot", 8550, 3000) {
  Picture = new ui::PictureBox(*this, "Picture");
  Picture->Move(0, 0, 8550, 3000);
  Picture->SetBackColor(kWhite);
  Picture->SetTabStop(false);
  drawing.SetScaleMode(raster::ScaleMode::Pixel);
  drawing.SetBackColor(kWhite);
  Picture->Attach(&drawing);
  for (int k = 0; k <= 15; ++k) {
    ui::Label& l = Place(Label1, k, 2160 + 480 * (k % 8), k < 8 ? 120 : 2400, 300, 240);
    l.SetVisible(false);  // the load shows the first row; nothing fills the second
    l.raise();
  }
  AddExitMenu();
  AddPrintMenu("prnt");
  FinishLayout();
}

void Gplot::OnLoad() {
  for (const PlotSegment& g : GirdlePlotSegments(ctx().s))
    drawing.Line(static_cast<float>(g.x1), static_cast<float>(g.y1), static_cast<float>(g.x2), static_cast<float>(g.y2));
  for (int j = 0; j < 8; ++j) {
    ui::Label& l = Label1(j);
    l.SetBackColor(kWhite);
    l.SetVisible(true);
    l.SetCaption(std::to_string(j + 1));
  }
  Picture->update();
}

}  // namespace dorva::reports
