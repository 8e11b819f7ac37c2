#pragma once
// Text helpers of the rough object file, shared by the rough's own save and
// the silhouette export: CR LF lines, quoted tags and texts, bare numbers
// with "." whatever the locale.
#include <string>
#include <string_view>

namespace dorva::fitting::rough_file {

inline constexpr std::string_view kLineEnd = "\r\n";

// A quoted text item in the file's code page; a double quote inside would
// end the item early, so it is written as a single quote.
std::string QuotedText(std::string_view utf8);
// Shortest text that reads back to the same value; whole values bare.
std::string RealText(float v);
std::string RealText(double v);

}  // namespace dorva::fitting::rough_file
