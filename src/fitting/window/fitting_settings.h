#pragma once
// The fitting window's six settings records in the per-user store: section
// and key names, the number and Boolean forms, the per-cut default
// proportions. Numbers are written in the plain decimal form with "."
// whatever the locale; a stored text that is no number reads as the key's
// default.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/result.h"
#include "platform/runtime/user_settings.h"

namespace dorva::fitting {

// The program's title, under which the sections live.
inline constexpr std::string_view kSettingsApp = "DORVA";

inline constexpr std::string_view kShapeSection = "Shape";        // ShapeSettings
inline constexpr std::string_view kWindowSection = "Window";      // FitterWindowSettings
inline constexpr std::string_view kCreationSection = "Settings";  // ObjectCreationSettings
inline constexpr std::string_view kFitSection = "Fitting";        // FitOptionSettings
inline constexpr std::string_view kRecentSection = "Recent";      // RecentFiles
inline constexpr std::string_view kShapeDefaultPrefix = "ShapeDft";  // ShapeDefaults, + cut code

// A fresh user's density: weights in carats from volumes in cubic mm
// (diamond, 3.52 g per cubic cm, 0.2 g a carat).
inline constexpr char kFreshDensity[] = "0.0176";

// Plain number text: Singles with up to 7 digits ("14.4"), doubles up to 15.
std::string NumberText(float v);
std::string NumberText(double v);
std::string NumberText(int v);
inline std::string BoolText(bool v) { return v ? "True" : "False"; }
// A plain decimal number with "." (blanks around allowed, "E" exponent);
// nullopt for anything else.
std::optional<double> ParseNumber(std::string_view text);
// "True"/"False" in any case, or a number (not 0 = true).
std::optional<bool> ParseBool(std::string_view text);

// Typed reads and writes of one application's sections.
class SettingsRecords {
 public:
  SettingsRecords(UserSettingsStore& store, std::string app = std::string(kSettingsApp))
      : store_(store), app_(std::move(app)) {}

  UserSettingsStore& store() { return store_; }
  const std::string& app() const { return app_; }

  bool Has(std::string_view section, std::string_view key) { return store_.Find(app_, section, key).has_value(); }
  std::optional<std::string> Text(std::string_view section, std::string_view key) {
    return store_.Find(app_, section, key);
  }
  // A missing key or a text that is no number gives def.
  double Number(std::string_view section, std::string_view key, double def);
  bool Boolean(std::string_view section, std::string_view key, bool def);
  // The stored text when it is a number, else def.
  std::string NumberTextOr(std::string_view section, std::string_view key, std::string_view def);

  Status Save(std::string_view section, std::string_view key, std::string_view text) {
    return store_.SaveSetting(app_, section, key, text);
  }

 private:
  UserSettingsStore& store_;
  std::string app_;
};

// One "ShapeDft<n>" section: a default proportion set of a cut.
struct ShapeDefault {
  std::string Shape;
  float BottomAngle = 41;
  float TopAngle = 35;
  float Girdle = 5;
  float CrownHeight = 20;  // "Crown"
  float AspectRatio = 1;   // "LWRatio"
  float Taper = 0;
  float Corner = 20;
};

// The twelve written sections, row n - 1 for cut n.
const std::array<ShapeDefault, 12>& ShapeDefaultRows();
std::string ShapeDefaultSection(int n);
// " 1" .. " 5", the keys of the recent files.
std::string RecentKey(int k);

// Writes "ShapeDft1".."ShapeDft12" in one store write.
Status WriteShapeDefaults(SettingsRecords& records);
// The sections of the numbers 1 to 20 with the read defaults for what is
// missing ("LWRatio" 1, "BottomAngle" 41, "TopAngle" 35, "Girdle" 5,
// "Crown" 20, "Corner" 20, "Taper" 0).
std::array<ShapeDefault, 20> ReadShapeDefaults(SettingsRecords& records);

}  // namespace dorva::fitting
