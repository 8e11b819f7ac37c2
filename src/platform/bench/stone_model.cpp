/*
 * Reads, places, builds and writes the triangle meshes of bench stones. ReadObjFile loads a file
 * and passes its text to ParseObj, which collects vertices and polygons, splits the polygons into
 * triangles and records whether the surface is closed. PlaceOnPlate works on a copy, so the parsed
 * model can be placed again from its original position. Prism builds a mesh without a file, and
 * ObjText writes a model in the form ParseObj reads.
 */
#include "platform/bench/stone_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <sstream>

namespace dorva::bench {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The words are views into s, so they last no longer than the text behind them.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

bool ToDouble(std::string_view w, double& out) {
  auto r = std::from_chars(w.data(), w.data() + w.size(), out);
  return r.ec == std::errc() && r.ptr == w.data() + w.size() && std::isfinite(out);
}

// Appended piece by piece: GCC 12 warns falsely on chains of string +.
Error LineError(const std::string& name, int line, const std::string& what) {
  std::string text = "\"";
  text.append(name).append("\"");
  // A file that could not be read, or holds no line at all, has no line to name.
  if (line > 0) text.append(", line ").append(std::to_string(line));
  text.append(": ").append(what);
  return Fail(std::move(text));
}

// Counts each edge by direction. Triangles (0,1,2) and (0,2,3) run their shared edge as 2-0 and
// 0-2, which matches; with the second one flipped to (0,3,2), 2-0 occurs twice and the model is
// not closed.
bool CheckClosed(const StoneModel& s) {
  std::map<std::pair<int32_t, int32_t>, int> directed;
  for (const auto& t : s.triangles)
    for (int k = 0; k < 3; ++k) ++directed[{t[k], t[(k + 1) % 3]}];
  for (const auto& [edge, count] : directed) {
    if (count != 1) return false;
    auto back = directed.find({edge.second, edge.first});
    if (back == directed.end() || back->second != 1) return false;
  }
  // A model without triangles passes the loop untested, so it is ruled out here.
  return !s.triangles.empty();
}

}  // namespace

Result<StoneModel> ParseObj(std::string_view text, const std::string& name) {
  StoneModel stone;
  std::vector<std::vector<int32_t>> faces;
  std::vector<int> faceLines;
  int line = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = Trim(text.substr(pos, end - pos));
    pos = end + 1;
    ++line;
    auto words = Words(raw);
    if (words.empty()) {
      if (end == text.size()) break;
      continue;
    }
    if (words[0] == "v") {
      Vec3 v;
      // Numbers after z are ignored.
      if (words.size() < 4 || !ToDouble(words[1], v.x) || !ToDouble(words[2], v.y) || !ToDouble(words[3], v.z))
        return LineError(name, line, "bad vertex");
      stone.vertices.push_back(v);
    } else if (words[0] == "f") {
      std::vector<int32_t> face;
      for (size_t i = 1; i < words.size(); ++i) {
        // The part before the first slash is the vertex index: "7/2/3" means vertex 7. An index
        // below 1 is an error, which includes OBJ's negative, relative indices.
        std::string_view w = words[i].substr(0, words[i].find('/'));
        int32_t index = 0;
        auto r = std::from_chars(w.data(), w.data() + w.size(), index);
        if (r.ec != std::errc() || r.ptr != w.data() + w.size() || index < 1)
          return LineError(name, line, "bad face index");
        face.push_back(index - 1);
      }
      if (face.size() < 3) return LineError(name, line, "face with fewer than 3 vertices");
      faces.push_back(std::move(face));
      // Kept in step with faces. Indices are checked after the whole text is read, so a face may
      // stand before its vertices, and the error can still name the face's own line.
      faceLines.push_back(line);
    }
    if (end == text.size()) break;
  }
  for (size_t f = 0; f < faces.size(); ++f) {
    for (int32_t i : faces[f])
      if (i >= static_cast<int32_t>(stone.vertices.size()))
        return LineError(name, faceLines[f], "face index beyond the vertices");
    // A fan from the first corner: a square a b c d becomes a b c and a c d, which keeps the
    // polygon's direction. It suits convex polygons.
    for (size_t k = 1; k + 1 < faces[f].size(); ++k)
      stone.triangles.push_back({faces[f][0], faces[f][k], faces[f][k + 1]});
  }
  if (stone.vertices.empty()) return LineError(name, 0, "no vertices");  // the whole file
  stone.closed = CheckClosed(stone);
  return stone;
}

