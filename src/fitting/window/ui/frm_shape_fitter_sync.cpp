// What the fitting window shows of its core, control by control.
#include <QString>

#include "fitting/window/ui/frm_shape_fitter.h"
#include "platform/runtime/vb_number.h"

namespace dorva::fitting {

namespace {

// Shown with its decimals, halves to even as the whole-degree rotations are.
std::string NumberShown(double v, int decimals) {
  const int d = decimals < 0 ? 2 : decimals;
  return QString::number(vb::RoundDecimals(v, d), 'f', d).toStdString();
}

void ShowLabel(ui::Label* l, const std::string& text) {
  if (l->Caption() != text) l->SetCaption(text);
}

void ShowText(ui::TextBox* t, const std::string& text) {
  if (!t->HasFocus() && t->Text() != text) t->SetText(text);
}

void ShowMenu(ui::Menu* m, const MenuEntryModel& e) {
  if (m->Caption() != e.Caption) m->SetCaption(e.Caption);
  m->SetChecked(e.Checked);
  m->SetEnabled(e.Enabled);
  m->SetVisible(e.Visible);
}

void ShowBar(ui::ScrollBar* b, const SliderModel& s) {
  if (b->Min() != s.Min || b->Max() != s.Max) b->SetRange(s.Min, s.Max);
  if (b->Value() != s.Value) b->SetValue(s.Value);
}

}  // namespace

void InputBox::Show() {
  setEnabled(model_.Enabled);
  ShowText(this, NumberShown(model_.Value(), model_.Decimals()));
}

void frmShapeFitter::Sync() {
  syncing_ = true;
  FittingCore& c = core_;
  if (Caption() != c.Caption) SetCaption(c.Caption);
  fraFitSettings->SetVisible(c.fraFitSettings);
  fraSettings->SetVisible(c.fraSettings);
  fraPosShape->SetVisible(c.fraPosShape);
  fraFitting->SetVisible(c.fraFitting);
  fraObjProps->SetVisible(c.fraObjProps);
  fraShapeParms->SetVisible(c.fraShapeParms);
  fraSplit->SetVisible(c.fraSplit);
  fraCreateRough->SetVisible(c.fraCreateRough);
  for (auto& [widget, model] : checks_) {
    if (widget->Value() != model->Value()) widget->SetValue(model->Value());
  }
  optFitOption(c.optFitOption).SetValue(true);
  for (InputBox* b : boxes_) b->Show();
  ShowBar(scrLightBGCutoff, c.scrLightBGCutoff);
  ShowBar(scrDarkBGCutoff, c.scrDarkBGCutoff);
  ShowBar(scrResolution, c.scrResolution);
  ShowBar(scrPlaneHt, c.scrPlaneHt);
  ShowBar(scrViewRotX, c.scrViewRotX);
  ShowBar(scrViewRotY, c.scrViewRotY);
  ShowBar(scrViewRotZ, c.scrViewRotZ);
  ShowBar(scrY, c.scrY);
  ShowBar(scrPlaneNo, c.scrPlaneNo);
  scrViewRotX->SetEnabled(c.ViewControlsEnabled);
  scrViewRotZ->SetEnabled(c.ViewControlsEnabled);
  for (int i = 0; i < 7; ++i) OPTPRESET(i).SetEnabled(c.ViewControlsEnabled);
  if (c.OPTPRESET >= 0 && c.OPTPRESET <= 6) OPTPRESET(c.OPTPRESET).SetValue(true);
  ShowText(txtDensity, c.txtDensity);
  ShowText(txtRadius, c.txtRadius);
  ShowText(txtObjDesc, c.txtObjDesc);
  ShowText(txtObjComments, c.txtObjComments);
  cmdQuickFit->SetEnabled(c.cmdQuickFitEnabled);
  cmdPosFit->SetEnabled(c.cmdPosFitEnabled);
  cmdRstCfg->SetEnabled(c.cmdRstCfgEnabled);
  cmdDelResult->SetEnabled(c.cmdDelResultEnabled);
  ShowLabel(lblFitSize, c.lblFitSize);
  ShowLabel(lblFitShX, c.lblFitShX);
  ShowLabel(lblFitShY, c.lblFitShY);
  ShowLabel(lblFitShZ, c.lblFitShZ);
  ShowLabel(lblFitRotX, c.lblFitRotX);
  ShowLabel(lblFitRotY, c.lblFitRotY);
  ShowLabel(lblFitRotZ, c.lblFitRotZ);
  ShowLabel(lblFileName, c.lblFileName);
  ShowLabel(lblLoadedFrom, c.lblLoadedFrom);
  ShowLabel(lblVolume, c.lblVolume);
  ShowLabel(lblWeight, c.lblWeight);
  ShowLabel(lblSFObjWeight, c.lblSFObjWeight);
  ShowLabel(lblSFShpWt, c.lblSFShpWt);
  ShowLabel(lblSFYield, c.lblSFYield);
  ShowLabel(lblSFDiam, c.lblSFDiam);
  ShowLabel(Label63, c.Label63);
  ShowLabel(lblText, c.lblText);
  if (cboShapeType->ListCount() != static_cast<int>(c.cboShapeType.Items().size())) {
    cboShapeType->Clear();
    for (const ComboModel::Item& item : c.cboShapeType.Items()) {
      cboShapeType->AddItem(item.Text);
      cboShapeType->SetItemData(cboShapeType->ListCount() - 1, item.ItemData);
    }
  }
  if (cboShapeType->ListIndex() != c.cboShapeType.ListIndex()) cboShapeType->SetListIndex(c.cboShapeType.ListIndex());
  const ResultsListModel& results = c.Results().lstresults();
  bool same = lstResults->ListCount() == results.ListCount();
  for (int i = 0; same && i < results.ListCount(); ++i)
    same = lstResults->List(i) == results.Lines()[static_cast<size_t>(i)].Text;
  if (!same) {
    lstResults->Clear();
    for (const ResultsLine& line : results.Lines()) {
      lstResults->AddItem(line.Text);
      lstResults->SetItemData(lstResults->ListCount() - 1, line.ItemData);
    }
  }
  if (lstResults->ListIndex() != results.ListIndex()) lstResults->SetListIndex(results.ListIndex());
  ShowMenu(mnuOpen, c.mnuOpen);
  ShowMenu(mnuSaveAs, c.mnuSaveAs);
  ShowMenu(mnuSaveShape, c.mnuSaveShape);
  ShowMenu(mnuExit, c.mnuExit);
  for (int i = 0; i < FittingCore::kRecentMax; ++i)
    ShowMenu(mnuRecent[static_cast<size_t>(i)], c.mnuRecent[static_cast<size_t>(i)]);
  ShowMenu(hidere, c.hidere);
  ShowMenu(mnusetbase, c.mnusetbase);
  ShowMenu(mnuSettings, c.mnuSettings);
  ShowMenu(mnuFitSettings, c.mnuFitSettings);
  int i = 0;
  for (const StatusBarModel::Panel& p : c.StatusBar1.Panels()) {
    if (!StatusPanel.Find(i)) {
      ui::Label& l = StatusPanel.Create(*this, i, StatusBar1);
      l.SetToolTipText(p.Key);
    }
    ui::Label& l = StatusPanel(i++);
    ShowLabel(&l, p.Text);
    l.SetVisible(p.Visible);
  }
  picDisplay->Refresh();
  syncing_ = false;
}

}  // namespace dorva::fitting
