#pragma once
// What the fitting room offers the shell: the fitting window frmShapeFitter
// (shown at start-up, kept loaded, unloaded at shut-down) and its commands,
// called as its methods under their window names. Until that window is
// built, LeastFitting keeps its shown state and notes every command.
#include <string>
#include <vector>

#include "platform/runtime/result.h"

namespace dorva::fitting {

class FittingServices {
 public:
  virtual ~FittingServices() = default;

  // The window itself.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Unload() = 0;
  virtual bool Visible() const = 0;
  // The "refresh all views" item: redraws the fitting window's view.
  virtual void Refresh() = 0;

  // yield is written back when a rough model is loaded.
  virtual void AddResult(float& yield) = 0;
  virtual void cmdAdj3Shift_Click() = 0;   // straight best fit
  virtual void cmdAdjj1Shift_Click() = 0;  // 360-degree search
  virtual void cmdAdjjShift_Click() = 0;   // preset-proportion search
  virtual void cmdAdjShift_Click() = 0;    // "Check for Fit"
  virtual void cmdCancelFit_Click() = 0;
  virtual void cmdDelResult_Click() = 0;
  virtual void cmdFindBest_Click() = 0;    // "Full-Fit "
  virtual void cmdQuickFit_Click() = 0;
  virtual void cmdRstCfg_Click() = 0;      // "Restore"
  virtual void convertto_Click() = 0;      // "Shape Ref"
  virtual void Draw3D() = 0;
  virtual void findgolai() = 0;
  virtual void InitCreate() = 0;
  // The view snapshots "p7.bmp", "p0.bmp".."p6.bmp"; the failure names the file.
  virtual Status Label52_Click() = 0;
  virtual void loadimages() = 0;
  virtual void mnuOpen_Click() = 0;        // "&Open"
  virtual void mnuSaveAs_Click() = 0;      // "Sa&ve Object As ..."
  // Splits the rough along the marked line; the failure says why.
  virtual Status split() = 0;
  // 0..5 pieces 1..6, 6 "&Undo", 7 "&Original".
  virtual void SelectSplitPiece(int piece) = 0;
  virtual void WriteSilhouetteObjectFile() = 0;
  // The density box checked as if the operator had left it.
  virtual void txtDensity_Validate() {}
  // The tool bar's result list: its length, the selected line (-1 none), emptied.
  virtual int ResultCount() const = 0;
  virtual void SelectResult(int index) = 0;
  virtual void ClearResults() = 0;
};

class LeastFitting : public FittingServices {
 public:
  void Show() override { Note("Show"); visible_ = true; }
  void Hide() override { Note("Hide"); visible_ = false; }
  void Unload() override { Note("Unload"); visible_ = false; }
  bool Visible() const override { return visible_; }
  void Refresh() override { Note("Refresh"); }

  void AddResult(float&) override { Note("AddResult"); }
  void cmdAdj3Shift_Click() override { Note("cmdAdj3Shift_Click"); }
  void cmdAdjj1Shift_Click() override { Note("cmdAdjj1Shift_Click"); }
  void cmdAdjjShift_Click() override { Note("cmdAdjjShift_Click"); }
  void cmdAdjShift_Click() override { Note("cmdAdjShift_Click"); }
  void cmdCancelFit_Click() override { Note("cmdCancelFit_Click"); }
  void cmdDelResult_Click() override { Note("cmdDelResult_Click"); }
  void cmdFindBest_Click() override { Note("cmdFindBest_Click"); }
  void cmdQuickFit_Click() override { Note("cmdQuickFit_Click"); }
  void cmdRstCfg_Click() override { Note("cmdRstCfg_Click"); }
  void convertto_Click() override { Note("convertto_Click"); }
  void Draw3D() override { Note("Draw3D"); }
  void findgolai() override { Note("findgolai"); }
  void InitCreate() override { Note("InitCreate"); }
  Status Label52_Click() override {
    Note("Label52_Click");
    return Success();
  }
  void loadimages() override { Note("loadimages"); }
  void mnuOpen_Click() override { Note("mnuOpen_Click"); }
  void mnuSaveAs_Click() override { Note("mnuSaveAs_Click"); }
  Status split() override {
    Note("split");
    return Success();
  }
  void SelectSplitPiece(int piece) override { Note("SelectSplitPiece " + std::to_string(piece)); }
  void WriteSilhouetteObjectFile() override { Note("WriteSilhouetteObjectFile"); }
  int ResultCount() const override { return 0; }
  void SelectResult(int index) override { Note("SelectResult " + std::to_string(index)); }
  void ClearResults() override { Note("ClearResults"); }

  const std::vector<std::string>& calls() const { return calls_; }

 private:
  void Note(std::string what) { calls_.push_back(std::move(what)); }
  bool visible_ = false;
  std::vector<std::string> calls_;
};

}  // namespace dorva::fitting
