#include "shell/startup/layout_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/runtime/list_file.h"
#include "platform/runtime/vb_number.h"

namespace dorva::shell {

const std::array<const char*, kLayoutWindows>& LayoutWindowNames() {
  static const std::array<const char*, kLayoutWindows> names = {
      "main11", "main12", "main13", "main14", "Main15", "main1", "main16", "labo", "mark11", "frmMarkPanel"};
  return names;
}

int LayoutIndexOf(std::string_view window) {
  const auto& names = LayoutWindowNames();
  for (int i = 0; i < kLayoutWindows; ++i)
    if (window == names[static_cast<std::size_t>(i)]) return i;
  return -1;
}

namespace {

// A list-output number item: plain decimal, optional sign, point and
// exponent; anything else is not a number.
std::optional<double> NumberOf(const std::string& item) {
  std::string t = item;
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  if (!t.empty() && t[0] == '.') t.insert(0, "0");
  if (t.size() > 1 && t[0] == '-' && t[1] == '.') t.insert(1, "0");
  double v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

class ItemReader {
 public:
  explicit ItemReader(std::string_view bytes) : in_(std::string(bytes)) {}
  std::optional<int> Int() {
    if (failed_) return std::nullopt;
    Result<std::string> item = in_.ReadString();
    std::optional<double> v = item ? NumberOf(*item) : std::nullopt;
    std::optional<int32_t> i = v ? vb::ToInt32(*v) : std::nullopt;
    if (!i) {
      failed_ = true;
      return std::nullopt;
    }
    ++count_;
    return *i;
  }
  std::optional<std::string> Text() {
    if (failed_) return std::nullopt;
    Result<std::string> item = in_.ReadString();
    if (!item) {
      failed_ = true;
      return std::nullopt;
    }
    ++count_;
    return *item;
  }
  int count() const { return count_; }
  int line() const { return in_.Line(); }  // of the last item read

 private:
  vb::ListReader in_;
  bool failed_ = false;
  int count_ = 0;
};

}  // namespace

Layout ParseLayout(std::string_view bytes) {
  Layout layout;
  ItemReader in(bytes);
  for (int w = 0; w < kLayoutWindows; ++w) {
    if (w == kLayoutMain16 + 1) {
      std::optional<std::string> lab = in.Text();
      if (!lab) break;
      layout.lab_read = true;
      layout.CurrentLab = *lab;
    }
    StoredWindow stored;
    std::optional<int> flag = in.Int();
    if (w == 0 && flag) {
      layout.first_flag_read = true;
      layout.first_flag_negative = *flag < 0;
      if (*flag < 0) break;
    }
    // A place no screen has would grow the window past any memory: each
    // item is brought within its range, and the first one is told.
    int* fields[] = {&stored.place.left, &stored.place.width, &stored.place.top, &stored.place.height};
    bool all = flag.has_value();
    for (int k = 0; k < 4 && all; ++k) {
      std::optional<int> v = in.Int();
      if (!v) {
        all = false;
        break;
      }
      const bool size = k == 1 || k == 3;
      const int low = size ? 0 : -kLayoutPlaceLimit, high = size ? kLayoutSizeLimit : kLayoutPlaceLimit;
      *fields[k] = std::clamp(*v, low, high);
      if (*v != *fields[k] && !layout.problem) {
        static const char* const keys[] = {"Left", "Width", "Top", "Height"};
        layout.problem = "\"" + std::string(kLayoutFile) + "\", line " + std::to_string(in.line()) + ": " +
                         LayoutWindowNames()[static_cast<std::size_t>(w)] + " " + keys[k] + " " + std::to_string(*v) +
                         " is outside " + std::to_string(low) + ".." + std::to_string(high) +
                         " twips; the window is placed within it.";
      }
    }
    if (!all) break;
    stored.read = true;
    stored.flag = *flag;
    layout.windows[static_cast<std::size_t>(w)] = stored;
  }
  layout.items_read = in.count();
  return layout;
}

std::string LayoutText(const Layout& layout) {
  vb::ListWriter out;
  for (int w = 0; w < kLayoutWindows; ++w) {
    if (w == kLayoutMain16 + 1) out.WriteLine({layout.CurrentLab});
    const StoredWindow& s = layout.windows[static_cast<std::size_t>(w)];
    out.WriteLine({s.flag});
    out.WriteLine({s.place.left});
    out.WriteLine({s.place.width});
    out.WriteLine({s.place.top});
    out.WriteLine({s.place.height});
  }
  return out.bytes();
}

}  // namespace dorva::shell
