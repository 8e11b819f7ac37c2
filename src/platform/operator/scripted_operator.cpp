/*
 * Answers operator prompts from a queue filled beforehand and keeps a list of what was asked. A
 * prompt is recorded first, then compared with the front of the queue: an entry of the matching
 * kind is removed and returned, one of another kind stays where it is. Prompts must therefore come
 * in the order of the queue. Where nothing answers, the call throws, and the prompt that failed is
 * the last one recorded.
 */
#include "platform/operator/scripted_operator.h"

namespace dorva {

Answer ScriptedOperator::Message(const MessageRequest& r) {
  shown_.push_back({ShownPrompt::kMessage, r.text, r.title, r.buttons, r.icon, r.default_button, ""});
  if (!script_.empty() && std::holds_alternative<Answer>(script_.front())) {
    Answer a = std::get<Answer>(script_.front());
    script_.pop_front();
    return a;
  }
  // Tried after the queue, so a queued Answer at the front is used up even by a plain OK box.
  if (r.buttons == Buttons::Ok && auto_ok_) return Answer::Ok;
  throw UnscriptedPrompt("unscripted message box: " + r.text);
}

std::optional<std::string> ScriptedOperator::Input(const InputRequest& r) {
  shown_.push_back({ShownPrompt::kInput, r.prompt, r.title, Buttons::OkCancel, Icon::None, 1, ""});
  if (!script_.empty() && std::holds_alternative<InputAnswer>(script_.front())) {
    auto a = std::get<InputAnswer>(script_.front()).text;
    script_.pop_front();
    return a;
  }
  throw UnscriptedPrompt("unscripted input box: " + r.prompt);
}

std::optional<ScriptedOperator::FileAnswer> ScriptedOperator::NextFile(const FileRequest& r) {
  shown_.push_back({ShownPrompt::kFile, r.title, r.title, Buttons::OkCancel, Icon::None, 1, r.filter});
  if (!script_.empty() && std::holds_alternative<FileAnswer>(script_.front())) {
    FileAnswer a = std::get<FileAnswer>(script_.front());
    script_.pop_front();
    return a;
  }
  throw UnscriptedPrompt("unscripted file dialog: " + r.title);
}

// NextFile returns a value or throws, so it can be dereferenced directly; a cancelled dialog is an
// empty path inside the answer.
std::optional<std::string> ScriptedOperator::ChooseFile(const FileRequest& r) { return NextFile(r)->path; }

std::optional<FileChoice> ScriptedOperator::ChooseFileWithFilter(const FileRequest& r) {
  const FileAnswer a = *NextFile(r);
  if (!a.path) return std::nullopt;
  // Index 0 means the script named no filter, so the request's own index is reported; a scripted 2
  // comes back as 2.
  return FileChoice{*a.path, a.filter_index > 0 ? a.filter_index : r.filter_index};
}

std::optional<FontChoice> ScriptedOperator::ChooseFont(const FontRequest& r) {
  shown_.push_back({ShownPrompt::kFont, r.title, r.title, Buttons::OkCancel, Icon::None, 1, r.name});
  if (!script_.empty() && std::holds_alternative<FontAnswer>(script_.front())) {
    auto a = std::get<FontAnswer>(script_.front()).font;
    script_.pop_front();
    return a;
  }
  throw UnscriptedPrompt("unscripted font dialog: " + r.title);
}

std::vector<std::string> ScriptedOperator::texts() const {
  std::vector<std::string> out;
  for (const auto& p : shown_) out.push_back(p.text);
  return out;
}

}  // namespace dorva
