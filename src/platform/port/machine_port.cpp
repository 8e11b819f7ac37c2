/*
 * Logs register calls as they pass through to another port, and turns the log into text lines.
 * Writes are logged and then passed on; reads are answered first and logged with the value they
 * gave. The log keeps growing until it is cleared.
 */
#include "platform/port/machine_port.h"

namespace dorva::port {

std::string ToString(const PortCall& c) {
  std::string port = std::to_string(c.port);
  std::string value = std::to_string(c.value);
  switch (c.kind) {
    case PortCall::kCardOut: return "card " + port + " " + value;
    case PortCall::kCardIn: return "cardin " + port + " -> " + value;
    case PortCall::kOut: return "out " + port + " " + value;
    case PortCall::kOutWord: return "outw " + port + " " + value;
    case PortCall::kIn: return "in " + port + " -> " + value;
  }
  return "?";
}

void RecordingPort::CardOut(int32_t port, uint8_t value) {
  // Logged before the call goes on, so a write whose forwarding throws is still in the list.
  calls_.push_back({PortCall::kCardOut, port, value});
  if (next_) next_->CardOut(port, value);
}

uint8_t RecordingPort::CardIn(int32_t channel) {
  // A next port wins over the input function; with neither, the read gives 0xFF, all bits set.
  uint8_t v = next_ ? next_->CardIn(channel) : input ? input(PortCall::kCardIn, channel) : 0xFF;
  calls_.push_back({PortCall::kCardIn, channel, v});
  return v;
}

void RecordingPort::Out(int32_t port, uint8_t value) {
  calls_.push_back({PortCall::kOut, port, value});
  if (next_) next_->Out(port, value);
}

void RecordingPort::OutWord(int32_t port, uint16_t value) {
  calls_.push_back({PortCall::kOutWord, port, value});
  if (next_) next_->OutWord(port, value);
}

uint8_t RecordingPort::In(int32_t port) {
  uint8_t v = next_ ? next_->In(port) : input ? input(PortCall::kIn, port) : 0xFF;
  calls_.push_back({PortCall::kIn, port, v});
  return v;
}

std::vector<std::string> RecordingPort::lines() const {
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (const auto& c : calls_) out.push_back(ToString(c));
  return out;
}

}  // namespace dorva::port
