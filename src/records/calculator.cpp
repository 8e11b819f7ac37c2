#include "records/calculator.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/launch/program_launcher.h"
#include "platform/runtime/list_file.h"
#include "platform/runtime/station_settings.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"
#include "records/stone_file.h"
#include "records/stone_paths.h"

namespace dorva::records {

namespace fs = std::filesystem;

namespace {

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

void Warn(RecordsContext& ctx, const std::string& text) { ctx.op.Tell(text, kCalculatorTitle, Icon::Exclamation); }

std::optional<fs::path> ProgramFolderFile(const PathLayer& paths, std::string_view name) {
  return paths.Find(PathLayer::AppPath() + "\\" + std::string(name));
}

// Why a file operation failed, for a message.
std::string Why(const Error& e) { return e.message.empty() ? "error " + std::to_string(e.code) : e.message; }

constexpr const char* kPairNames[9] = {"shape code",  "diameter",     "second diameter", "crown angle", "pavilion angle",
                                       "crown height", "girdle",      "star facets",     "lower facets"};

// A program word of the site's line: a legacy path through the path layer,
// a host path as it is, a bare name along PATH.
std::optional<fs::path> ResolveProgram(const PathLayer& paths, const std::string& word) {
  const bool legacy = word.find('\\') != std::string::npos || (word.size() >= 2 && word[1] == ':');
  if (legacy) return paths.Find(word);
  return FindProgram(word, std::getenv("PATH"));
}

}  // namespace

std::string CalculatorExchangeText(const SharedState& s) {
  const auto slot = static_cast<std::size_t>(s.CurrentPlan >= 0 && s.CurrentPlan < PlanRecord::kSlots ? s.CurrentPlan : 0);
  const PlanRecord& p = s.plan;
  const double ppm = s.shell.calibration.PixelsPerMm;
  const double mm = ppm > 0 ? p.Diameter[slot] / ppm : 0;
  const std::string lines[10] = {
      "[Cut]",
      "Shape=" + s.planning.ShapeName,
      "Diameter,mm=" + vb::Format(mm, "0.00"),
      "SecondDiameter,mm=" + vb::Format(mm * p.AspectRatio[slot], "0.00"),
      "CrownAngle,deg=" + vb::Format(p.TopAngle[slot], "0.00"),
      "PavilionAngle,deg=" + vb::Format(p.BottomAngle[slot], "0.00"),
      "TableDiameter,%=" + vb::Format(p.TablePercent[slot], "0.0"),
      "GirdleBezel,%=" + vb::Format(p.Girdle[slot], "0.0"),
      "StarFacets,%=" + vb::Format(s.planning.StarFacets, "0.0"),
      "LowerFacets,%=" + vb::Format(s.planning.LowerFacets, "0.0"),
  };
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false, quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      in_word = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (in_word) words.push_back(word);
      word.clear();
      in_word = false;
    } else if (c != '\r' && c != '\n') {
      word += c;
      in_word = true;
    }
  }
  if (in_word) words.push_back(word);
  return words;
}

std::optional<CalculatorLink> ReadCalculatorLink(const PathLayer& paths) {
  const std::optional<fs::path> file = ProgramFolderFile(paths, kCalculatorLinkFile);
  std::error_code ec;
  if (!file || !fs::is_regular_file(*file, ec)) return std::nullopt;
  CalculatorLink link;
  Result<vb::ListReader> in = vb::ListReader::Open(*file);
  if (!in) return link;
  if (Result<std::string> first = in->ReadString()) link.exchange = *first;
  // The program line is taken whole: its quotes group the program's words.
  while (!in->Eof()) {
    Result<std::string> line = in->LineInput();
    if (!line) break;
    if (!vb::Trim(*line).empty()) {
      link.command = vb::Trim(*line);
      break;
    }
  }
  return link;
}

Result<fs::path> WriteCalculatorFile(RecordsContext& ctx) {
  fs::path target;
  if (std::optional<CalculatorLink> link = ReadCalculatorLink(ctx.paths)) {
    const std::string name = vb::Trim(link->exchange);
    if (name.empty()) return Fail(Quoted(kCalculatorLinkFile) + " names no exchange file: nothing was written.");
    Result<fs::path> inside = ctx.paths.Untrusted(name);
    if (!inside)
      return Fail("The exchange file " + Quoted(name) + " named in " + Quoted(kCalculatorLinkFile) +
                  " lies outside the station: nothing was written.");
    target = *inside;
  } else {
    target = ProgramFile(ctx.paths, kCalculatorExchangeFile);
  }
  if (Status written = ReplaceFile(target, CalculatorExchangeText(ctx.s), ctx.hooks); !written)
    return Fail("The calculator's exchange file " + Quoted(target.string()) +
                " could not be written: " + Why(written.error()));
  return target;
}

