/*
 * Saves settings by program, section and key, then reads them back through a second store or as
 * raw file text. Each program name has its own ini file, with sections and keys in the order they
 * were first saved. A save writes at once unless a Batch is open, in which case the values wait in
 * memory for Commit. A failed write is reported but keeps the value in the store.
 */
#include "platform/runtime/user_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace dorva {
namespace {

namespace fs = std::filesystem;

TEST(UserSettingsStore, ValuesComeBackExactlyInTheNextRun) {
  struct Case {
    const char* section;
    const char* key;
    std::string value;
  };
  // These hold the characters the file format uses itself: equals signs, brackets, line ends and
  // backslashes. The blank at the start of " 1" belongs to the key and must not be trimmed.
  const Case cases[] = {
      {"Recent", " 1", "/home/op/stones/1.3dd"},
      {"Recent", " 2", "C:\\data\\0\\1.3dd"},
      {"Odd", "a=b", "x=y"},
      {"Odd", "[not a section", "value"},
      {"Odd]", "key", "two\nlines\r\nand a \\ backslash"},
      {"Odd", "empty", ""},
      {"Shape", "TopAngle", "34.5"},
  };
  test::TempDir dir;
  {
    // The first store ends with this block, so the second can get the values only from disk.
    UserSettingsStore store(dir.path / "settings");
    for (const Case& c : cases) ASSERT_TRUE(store.SaveSetting("DORVA", c.section, c.key, c.value));
    // A later save replaces the value in its place.
    ASSERT_TRUE(store.SaveSetting("DORVA", "Shape", "TopAngle", "35"));
  }
  UserSettingsStore next(dir.path / "settings");
  for (const Case& c : cases) {
    // The key is made a std::string because comparing two char pointers would compare addresses.
    const std::string expected = std::string(c.key) == "TopAngle" ? "35" : c.value;
    EXPECT_EQ(next.GetSetting("DORVA", c.section, c.key, "missing"), expected) << c.key;
  }
  EXPECT_EQ(next.GetSetting("DORVA", "Shape", "Nothing", "def"), "def");
  // The same section and key under another program name is a different setting, so the default
  // comes back.
  EXPECT_EQ(next.GetSetting("Other", "Shape", "TopAngle", "def"), "def");
  const auto recent = next.GetAllSettings("DORVA", "Recent");
  ASSERT_EQ(recent.size(), 2u);
  EXPECT_EQ(recent[0].first, " 1");
}

TEST(UserSettingsStore, TheFileIsPlainSectionsInSavedOrder) {
  test::TempDir dir;
  UserSettingsStore store(dir.path);
  ASSERT_TRUE(store.SaveSetting("DORVA", "B", "k2", "2"));
  ASSERT_TRUE(store.SaveSetting("DORVA", "A", "k1", "1"));
  ASSERT_TRUE(store.SaveSetting("DORVA", "B", "k1", "1"));
  ASSERT_TRUE(store.SaveSetting("DORVA", "A", " 1", "C:\\x"));
  // B stays first because it was saved first, and the later k1 joins it instead of opening a
  // second [B]. The single backslash in the value is doubled in the file, which keeps it apart
  // from an escape.
  EXPECT_EQ(test::ReadText(store.FileFor("DORVA")), "[B]\nk2=2\nk1=1\n[A]\nk1=1\n 1=C:\\\\x\n");
  ASSERT_TRUE(store.DeleteSetting("DORVA", "B", "k2"));
  // The heading goes together with its keys, so no empty [A] remains in the text below.
  ASSERT_TRUE(store.DeleteSection("DORVA", "A"));
  EXPECT_EQ(test::ReadText(store.FileFor("DORVA")), "[B]\nk1=1\n");

  // A file edited by hand: CR LF lines, stray text and repeated keys.
  {
    std::ofstream out(dir.path / "Hand.ini", std::ios::binary);
    out << "stray\r\n[S]\r\nk=1\r\nno separator\r\nk=2\r\n";
  }
  UserSettingsStore reader(dir.path);
  // The last of the repeated keys wins, the carriage return is not part of the value, and lines
  // without a separator are passed over.
  EXPECT_EQ(reader.GetSetting("Hand", "S", "k"), "2");
}

TEST(UserSettingsStore, ABatchWritesOnceAndAFailedWriteKeepsTheFile) {
  test::TempDir dir;
  UserSettingsStore store(dir.path);
  ASSERT_TRUE(store.SaveSetting("DORVA", "S", "a", "1"));
  const std::string before = test::ReadText(store.FileFor("DORVA"));
  {
    UserSettingsStore::Batch batch(store);
    ASSERT_TRUE(store.SaveSetting("DORVA", "S", "b", "2"));
    ASSERT_TRUE(store.SaveSetting("DORVA", "S", "c", "3"));
    // Both saves returned success, yet the file is unchanged: inside a batch, success does not
    // mean written.
    EXPECT_EQ(test::ReadText(store.FileFor("DORVA")), before);
    ASSERT_TRUE(batch.Commit());
  }
  EXPECT_EQ(test::ReadText(store.FileFor("DORVA")), "[S]\na=1\nb=2\nc=3\n");

  // A folder where a file stands: the save says why, the values stay held.
  std::ofstream(dir.path / "blocked") << "x";
  // The parent is a plain file, so the settings folder cannot be created below it and the write
  // has to fail.
  UserSettingsStore blocked(dir.path / "blocked" / "settings");
  const Status s = blocked.SaveSetting("DORVA", "S", "a", "1");
  EXPECT_FALSE(s);
  EXPECT_NE(s.error().message.find("settings"), std::string::npos);
  EXPECT_EQ(blocked.GetSetting("DORVA", "S", "a"), "1");
}

TEST(UserSettingsStore, DefaultFolder) {
  // The first argument counts only if it is an absolute path; an empty or relative one falls back
  // to .config under the home folder.
  EXPECT_EQ(*UserSettingsStore::DefaultFolder("/cfg", "/home/u"), fs::path("/cfg/dorva/settings"));
  EXPECT_EQ(*UserSettingsStore::DefaultFolder("", "/home/u"), fs::path("/home/u/.config/dorva/settings"));
  EXPECT_EQ(*UserSettingsStore::DefaultFolder("relative", "/home/u"), fs::path("/home/u/.config/dorva/settings"));
  EXPECT_FALSE(UserSettingsStore::DefaultFolder(nullptr, nullptr));
}

}  // namespace
}  // namespace dorva
