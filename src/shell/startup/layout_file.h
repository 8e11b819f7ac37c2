#pragma once
// "winpos.txt" in the program folder: the window layout, 51 items one a
// line as list output writes them. For each window in the order below a
// flag (0 shown, 1 hidden), then Left, Width, Top, Height in twips; the
// current lab's name, quoted, between main16 and labo.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shell/startup/shell_windows.h"

namespace dorva::shell {

inline constexpr char kLayoutFile[] = "winpos.txt";
inline constexpr int kLayoutWindows = 10;
inline constexpr int kLayoutItems = 51;

// main11, main12, main13, main14, Main15, main1, main16, labo, mark11, frmMarkPanel.
const std::array<const char*, kLayoutWindows>& LayoutWindowNames();
int LayoutIndexOf(std::string_view window);  // -1 for a window the file does not hold
inline constexpr int kLayoutMain1 = 5;
inline constexpr int kLayoutMain16 = 6;

// Places and sizes past these are brought within them (twips: 10000 and
// 3840 pixels at 15 twips a pixel).
inline constexpr int kLayoutPlaceLimit = 150000;
inline constexpr int kLayoutSizeLimit = 57600;

struct StoredWindow {
  bool read = false;  // all five items were read
  int flag = 0;
  WindowPlace place;
};

struct Layout {
  std::array<StoredWindow, kLayoutWindows> windows{};
  bool lab_read = false;
  std::string CurrentLab;
  // The first flag was read; a negative one means "nothing to place".
  bool first_flag_read = false;
  bool first_flag_negative = false;
  int items_read = 0;
  // The first place or size brought within its range, for the operator.
  std::optional<std::string> problem;
};

// Reads items in order; the first item that is missing or not of its kind
// ends the read, and the windows not wholly read are marked unread.
Layout ParseLayout(std::string_view bytes);
// The file's bytes for these windows (flags and places as given).
std::string LayoutText(const Layout& layout);

}  // namespace dorva::shell
