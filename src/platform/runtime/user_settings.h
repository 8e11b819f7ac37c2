#pragma once
// The per-user settings store: text values under application, section and
// key, kept per user as the old platform's registry store kept them. Each
// application has one text file in the store's folder:
//
//   [Section]
//   Key=Value
//
// Sections and keys stay in the order they were first saved; names and
// values are kept exactly as given (a key may start with a blank, " 1").
// Backslash, CR and LF are written as \\, \r and \n; in names also "=",
// and "[" / "]" where they would start or end a section line.
//
// Every save rewrites the file through a new file and a rename, so a
// failed save leaves the stored values as they were on disk. A Batch
// collects the saves of a whole settings record into one write.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/result.h"

namespace dorva {

class UserSettingsStore {
 public:
  // folder holds one file per application; it is made on the first save.
  explicit UserSettingsStore(std::filesystem::path folder);

  // $XDG_CONFIG_HOME/dorva/settings or ~/.config/dorva/settings.
  static Result<std::filesystem::path> DefaultFolder(const char* xdg_config_home, const char* home);

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path FileFor(std::string_view app) const;

  // The stored text, or def when the key (or its section) is missing.
  std::string GetSetting(std::string_view app, std::string_view section, std::string_view key,
                         std::string_view def = "");
  std::optional<std::string> Find(std::string_view app, std::string_view section, std::string_view key);
  // Keys and values of a section in stored order (empty when missing).
  std::vector<std::pair<std::string, std::string>> GetAllSettings(std::string_view app, std::string_view section);

  // Stores the value; on a failed write the value is still held for this
  // run, and the error says why the file could not be written.
  Status SaveSetting(std::string_view app, std::string_view section, std::string_view key, std::string_view value);
  Status DeleteSetting(std::string_view app, std::string_view section, std::string_view key);
  Status DeleteSection(std::string_view app, std::string_view section);

  // Saves made while a Batch lives are written once, when it ends (or by
  // Commit, which tells whether that write worked).
  class Batch {
   public:
    explicit Batch(UserSettingsStore& store) : store_(store) { ++store_.batch_depth_; }
    ~Batch() {
      if (!done_) (void)Commit();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    Status Commit();

   private:
    UserSettingsStore& store_;
    bool done_ = false;
  };

  // Forgets what was read; the next access reads the files again.
  void Reload() { apps_.clear(); }

  // Sections of one application file, each with its keys and values, in order.
  using Sections = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;
  // The file text of one application as it would be written.
  static std::string EncodeFile(const Sections& sections);
  // What a file's text holds; lines that are no section or key are passed over.
  static Sections DecodeFile(std::string_view text);

 private:
  using Section = std::vector<std::pair<std::string, std::string>>;
  struct App {
    std::vector<std::pair<std::string, Section>> sections;
    bool dirty = false;
  };

  App& Load(std::string_view app);
  Section* FindSection(App& a, std::string_view section);
  Status Written(std::string_view app);
  Status WriteApp(const std::string& app, App& a);

  std::filesystem::path folder_;
  std::map<std::string, App, std::less<>> apps_;
  int batch_depth_ = 0;
};

}  // namespace dorva
