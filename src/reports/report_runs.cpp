#include "reports/report_runs.h"

#include <system_error>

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
  if (!program || !fs::is_regular_file(*program, ec)) {
    ctx.op.Tell("\"" + name + "\" " + kProgramMissing, "Reports", Icon::Exclamation);
    return;
  }
  if (Status started = ctx.host.StartProgram(*program); !started)
    ctx.op.Tell("\"" + name + "\" " + kProgramNotStarted + "\n" + started.error().message, "Reports",
                Icon::Exclamation);
}

}  // namespace

std::string ReportFileName(int k, int side_view) {
  return "rpt" + std::to_string(k) + std::to_string(side_view) + ".rpt";
}

std::string ShapeReportFileName(int shape) { return "shp" + std::to_string(shape) + ".rpt"; }

ReportFileRun ReportRunOver(ReportsContext& ctx, const fs::path& file, std::optional<int> destination) {
  ReportFileRun run;
  run.file = file;
  run.destination = destination;
  run.database = InProgramFolder(ctx.paths, "dorva.mdb").value_or(ctx.paths.station() / "dorva.mdb");
  const PathLayer& paths = ctx.paths;
  run.find_picture = [&paths](std::string_view name) { return InProgramFolder(paths, std::string(name)); };
  return run;
}

void RunProgramReport(ReportsContext& ctx, const std::string& name) {
  const fs::path file = InProgramFolder(ctx.paths, name).value_or(ctx.paths.station() / name);
  const ReportFileRun run = ReportRunOver(ctx, file, ctx.s.shell.settings.ReportDestination);
  if (std::optional<std::string> error = ctx.host.RunReportFile(run)) ctx.op.Tell(*error);
}

void RunCrystalReport(ReportsContext& ctx) {
  RunProgramReport(ctx, ReportFileName(ctx.s.reports.ReportFileIndex, ctx.s.shell.SideView));
}

void RunShapeReport(ReportsContext& ctx) {
  const int slot = ctx.s.CurrentPlan >= 0 && ctx.s.CurrentPlan < PlanRecord::kSlots ? ctx.s.CurrentPlan : 0;
  RunProgramReport(ctx, ShapeReportFileName(ctx.s.plan.ShapeType[static_cast<std::size_t>(slot)]));
}

void RunBatchReport(ReportsContext& ctx) {
  // The record goes out as built: its record-number field stays the
  // current record + 1.
  ctx.host.BuildStoneRecord();
  if (Status written = ctx.host.WriteTransferFile(); !written) {
    ctx.op.Tell(std::string(kTransferNotWritten) + "\n" + written.error().message, "Reports", Icon::Exclamation);
    return;
  }
  const int k = ctx.s.reports.ReportFileIndex;
  if (k < 1 || k > 5) return;
  StartSiteProgram(ctx, "dos" + std::to_string(k) + ".BAT");
}

void RunOwnReport(ReportsContext& ctx) { StartSiteProgram(ctx, "your.exe"); }

}  // namespace dorva::reports