Result<StoneModel> ReadObjFile(const std::filesystem::path& file) {
  std::error_code ec;
  std::ifstream in(file, std::ios::binary);
  // On some systems a folder opens as a stream without error, so the file type is checked too. The
  // error_code form keeps that check from throwing.
  if (!in || !std::filesystem::is_regular_file(file, ec)) return LineError(file.string(), 0, "cannot open the file");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseObj(text, file.string());
}

StoneModel PlaceOnPlate(const StoneModel& stone, const Placement& p) {
  StoneModel out = stone;
  const double deg = std::numbers::pi / 180.0;
  // Rodrigues' turn about the horizontal unit axis k = (cos a, sin a, 0).
  const double kx = std::cos(p.tilt_axis * deg), ky = std::sin(p.tilt_axis * deg);
  const double c = std::cos(p.tilt * deg), s = std::sin(p.tilt * deg);
  double minZ = 0;
  bool first = true;
  for (Vec3& v : out.vertices) {
    double dot = kx * v.x + ky * v.y;
    // k x v with k = (kx, ky, 0)
    double cx = ky * v.z, cy = -kx * v.z, cz = kx * v.y - ky * v.x;
    // The z part has no third term because the axis is horizontal. With tilt 90 and tilt_axis 0,
    // the point (0, 1, 0) goes to (0, 0, 1).
    Vec3 r{v.x * c + cx * s + kx * dot * (1 - c), v.y * c + cy * s + ky * dot * (1 - c), v.z * c + cz * s};
    v = {r.x + p.offset_x, r.y + p.offset_y, r.z};
    // The first vertex sets the minimum; starting from 0 alone would leave a stone spanning z = 2
    // to 5 floating above the plate.
    if (first || v.z < minZ) minZ = v.z;
    first = false;
  }
  for (Vec3& v : out.vertices) v.z -= minZ;
  return out;
}

double MaxRadius(const StoneModel& stone) {
  double r = 0;
  for (const Vec3& v : stone.vertices) r = std::max(r, std::hypot(v.x, v.y));
  return r;
}

StoneModel Prism(double radius, double height, int sides) {
  StoneModel s;
  for (int ring = 0; ring < 2; ++ring)
    for (int i = 0; i < sides; ++i) {
      const double a = 2 * std::numbers::pi * i / sides;
      s.vertices.push_back({radius * std::cos(a), radius * std::sin(a), ring * height});
    }
  // Bottom corners are 0..sides-1 and top corners follow from here, in the same angular order.
  const int top = sides;
  for (int i = 0; i < sides; ++i) {
    const int j = (i + 1) % sides;
    s.triangles.push_back({i, j, top + j});
    s.triangles.push_back({i, top + j, top + i});
    // Each cap is a fan from its first corner, so the two sides touching that corner add no cap
    // triangle. With 4 sides, i = 1 and i = 2 give two triangles a cap. The bottom runs the other
    // way round, so that each edge is met in opposite directions.
    if (i > 0 && j > 0) {
      s.triangles.push_back({0, j, i});
      s.triangles.push_back({top, top + i, top + j});
    }
  }
  // Set without a check, so sides must be at least 3.
  s.closed = true;
  return s;
}

std::string ObjText(const StoneModel& stone) {
  std::ostringstream out;
  // Seventeen significant digits bring a double back exactly when the text is read again.
  out.precision(17);
  for (const Vec3& v : stone.vertices) out << "v " << v.x << " " << v.y << " " << v.z << "\n";
  for (const auto& t : stone.triangles) out << "f " << t[0] + 1 << " " << t[1] + 1 << " " << t[2] + 1 << "\n";
  return out.str();
}

}  // namespace dorva::bench
