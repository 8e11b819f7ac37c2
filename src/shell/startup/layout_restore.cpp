#include "shell/startup/layout_restore.h"

#include <filesystem>

#include "platform/runtime/binary_file.h"

namespace dorva::shell {

WindowPlace BuiltInPlace(std::string_view window) {
  constexpr int kRight = kMainBuiltInWidth + 150;
  constexpr int kBelow = kMainBuiltInHeight + 150;
  if (window == "main1") return {0, kMainBuiltInWidth, 0, kMainBuiltInHeight};
  if (window == "main11") return {kRight, 0, 0, 0};
  // Below the Parameter window.
  if (window == "main12") return {kRight, 0, 6000, 0};
  if (window == "main14") return {0, 0, kBelow, 0};
  if (window == "Main15") return {7950, 0, kBelow, 0};
  if (window == "main13") return {7950, 0, kBelow + 2100, 0};
  if (window == "mark11") return {kRight + 4800, 0, 0, 0};
  if (window == "frmMarkPanel") return {kRight + 4800, 0, 6000, 0};
  return {kRight, 0, kBelow, 0};  // main16, labo
}

namespace {

void PlaceBuiltIn(ShellContext& c, std::string_view window) {
  c.windows.SetPlace(window, BuiltInPlace(window));
}

void ShowBuiltIn(ShellContext& c, std::string_view window) {
  PlaceBuiltIn(c, window);
  c.windows.SetVisible(window, true);
}

// What the no-file start shows.
bool ShownWithoutLayout(const ShellContext& c, int w) {
  if (w <= 4) return true;  // main11 .. Main15
  if (w == 8 || w == 9) return c.s.acq.MarkingMachine == 1;
  return false;
}

void ShowWithoutLayout(ShellContext& c) {
  const auto& names = LayoutWindowNames();
  for (int w = 0; w < kLayoutWindows; ++w)
    if (ShownWithoutLayout(c, w)) ShowBuiltIn(c, names[static_cast<std::size_t>(w)]);
}

bool Condition(const ShellContext& c, int w) {
  const auto& v = c.s.shell.settings;
  if (w == 3) return v.Mapping3DOff == 0;
  if (w == kLayoutMain16) return v.BruterMachine == 1;
  if (w == 8 || w == 9) return c.s.acq.MarkingMachine == 1;
  return true;
}

void ApplyStored(ShellContext& c, int w, const StoredWindow& stored) {
  const char* name = LayoutWindowNames()[static_cast<std::size_t>(w)];
  if (w == kLayoutMain1) {
    ShellState& shell = c.s.shell;
    shell.MainPlaceStored = true;
    shell.MainLeft = stored.place.left;
    shell.MainWidth = stored.place.width;
    shell.MainTop = stored.place.top;
    shell.MainHeight = stored.place.height;
    if (stored.flag == 0) c.windows.SetPlace(name, stored.place);
    return;
  }
  const bool apply = stored.flag == 0 && Condition(c, w);
  if (apply) {
    c.windows.SetPlace(name, stored.place);
    c.windows.SetVisible(name, true);
  } else if (w == kLayoutMain16) {
    c.windows.SetVisible(name, false);
  }
}

void SetWindowMarks(ShellContext& c) {
  struct Mark {
    const char* item;
    const char* window;
  };
  static const Mark marks[] = {{"parwin", "main11"}, {"entwin", "main12"}, {"autwin", "main13"},
                               {"tlbwin", "main14"}, {"clrwin", "Main15"}, {"labwin", "labo"},
                               {"Autocy", "main16"}};
  for (const Mark& m : marks) c.windows.SetMenuChecked(m.item, -1, c.windows.Visible(m.window));
}

void PrepareBrutingMode(ShellContext& c) {
  SharedState& s = c.s;
  s.shell.DrawStyle = 3;
  c.viewer().SetMeshVisible(1, false);
  c.viewer().SetMeshVisible(2, false);
  c.windows.ClearMainPicture();
  s.shell.ClearBeforeOverlay = 1;
  const auto cur = static_cast<std::size_t>(s.CurrentPlan);
  if (cur < PlanRecord::kSlots) {
    s.plan.TopX[cur] = s.shell.calibration.TopAxisX;
    s.plan.TopY[cur] = s.shell.calibration.TopAxisY;
    s.plan.SideX[cur] = s.shell.calibration.SideAxisX;
    s.plan.RotationZ[cur] = 0;
    s.plan.RotationX[cur] = 0;
    s.plan.RotationY[cur] = 0;
  }
  c.machine().StopBruter(1);
  c.windows.SetVisible("main16", true);
  s.machine.BruterOperation = 2;
}

void SetMarkingItems(ShellContext& c) {
  if (c.s.acq.MarkingMachine == 1) {
    c.windows.SetMenuChecked("lasmark", -1, c.windows.Visible("mark11"));
    c.windows.SetMenuChecked("manmark", -1, c.windows.Visible("frmMarkPanel"));
  } else {
    for (const char* item : {"lasmark", "manmark"}) {
      c.windows.SetMenuChecked(item, -1, false);
      c.windows.SetMenuEnabled(item, -1, false);
    }
  }
}

}  // namespace

void RestoreLayout(ShellContext& c) {
  c.s.shell.MainPlaceStored = false;
  auto path = c.paths.Resolve(kLayoutFile);
  std::error_code ec;
  if (!path || !std::filesystem::exists(*path, ec)) {
    ShowWithoutLayout(c);
    return;
  }
  Result<vb::Bytes> bytes = vb::ReadWholeFile(*path);
  const std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  if (text.empty() && bytes) return;  // an empty file places nothing
  const Layout layout = ParseLayout(text);
  if (layout.problem) c.op.Tell(*layout.problem, "Window layout", Icon::Exclamation);
  if (!layout.first_flag_read || layout.first_flag_negative) return;
  for (int w = 0; w < kLayoutWindows; ++w) {
    const StoredWindow& stored = layout.windows[static_cast<std::size_t>(w)];
    if (stored.read) {
      ApplyStored(c, w, stored);
    } else if (ShownWithoutLayout(c, w)) {
      // A file that ends early: the rest of the windows stand as without one.
      ShowBuiltIn(c, LayoutWindowNames()[static_cast<std::size_t>(w)]);
    }
  }
  if (layout.lab_read) c.s.shell.CurrentLab = layout.CurrentLab;
  SetWindowMarks(c);
  if (c.s.shell.settings.BruterMachine == 1) PrepareBrutingMode(c);
  SetMarkingItems(c);
}

Layout CurrentLayout(ShellContext& c) {
  Layout layout;
  const auto& names = LayoutWindowNames();
  for (int w = 0; w < kLayoutWindows; ++w) {
    const char* name = names[static_cast<std::size_t>(w)];
    StoredWindow& s = layout.windows[static_cast<std::size_t>(w)];
    s.read = true;
    s.flag = w == kLayoutMain1 ? 0 : (c.windows.Visible(name) ? 0 : 1);
    s.place = c.windows.Place(name);
  }
  layout.lab_read = true;
  layout.CurrentLab = c.s.shell.CurrentLab;
  return layout;
}

Status WriteLayoutFile(ShellContext& c, const AtomicWriteOptions& options) {
  auto path = c.paths.Resolve(kLayoutFile);
  if (!path) return path.error();
  return WriteFileAtomic(*path, LayoutText(CurrentLayout(c)), options);
}

}  // namespace dorva::shell
