/*
 * Turns a rough object into the bytes of its text file and back. Saving builds the whole text in
 * memory, one tagged record per line, and hands it to an atomic write. Loading reads the whole
 * file, splits it into lines of items and walks them with one cursor: a tag first, then the values
 * that tag calls for. The record layouts in FileBytes and ReadBytes must stay in step, since only
 * the tag and the item order tell what a value is. A "10" record must come before its "15" record,
 * which relies on its point count.
 */
#include "fitting/rough/rough_file.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "fitting/rough/cls_object.h"
#include "platform/runtime/atomic_file.h"
#include "platform/runtime/vb_text.h"

namespace dorva::fitting {

namespace rough_file {

// The quotes are replaced after the conversion, so one that the conversion itself yields is caught
// too. Reading does not turn the single quotes back.
std::string QuotedText(std::string_view utf8) {
  std::string ansi = vb::Utf8ToAnsi(utf8);
  for (char& c : ansi) {
    if (c == '"') c = '\'';
  }
  return "\"" + ansi + "\"";
}

// Keeps the argument's own type, because the shortest form depends on it: 0.1f gives 0.1, while
// the same value widened to double gives 0.10000000149011612.
template <typename T>
static std::string Shortest(T v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Negative zero compares equal to zero, so it is written as 0 and not as -0.
std::string RealText(float v) { return Shortest(v == 0.0f ? 0.0f : v); }
std::string RealText(double v) { return Shortest(v == 0.0 ? 0.0 : v); }

}  // namespace rough_file

using rough_file::kLineEnd;
using rough_file::QuotedText;
using rough_file::RealText;

std::string clsObject::FileBytes() const {
  std::string out;
  auto line = [&](const std::string& s) {
    out += s;
    out += kLineEnd;
  };
  line("\"01\"," + QuotedText(ObjectName));
  line("\"02\"," + QuotedText(Comments));
  // The file holds the volume in millions: 4250000 is written as 4.25. Without a cached volume it
  // writes 0, which ReadBytes takes as no volume to set.
  const double volume = volumeCached_ ? static_cast<double>(volumeCache_) / 1000000.0 : 0.0;
  line("\"03\"," + std::to_string(PlaneHeight) + "," + RealText(volume));
  line("\"04\"," + QuotedText(SourceDir));
  line("\"05\"," + RealText(offset));
  for (const PlaneRef& p : planes_) {
    line("\"10\"," + std::to_string(p->Y()) + "," + std::to_string(p->Count()));
    // Every pair ends in a comma, the last one too: points (1,2) and (3,4) give "15",1,2,3,4, and
    // so read back with an empty item at the end.
    std::string pts = "\"15\",";
    for (const EdgePointRef& e : p->POINTS()) {
      pts += std::to_string(e->Xi()) + "," + std::to_string(e->Yi()) + ",";
    }
    line(pts);
  }
  for (const BestDiameterPlacement& b : best_) {
    line("\"20\"," + std::to_string(b.ShiftX) + "," + std::to_string(b.ShiftY) + "," + std::to_string(b.ShiftZ) + "," +
         std::to_string(b.RotationX) + "," + std::to_string(b.RotationY) + "," + std::to_string(b.RotationZ) + "," +
         RealText(b.Enlargement));
  }
  return out;
}

Status clsObject::SaveToFile(const std::filesystem::path& name, AtomicWriteOptions options) {
  // The name is kept before the write, so it stands even when the write fails.
  filename_ = name.string();
  // options is a copy, so the backup is forced here whatever the caller set, without changing the
  // caller's own.
  options.keep_backup = true;
  return WriteFileAtomic(name, FileBytes(), options);
}

namespace {

// One item of a line: the text, whether it was quoted.
struct Item {
  std::string text;
  bool quoted = false;
};

// Cuts a line at its commas, except those inside quotes: "01","a, b" gives the two items 01 and a,
// b. An empty line gives no items at all.
std::vector<Item> SplitLine(std::string_view line) {
  std::vector<Item> items;
  size_t i = 0;
  const size_t n = line.size();
  if (n == 0) return items;
  while (true) {
    while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
    Item it;
    if (i < n && line[i] == '"') {
      // Without a closing quote the item runs to the end of the line.
      const size_t close = line.find('"', i + 1);
      const size_t end = close == std::string_view::npos ? n : close;
      it.text = std::string(line.substr(i + 1, end - i - 1));
      it.quoted = true;
      i = close == std::string_view::npos ? n : close + 1;
      while (i < n && line[i] != ',') ++i;  // anything after the closing quote is dropped
    } else {
      const size_t comma = line.find(',', i);
      const size_t end = comma == std::string_view::npos ? n : comma;
      // Blanks before the comma are trimmed here, as those in front were skipped above; blanks
      // inside quotes stay part of the text.
      size_t last = end;
      while (last > i && (line[last - 1] == ' ' || line[last - 1] == '\t')) --last;
      it.text = std::string(line.substr(i, last - i));
      i = end;
    }
    items.push_back(std::move(it));
    if (i >= n) break;
    ++i;  // the comma
    if (i >= n) {
      items.push_back(Item{});  // the empty item after a trailing comma
      break;
    }
  }
  return items;
}

// A cursor over the split lines, with line_ and pos_ at the next item. Only NextTag moves to
// another line, so a short record cannot take values from the one below it, and an error still
// names the record's line after its last item is used.
class Reader {
 public:
  // Lines end at LF, and one CR before it is dropped, so both kinds of line end load. Empty lines
  // are kept as lines without items, which keeps the line numbers in messages right.
  explicit Reader(std::string_view bytes) {
    size_t start = 0;
    while (start < bytes.size()) {
      size_t lf = bytes.find('\n', start);
      if (lf == std::string_view::npos) lf = bytes.size();
      std::string_view line = bytes.substr(start, lf - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines_.push_back(SplitLine(line));
      start = lf + 1;
    }
  }

  // The next tag, from any line; false at the end of the file.
  bool NextTag(std::string& tag) {
    while (line_ < lines_.size() && pos_ >= lines_[line_].size()) {
      ++line_;
      pos_ = 0;
    }
    if (line_ >= lines_.size()) return false;
    // The quoted mark is not looked at, so a bare 10 and a quoted "10" are the same tag.
    tag = lines_[line_][pos_++].text;
    return true;
  }

  int LineNumber() const { return static_cast<int>(line_) + 1; }
  bool HasItem() const { return line_ < lines_.size() && pos_ < lines_[line_].size(); }

  // A value of the current record: it must stand on the record's own line.
  Result<Item> Value(std::string_view tag) {
    if (!HasItem()) return Fail(Where() + "the \"" + std::string(tag) + "\" record ends early.", 62);
    return lines_[line_][pos_++];
  }

  Result<double> Number(std::string_view tag) {
    Result<Item> it = Value(tag);
    if (!it) return it.error();
    const std::string& t = it->text;
    double v = 0;
    const char* b = t.data();
    const char* e = t.data() + t.size();
    // from_chars does not accept a leading plus.
    if (!t.empty() && *b == '+') ++b;
    const auto r = std::from_chars(b, e, v);
    // The whole item must be used up, so 12mm is refused. The finite test is needed because
    // from_chars accepts inf and nan.
    if (t.empty() || it->quoted || r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) {
      return Fail(Where() + "\"" + t + "\" in the \"" + std::string(tag) + "\" record is not a number.", 13);
    }
    return v;
  }

  Result<int16_t> Whole16(std::string_view tag) {
    Result<double> v = Number(tag);
    if (!v) return v.error();
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // The range is tested after rounding, so 32767.4 passes as 32767 while 32767.5 is refused.
    const double r = std::nearbyint(*v);
    if (r < INT16_MIN || r > INT16_MAX) {
      return Fail(Where() + RealText(*v) + " in the \"" + std::string(tag) + "\" record is out of range.", 6);
    }
    return static_cast<int16_t>(r);
  }

  Result<float> Single(std::string_view tag) {
    Result<double> v = Number(tag);
    if (!v) return v.error();
    // Tested before the cast, as converting a double beyond a float's range is undefined.
    if (std::fabs(*v) > 3.4028234663852886e38) {
      return Fail(Where() + RealText(*v) + " in the \"" + std::string(tag) + "\" record is out of range.", 6);
    }
    return static_cast<float>(*v);
  }

  // The item after the last pair of a "15" line (the empty one a trailing
  // comma leaves), when the line has one.
  void SkipTrailingItem() {
    if (HasItem()) ++pos_;
  }

  std::string Where() const { return "Line " + std::to_string(LineNumber()) + ": "; }

 private:
  std::vector<std::vector<Item>> lines_;
  size_t line_ = 0;
  size_t pos_ = 0;
};

}  // namespace

// Applies the records in file order as they are read; the first bad one ends the reading, with the
// earlier ones already applied.
Status clsObject::ReadBytes(std::string_view bytes) {
  best_.clear();
  Reader in(bytes);
  std::string tag;
  // The plane begun by a "10" record, held until its "15" record brings the points. It joins
  // planes_ only then, so a "10" without a "15" adds nothing.
  PlaneRef plane;
  int16_t count = 0;
  while (in.NextTag(tag)) {
    if (tag == "01" || tag == "02" || tag == "04") {
      Result<Item> t = in.Value(tag);
      if (!t) return t.error();
      std::string text = vb::AnsiToUtf8(t->text);
      (tag == "01" ? ObjectName : tag == "02" ? Comments : SourceDir) = std::move(text);
    } else if (tag == "03") {
      Result<int16_t> h = in.Whole16(tag);
      if (!h) return h.error();
      // A negative spacing would weigh the rough below nothing.
      if (*h < 0) return Fail(in.Where() + "the plane height " + std::to_string(*h) + " in the \"03\" record is negative.", 6);
      PlaneHeight = *h;
      Result<float> v = in.Single(tag);
      if (!v) return v.error();
      // The file holds millions: a volume past a single's range once multiplied out is refused.
      const double volume = static_cast<double>(*v) * 1000000.0;
      if (volume > 3.4028234663852886e38)
        return Fail(in.Where() + RealText(*v) + " in the \"03\" record is out of range.", 6);
      if (*v > 0) SetVolume(static_cast<float>(volume));
    } else if (tag == "05") {
      Result<float> v = in.Single(tag);
      if (!v) return v.error();
      offset = *v;
    } else if (tag == "10") {
      Result<int16_t> y = in.Whole16(tag);
      if (!y) return y.error();
      Result<int16_t> c = in.Whole16(tag);
      if (!c) return c.error();
      // Zero is allowed: the "15" record then reads no pairs and adds a plane without points.
      if (*c < 0) return Fail(in.Where() + "the \"10\" record has a negative point count.", 6);
      plane = std::make_shared<clsPlane>();
      plane->SetY(*y);
      count = *c;
    } else if (tag == "15") {
      if (!plane) return Fail(in.Where() + "a \"15\" record without its \"10\" record.", 13);
      for (int i = 0; i < count; ++i) {
        Result<int16_t> x = in.Whole16(tag);
        if (!x) return x.error();
        Result<int16_t> z = in.Whole16(tag);
        if (!z) return z.error();
        plane->AddPoint(*x, *z);
      }
      in.SkipTrailingItem();
      planes_.push_back(plane);
      // Without this a second "15" would add its points to the plane just stored, which is shared,
      // instead of being refused.
      plane.reset();
    } else if (tag == "20") {
      BestDiameterPlacement b;
      int16_t* fields[] = {&b.ShiftX, &b.ShiftY, &b.ShiftZ, &b.RotationX, &b.RotationY, &b.RotationZ};
      for (int16_t* f : fields) {
        Result<int16_t> v = in.Whole16(tag);
        if (!v) return v.error();
        *f = *v;
      }
      Result<float> e = in.Single(tag);
      if (!e) return e.error();
      b.Enlargement = *e;
      best_.push_back(b);
    }
    // Any other item is passed over, one at a time.
  }
  return Success();
}

Status clsObject::LoadFromFile(const std::filesystem::path& name) {
  best_.clear();
  filename_ = name.string();
  // With ec the file type check reports false instead of throwing.
  std::error_code ec;
  std::ifstream f(name, std::ios::binary);
  // (A folder opens, then throws when read.)
  if (!f || !std::filesystem::is_regular_file(name, ec)) return Fail("File not found: " + name.string(), 53);
  std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) return Fail("Could not read " + name.string(), 57);
  Status s = ReadBytes(bytes);
  if (!s) return Fail(name.filename().string() + ": " + s.error().message, s.error().code);
  return s;
}

}  // namespace dorva::fitting
