#pragma once
// A folder of this fuzzing process for the files a target writes: in
// memory where there is one (saves go through fsync on every run), removed
// with what it holds when the process ends.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

inline const std::filesystem::path& FuzzFolder(const std::string& tag) {
  struct Folder {
    std::filesystem::path path;
    explicit Folder(const std::string& t) {
      namespace fs = std::filesystem;
      const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
      path = base / ("dorva-fuzz-" + t + "-" + std::to_string(::getpid()));
      fs::create_directories(path);
    }
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder folder(tag);
  return folder.path;
}
