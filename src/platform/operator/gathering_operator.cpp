/*
 * Stands in front of another operator and, between Begin and End, holds back OK boxes and
 * remembers the answers to questions. Outside that span messages pass straight through.
 */
#include "platform/operator/gathering_operator.h"

#include <algorithm>

namespace dorva {

namespace {

bool Same(const MessageRequest& a, const MessageRequest& b) {
  return a.text == b.text && a.title == b.title && a.buttons == b.buttons && a.icon == b.icon &&
         a.default_button == b.default_button;
}

// The gravest icon of the list stands for it.
int Weight(Icon icon) {
  // A question mark weighs as little as no icon, so it never becomes the icon of the list.
  switch (icon) {
    case Icon::Critical: return 3;
    case Icon::Exclamation: return 2;
    case Icon::Information: return 1;
    default: return 0;
  }
}

}  // namespace

void GatheringOperator::Begin() {
  gathering_ = true;
  kept_.clear();
  asked_.clear();
}

void GatheringOperator::End() {
  // A second End, or one without Begin, shows nothing.
  if (!gathering_) return;
  gathering_ = false;
  // The list is taken out and gathering is off before any box opens, so a message sent meanwhile
  // goes straight through.
  std::vector<MessageRequest> kept = std::move(kept_);
  kept_.clear();
  asked_.clear();
  if (kept.empty()) return;
  if (kept.size() == 1) {
    to_.Message(kept.front());
    return;
  }
  MessageRequest list{kStartupListHead, kStartupListTitle, Buttons::Ok, Icon::None, 1};
  for (const MessageRequest& m : kept) {
    list.text += "\r\n\r\n- " + m.text;
    if (Weight(m.icon) > Weight(list.icon)) list.icon = m.icon;
  }
  to_.Message(list);
}

Answer GatheringOperator::Message(const MessageRequest& request) {
  if (!gathering_) return to_.Message(request);
  if (request.buttons == Buttons::Ok) {
    // Only the text is compared: a repeat with another title or icon is dropped and the first one
    // stands.
    const bool told = std::any_of(kept_.begin(), kept_.end(),
                                  [&](const MessageRequest& m) { return m.text == request.text; });
    if (!told) kept_.push_back(request);
    return Answer::Ok;
  }
  for (const Asked& a : asked_)
    if (Same(a.request, request)) return a.answer;
  const Answer answer = to_.Message(request);
  asked_.push_back({request, answer});
  return answer;
}

}  // namespace dorva
