/*
 * Answers text commands the way an overlay video device would, keeping its open flag, frozen flag
 * and settings in memory. SendString records the command, lets a planned failure answer first and
 * otherwise splits the text into words for Run, which changes the state or fills the reply. An
 * open command must come before any other, or Run answers kNotOpen. Saving and CopyDisplay take
 * their picture through Frame, so after a freeze they see the held picture until unfreeze, close
 * or a new open.
 */
#include "platform/bench/virtual_overlay.h"

#include <charconv>

#include "platform/raster/bmp.h"

namespace dorva::bench {

namespace {

// Runs of spaces count as one separator and trailing ones add no empty word, so "save  vb " gives
// two words.
std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ') ++j;
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// The whole word must be a number: "12x" stops early at the x and fails, as do an empty word and a
// value too large for long.
bool Number(const std::string& w, long& out) {
  auto r = std::from_chars(w.data(), w.data() + w.size(), out);
  return r.ec == std::errc() && r.ptr == w.data() + w.size();
}

// Tests only the leading words; extra words still match, so callers that care check the size
// themselves.
bool Is(const std::vector<std::string>& w, std::initializer_list<const char*> head) {
  if (w.size() < head.size()) return false;
  size_t i = 0;
  for (const char* h : head)
    if (w[i++] != h) return false;
  return true;
}

const char* const kVideoSettings[] = {"hue", "brightness", "saturation", "contrast", "red", "green", "blue"};

}  // namespace

VirtualOverlay::VirtualOverlay(std::function<raster::Image()> live_frame,
                               std::function<std::filesystem::path()> current_folder, port::GlobalMemory& memory)
    : live_(std::move(live_frame)), folder_(std::move(current_folder)), memory_(memory) {
  // These entries also define which names exist: Run refuses a name without one, and setting()
  // gives -1 for it.
  for (const char* name : kVideoSettings) settings_[name] = 128;
}

// Kept in order of arrival; when two prefixes fit a command, the earlier entry answers.
void VirtualOverlay::InjectError(std::string prefix, uint32_t code, int count) {
  injections_.push_back({std::move(prefix), code, count});
}

int VirtualOverlay::setting(const std::string& name) const {
  auto it = settings_.find(name);
  return it == settings_.end() ? -1 : it->second;
}

std::string VirtualOverlay::ErrorString(uint32_t code) {
  switch (code) {
    case kUnknownCommand: return "The overlay device does not know this command.";
    case kNotOpen: return "The overlay device is not open.";
    case kBadParameter: return "A value of the command is missing or out of range.";
    case kCannotWrite: return "The frame could not be written to the file.";
    case kBadHandle: return "The memory block of the command is missing or too small.";
    default: return "Overlay device error " + std::to_string(code) + ".";
  }
}

bool VirtualOverlay::CopyDisplay(raster::Image& into) {
  // A closed device leaves `into` untouched; an open one overwrites it even when the frame is
  // empty.
  if (!open_) return false;
  into = Frame();
  return !into.Empty();
}

uint32_t VirtualOverlay::SendString(const std::string& command, std::string& reply) {
  // Recorded before anything can fail, so received() also holds the commands that were refused.
  received_.push_back(command);
  reply.clear();
  for (auto it = injections_.begin(); it != injections_.end(); ++it) {
    if (command.compare(0, it->prefix.size(), it->prefix) != 0) continue;
    // Copied out first, since the erase below invalidates `it`. With count 2 for "save", two saves
    // fail without reaching Run and the third is carried out.
    uint32_t code = it->code;
    if (--it->count <= 0) injections_.erase(it);
    return code;
  }
  return Run(Words(command), reply);
}

uint32_t VirtualOverlay::Run(const std::vector<std::string>& w, std::string& reply) {
  if (Is(w, {"open", "overlay", "alias", "vb"})) {
    open_ = true;
    frozen_ = false;
    return 0;
  }
  // Only the open command has another second word, so it is matched above this test.
  if (w.size() < 2 || w[1] != "vb") return kUnknownCommand;
  if (!open_) return kNotOpen;
  const std::string& verb = w[0];
  if (verb == "close" && w.size() == 2) {
    open_ = frozen_ = false;
    return 0;
  }
  if (verb == "freeze") {
    // Each freeze takes a new picture, even when already frozen.
    held_ = live_();
    frozen_ = true;
    return 0;
  }
  if (verb == "unfreeze") {
    frozen_ = false;
    return 0;
  }
  // Must stay ahead of the plain save below, which refuses anything but three words.
  if (Is(w, {"save", "vb", "memory", "buffer", "at"})) {
    // save vb memory buffer at x y w h handle H wait
    long v[5] = {0, 0, 0, 0, 0};
    if (w.size() < 11 || w[9] != "handle") return kBadParameter;
    for (int i = 0; i < 4; ++i)
      if (!Number(w[5 + i], v[i])) return kBadParameter;
    if (!Number(w[10], v[4]) || v[2] < 0 || v[3] < 0) return kBadParameter;
    auto block = memory_.Lock(static_cast<uint32_t>(v[4]));
    // Rows are packed without padding: 4 x 2 pixels need 24 bytes. The size is checked before the
    // first byte is written.
    size_t need = static_cast<size_t>(v[2]) * v[3] * 3;
    if (block.size() < need) return kBadHandle;
    // Fetched once, so all pixels come from the same moment even while the picture is live.
    raster::Image frame = Frame();
    size_t at = 0;
    for (long y = v[1]; y < v[1] + v[3]; ++y)
      for (long x = v[0]; x < v[0] + v[2]; ++x) {
        int32_t c = frame.GetPixel(x, y);
        if (c < 0) c = 0;
        block[at++] = static_cast<uint8_t>(c);        // red
        block[at++] = static_cast<uint8_t>(c >> 8);   // green
        block[at++] = static_cast<uint8_t>(c >> 16);  // blue
      }
    return 0;
  }
  if (verb == "save") {
    if (w.size() != 3) return kBadParameter;
    // The folder is asked for at every save, so a change of folder takes effect at once; an
    // absolute file name replaces it.
    return raster::SavePictureFile(Frame(), folder_() / w[2]) ? 0u : static_cast<uint32_t>(kCannotWrite);
  }
  if (Is(w, {"set", "vb", "memory", "buffer", "format", "to", "rgb"})) return 0;
  if (Is(w, {"set", "vb", "indicator", "off"})) return 0;
  if (Is(w, {"set", "vb", "source", "number", "to"}) && w.size() >= 6) return 0;
  if (verb == "set" && w.size() == 5 && w[3] == "to") {
    long v = 0;
    if (!settings_.count(w[2]) || !Number(w[4], v)) return kBadParameter;
    settings_[w[2]] = static_cast<int>(v);
    return 0;
  }
  if (Is(w, {"capability", "vb", "has", "rgb"})) {
    reply = "true";
    return 0;
  }
  if (Is(w, {"get", "vb", "limit"}) && w.size() == 4) {
    if (!settings_.count(w[3])) return kBadParameter;
    reply = "0 255";
    return 0;
  }
  if (Is(w, {"get", "vb", "display"})) {
    // Second word the saturation, fourth the hue.
    reply = std::to_string(settings_["brightness"]) + " " + std::to_string(settings_["saturation"]) + " " +
            std::to_string(settings_["contrast"]) + " " + std::to_string(settings_["hue"]);
    return 0;
  }
  // Accepted without any effect on the state.
  if ((verb == "put" || verb == "copy" || verb == "paste") && w.size() >= 3) return 0;
  if (verb == "window" && w.size() >= 4) return 0;
  return kUnknownCommand;
}

}  // namespace dorva::bench
