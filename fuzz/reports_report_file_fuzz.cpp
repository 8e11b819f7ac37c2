// Report files: a text that parses gives items within the bounds a printer
// takes (positions 0..2000 mm, sizes and pens above 0, fonts 1..500 pt,
// pictures bare names), and written out again by the writer below, parses
// to the same page and items; a refused one names the file (and the line).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "reports/engine/report_file.h"

using namespace dorva::reports::engine;

namespace {

// Both parses are given this name, and the refusal check expects every error message to begin with
// it.
constexpr char kFile[] = "r.rpt";

// Seventeen significant digits bring any finite double back exactly, so Same can compare with ==
// and no tolerance: 0.1 is written as 0.10000000000000001. The longest such text is 24 characters,
// well inside the buffer.
std::string Num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// A word as the reader splits it: quoted when it holds a blank.
std::string Word(const std::string& w) {
  // An empty word is quoted too, or it would vanish from the line and shift the words after it.
  return w.find_first_of(" \t") == std::string::npos && !w.empty() ? w : "\"" + w + "\"";
}

// Braces mark a field in a text line, so a literal one is doubled: "a{b" is written as "a{{b".
std::string Escaped(const std::string& literal) {
  std::string out;
  for (char c : literal) {
    out += c;
    if (c == '{' || c == '}') out += c;
  }
  return out;
}

std::string Written(const ReportTemplate& t) {
  std::string out = std::string(kReportFileHeader) + "\r\npage " + Num(t.page_width) + " " + Num(t.page_height) + "\r\n";
  // Starts as the default FontSpec, and a font line is written only when a text's font differs
  // from the last one. Leading texts in the default font get no font line, so the round trip
  // relies on the parser starting from that same default.
  FontSpec font;
  for (const ReportItem& i : t.items) {
    switch (i.kind) {
      case ItemKind::kText:
        if (!(i.font == font)) {
          font = i.font;
          out += "font " + Word(font.name) + " " + Num(font.points) + (font.bold ? " bold" : "") +
                 (font.italic ? " italic" : "") + "\r\n";
        }
        out += "text " + Num(i.x) + " " + Num(i.y) + " ";
        for (const TextPiece& p : i.pieces)
          out += p.is_field() ? "{" + p.column + (p.pattern.empty() ? "" : "|" + p.pattern) + "}" : Escaped(p.literal);
        break;
      case ItemKind::kLine:
        out += "line " + Num(i.x) + " " + Num(i.y) + " " + Num(i.x2) + " " + Num(i.y2) + " " + Num(i.pen);
        break;
      case ItemKind::kBox:
        out += "box " + Num(i.x) + " " + Num(i.y) + " " + Num(i.w) + " " + Num(i.h) + " " + Num(i.pen);
        break;
      case ItemKind::kPicture:
        out += "picture " + Num(i.x) + " " + Num(i.y) + " " + Num(i.w) + " " + Num(i.h) + " " + Word(i.picture);
        break;
    }
    out += "\r\n";
  }
  return out;
}

bool InRange(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }

void CheckSound(const ReportTemplate& t) {
  FUZZ_CHECK(InRange(t.page_width, 10, 2000) && InRange(t.page_height, 10, 2000));
  for (const ReportItem& i : t.items) {
    FUZZ_CHECK(InRange(i.x, 0, 2000) && InRange(i.y, 0, 2000));
    FUZZ_CHECK(i.line >= 2);
    switch (i.kind) {
      case ItemKind::kText:
        FUZZ_CHECK(!i.font.name.empty() && InRange(i.font.points, 1, 500));
        // An empty literal would leave nothing in the written line, and the piece lists could not
        // match after the second parse.
        for (const TextPiece& p : i.pieces) FUZZ_CHECK(p.is_field() || !p.literal.empty());
        break;
      case ItemKind::kLine:
        FUZZ_CHECK(InRange(i.x2, 0, 2000) && InRange(i.y2, 0, 2000));
        FUZZ_CHECK(i.pen > 0 && i.pen <= 10);
        break;
      case ItemKind::kBox:
      case ItemKind::kPicture:
        FUZZ_CHECK(i.w > 0 && i.w <= 2000 && i.h > 0 && i.h <= 2000);
        // Pictures are held to the pen bounds as well, though Written never writes their pen and
        // Same does not compare it.
        FUZZ_CHECK(i.pen > 0 && i.pen <= 10);
        if (i.kind == ItemKind::kPicture)
          FUZZ_CHECK(!i.picture.empty() && i.picture.find_first_of("/\\:") == std::string::npos);
        break;
    }
  }
}

// Compares just the fields that Written puts out for the kind. The item's line is left out, since
// rewriting can drop repeated font lines and so move items up.
bool Same(const ReportItem& a, const ReportItem& b) {
  if (a.kind != b.kind || a.x != b.x || a.y != b.y) return false;
  switch (a.kind) {
    case ItemKind::kText: return a.font == b.font && a.pieces == b.pieces;
    case ItemKind::kLine: return a.x2 == b.x2 && a.y2 == b.y2 && a.pen == b.pen;
    case ItemKind::kBox: return a.w == b.w && a.h == b.h && a.pen == b.pen;
    case ItemKind::kPicture: return a.w == b.w && a.h == b.h && a.picture == b.picture;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const dorva::Result<ReportTemplate> first = ParseReport(text, kFile);
  if (!first) {
    // rfind with position 0 can match only at the start, so this is a prefix test: "r.rpt: " or
    // "r.rpt, line ".
    FUZZ_CHECK(first.error().message.rfind(std::string(kFile) + ": ", 0) == 0 ||
               first.error().message.rfind(std::string(kFile) + ", line ", 0) == 0);
    return 0;
  }
  CheckSound(*first);
  const std::string again = Written(*first);
  const dorva::Result<ReportTemplate> second = ParseReport(again, kFile);
  // Printed ahead of the check, so that the parser's reason is on stderr when the rewritten text
  // is refused.
  if (!second) std::fprintf(stderr, "%s\n", second.error().message.c_str());
  FUZZ_CHECK(second.ok());
  FUZZ_CHECK(second->page_width == first->page_width && second->page_height == first->page_height);
  // Must come before the loop, which indexes the second list by the first one's size.
  FUZZ_CHECK(second->items.size() == first->items.size());
  for (std::size_t k = 0; k < first->items.size(); ++k) FUZZ_CHECK(Same(first->items[k], second->items[k]));
  return 0;
}
