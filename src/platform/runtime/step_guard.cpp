/*
 * Shows a failure to the operator once per key, remembering the key before the box opens; repeats
 * return false until Reset.
 */
#include "platform/runtime/step_guard.h"

namespace dorva {

bool ErrorReporter::Report(std::string_view key, const Error& error) {
  if (WasShown(key)) return false;
  shown_.insert(std::string(key));
  MessageRequest box;
  box.text = error.message.empty() ? "Error " + std::to_string(error.code) : error.message;
  box.title = title_;
  box.buttons = Buttons::Ok;
  box.icon = Icon::Exclamation;
  op_.Message(box);
  return true;
}

}  // namespace dorva
