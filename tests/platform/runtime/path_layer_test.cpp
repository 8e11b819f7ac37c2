/*
 * Builds a small station folder on disk and checks how old Windows-style names turn into host
 * paths inside it. Resolve and Find ignore letter case and take the spelling found on disk, while
 * Untrusted also refuses names that try to climb out. The current folder is state held by the
 * layer object, so ChDir changes what later relative names mean without moving the process. Errors
 * come back as codes in a Result or Status, which the tests check before they use a value.
 */
#include "platform/runtime/path_layer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "platform/runtime/legacy_error.h"

namespace dorva {
namespace {

namespace fs = std::filesystem;

class PathLayerTest : public ::testing::Test {
 protected:
  // Runs before each test, so what one test creates is not seen by the next. The twins folder
  // holds two names that differ in case only and needs a host file system that tells them apart.
  void SetUp() override {
    std::string t = (fs::temp_directory_path() / "dorva-paths-XXXXXX").string();
    // mkdtemp replaces the X characters in the buffer it is given, so the template has to be a
    // writable string and not a literal.
    root_ = ::mkdtemp(t.data());
    station_ = root_ / "station";
    for (const char* f : {"CLRS", "Para.TXT", "windows/PCI.DLL", "Data/6/0.JPG", "co/clas", "crw/OutFile.txt",
                          "tuli/QuasolDorva/plane1.osf", "twins/AB", "twins/ab", "abc4.txt"}) {
      // An ofstream does not create folders, so the parent has to exist before the file is opened.
      fs::create_directories((station_ / f).parent_path());
      std::ofstream(station_ / f) << f;
    }
    // This folder lies beside the station, not in it, and stands for a place picked in a dialog.
    fs::create_directories(root_ / "outside" / "roughs");
  }
  void TearDown() override { fs::remove_all(root_); }

  // The host path relative to the station, or "!" + code on refusal.
  static std::string Rel(const fs::path& station, const Result<fs::path>& r) {
    if (!r) return "!" + std::to_string(r.error().code);
    // The comparison is textual and needs nothing on disk, so it also works for names not created
    // yet, such as fox/STONES.dpf.
    return r->lexically_relative(station).generic_string();
  }

