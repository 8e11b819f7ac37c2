#pragma once
// The outside diamond calculator: the current plan handed over as a
// parameter file, a cut taken back from the calculator's result file, the
// calculator program of the site started, and the place of the calculator
// window. "diamcalc.txt" in the program folder chooses the set-up: without
// it the calculator is the control hosted in the window DDiamc, which loads
// "diamc.txt"; with it the calculator is a program of the site.
//
// Every name read from the site's link files goes through the path layer
// and must stay inside the station; a program line is split into the
// program and its arguments and started directly, never through a shell.
// What cannot be done is said in one message and changes nothing.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/records_services.h"

namespace dorva::records {

inline constexpr char kCalculatorLinkFile[] = "diamcalc.txt";
inline constexpr char kCalculatorExchangeFile[] = "diamc.txt";
inline constexpr char kCalculatorResultLink[] = "diamread.txt";
inline constexpr char kCalculatorWindowFile[] = "SiPo.txt";
inline constexpr char kCalculatorTitle[] = "Diamond Calculator";

// The calculator window DDiamc and the control it hosts (method 1: load a
// parameter file). LoadFile loads the window when it is not loaded.
class CalculatorWindow {
 public:
  virtual ~CalculatorWindow() = default;
  virtual void Show() = 0;
  virtual void Unload() = 0;
  virtual void LoadFile(const std::string& path) = 0;
};

// The ten CR LF lines of the exchange file for plan slot CurrentPlan.
std::string CalculatorExchangeText(const SharedState& s);

// A program line split into words: blanks separate, double quotes group
// (and are dropped); the first word is the program.
std::vector<std::string> SplitCommandLine(std::string_view line);

// The two items of "diamcalc.txt": the exchange file's path and the
// calculator's program line (the rest of its line, quotes kept for the
// split).
struct CalculatorLink {
  std::string exchange;
  std::string command;
};
// The link file when it is there.
std::optional<CalculatorLink> ReadCalculatorLink(const PathLayer& paths);

// Writes the exchange file: at the link file's first item when the link
// file is there (nothing when that item is empty), else "diamc.txt" in the
// program folder. Answers the file written, or why none was.
Result<std::filesystem::path> WriteCalculatorFile(RecordsContext& ctx);
// Ctrl+Y and "&Export to Diamcalc": the exchange file, then, without a link
// file, the hosted control loads it. A failure is told to the operator.
void ExportToCalculator(RecordsContext& ctx);
// Alt+Y: the nine pairs of the result file named by "diamread.txt" into
// plan slot 0, all or nothing.
void ImportFromCalculator(RecordsContext& ctx);
// "&DiamCalc" with a link file: starts its program line.
void RunOutsideCalculator(RecordsContext& ctx);
// "&DiamCalc": the program of the link file, or the calculator window.
void ShowCalculator(RecordsContext& ctx);

// The nine values of a result file, checked; or the message that names the
// file and the first pair that is wrong.
using CalculatorResult = std::array<double, 9>;
Result<CalculatorResult> ReadCalculatorResult(const std::filesystem::path& file, std::string_view shown_name);
// Slot 0 from a checked result; CurrentPlan becomes 0.
void ApplyCalculatorResult(SharedState& s, const CalculatorResult& r);

// The stand-in for the hosted control's method 1: the program of the
// station's setting "calculator" ("station.txt", made when missing) is
// started with the file's path as its last argument, while no instance it
// started runs (running_pid). Answers what the control shows: the path, the
// program's fate and the file's lines.
std::string HandToStationCalculator(RecordsContext& ctx, const std::string& path, int& running_pid);

// "SiPo.txt": the window's Top, Left, Height and Width in twips.
struct CalculatorPlace {
  // The values read, in the order Top, Left, Height, Width; fewer when the
  // file is missing or ends early.
  std::vector<float> values;
};
inline constexpr std::array<float, 4> kCalculatorDefaultPlace{50, 10900, 4230, 4230};
// Places and sizes past these are brought within them, told once (twips:
// 10000 and 3840 pixels at 15 twips a pixel).
inline constexpr float kCalculatorPlaceLimit = 150000, kCalculatorSizeLimit = 57600;
// ReadData: a value that is not a number writes the defaults and reads
// them back.
CalculatorPlace ReadCalculatorPlace(RecordsContext& ctx);
// WriteData and DefaultData.
Status WriteCalculatorPlace(RecordsContext& ctx, float top, float left, float height, float width);

}  // namespace dorva::records
