#pragma once
// The fonts the legacy windows name, shown and printed with their
// metric-compatible Liberation twins: the same widths, so texts placed in
// twips fit as designed.
#include <string>
#include <string_view>

namespace dorva::ui {

// "MS Sans Serif", "Microsoft Sans Serif", "Arial" -> "Liberation Sans";
// "Arial Narrow" -> "Liberation Sans Narrow";
// "Times New Roman" -> "Liberation Serif"; "Courier New" -> "Liberation
// Mono"; other names as they are.
std::string LegacyFontTwin(std::string_view legacy);
// Makes Qt find the twin wherever a widget asks for a legacy name; once is
// enough, more calls do nothing.
void InstallLegacyFontTwins();

}  // namespace dorva::ui
