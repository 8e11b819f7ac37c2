#pragma once
// The emerald step parameters: the outer two steps of the pavilion and the
// crown (angle and height each) in EmeraldSteps, the file "emr.txt" of the
// program folder that keeps them, the check of the middle steps they leave,
// and the window Form2 ("Emarald Parameters") that edits them, as plain
// code (the Qt form in ui/form2.* only shows it).
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "common/shared_state.h"
#include "platform/operator/operator.h"
#include "platform/runtime/atomic_file.h"
#include "platform/runtime/path_layer.h"
#include "platform/runtime/result.h"

namespace dorva::viewer3d {

inline constexpr char kEmeraldFile[] = "emr.txt";
inline constexpr char kEmeraldWindowCaption[] = "Emarald Parameters";

// Field i of the record in the file's order: B1, P1, B3, P3, T1, C1, T3, C3.
double EmeraldField(const EmeraldStepParams& p, int i);
void SetEmeraldField(EmeraldStepParams& p, int i, double value);

// The whole file: three header lines, then the eight values in print zones
// of 14 columns with their sign places, every line ended by CR LF.
std::string EmeraldFileText(const EmeraldStepParams& p);
// The eight values after the three header items, separated by blanks,
// commas or line ends. A file short of values or with a value that is not a
// number fails, its message naming the line.
Result<EmeraldStepParams> ParseEmeraldFile(std::string_view bytes);

// The middle step angles the outer steps leave (degrees). `room` is false
// when a half-width left for a middle step is not above 0 or an angle is
// not finite: no middle step fits. An outer angle of 0 is no step and takes
// no inset, as in the mesh.
struct MiddleSteps {
  double B2 = 0, T2 = 0;
  bool room = true;
};
MiddleSteps MiddleStepAngles(const EmeraldStepParams& p, double pavilion_depth, double crown_height,
                             double table_percent);
// B1 < B2 < B3, T1 < T2 < T3, C1 + C3 < 90 and P1 + P3 < 90, with room.
bool StepsAccepted(const EmeraldStepParams& p, const MiddleSteps& m);
std::string RefusalText(const MiddleSteps& m);

// "emr.txt" in the program folder and the record; the file is found
// whatever its letter case.
class EmeraldStepFile {
 public:
  EmeraldStepFile(SharedState& s, const PathLayer& paths, Operator& op) : s_(s), paths_(paths), op_(op) {}
  // Reads the file into EmeraldSteps when it is there. A file that cannot be
  // read as eight numbers leaves the record as it was and says so once,
  // naming the file and the line. True when the record was read.
  bool Read();
  // Rewrites the file through a temporary one: only when it is there,
  // unless `create`. A failed write keeps the old file and says why.
  Status Write(bool create);
  bool Exists() const;
  AtomicWriteOptions options;  // tests hand in a failing write

 private:
  std::string Name() const;
  std::string reported_;  // the read fault told last
  SharedState& s_;
  const PathLayer& paths_;
  Operator& op_;
};

// Form2 without its widgets: eight value labels text2(0..7) shown "00.0",
// the highlighted one, and the boxes Text1(0..7) that hold the focus.
class EmeraldStepsWindow {
 public:
  // refresh: the refresh command of the key dispatcher (key code 1).
  EmeraldStepsWindow(SharedState& s, const PathLayer& paths, Operator& op, std::function<void()> refresh);

  static constexpr int kSteps = 8;
  static constexpr int kHighlight = 10;  // palette colour of the highlighted label
  static constexpr int kPlain = 15;

  void Load();
  // The labels' values (0.1 apart) into EmeraldSteps; the file rewritten
  // when it is there.
  void Unload();

  void LoadButton();  // Command1(0) "&Load"
  void SaveButton();  // Command1(1) "&Save"
  // button 1 left, 2 right.
  void LabelMouseDown(int label, int button);
  // KeyDown in box Text1(box); afterwards focus_box() is the box to focus.
  void KeyDown(int box, int key_code);

  const std::array<std::string, kSteps>& captions() const { return captions_; }
  // A caption put straight on a label (what a number check must meet).
  void SetCaption(int label, const std::string& caption) { captions_[static_cast<size_t>(label)] = caption; }
  int selected_step() const { return selected_; }
  int focus_box() const { return focus_box_; }
  // Where the caret of the focus box goes (0 after a refused key), -1 none.
  int caret() const { return caret_; }

  EmeraldStepFile& file() { return file_; }

 private:
  void ShowValues();  // the labels show EmeraldSteps
  void ShowEmeraldSteps();
  void SaveEmeraldSteps();
  void StepValue(int label, double delta);
  EmeraldStepParams FromLabels() const;

  SharedState& s_;
  Operator& op_;
  EmeraldStepFile file_;
  std::function<void()> refresh_;
  std::array<std::string, kSteps> captions_{};
  int selected_ = 0;
  int focus_box_ = 0;
  int caret_ = -1;
  EmeraldStepParams accepted_;  // the last values taken, with or without a file
};

// The F8 command's load and unload of Form2: the file into the record, and
// the record, at 0.1, back into the file when it is there.
void LoadAndUnloadEmeraldWindow(SharedState& s, const PathLayer& paths, Operator& op);

}  // namespace dorva::viewer3d