  fs::path root_, station_;
};

TEST_F(PathLayerTest, LegacyNamesMapIntoTheStation) {
  PathLayer layer(station_);
  struct Case {
    const char* legacy;
    const char* host;  // relative to the station
  };
  // Both c:\kovtal and the root of drive C: map to the station folder itself. In "..\..\CLRS" the
  // first step up leaves c:\kovtal for the root and the second stays there, which gives
  // station/CLRS. For "twins\Ab" neither file matches exactly, and AB sorts before ab because 'A'
  // is 0x41 and 'a' is 0x61.
  const Case cases[] = {
      {"CLRS", "CLRS"},
      {".\\CLRS", "CLRS"},
      {"clrs", "CLRS"},                             // letter case of the file
      {"clrs  ", "CLRS"},                           // trailing blanks dropped
      {"para.txt", "Para.TXT"},
      {"c:\\kovtal\\abc4.txt", "abc4.txt"},         // the old program folder
      {"C:\\KOVTAL\\ABC4.TXT", "abc4.txt"},
      {"c:\\windows\\pci.dll", "windows/PCI.DLL"},
      {"C:\\data\\6\\0.jpg", "Data/6/0.JPG"},
      {"C:/data/6/0.jpg", "Data/6/0.JPG"},          // either separator
      {"\\co\\clas", "co/clas"},                    // root of the current drive
      {"c:\\crw\\OutFile.txt", "crw/OutFile.txt"},
      {"c:\\tuli\\QuasolDorva\\plane1.osf", "tuli/QuasolDorva/plane1.osf"},
      {"c:\\fox\\STONES.dpf", "fox/STONES.dpf"},    // not there yet: spelled as asked
      {"c:\\DATA\\6\\new.jpg", "Data/6/new.jpg"},   // a new file in an existing folder
      {"c:\\data\\..\\windows\\pci.dll", "windows/PCI.DLL"},
      {"..\\..\\CLRS", "CLRS"},                     // never above the drive root
      {"twins\\Ab", "twins/AB"},                    // two matches: first in byte order
      {"twins\\ab", "twins/ab"},                    // the exact spelling wins
      {"d:\\x", "!68"},
  };
  for (const Case& c : cases) EXPECT_EQ(Rel(station_, layer.Resolve(c.legacy)), c.host) << c.legacy;
}

TEST_F(PathLayerTest, FindsExistingFilesWhateverTheirCase) {
  PathLayer layer(station_);
  struct Case {
    const char* legacy;
    bool found;
  };
  const Case cases[] = {
      {"c:\\windows\\pci.dll", true}, {"C:\\WINDOWS\\Pci.Dll", true}, {"para.txt", true},
      {"last.txt", false},            {"c:\\windows\\calc.exe", false}, {"\\CO\\CLAS", true},
      {"c:\\data\\6", true},           // folders too
  };
  for (const Case& c : cases) {
    // Exists and Find are asked for the same name because they must agree.
    EXPECT_EQ(layer.Exists(c.legacy), c.found) << c.legacy;
    std::optional<fs::path> f = layer.Find(c.legacy);
    EXPECT_EQ(f.has_value(), c.found) << c.legacy;
    if (f) {
      // The returned path must carry the spelling on disk, since this check goes straight to the
      // host file system.
      EXPECT_TRUE(fs::exists(*f)) << c.legacy;
    }
  }
}

TEST_F(PathLayerTest, UntrustedNamesCannotLeaveTheStation) {
  PathLayer layer(station_);
  // Resolve stops at the drive root, but Untrusted turns too many steps up into an error: the
  // third name goes down two folders and up three. A leading slash is refused too, while the
  // leading backslash of "\co\clas" below is accepted as the drive root.
  const char* refused[] = {
      "..\\secret",          "data\\..\\..\\x",   "c:\\data\\K1\\..\\..\\..\\etc",
      "/etc/passwd",         "d:\\x",             "Z:stone",
      "\\\\server\\share\\x", "//server/share",
  };
  for (const char* name : refused) {
    Result<fs::path> r = layer.Untrusted(name);
    ASSERT_FALSE(r.ok()) << name;
    EXPECT_EQ(r.error().code, 64) << name;
    EXPECT_NE(r.error().message.find(name), std::string::npos) << "the message names the name: " << name;
  }
  // The explicit length keeps the NUL inside the view; built from the bare literal it would end
  // after "a".
  EXPECT_FALSE(layer.Untrusted(std::string_view("a\0b", 3)).ok());
  struct Case {
    const char* name;
    const char* host;
  };
  const Case accepted[] = {
      {"c:\\data\\K1 P2 S3", "Data/K1 P2 S3"}, {"\\co\\clas", "co/clas"}, {"STONES", "STONES"},
      {"c:\\kovtal\\CLRS", "CLRS"},             {"~~Tmp~~.Tmp", "~~Tmp~~.Tmp"},
  };
  for (const Case& c : accepted) EXPECT_EQ(Rel(station_, layer.Untrusted(c.name)), c.host) << c.name;
}

TEST_F(PathLayerTest, CurrentFolderIsAValueOfTheLayer) {
  PathLayer layer(station_);
  // Taken before any ChDir, so that the last line can show that the process folder stayed the
  // same.
  fs::path process_cwd = fs::current_path();
  EXPECT_EQ(layer.CurDir(), "C:\\kovtal");
  ASSERT_TRUE(layer.ChDir("c:\\data\\6").ok());
  // The folder was asked for as "data" but is reported as "Data", the spelling on disk.
  EXPECT_EQ(layer.CurDir(), "C:\\Data\\6");
  EXPECT_EQ(Rel(station_, layer.Resolve("0.jpg")), "Data/6/0.JPG");
  EXPECT_EQ(Rel(station_, layer.Resolve("..\\..\\CLRS")), "CLRS");
  EXPECT_EQ(Rel(station_, layer.Resolve("\\co\\clas")), "co/clas");
  EXPECT_EQ(layer.ChDir("c:\\nowhere").error().code, vb::kPathNotFound);
  EXPECT_EQ(layer.CurDir(), "C:\\Data\\6");  // a failed ChDir changes nothing
  layer.ChDirProgramFolder();
  EXPECT_EQ(layer.CurDir(), PathLayer::AppPath());
  // The text from AppPath must be accepted by ChDir and lead back to the station folder.
  ASSERT_TRUE(layer.ChDir(PathLayer::AppPath()).ok());
  EXPECT_EQ(layer.current_folder(), station_);
  EXPECT_EQ(fs::current_path(), process_cwd);  // the process never moved
}

TEST_F(PathLayerTest, DialogChoicesAreUsedAsTheyAre) {
  PathLayer layer(station_);
  fs::path chosen = PathLayer::FromDialog((root_ / "outside" / "roughs").string());
  EXPECT_EQ(chosen, root_ / "outside" / "roughs");
  ASSERT_TRUE(layer.ChDir(chosen.string()).ok());
  // Outside the station there is no drive C: form, so CurDir gives the host path itself.
  EXPECT_EQ(layer.CurDir(), chosen.string());
  EXPECT_EQ(*layer.Resolve("1.3dd"), chosen / "1.3dd");
  // Callers join folder and file with a backslash, so a host path with a backslash in it must
  // still resolve.
  EXPECT_EQ(*layer.Resolve(layer.CurDir() + "\\1.3dd"), chosen / "1.3dd");
  // Untrusted names start from the current folder even when it lies outside the station, and steps
  // up from there stay refused.
  EXPECT_EQ(*layer.Untrusted("r1\\0.jpg"), chosen / "r1" / "0.jpg");
  EXPECT_FALSE(layer.Untrusted("..\\x").ok());
  EXPECT_EQ(Rel(station_, layer.Resolve("c:\\windows\\pci.dll")), "windows/PCI.DLL");  // drive C: is still the station
}

TEST_F(PathLayerTest, MkDirMakesOneFolder) {
  PathLayer layer(station_);
  ASSERT_TRUE(layer.MkDir("c:\\data\\K1").ok());
  EXPECT_TRUE(fs::is_directory(station_ / "Data" / "K1"));
  // K1 was just made under "Data", so the new spelling must be matched without regard to case;
  // otherwise a second folder k1 would appear.
  EXPECT_EQ(layer.MkDir("c:\\DATA\\k1").error().code, 75);  // already there
  // Only the last folder of the name is made, so a missing parent is an error and leaves nothing
  // behind.
  EXPECT_EQ(layer.MkDir("c:\\no\\such").error().code, vb::kPathNotFound);
  EXPECT_FALSE(fs::exists(station_ / "no"));
}

}  // namespace
}  // namespace dorva
