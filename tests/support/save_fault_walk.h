#pragma once
// The fault-injection walk of one save: the save is run once to count its
// file system steps (opens, writes, flushes, renames) and to learn the
// files it leaves; then, from the same start each time, it is run again
// with step N failing with ENOSPC, EIO and EACCES in turn, for every N.
// After each failed run every file of the folder holds its old bytes or its
// new ones in full, no temporary file is left, and the save said so once.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "platform/runtime/atomic_file.h"

namespace dorva::test {

struct SaveUnderTest {
  const char* name;
  std::filesystem::path folder;            // every file below it is watched
  std::function<void()> prepare;           // puts the folder (and memory) at the start
  std::function<void()> save;              // the save, as the operator starts it
  std::function<int()> messages;           // messages shown since prepare
  // Files the save writes by other ways than a new file and a rename (a
  // database keeps its own journal): not watched.
  std::function<bool(const std::string& file)> unwatched = [](const std::string&) { return false; };
};

using FolderBytes = std::map<std::string, std::string>;

inline FolderBytes SnapshotOf(const std::filesystem::path& folder,
                              const std::function<bool(const std::string&)>& unwatched = {}) {
  FolderBytes out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    if (unwatched && unwatched(std::filesystem::relative(e.path(), folder).string())) continue;
    std::ifstream in(e.path(), std::ios::binary);
    out[std::filesystem::relative(e.path(), folder).string()] =
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return out;
}

// A temporary name of a save: ".<name>.~<pid>-<n>", "<name>.tmp", "<name>.part".
inline bool IsTempName(const std::string& relative) {
  const std::string name = std::filesystem::path(relative).filename().string();
  auto ends = [&](const char* tail) {
    const std::string t(tail);
    return name.size() >= t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0;
  };
  return name.find(".~") != std::string::npos || ends(".tmp.tmp") || ends(".part") ||
         (ends(".tmp") && name != "dorva.tmp");
}

// Returns the number of steps walked.
inline int WalkSaveFaults(const SaveUnderTest& t) {
  int steps = 0;
  t.prepare();
  const FolderBytes before = SnapshotOf(t.folder, t.unwatched);
  {
    ScopedSaveFaults count([&](SaveStep) {
      ++steps;
      return 0;
    });
    t.save();
  }
  const FolderBytes after = SnapshotOf(t.folder, t.unwatched);
  EXPECT_GT(steps, 0) << t.name << ": the save asked before no step";
  EXPECT_NE(before, after) << t.name << ": the save changed nothing";
  for (int n = 1; n <= steps; ++n) {
    for (int err : {ENOSPC, EIO, EACCES}) {
      SCOPED_TRACE(std::string(t.name) + ", step " + std::to_string(n) + ", errno " + std::to_string(err));
      t.prepare();
      EXPECT_EQ(SnapshotOf(t.folder, t.unwatched), before);
      int seen = 0;
      {
        ScopedSaveFaults fail([&](SaveStep) { return ++seen == n ? err : 0; });
        t.save();
      }
      const FolderBytes now = SnapshotOf(t.folder, t.unwatched);
      for (const auto& [file, bytes] : now) {
        EXPECT_FALSE(IsTempName(file)) << file << " left behind";
        const auto old = before.find(file);
        const auto whole = after.find(file);
        const bool as_before = old != before.end() && old->second == bytes;
        const bool as_after = whole != after.end() && whole->second == bytes;
        EXPECT_TRUE(as_before || as_after) << file << " is neither the old nor the new file";
      }
      for (const auto& [file, bytes] : before)
        EXPECT_TRUE(now.count(file)) << file << " is gone";
      if (t.messages) {
        EXPECT_EQ(t.messages(), 1);
      }
    }
  }
  return steps;
}

}  // namespace dorva::test
