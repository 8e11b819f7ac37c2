/*
 * Lets a test drive the room's reports without cameras, printers or real windows. A test first
 * sets the shared state and the host's answers or hooks, then calls the room, which reaches the
 * host through the context. The host records what it is asked, as short texts in one ordered trace
 * or as values in typed lists, and the test compares these afterwards. Room, host and test work on
 * the same state object, so flags changed by one are seen at once by the others.
 */
#pragma once
// The reports room over a recording fake host: a station folder in a temp
// directory, a fresh shared state, a scripted operator, and a main picture
// whose repaint notes the values it was drawn with.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "platform/operator/scripted_operator.h"
#include "platform/raster/picture_box.h"
#include "platform/runtime/path_layer.h"
#include "reports/reports_host.h"
#include "reports/room_report_services.h"
#include "support/temp_dir.h"

namespace dorva::reports::testing {

// What one repaint of the main picture was drawn with.
struct Repaint {
  // These are copies taken at the moment of the call, so a value that is changed for one repaint
  // and then put back can still be checked.
  double image_scale = 0;
  std::array<double, 4> side_y{};
  // The row of the current plan only, unlike side_y, which takes all four entries.
  double base_row = 0;
  int16_t print_picture_mode = 0;
  int16_t frame_frozen = 0;
  int16_t scanned_rows = 0;
  int16_t rebuild = 0;
  bool has_picture = false;
  raster::Colour back = 0;
};

class FakeHost : public ReportsHost {
 public:
  explicit FakeHost(SharedState& s) : s_(s) {}

  void ReadEntryFields() override { Note("ReadEntryFields"); }
  void SaveStone() override {
    Note("SaveStone needs=" + std::to_string(s_.reports.ReportNeedsPictures) +
         " reshow=" + std::to_string(s_.shell.ReshowMainPending));
    // Runs after the note, so the trace shows the flags as they were on entry, whatever the hook
    // changes.
    if (on_save) on_save();
  }
  void SaveAndPrintLabel() override { Note("SaveAndPrintLabel"); }
  void SaveFancyReportRecord() override { Note("SaveFancyReportRecord"); }
  void GradeCut() override {
    Note("GradeCut");
    if (on_grade) on_grade();
  }
  int16_t ClassifyGirdle(double girdle) override {
    // Keeps the value as it came in, before the addition for light stones below.
    girdles.push_back(girdle);
    // Classes 0..7 by the bounds of the girdle table, written out again here.
    const double g = girdle + (s_.plan.Weight[s_.CurrentPlan] < 0.3 ? 0.3 : s_.plan.Weight[s_.CurrentPlan] < 0.7 ? 0.2 : 0);
    // The class is the number of bounds reached. At weight 1.2345 nothing is added and 2.8 reaches
    // four bounds, class 4; at weight 0.5 it becomes 3.0, passes 2.96 as well and gives class 5.
    const double bounds[] = {0.1, 0.51, 1.21, 1.71, 2.96, 4.21, 5.7};
    int16_t c = 0;
    for (double b : bounds)
      if (g >= b) ++c;
    // One shared slot, overwritten by the next call, so a caller that goes through the state must
    // read it before classifying again.
    s_.planning.GirdleClass = c;
    return c;
  }
  void RefreshProportions() override { Note("RefreshProportions"); }
  void ShowReportWindow(std::string_view name, bool afresh) override {
    Note("ShowReportWindow " + std::string(name) + (afresh ? " afresh" : ""));
  }
  // Clearing main_loaded gives null, the case of a main window that is not loaded.
  raster::PictureBox* MainPicture() override { return main_loaded ? &main : nullptr; }
  void RepaintMain() override {
    // The values are read before Cls and before the draw hook, so neither can alter what is
    // recorded.
    Repaint r;
    r.image_scale = s_.shell.ImageScale;
    for (int k = 0; k < 4; ++k) r.side_y[static_cast<std::size_t>(k)] = s_.plan.SideY[static_cast<std::size_t>(k)];
    r.base_row = s_.plan.BaseRow[static_cast<std::size_t>(s_.CurrentPlan)];
    r.print_picture_mode = s_.reports.PrintPictureMode;
    r.frame_frozen = s_.shell.FrameFrozen;
    r.scanned_rows = s_.acq.DrawScannedRowsRequest;
    r.rebuild = s_.viewer3d.RebuildAllPlans;
    r.has_picture = main.Picture().has_value();
    r.back = main.BackColor();
    repaints.push_back(r);
    main.Cls();
    if (draw) draw(main);
  }
  void SetMainBackColour(raster::Colour colour) override {
    Note("SetMainBackColour " + std::to_string(colour));
    main.SetBackColor(colour);
  }
  void ShowMainWindow() override { Note("ShowMainWindow"); }
  bool GrabFrame(raster::Image& into) override {
    Note("GrabFrame");
    // Without a frame the image passed in stays untouched and the call is still in the trace.
    if (!frame) return false;
    into = *frame;
    return true;
  }
  bool OverlayGrab(raster::Image& into) override {
    Note("OverlayGrab");
    if (!frame) return false;
    into = *frame;
    return true;
  }
  void ScanSilhouette() override {
    Note("ScanSilhouette frozen=" + std::to_string(s_.shell.FrameFrozen) +
         " picture=" + std::to_string(main.Picture() ? main.Picture()->Width() : 0));
  }
  void Label52_Click() override {
    Note("Label52_Click");
    if (on_snapshots) on_snapshots();
  }
  raster::Image PressPrintScreen() override {
    Note("PressPrintScreen");
    return screen;
  }
  void CharKeyCommand(int character) override { Note("CharKeyCommand " + std::to_string(character)); }
  void HotKeyCommand(int key_code, int shift) override {
    Note("HotKeyCommand " + std::to_string(key_code) + " " + std::to_string(shift));
  }
  std::optional<std::string> RunReportFile(const ReportFileRun& run) override {
    Note("RunReportFile " + run.file.filename().string() + " to " +
         (run.destination ? std::to_string(*run.destination) : std::string("none")));
    // A copy, so the paths and the picture lookup can be checked after the run has returned.
    runs.push_back(run);
    return run_error;
  }
  void BuildStoneRecord() override { Note("BuildStoneRecord"); }
  Status WriteTransferFile() override {
    Note("WriteTransferFile");
    if (transfer_error) return *transfer_error;
    return Success();
  }
  Status StartProgram(const std::filesystem::path& program) override {
    Note("StartProgram " + program.filename().string());
    // Recorded before the answer is given, so a start that fails is in the list too.
    started.push_back(program);
    return start_result;
  }
  void ShowNewReportWindow(std::string_view kind) override { Note("ShowNewReportWindow " + std::string(kind)); }
  // Slots outside 0 to 3 cost 0 and never index the array.
  double PlanPrice(int slot) override { return slot >= 0 && slot < 4 ? prices[static_cast<std::size_t>(slot)] : 0; }