void ExportToCalculator(RecordsContext& ctx) {
  Result<fs::path> written = WriteCalculatorFile(ctx);
  if (!written) return Warn(ctx, written.error().message);
  if (!ReadCalculatorLink(ctx.paths) && ctx.calculator) ctx.calculator->LoadFile(written->string());
}

Result<CalculatorResult> ReadCalculatorResult(const fs::path& file, std::string_view shown_name) {
  const std::string where = "The calculator's result file " + Quoted(shown_name);
  Result<vb::ListReader> in = vb::ListReader::Open(file);
  if (!in) return Fail(where + " cannot be read: " + Why(in.error()) + ".");
  CalculatorResult values{};
  for (int k = 0; k < 9; ++k) {
    const std::string pair = "pair " + std::to_string(k + 1) + " (" + kPairNames[k] + ")";
    Result<std::string> name = in->ReadString();
    Result<std::string> value = name ? in->ReadString() : name;
    if (!value) return Fail(where + " ends before " + pair + ".");
    std::optional<double> v = vb::NumberOf(*value);
    if (!v) return Fail(where + ": " + pair + " is not a number (" + Quoted(*value) + ").");
    // The calculator's values are single precision.
    if (!vb::ToSingle(*v)) return Fail(where + ": " + pair + " is out of range (" + Quoted(*value) + ").");
    values[static_cast<std::size_t>(k)] = *v;
  }
  const double cut = vb::RoundHalfEven(values[0]);
  if (cut < 1 || cut > 12) return Fail(where + ": pair 1 (shape code) names no cut (1 to 12).");
  if (values[1] <= 0) return Fail(where + ": pair 2 (diameter) is not above 0.");
  if (values[2] <= 0) return Fail(where + ": pair 3 (second diameter) is not above 0.");
  return values;
}

void ApplyCalculatorResult(SharedState& s, const CalculatorResult& r) {
  // The calculator's values were single precision.
  auto single = [&](int k) { return static_cast<float>(r[static_cast<std::size_t>(k)]); };
  s.CurrentPlan = 0;
  PlanRecord& p = s.plan;
  p.ShapeType[0] = vb::CInt(r[0]);
  p.Diameter[0] = single(1) * s.shell.calibration.PixelsPerMm;
  p.AspectRatio[0] = single(2) / single(1);
  p.TopAngle[0] = single(3);
  p.BottomAngle[0] = single(4);
  p.CrownHeight[0] = single(5);
  p.Girdle[0] = single(6);
  s.planning.StarFacets = single(7);
  s.planning.LowerFacets = single(8);
}

void ImportFromCalculator(RecordsContext& ctx) {
  const std::optional<fs::path> link = ProgramFolderFile(ctx.paths, kCalculatorResultLink);
  std::error_code ec;
  if (!link || !fs::is_regular_file(*link, ec))
    return Warn(ctx, "There is no " + Quoted(kCalculatorResultLink) +
                         " in the program folder: no calculator result to take over.");
  std::string name;
  if (Result<vb::ListReader> in = vb::ListReader::Open(*link))
    if (Result<std::string> first = in->ReadString()) name = vb::Trim(*first);
  if (name.empty()) return Warn(ctx, Quoted(kCalculatorResultLink) + " names no result file: nothing was taken over.");
  Result<fs::path> file = ctx.paths.Untrusted(name);
  if (!file)
    return Warn(ctx, "The result file " + Quoted(name) + " named in " + Quoted(kCalculatorResultLink) +
                         " lies outside the station: nothing was taken over.");
  Result<CalculatorResult> result = ReadCalculatorResult(*file, name);
  if (!result) return Warn(ctx, result.error().message + " Nothing was taken over.");
  ApplyCalculatorResult(ctx.s, *result);
  ctx.services.LoadShapeTables();
  ctx.services.LoadAndUnloadSettings("set0");
  ctx.services.RefreshProportions();
  ctx.services.ActivatePlanShape();
}

void RunOutsideCalculator(RecordsContext& ctx) {
  std::optional<CalculatorLink> link = ReadCalculatorLink(ctx.paths);
  if (!link) return;
  std::vector<std::string> words = SplitCommandLine(link->command);
  if (words.empty()) return Warn(ctx, Quoted(kCalculatorLinkFile) + " names no calculator program.");
  const std::string named = "The calculator program " + Quoted(words[0]) + " named in " + Quoted(kCalculatorLinkFile);
  std::optional<fs::path> program = ResolveProgram(ctx.paths, words[0]);
  std::error_code ec;
  if (!program || !fs::is_regular_file(*program, ec)) return Warn(ctx, named + " was not found.");
  const std::vector<std::string> arguments(words.begin() + 1, words.end());
  Result<int> started = ctx.launcher.StartWithArguments(*program, arguments, ctx.paths.station());
  if (!started) Warn(ctx, named + " could not be started: " + Why(started.error()) + ".");
}

