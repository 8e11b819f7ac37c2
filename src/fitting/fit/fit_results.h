#pragma once
// The fit results of the current rough: the store, the best-diameter list
// and the results list as plain lines with item data (the toolbar's
// main14.lstresults and the fitting window's lstResults show this one
// model). Fit-result lines stand best yield first, best-diameter lines
// after them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/shared_state.h"
#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/fit/cls_fit_results.h"
#include "fitting/rough/cls_object.h"
#include "platform/operator/operator.h"

namespace dorva::fitting {

struct ResultsLine {
  std::string Text;
  // A fit result's number in the store (1-based); minus the position of a
  // best-diameter entry.
  int32_t ItemData = 0;
};

// An unsorted list box as data: lines, item data and the selected line.
class ResultsListModel {
 public:
  const std::vector<ResultsLine>& Lines() const { return lines_; }
  int ListCount() const { return static_cast<int>(lines_.size()); }
  // -1 when no line is selected.
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);
  // Inserts before line index; at the end for index -1 or past the end.
  void AddItem(std::string text, int32_t itemData, int index = -1);
  void RemoveItem(int index);
  void Clear();
  // Told after every change, for the views.
  std::function<void()> Changed;

 private:
  void Notify() const {
    if (Changed) Changed();
  }
  std::vector<ResultsLine> lines_;
  int listIndex_ = -1;
};

// What restoring a line and the list's keys need from the fitting window.
class ResultsHost {
 public:
  virtual ~ResultsHost() = default;
  virtual void ShapeRef() = 0;                 // "Shape Ref", before the Insert key's result
  virtual void SetSizeBox(float size) = 0;     // the size box shows a size
  virtual void ShowRotationBoxes(int16_t x, int16_t y, int16_t z) = 0;
  virtual void ShowShapeParameters() = 0;      // shape boxes and cut choice from the shape
  virtual void ShowShapeSize() = 0;            // shape to plan, with the refresh
  virtual void ReloadClassTables() = 0;        // load and unload mxmn1 and clas
  virtual void ActivatePlanShape() = 0;
  virtual void Refresh() = 0;                  // HotKeyCommand(1, 0)
};

// Key codes the results list handles.
enum ResultsListKey : int { kKeyReturn = 13, kKeyInsert = 45, kKeyDelete = 46, kKeyC = 67 };

// The short cut name of a list line: "Brill" ... "p001", "Simp", "Rect", "???".
std::string_view ShortShapeName(int16_t shapeType);

class FitResultsStore {
 public:
  FitResultsStore(SharedState& state, ResultsHost& host, Operator& op) : state_(state), host_(host), op_(op) {}

  const std::vector<std::shared_ptr<clsFitResults>>& FitResultList() const { return results_; }
  const std::vector<clsFitResults>& BestDiameterList() const { return bestDiameters_; }
  ResultsListModel& lstresults() { return list_; }
  const ResultsListModel& lstresults() const { return list_; }

  // A new rough: an empty store and an empty list.
  void NewRough();

  // Stores the shape as a new result and lists it; returns the yield used:
  // the shape's weight over the rough's when there is a rough of some
  // weight, else the one passed in.
  float AddResult(float sngYield, const clsPreDefObject& shape, const clsObject* rough);
  // The line text of result `number` (as AddResult builds it).
  std::string LineText(int number, const clsFitResults& result) const;

  // "Restore": the selected line back into the shape (and, for a fit result,
  // the plan); then, selected or not, the class tables, the plan shape and
  // the refresh.
  void Restore(clsPreDefObject& shape);
  // "Delete": removes the selected line; the stored result stays.
  void DeleteSelected();
  // The two questions of the C key; two answers Yes clear the list, the
  // store stays. True when cleared.
  bool DeleteAllEntries();

  // List events as both lists forward them. Click: true when a line is
  // selected, so "Restore" and "Delete" are enabled.
  bool Click() const { return list_.ListIndex() >= 0; }
  void DoubleClick(clsPreDefObject& shape) { Restore(shape); }
  // Delete, Insert (Shape Ref and a result of yield 1), Enter, C.
  void KeyDown(int keyCode, clsPreDefObject& shape, const clsObject* rough);

  // Best diameters: a new empty list without its lines; the entries, at
  // most five, largest first, listed after the fit results.
  void ClearBestDiameters();
  void SetBestDiameters(std::vector<clsFitResults> entries);

 private:
  SharedState& state_;
  ResultsHost& host_;
  Operator& op_;
  std::vector<std::shared_ptr<clsFitResults>> results_;
  std::vector<clsFitResults> bestDiameters_;
  ResultsListModel list_;
};

}  // namespace dorva::fitting
