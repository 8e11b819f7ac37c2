#pragma once
// The two command dispatchers that every key, menu item and button ends
// in: CharKeyCommand takes the character of a key press, HotKeyCommand the
// key code and shift state (1 Shift, 2 Ctrl, 4 Alt) of a key release.
// Character 1 and HotKeyCommand(1, 0) name no command: they run only the
// common closing steps, the system's refresh call.
//
// RefreshOnlyDispatcher stands in until the command tables are wired: every
// call runs only the refresh and is noted.
#include <functional>
#include <string>
#include <vector>

namespace dorva::shell {

class CommandDispatcher {
 public:
  virtual ~CommandDispatcher() = default;
  virtual void CharKeyCommand(int character) = 0;
  virtual void HotKeyCommand(int key_code, int shift) = 0;
};

inline constexpr int kRefreshKey = 1;
inline constexpr int kShiftState = 1, kCtrlState = 2, kAltState = 4;

class RefreshOnlyDispatcher : public CommandDispatcher {
 public:
  struct Call {
    bool hot = false;
    int code = 0;
    int shift = 0;
    bool operator==(const Call&) const = default;
  };

  explicit RefreshOnlyDispatcher(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

  void CharKeyCommand(int character) override {
    calls_.push_back({false, character, 0});
    if (refresh_) refresh_();
  }
  void HotKeyCommand(int key_code, int shift) override {
    calls_.push_back({true, key_code, shift});
    if (refresh_) refresh_();
  }

  const std::vector<Call>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  std::function<void()> refresh_;
  std::vector<Call> calls_;
};

}  // namespace dorva::shell
