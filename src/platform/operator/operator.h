#pragma once
// The one way the program asks or tells the operator something: message
// boxes, input boxes, file dialogs and the font dialog. The Qt form lives in
// platform/operator/ui; tests use ScriptedOperator (scripted_operator.h).
#include <optional>
#include <string>
#include <vector>

namespace dorva {

// Button sets and answers keep the legacy numbers.
enum class Buttons : int { Ok = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class Icon : int { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class Answer : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest {
  std::string text;
  std::string title;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  int default_button = 1;  // 1..3, the button preselected
};

struct InputRequest {
  std::string prompt;
  std::string title;
  std::string default_text;
};

struct FileRequest {
  bool save = false;            // save dialog instead of open
  std::string title;
  std::string filter;           // "Images (*.jpg;*.bmp)|*.jpg;*.bmp"
  int filter_index = 1;
  std::string initial_folder;   // as the legacy code gives it; resolved by the caller's path layer
  std::string file_name;        // preset name
};

// A file dialog's answer with the filter it ended on (1-based).
struct FileChoice {
  std::string path;
  int filter_index = 1;
};

// The standard font dialog with the font it shows first. The printer prints
// with the fonts the screen has, so every font is offered.
struct FontRequest {
  std::string title;
  std::string name;
  double size = 8;
  bool bold = false;
  bool italic = false;
};

struct FontChoice {
  std::string name;
  double size = 8;
  bool bold = false;
  bool italic = false;
  bool operator==(const FontChoice&) const = default;
};

class Operator {
 public:
  virtual ~Operator() = default;
  virtual Answer Message(const MessageRequest& request) = 0;
  // Cancel gives nullopt (the legacy empty string).
  virtual std::optional<std::string> Input(const InputRequest& request) = 0;
  // The chosen path as a host path; nullopt when cancelled.
  virtual std::optional<std::string> ChooseFile(const FileRequest& request) = 0;
  // The same with the filter chosen last; by default the one asked for.
  virtual std::optional<FileChoice> ChooseFileWithFilter(const FileRequest& request) {
    std::optional<std::string> path = ChooseFile(request);
    if (!path) return std::nullopt;
    return FileChoice{*path, request.filter_index};
  }
  // nullopt when cancelled; an operator without a font dialog cancels.
  virtual std::optional<FontChoice> ChooseFont(const FontRequest& request) {
    (void)request;
    return std::nullopt;
  }

  // Convenience: a plain OK box.
  void Tell(const std::string& text, const std::string& title = "", Icon icon = Icon::None) {
    Message({text, title, Buttons::Ok, icon, 1});
  }
};

}  // namespace dorva
