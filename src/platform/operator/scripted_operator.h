#pragma once
// An operator answered from a script: every prompt is recorded; a prompt
// that the script does not answer fails the run (throws), so tests see
// unexpected questions at once.
#include <deque>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/operator/operator.h"

namespace dorva {

struct ShownPrompt {
  enum Kind { kMessage, kInput, kFile, kFont } kind;
  std::string text;   // message text, input prompt or dialog title
  std::string title;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  int default_button = 1;
  std::string filter;
};

class UnscriptedPrompt : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ScriptedOperator : public Operator {
 public:
  // Answers are consumed in order. Plain OK boxes are answered by themselves
  // when ok_boxes_answer_themselves is set (the default).
  ScriptedOperator& Expect(Answer a) { script_.push_back(a); return *this; }
  ScriptedOperator& ExpectInput(std::optional<std::string> text) { script_.push_back(InputAnswer{std::move(text)}); return *this; }
  ScriptedOperator& ExpectFile(std::optional<std::string> path) { script_.push_back(FileAnswer{std::move(path)}); return *this; }
  // A file answered with the filter the dialog ended on (1-based).
  ScriptedOperator& ExpectFile(std::string path, int filter_index) {
    script_.push_back(FileAnswer{std::move(path), filter_index});
    return *this;
  }
  ScriptedOperator& ExpectFont(std::optional<FontChoice> font) { script_.push_back(FontAnswer{std::move(font)}); return *this; }
  void set_ok_boxes_answer_themselves(bool on) { auto_ok_ = on; }

  Answer Message(const MessageRequest& r) override;
  std::optional<std::string> Input(const InputRequest& r) override;
  std::optional<std::string> ChooseFile(const FileRequest& r) override;
  std::optional<FileChoice> ChooseFileWithFilter(const FileRequest& r) override;
  std::optional<FontChoice> ChooseFont(const FontRequest& r) override;

  const std::vector<ShownPrompt>& shown() const { return shown_; }
  std::vector<std::string> texts() const;
  bool script_done() const { return script_.empty(); }
  void clear() { shown_.clear(); script_.clear(); }

 private:
  struct InputAnswer { std::optional<std::string> text; };
  struct FileAnswer { std::optional<std::string> path; int filter_index = 0; };
  std::optional<FileAnswer> NextFile(const FileRequest& r);
  struct FontAnswer { std::optional<FontChoice> font; };
  using Step = std::variant<Answer, InputAnswer, FileAnswer, FontAnswer>;
  std::deque<Step> script_;
  std::vector<ShownPrompt> shown_;
  bool auto_ok_ = true;
};

}  // namespace dorva
