/*
 * Copies a lab's settings tables between two folders, family by family, and matches files and
 * folders by folded name. A family expands to a fixed list of names; CopyLabSet looks each one up
 * in the source folder through MatchingEntry and writes it under the spelling the target folder
 * already uses. No state is kept between calls. One bad file does not stop the rest: it is added
 * to the list of failures that the caller shows.
 */
#include "shell/labs/lab_sets.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/runtime/atomic_file.h"

namespace dorva::shell::labs {

namespace fs = std::filesystem;

namespace {

// The empty suffix stands for the plain base name, so a family on "crit" has ten names: "crit",
// "crit_m" and so on to "crit_w".
constexpr const char* kSuffixes[] = {"", "_m", "_p", "_o", "_h", "_r", "_b", "_t", "_n", "_w"};

std::string Folded(std::string_view name) {
  std::size_t n = name.size();
  while (n > 0 && (name[n - 1] == '.' || name[n - 1] == ' ')) --n;
  std::string out(name.substr(0, n));
  // Only A to Z are folded, without the locale; other bytes have to match as they are.
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

void AddFamily(std::vector<std::string>& out, const std::string& base) {
  for (const char* s : kSuffixes) out.push_back(base + s);
}

}  // namespace

bool OptionSelects(int option, LabFamily family) {
  // Apart from 0, the option is the family's place plus one: option 3 selects kCritical, whose
  // value is 2.
  return option == 0 || option == static_cast<int>(family) + 1;
}

std::vector<std::string> FamilyFiles(LabFamily family) {
  std::vector<std::string> files;
  switch (family) {
    case LabFamily::kAutoPlan: AddFamily(files, "pet0"); break;
    case LabFamily::kClassMaxMin:
      AddFamily(files, "clas");
      files.push_back("mxmn1");
      // "mxmn1" takes the place of the plain name, so the empty suffix is skipped and "mxmn"
      // itself is not in the list.
      for (const char* s : kSuffixes)
        if (*s) files.push_back(std::string("mxmn") + s);
      break;
    case LabFamily::kCritical: AddFamily(files, "crit"); break;
    case LabFamily::kStandards: AddFamily(files, "set0"); break;
  }
  return files;
}

std::vector<std::string> FamilyWindows(LabFamily family) {
  switch (family) {
    case LabFamily::kAutoPlan: return {"pet0"};
    case LabFamily::kClassMaxMin: return {"mxmn1", "clas"};
    case LabFamily::kCritical: return {"crit"};
    case LabFamily::kStandards: return {"set0"};
  }
  return {};
}

Status CheckLabName(std::string_view name) {
  // all_of holds for an empty range, so an empty name counts as blank.
  const bool blank = std::all_of(name.begin(), name.end(), [](char c) { return c == ' ' || c == '\t'; });
  const bool separators = name.find_first_of("/\\:") != std::string_view::npos;
  const bool control = std::any_of(name.begin(), name.end(), [](char c) {
    return static_cast<unsigned char>(c) < 32 || c == 127;
  });
  const std::string folded = Folded(name);
  if (blank || separators || control || folded.empty() || folded == "." || folded == "..")
    return Fail("The lab name \"" + std::string(name) +
                "\" must be one plain folder name (no \"/\", \"\\\", \":\", \".\" or \"..\"): nothing was copied.");
  return Success();
}

std::vector<std::string> LabFolders(const fs::path& program_folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(program_folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code type_ec;
    // Links to folders are left out, and so is an entry whose type cannot be read.
    if (it->is_directory(type_ec) && !it->is_symlink(type_ec)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

fs::path MatchingEntry(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  if (fs::exists(folder / std::string(name), ec)) return folder / std::string(name);
  const std::string want = Folded(name);
  std::vector<std::string> matches;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (Folded(it->path().filename().string()) == want) matches.push_back(it->path().filename().string());
  if (matches.empty()) return {};
  // Directory order is unspecified; sorting keeps the choice the same when several entries fold
  // alike, as "CRIT" and "Crit" do.
  std::sort(matches.begin(), matches.end());
  return folder / matches.front();
}

std::vector<CopyFailure> CopyLabSet(const fs::path& from, const fs::path& to, int option) {
  std::vector<CopyFailure> failures;
  for (LabFamily family : kLabFamilies) {
    if (!OptionSelects(option, family)) continue;
    for (const std::string& name : FamilyFiles(family)) {
      const fs::path source = MatchingEntry(from, name);
      std::error_code ec;
      if (source.empty() || !fs::is_regular_file(source, ec)) {
        failures.push_back({name, "not in " + from.string()});
        continue;
      }
      std::ifstream in(source, std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), {});
      // A source that would not open has failed without reaching its end, so it is reported here
      // and not copied as an empty file.
      if (!in.good() && !in.eof()) {
        failures.push_back({name, std::strerror(errno)});
        continue;
      }
      // A file already there keeps its spelling; a new one takes the source's.
      fs::path target = MatchingEntry(to, name);
      if (target.empty()) {
        // A new file loses the trailing dots and blanks of its source: "crit_t." is written as
        // "crit_t".
        std::string spelled = source.filename().string();
        while (!spelled.empty() && (spelled.back() == '.' || spelled.back() == ' ')) spelled.pop_back();
        target = to / spelled;
      }
      if (Status s = WriteFileAtomic(target, bytes); !s) failures.push_back({name, s.error().message});
    }
  }
  return failures;
}

}  // namespace dorva::shell::labs
