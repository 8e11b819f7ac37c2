/*
 * Resolves fixed file names in the program folder, then hands a report file to the engine or
 * starts a site program. Report files go through RunProgramReport, which fills a ReportFileRun and
 * tells the engine's error text; batch and own programs go through StartSiteProgram. The caller
 * must have set ReportFileIndex before a numbered report or batch runs. The last functions turn
 * the chooser's texts into codes and numbers.
 */
#include "reports/report_runs.h"

#include <system_error>

#include "platform/runtime/vb_text.h"

namespace dorva::reports {

namespace fs = std::filesystem;

namespace {

// A fixed name in the program folder, whatever its letter case.
std::optional<fs::path> InProgramFolder(const PathLayer& paths, const std::string& name) {
  return paths.Find(PathLayer::AppPath() + "\\" + name);
}

// Starts a program of the site by its fixed name; tells why it did not.
void StartSiteProgram(ReportsContext& ctx, const std::string& name) {
  const std::optional<fs::path> program = InProgramFolder(ctx.paths, name);
  std::error_code ec;
  // The error code overload keeps a failed file check from throwing; it then counts as not a
  // regular file and is told as missing.
  if (!program || !fs::is_regular_file(*program, ec)) {
    ctx.op.Tell("\"" + name + "\" " + kProgramMissing, "Reports", Icon::Exclamation);
    return;
  }
  if (Status started = ctx.host.StartProgram(*program); !started)
    ctx.op.Tell("\"" + name + "\" " + kProgramNotStarted + "\n" + started.error().message, "Reports",
                Icon::Exclamation);
}

}  // namespace

// The two numbers are joined without a separator: k 3 in view 0 gives "rpt30.rpt".
std::string ReportFileName(int k, int side_view) {
  return "rpt" + std::to_string(k) + std::to_string(side_view) + ".rpt";
}

std::string ShapeReportFileName(int shape) { return "shp" + std::to_string(shape) + ".rpt"; }

ReportFileRun ReportRunOver(ReportsContext& ctx, const fs::path& file, std::optional<int> destination) {
  ReportFileRun run;
  run.file = file;
  run.destination = destination;
  // When the lookup finds nothing, the plain station path is used, so the run still carries a
  // database path.
  run.database = InProgramFolder(ctx.paths, "dorva.mdb").value_or(ctx.paths.station() / "dorva.mdb");
  const PathLayer& paths = ctx.paths;
  // Holds a reference to the path layer, so the run must not outlive the context's paths.
  run.find_picture = [&paths](std::string_view name) { return InProgramFolder(paths, std::string(name)); };
  return run;
}

void RunProgramReport(ReportsContext& ctx, const std::string& name) {
  // A report file that is not found still goes to the engine under its station path, and an error
  // is told from the engine's answer.
  const fs::path file = InProgramFolder(ctx.paths, name).value_or(ctx.paths.station() / name);
  const ReportFileRun run = ReportRunOver(ctx, file, ctx.s.shell.settings.ReportDestination);
  if (std::optional<std::string> error = ctx.host.RunReportFile(run)) ctx.op.Tell(*error);
}

void RunCrystalReport(ReportsContext& ctx) {
  RunProgramReport(ctx, ReportFileName(ctx.s.reports.ReportFileIndex, ctx.s.shell.SideView));
}

void RunShapeReport(ReportsContext& ctx) {
  // A plan number outside the slots falls back to slot 0, which keeps the array access in range.
  const int slot = ctx.s.CurrentPlan >= 0 && ctx.s.CurrentPlan < PlanRecord::kSlots ? ctx.s.CurrentPlan : 0;
  RunProgramReport(ctx, ShapeReportFileName(ctx.s.plan.ShapeType[static_cast<std::size_t>(slot)]));
}

void RunBatchReport(ReportsContext& ctx) {
  // The record goes out as built: its record-number field stays the
  // current record + 1.
  ctx.host.BuildStoneRecord();
  // The record must be built before this writes it, and the program starts only after the file is
  // there for it to read.
  if (Status written = ctx.host.WriteTransferFile(); !written) {
    ctx.op.Tell(std::string(kTransferNotWritten) + "\n" + written.error().message, "Reports", Icon::Exclamation);
    return;
  }
  const int k = ctx.s.reports.ReportFileIndex;
  // An index outside 1..5 starts nothing and tells nothing, though the transfer file has been
  // rewritten by then.
  if (k < 1 || k > 5) return;
  StartSiteProgram(ctx, "dos" + std::to_string(k) + ".BAT");
}

void RunOwnReport(ReportsContext& ctx) { StartSiteProgram(ctx, "your.exe"); }

std::optional<int> DestinationOfText(std::string_view text) {
  if (text == "Window") return kToWindow;
  if (text == "Printer") return kToPrinter;
  if (text == "File") return kToFile;
  return std::nullopt;
}

Result<int> CopiesOfText(std::string_view text) {
  const std::string t = vb::Trim(text);
  // The length and digit checks come before std::stoi, so it can neither throw nor overflow. "007"
  // gives 7, 9999 is the largest count, and "0", "-1" and "2.5" are refused.
  if (t.empty() || t.size() > 4 || t.find_first_not_of("0123456789") != std::string::npos || std::stoi(t) < 1)
    return Fail(kBadCopies);
  return std::stoi(t);
}

int OutputTypeCode(std::string_view item) {
  // Matched by exact text, letter case included. Code 5 has no entry, so the codes are not list
  // positions.
  static const std::pair<const char*, int> codes[] = {{"Record Format", 0}, {"Tab Separated", 1},
                                                      {"Text Format", 2},   {"DIF Format", 3},
                                                      {"Comma Separated", 4}, {"Tab Separated Text", 6}};
  for (const auto& [name, code] : codes)
    if (item == name) return code;
  return -1;
}

}  // namespace dorva::reports
