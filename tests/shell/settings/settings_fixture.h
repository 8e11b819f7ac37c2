/*
 * Gives each test a station folder of its own under the temp directory and a SettingsContext wired
 * to shared state, paths and a file table, with a scripted operator and recording services
 * standing in for the user and the neighbouring windows. Tests write records into the folder with
 * the byte helpers, run an editor on ctx(), then read the files back and compare whole files or
 * single slots. The helpers place each byte by shifting, so expected files are little-endian on
 * any host.
 */
#pragma once
// A throw-away station folder with the workstation pieces the settings
// windows need, and byte helpers that build records from field tables.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/types.h>
#include <vector>

#include "common/shared_state.h"
#include "platform/operator/scripted_operator.h"
#include "platform/runtime/file_table.h"
#include "platform/runtime/path_layer.h"
#include "shell/settings/settings_context.h"

namespace dorva::settings::test {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// What the settings windows asked of their neighbours.
struct RecordingServices : SettingsServices {
  int activations = 0;
  std::vector<int> ports;
  int restores = 0;
  std::vector<std::string> entry_names;
  void ActivatePlanShape() override { ++activations; }
  void OpenAngleReader(int port) override { ports.push_back(port); }
  void RestoreParameterWindow() override { ++restores; }
  void ShowEntryFileName(const std::string& name) override { entry_names.push_back(name); }
};

inline fs::path FreshFolder(const std::string& tag) {
  // One generator serves the whole process and each call draws its next number, so two folders
  // with the same tag still get different names.
  static std::mt19937_64 rng{std::random_device{}()};
  fs::path p = fs::temp_directory_path() / ("dorva-settings-" + tag + "-" + std::to_string(rng()));
  fs::create_directories(p);
  return p;
}

// A file that can't be opened gives empty Bytes, just as an empty file does; use Exists() to tell
// the two apart.
inline Bytes ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& p, const Bytes& b) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// 100 little-endian 16-bit fields, written byte by byte.
inline Bytes Int16Record(const std::vector<std::pair<int, int>>& fields) {
  // Slots that aren't listed stay 0. A slot must lie in 0..99, as the writes below are unchecked.
  // The pair {1, -2} puts FE FF into bytes 2 and 3.
  Bytes b(200, 0);
  for (auto [slot, value] : fields) {
    auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    b[static_cast<std::size_t>(2 * slot)] = static_cast<std::uint8_t>(u & 0xFF);
    b[static_cast<std::size_t>(2 * slot + 1)] = static_cast<std::uint8_t>(u >> 8);
  }
  return b;
}

// at() throws on a record that is too short, so a truncated file fails the test instead of reading
// past the end.
inline std::int16_t Int16At(const Bytes& b, int slot) {
  return static_cast<std::int16_t>(b.at(static_cast<std::size_t>(2 * slot)) |
                                   (b.at(static_cast<std::size_t>(2 * slot + 1)) << 8));
}

// 100 little-endian IEEE doubles.
inline Bytes DoubleRecord(const std::vector<std::pair<int, double>>& fields) {
  Bytes b(800, 0);
  for (auto [slot, value] : fields) {
    std::uint64_t u;
    std::memcpy(&u, &value, 8);
    for (int i = 0; i < 8; ++i) b[static_cast<std::size_t>(8 * slot + i)] = static_cast<std::uint8_t>(u >> (8 * i));
  }
  return b;
}

inline double DoubleAt(const Bytes& b, int slot) {
  std::uint64_t u = 0;
  for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(b.at(static_cast<std::size_t>(8 * slot + i))) << (8 * i);
  double v;
  std::memcpy(&v, &u, 8);
  return v;
}

class SettingsFixture : public ::testing::Test {
 protected:
  SettingsFixture() : station_(FreshFolder("station")), paths_(station_) {}
  ~SettingsFixture() override {
    (void)files_.CloseAll();
    // The error_code form doesn't throw, which a destructor must not do.
    std::error_code ec;
    fs::remove_all(station_, ec);
  }

  SettingsContext& ctx() { return ctx_; }
  fs::path At(const std::string& name) const { return station_ / name; }
  bool Exists(const std::string& name) const { return fs::exists(At(name)); }

  fs::path station_;
  SharedState state_ = MakeStartState();
  PathLayer paths_;
  vb::FileTable files_;
  ScriptedOperator op_;
  RecordingServices services_;
  // Stays below the members its initialiser names: members are built in order of declaration.
  SettingsContext ctx_{state_, paths_, files_, op_, services_, nullptr, {}};
};

// A low-level write that reports a full disk.
inline ssize_t DiskFullWrite(int, const void*, std::size_t) {
  // Follows the contract of write(2): -1 returned, the reason in errno.
  errno = ENOSPC;
  return -1;
}

}  // namespace dorva::settings::test
