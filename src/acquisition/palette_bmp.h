#pragma once
// ConvertToPaletteBmp: a bitmap file rewritten as an 8-bit palette bitmap
// (24-bit colours quantised to 256); a new file renamed over the output.
// Failures show "Cannot find file", "Not enough memory" or "Cannot load
// file" in a box titled "Error encountered!".
#include <filesystem>

#include "platform/operator/operator.h"

namespace dorva::acquisition {

inline constexpr char kConvertErrorTitle[] = "Error encountered!";

bool ConvertToPaletteBmp(const std::filesystem::path& input, const std::filesystem::path& output, Operator& op);

}  // namespace dorva::acquisition