  void Note(std::string what) { trace.push_back(std::move(what)); }
  // The calls whose text starts with prefix.
  std::vector<std::string> Calls(const std::string& prefix) const {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the start, so "SaveStone" finds
    // "SaveStone needs=1 reshow=0" but no text that has the word further on.
    for (const std::string& t : trace)
      if (t.rfind(prefix, 0) == 0) out.push_back(t);
    return out;
  }

  std::vector<std::string> trace;
  std::vector<double> girdles;
  std::vector<Repaint> repaints;
  raster::PictureBox main;
  bool main_loaded = true;
  std::optional<raster::Image> frame;  // what a grab gives; none: no frame
  raster::Image screen;
  std::function<void(raster::PictureBox&)> draw;  // the plans a repaint draws over the picture
  std::function<void()> on_save;
  std::function<void()> on_grade;
  std::function<void()> on_snapshots;
  std::vector<ReportFileRun> runs;
  std::optional<std::string> run_error;  // what the engine answers
  std::optional<Error> transfer_error;
  Status start_result = Success();
  std::vector<std::filesystem::path> started;
  std::array<double, 4> prices{};

 private:
  // Not owned; the state must outlive the host.
  SharedState& s_;
};

struct ReportsFixture : public ::testing::Test {
  // Members are built in the order they are declared, not the order listed here. The folder,
  // state, paths, operator and host must therefore stay declared before the context that ties them
  // together, and the room after it.
  ReportsFixture() : state(MakeStartState()), paths(dir.path), host(state), ctx{state, paths, op, host}, room(ctx) {
    state.DegToRad = 3.14159265358979323846 / 180;
  }
  ::dorva::test::TempDir dir{"dorva-reports"};
  SharedState state;
  PathLayer paths;
  ScriptedOperator op;
  FakeHost host;
  ReportsContext ctx;
  RoomReportServices room;
};

}  // namespace dorva::reports::testing
