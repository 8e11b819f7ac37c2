#include "platform/ui/legacy_fonts.h"

#include <QFont>
#include <QString>
#include <cctype>

namespace dorva::ui {

namespace {

struct Twin {
  const char* legacy;
  const char* twin;
};
constexpr Twin kTwins[] = {{"MS Sans Serif", "Liberation Sans"},
                           {"Microsoft Sans Serif", "Liberation Sans"},
                           {"Arial", "Liberation Sans"},
                           {"Arial Narrow", "Liberation Sans Narrow"},
                           {"Times New Roman", "Liberation Serif"},
                           {"Courier New", "Liberation Mono"}};

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

std::string LegacyFontTwin(std::string_view legacy) {
  for (const Twin& t : kTwins)
    if (SameName(legacy, t.legacy)) return t.twin;
  return std::string(legacy);
}

void InstallLegacyFontTwins() {
  static const bool installed = [] {
    for (const Twin& t : kTwins) QFont::insertSubstitution(QString::fromLatin1(t.legacy), QString::fromLatin1(t.twin));
    return true;
  }();
  (void)installed;
}

}  // namespace dorva::ui
