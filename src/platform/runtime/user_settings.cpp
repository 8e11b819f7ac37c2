/*
 * Holds each application's settings in memory as ordered lists, read from its file on first use
 * and written back whole after a change. Reads and changes both go through Load. A change marks
 * the application dirty and ends in Written, which saves at once or, while a Batch is open, leaves
 * the saving to Batch::Commit. EncodeFile and DecodeFile must agree on the escapes, or stored
 * names and values would not come back as given.
 */
#include "platform/runtime/user_settings.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/runtime/atomic_file.h"

namespace dorva {

namespace fs = std::filesystem;

namespace {

// Tells Escape which characters would be mistaken for syntax at that place in a line.
enum class Part { kSection, kKey, kValue };

// The key "[a=b" becomes "\[a\=b", while the same text as a value is unchanged, since decoding
// splits at the first bare "=" only.
std::string Escape(std::string_view s, Part part) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (part != Part::kValue && c == '=') {
      out += "\\=";
    } else if (part == Part::kKey && i == 0 && c == '[') {
      out += "\\[";  // would read as a section line
    } else if (part == Part::kSection && c == ']') {
      out += "\\]";
    } else {
      out += c;
    }
  }
  return out;
}

// Reverses Escape for all three parts: besides "n" and "r", an escaped character stands for
// itself. A lone backslash at the end is kept.
std::string Unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char n = s[++i];
      out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Position of the first "=" not written as "\=".
size_t FindSeparator(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    // Skipping the character after a backslash keeps pairs together: in "a\=b=c" the result is 4,
    // not 2.
    if (line[i] == '\\') {
      ++i;
    } else if (line[i] == '=') {
      return i;
    }
  }
  return std::string_view::npos;
}

// End of a section name: the first "]" not written as "\]".
size_t FindSectionEnd(std::string_view line) {
  // Starts at 1 because the caller has already seen the opening "[" at 0.
  for (size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '\\') {
      ++i;
    } else if (line[i] == ']') {
      return i;
    }
  }
  return std::string_view::npos;
}

// Makes a single file name out of the application name. Separators and a leading dot become "_",
// so "../a b" gives "_._a b" and cannot lead out of the folder.
std::string FileStem(std::string_view app) {
  std::string stem;
  for (char c : app) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == ' ' || (c == '.' && !stem.empty());
    stem += plain ? c : '_';
  }
  return stem.empty() ? "_" : stem;
}

}  // namespace

UserSettingsStore::UserSettingsStore(fs::path folder) : folder_(std::move(folder)) {}

Result<fs::path> UserSettingsStore::DefaultFolder(const char* xdg_config_home, const char* home) {
  if (xdg_config_home && *xdg_config_home && fs::path(xdg_config_home).is_absolute())
    return fs::path(xdg_config_home) / "dorva" / "settings";
  if (home && *home && fs::path(home).is_absolute()) return fs::path(home) / ".config" / "dorva" / "settings";
  return Fail("No folder for the user settings: neither XDG_CONFIG_HOME nor HOME is an absolute path.", 76);
}

fs::path UserSettingsStore::FileFor(std::string_view app) const { return folder_ / (FileStem(app) + ".ini"); }

std::string UserSettingsStore::EncodeFile(const Sections& sections) {
  std::string out;
  for (const auto& [name, keys] : sections) {
    out += '[';
    out += Escape(name, Part::kSection);
    out += "]\n";
    for (const auto& [key, value] : keys) out += Escape(key, Part::kKey) + "=" + Escape(value, Part::kValue) + "\n";
  }
  return out;
}

UserSettingsStore::Sections UserSettingsStore::DecodeFile(std::string_view text) {
  Sections sections;
  // Points into sections, so it is set again whenever a section is added, as growth may move the
  // elements. While it is null, key lines have no section and are dropped.
  Section* current = nullptr;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line(text.data() + pos, end - pos);
    pos = end + 1;
    // A carriage return belonging to a value is stored as an escape, so a raw one here can only be
    // part of the line end.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a file edited elsewhere
    if (line.empty()) continue;
    if (line.front() == '[') {
      const size_t close = FindSectionEnd(line);
      if (close == std::string_view::npos) continue;
      // For "[ab]" close is 3, so two characters are taken from position 1.
      const std::string name = Unescape(line.substr(1, close - 1));
      current = nullptr;
      // A section name met again continues the first section of that name instead of making a
      // second.
      for (auto& s : sections)
        if (s.first == name) current = &s.second;
      if (!current) {
        sections.emplace_back(name, Section{});
        current = &sections.back().second;
      }
      continue;
    }
    // The split comes before unescaping; afterwards an "=" inside the key would look like the
    // separator.
    const size_t eq = FindSeparator(line);
    if (!current || eq == std::string_view::npos) continue;  // not a key line: passed over
    const std::string key = Unescape(line.substr(0, eq));
    const std::string value = Unescape(line.substr(eq + 1));
    bool replaced = false;
    for (auto& kv : *current) {
      if (kv.first == key) {
        kv.second = value;  // a repeated key: the last one counts
        replaced = true;
      }
    }
    if (!replaced) current->emplace_back(key, value);
  }
  return sections;
}

