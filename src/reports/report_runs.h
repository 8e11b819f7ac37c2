#pragma once
// The report runs that leave the page to a report file or the work to a
// program of the site: reports 14..18 ("rpt" + k + view digit + ".rpt"),
// report 8 ("shp" + cut + ".rpt") over "dorva.mdb", the batch reports
// 19..23 ("dos" + k + ".BAT" after the transfer file) and report 11
// ("your.exe"). Every name is fixed and looked up in the program folder
// only, whatever its letter case; what cannot run is told once, by name.
#include <optional>
#include <string>
#include <string_view>

#include "reports/reports_host.h"

namespace dorva::reports {

std::string ReportFileName(int k, int side_view);  // "rpt11.rpt"
std::string ShapeReportFileName(int shape);       // "shp8.rpt"

// The run of a report file over the program folder's "dorva.mdb", its
// pictures found in the program folder.
ReportFileRun ReportRunOver(ReportsContext& ctx, const std::filesystem::path& file, std::optional<int> destination);

// The report file of that name in the program folder to ReportDestination
// ("To-Prn"); a failure is the engine's text in an OK box.
void RunProgramReport(ReportsContext& ctx, const std::string& name);
void RunCrystalReport(ReportsContext& ctx);
void RunShapeReport(ReportsContext& ctx);

// The record as built (field 92 the current record + 1) handed over in
// "dorva.tmp", then "dos" + ReportFileIndex + ".BAT" started; a failed
// hand-over starts nothing.
void RunBatchReport(ReportsContext& ctx);
void RunOwnReport(ReportsContext& ctx);

// The report chooser: the destination by the text of its list ("Window" 0,
// "Printer" 1, "File" 2; none for any other typed text), the copies typed
// (a whole number from 1 up), and the output type's code as the print-to-
// file settings keep it (Record Format 0 .. Tab Separated Text 6; -1 for
// a text that is none of them).
std::optional<int> DestinationOfText(std::string_view text);
Result<int> CopiesOfText(std::string_view text);
int OutputTypeCode(std::string_view item);
inline constexpr char kBadCopies[] = "The number of copies must be a whole number from 1 up.";

inline constexpr char kTransferNotWritten[] = "The stone could not be handed to the batch report:";
inline constexpr char kProgramMissing[] = "is not in the program folder: nothing was started.";
inline constexpr char kProgramNotStarted[] = "could not be started:";

}  // namespace dorva::reports
