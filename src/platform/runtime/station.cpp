/*
 * Works out where the station folder lies, finds a template to fill it from, and makes the folder
 * ready for use. PrepareStation leaves a folder with content alone, fills an empty one in place,
 * and builds a missing one under a temporary name before renaming it. CopyTemplate does the
 * copying in both cases and keeps the count of files that the caller gets back.
 */
#include "platform/runtime/station.h"

#include <string>
#include <system_error>
#include <unistd.h>

namespace dorva {

namespace fs = std::filesystem;

Result<fs::path> DefaultStationFolder(const char* xdg_data_home, const char* home) {
  // A relative or empty value falls through to HOME: "data" with HOME "/home/u" gives
  // "/home/u/.local/share/dorva/station".
  if (xdg_data_home && *xdg_data_home && fs::path(xdg_data_home).is_absolute())
    return fs::path(xdg_data_home) / "dorva" / "station";
  if (home && *home && fs::path(home).is_absolute())
    return fs::path(home) / ".local" / "share" / "dorva" / "station";
  return Fail("neither XDG_DATA_HOME nor HOME names a folder; give one with --station DIR");
}

std::vector<fs::path> StationTemplateCandidates(const fs::path& executable, const fs::path& source_dir) {
  std::vector<fs::path> out;
  // Worked on the text alone: "/opt/bin/app" loses "app", then ".." cancels "bin", giving
  // "/opt/share/dorva/station-template".
  if (!executable.empty())
    out.push_back((executable.parent_path() / ".." / "share" / "dorva" / "station-template").lexically_normal());
  if (!source_dir.empty()) out.push_back(source_dir / "station-template");
  return out;
}

std::optional<fs::path> FindStationTemplate(const std::vector<fs::path>& candidates) {
  for (const fs::path& c : candidates) {
    std::error_code ec;
    // The error code form does not throw, so a candidate that cannot be examined is passed over
    // like a missing one.
    if (fs::is_directory(c, ec)) return c;
  }
  return std::nullopt;
}

namespace {

// Copies the template's files into to, leaving every file already there.
Status CopyTemplate(const fs::path& from, const fs::path& to, int& copied) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(from, ec), end; it != end; it.increment(ec)) {
    if (ec) return Fail("cannot read the station template " + from.string() + ": " + ec.message());
    fs::path target = to / it->path().lexically_relative(from);
    if (it->is_directory(ec)) {
      fs::create_directories(target, ec);
      if (ec) return Fail("cannot make " + target.string() + ": " + ec.message());
    } else if (it->is_regular_file(ec)) {
      // symlink_status does not follow links, so even a dangling link counts as a file already
      // there and is left alone.
      if (fs::exists(fs::symlink_status(target, ec))) continue;
      if (!fs::copy_file(it->path(), target, fs::copy_options::skip_existing, ec) || ec) {
        if (ec) return Fail("cannot copy " + it->path().string() + " to " + target.string() + ": " + ec.message());
      } else {
        ++copied;
      }
    }
  }
  // A failed open or increment turns the iterator into the end one, so the loop stops and the
  // error is seen only here.
  if (ec) return Fail("cannot read the station template " + from.string() + ": " + ec.message());
  return Success();
}

}  // namespace

Result<StationSetup> PrepareStation(const fs::path& folder, const std::optional<fs::path>& template_dir) {
  StationSetup setup;
  std::error_code ec;
  setup.folder = fs::absolute(folder, ec).lexically_normal();
  if (ec) setup.folder = folder;
  // "/a/st/" has an empty filename; dropping the slash gives "/a/st", so that parent_path and
  // filename below name the right things.
  if (setup.folder.filename().empty()) setup.folder = setup.folder.parent_path();

  if (fs::exists(setup.folder, ec)) {
    if (!fs::is_directory(setup.folder, ec)) return Fail(setup.folder.string() + " is not a folder");
    if (!template_dir || !fs::is_empty(setup.folder, ec)) return setup;
    if (Status s = CopyTemplate(*template_dir, setup.folder, setup.files_copied); !s) return s.error();
    setup.made = true;
    return setup;
  }

  fs::create_directories(setup.folder.parent_path(), ec);
  if (ec) return Fail("cannot make " + setup.folder.parent_path().string() + ": " + ec.message());
  if (!template_dir) {
    fs::create_directory(setup.folder, ec);
    if (ec) return Fail("cannot make " + setup.folder.string() + ": " + ec.message());
    return setup;
  }
  // A sibling stays under the same parent for the rename: "/d/station" in process 41 is built as
  // "/d/.station.new-41".
  fs::path building = setup.folder.parent_path() /
                      ("." + setup.folder.filename().string() + ".new-" + std::to_string(::getpid()));
  fs::remove_all(building, ec);
  fs::create_directory(building, ec);
  if (ec) return Fail("cannot make " + building.string() + ": " + ec.message());
  if (Status s = CopyTemplate(*template_dir, building, setup.files_copied); !s) {
    fs::remove_all(building, ec);
    return s.error();
  }
  fs::rename(building, setup.folder, ec);
  if (ec) {
    // A second error code keeps the rename's own reason in ec for the message below.
    std::error_code ignored;
    fs::remove_all(building, ignored);
    // Another start may have made it meanwhile: use that one.
    if (fs::is_directory(setup.folder, ignored)) {
      // The copies counted so far went away with the building folder.
      setup.files_copied = 0;
      return setup;
    }
    return Fail("cannot make " + setup.folder.string() + ": " + ec.message());
  }
  setup.made = true;
  return setup;
}

}  // namespace dorva