// Returns the cached application, reading its file on first access. A missing file is cached too,
// as an empty application, so it is not looked for again until Reload. The reference survives the
// loading of other applications, because map insertion moves no elements, but not Reload.
UserSettingsStore::App& UserSettingsStore::Load(std::string_view app) {
  auto it = apps_.find(app);
  if (it != apps_.end()) return it->second;
  App a;
  std::error_code ec;
  const bool readable = fs::is_regular_file(FileFor(app), ec);  // a folder in its place reads as nothing
  std::ifstream in(FileFor(app), std::ios::binary);
  if (in && readable) {
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    a.sections = DecodeFile(text);
  }
  return apps_.emplace(std::string(app), std::move(a)).first->second;
}

// The pointer holds only until a section is added or erased, since the sections lie in a vector.
UserSettingsStore::Section* UserSettingsStore::FindSection(App& a, std::string_view section) {
  for (auto& s : a.sections) {
    if (s.first == section) return &s.second;
  }
  return nullptr;
}

std::optional<std::string> UserSettingsStore::Find(std::string_view app, std::string_view section,
                                                   std::string_view key) {
  Section* s = FindSection(Load(app), section);
  if (!s) return std::nullopt;
  for (const auto& kv : *s) {
    if (kv.first == key) return kv.second;
  }
  return std::nullopt;
}

std::string UserSettingsStore::GetSetting(std::string_view app, std::string_view section, std::string_view key,
                                          std::string_view def) {
  std::optional<std::string> v = Find(app, section, key);
  // A value stored as empty text is returned as such; def stands in only for a missing key.
  return v ? *v : std::string(def);
}

std::vector<std::pair<std::string, std::string>> UserSettingsStore::GetAllSettings(std::string_view app,
                                                                                   std::string_view section) {
  Section* s = FindSection(Load(app), section);
  return s ? *s : Section{};
}

Status UserSettingsStore::SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                                      std::string_view value) {
  App& a = Load(app);
  Section* s = FindSection(a, section);
  if (!s) {
    a.sections.emplace_back(std::string(section), Section{});
    // Taken after the insertion, which may have moved the sections.
    s = &a.sections.back().second;
  }
  bool found = false;
  for (auto& kv : *s) {
    if (kv.first == key) {
      kv.second = std::string(value);
      found = true;
      break;
    }
  }
  // A new key goes to the end, while a changed one keeps its place in the file.
  if (!found) s->emplace_back(std::string(key), std::string(value));
  a.dirty = true;
  return Written(app);
}

Status UserSettingsStore::DeleteSetting(std::string_view app, std::string_view section, std::string_view key) {
  App& a = Load(app);
  Section* s = FindSection(a, section);
  // Deleting what is not there succeeds without touching the file.
  if (!s) return Success();
  for (auto it = s->begin(); it != s->end(); ++it) {
    if (it->first == key) {
      // The erase invalidates the iterator, so the function returns without going on with the
      // loop.
      s->erase(it);
      a.dirty = true;
      return Written(app);
    }
  }
  return Success();
}

Status UserSettingsStore::DeleteSection(std::string_view app, std::string_view section) {
  App& a = Load(app);
  for (auto it = a.sections.begin(); it != a.sections.end(); ++it) {
    if (it->first == section) {
      a.sections.erase(it);
      a.dirty = true;
      return Written(app);
    }
  }
  return Success();
}

Status UserSettingsStore::Written(std::string_view app) {
  // Within a batch, success means only that the change is held in memory; Commit reports on the
  // write.
  if (batch_depth_ > 0) return Success();
  // The callers have loaded app already, so the lookup finds it.
  auto it = apps_.find(app);
  return WriteApp(it->first, it->second);
}

// The dirty mark is cleared only after a successful write, so a failed one is tried again at the
// application's next change or at the end of the next batch.
Status UserSettingsStore::WriteApp(const std::string& app, App& a) {
  if (!a.dirty) return Success();
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) return Fail("Cannot make the settings folder " + folder_.string() + ": " + ec.message(), 76);
  Status s = WriteFileAtomic(FileFor(app), EncodeFile(a.sections));
  if (!s) return Fail(FileFor(app).string() + ": " + s.error().message, s.error().code);
  a.dirty = false;
  return s;
}

Status UserSettingsStore::Batch::Commit() {
  // Set first so that the destructor does not commit again and lower the depth twice.
  done_ = true;
  // Only the outermost batch writes: with two nested, the inner one brings the depth from 2 to 1
  // and returns.
  if (--store_.batch_depth_ > 0) return Success();
  Status result = Success();
  for (auto& [name, a] : store_.apps_) {
    Status s = store_.WriteApp(name, a);
    // One failure does not stop the other applications from being written; the first error is the
    // one returned.
    if (!s && result) result = s;
  }
  return result;
}

}  // namespace dorva