void ShowCalculator(RecordsContext& ctx) {
  if (ReadCalculatorLink(ctx.paths)) return RunOutsideCalculator(ctx);
  if (ctx.calculator) ctx.calculator->Show();
}

std::string HandToStationCalculator(RecordsContext& ctx, const std::string& path, int& running_pid) {
  if (Status made = EnsureStationSettings(ctx.paths.station()); !made)
    Warn(ctx, "The station's settings file " + Quoted(kStationSettingsFile) + " could not be made: " +
                  Why(made.error()) + ".");
  const std::string line = StationSetting(ctx.paths.station(), "calculator");
  std::string fate;
  std::vector<std::string> words = SplitCommandLine(line);
  if (words.empty()) {
    fate = "no calculator program is set (\"calculator\" in " + Quoted(kStationSettingsFile) + ")";
  } else if (ProcessRunning(running_pid)) {
    fate = Quoted(words[0]) + " already runs";
  } else {
    std::optional<fs::path> program = ResolveProgram(ctx.paths, words[0]);
    std::error_code ec;
    Result<int> started = Fail("not found");
    if (program && fs::is_regular_file(*program, ec)) {
      std::vector<std::string> arguments(words.begin() + 1, words.end());
      arguments.push_back(path);
      started = ctx.launcher.StartWithArguments(*program, arguments, ctx.paths.station());
    }
    if (started) {
      running_pid = *started;
      fate = Quoted(words[0]) + " started";
    } else {
      running_pid = 0;
      fate = Quoted(words[0]) + " could not be started: " + Why(started.error());
      Warn(ctx, "The calculator program " + Quoted(words[0]) + " set in " + Quoted(kStationSettingsFile) +
                    " could not be started: " + Why(started.error()) + ".");
    }
  }
  std::string shown = "Parameter file: " + path + "\nCalculator: " + fate + "\n\n";
  std::ifstream in(path, std::ios::binary);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    shown += l + "\n";
  }
  return shown;
}

CalculatorPlace ReadCalculatorPlace(RecordsContext& ctx) {
  CalculatorPlace place;
  const std::optional<fs::path> file = ProgramFolderFile(ctx.paths, kCalculatorWindowFile);
  if (!file) return place;
  Result<vb::ListReader> in = vb::ListReader::Open(*file);
  if (!in) return place;
  static constexpr const char* kNames[4] = {"Top", "Left", "Height", "Width"};
  std::string past;  // the values brought within range, for one message
  for (int k = 0; k < 4 && !in->Eof(); ++k) {
    Result<std::string> line = in->LineInput();
    if (!line) break;
    const std::size_t eq = line->find('=');
    const std::string text = eq == std::string::npos ? *line : line->substr(eq + 1);
    const std::optional<double> v = vb::NumberOf(text);
    if (!v || !vb::ToSingle(*v)) {
      const auto& d = kCalculatorDefaultPlace;
      if (Status s = WriteCalculatorPlace(ctx, d[0], d[1], d[2], d[3]); !s) Warn(ctx, s.error().message);
      place.values.assign(d.begin(), d.end());
      return place;
    }
    const float lo = k < 2 ? -kCalculatorPlaceLimit : 0, hi = k < 2 ? kCalculatorPlaceLimit : kCalculatorSizeLimit;
    const auto value = static_cast<float>(*v);
    if (!(value >= lo && value <= hi)) {
      past += std::string(past.empty() ? "" : "; ") + "line " + std::to_string(k + 1) + ": " + kNames[k] + " " +
              vb::Trim(text) + " is outside " + vb::CStr(lo) + ".." + vb::CStr(hi) + " twips";
    }
    place.values.push_back(std::clamp(value, lo, hi));
  }
  if (!past.empty()) Warn(ctx, Quoted(kCalculatorWindowFile) + ", " + past + "; the window is placed within it.");
  return place;
}

Status WriteCalculatorPlace(RecordsContext& ctx, float top, float left, float height, float width) {
  std::string text;
  text += "Top=" + vb::CStr(top) + "\r\n";
  text += "Left=" + vb::CStr(left) + "\r\n";
  text += "Height=" + vb::CStr(height) + "\r\n";
  text += "Width=" + vb::CStr(width) + "\r\n";
  const fs::path file = ProgramFile(ctx.paths, kCalculatorWindowFile);
  if (Status s = ReplaceFile(file, text, ctx.hooks); !s)
    return Fail("The calculator window's place could not be saved in " + Quoted(file.string()) + ": " +
                Why(s.error()) + ".");
  return Success();
}

}  // namespace dorva::records
