/*
 * Checks how the settings password is hashed, stored, compared and changed, by driving
 * PasswordWindow directly. The digest is first held against known vectors; the window tests then
 * reach it through ctx().digest, which the fixture points at a subclass with a constant salt. A
 * typical test writes the password file, calls Load, fills the text fields and calls Ok or
 * ChangePassword, then compares the outcome, the messages in op_, the shell state and the file's
 * bytes. Load has to come before either call, since that is where the file is read.
 */
#include "shell/settings/password.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/runtime/vb_text.h"
#include "shell/settings/settings_fixture.h"
#include "shell/settings/settings_lock.h"
#include "shell/settings/ui/qt_password_digest.h"

namespace dorva::settings::test {
namespace {

// Two lowercase digits per byte, zero-padded, so 0x0A gives "0a" and 64 bytes give 128 characters.
// The third char of the buffer holds snprintf's terminator.
std::string Hex(const std::vector<std::uint8_t>& b) {
  std::string s;
  char two[3];
  for (std::uint8_t x : b) {
    std::snprintf(two, sizeof two, "%02x", x);
    s += two;
  }
  return s;
}

std::vector<std::uint8_t> Raw(std::string_view s) { return {s.begin(), s.end()}; }

TEST(PasswordDigestTest, Pbkdf2HmacSha256KnownVectors) {
  // RFC 7914 section 11, and the 4096-round vector of RFC 6070's layout.
  QtPasswordDigest d;
  // SHA-256 yields 32 bytes, so asking for 64 makes the derivation join two blocks, while the
  // 32-byte case further down needs just one.
  EXPECT_EQ(Hex(d.Pbkdf2Sha256("passwd", Raw("salt"), 1, 64)),
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
  EXPECT_EQ(Hex(d.Pbkdf2Sha256("Password", Raw("NaCl"), 80000, 64)),
            "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
            "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
  EXPECT_EQ(Hex(d.Pbkdf2Sha256("password", Raw("salt"), 4096, 32)),
            "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
  // Two 16-byte draws agree by chance once in 2^128, so equality here would mean that the
  // generator repeats itself.
  EXPECT_NE(d.RandomBytes(16), d.RandomBytes(16));
  EXPECT_EQ(d.RandomBytes(16).size(), 16u);
}

// The Qt digest with a fixed salt, so a written line is known in advance.
struct FixedSaltDigest : QtPasswordDigest {
  // As the salt cannot vary here, OnePasswordTwiceGivesTwoLines uses the plain QtPasswordDigest
  // instead.
  std::vector<std::uint8_t> RandomBytes(int count) override {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(count), 0x5A);
  }
};

// Goes both into the lines the tests store and into PasswordWindow::iterations. A low count
// matters because OkMatchesWholeNumbersOnly alone runs through 30 combinations.
constexpr int kFastIterations = 1000;

class PasswordWindowTest : public SettingsFixture {
 protected:
  // The start-up unlock is cleared so that an unlocked state has to come from the password given
  // in the test.
  PasswordWindowTest() {
    ctx().digest = &digest_;
    state_.shell.StartupUnlock = false;
  }
  std::string DigestLine(std::int16_t n) { return ProtectPassword(digest_, n, kFastIterations) + "\r\n"; }
  void Store(const std::string& content) { WriteBytes(At(kPasswordFile), Raw(content)); }
  std::string Stored() {
    Bytes b = ReadBytes(At(kPasswordFile));
    return std::string(b.begin(), b.end());
  }

  FixedSaltDigest digest_;
};

TEST_F(PasswordWindowTest, OkMatchesWholeNumbersOnly) {
  // The enumerators are the row numbers of opens and the bounds of the loop, so their order must
  // stay that of the rows.
  enum Kind { kMissing, kCorrupt, kPlain123, kDigest123, kDigest0 };
  // "0123" and "123.0" are the number 123 and open it, while 123.5 is not rounded to a match.
  // "abc" and "" count as 0, which is why they open the settings when the stored password is 0.
  const char* const entered[] = {"123", "0123", "123.0", "123.5", "abc", ""};
  // Which entries open the settings, per stored form.
  const bool opens[5][6] = {
      {false, false, false, false, false, false},
      {false, false, false, false, false, false},
      {true, true, true, false, false, false},
      {true, true, true, false, false, false},
      {false, false, false, false, true, true},
  };
  for (int stored = kMissing; stored <= kDigest0; ++stored) {
    for (int e = 0; e < 6; ++e) {
      SCOPED_TRACE(std::to_string(stored) + " / \"" + entered[e] + "\"");
      std::error_code ec;
      // The error_code overload does not throw when the file is absent, as it is on the first
      // pass.
      fs::remove(At(kPasswordFile), ec);
      if (stored == kCorrupt) Store("pbkdf2-sha256$12$zz$00\r\n");
      if (stored == kPlain123) Store(" 123\r\n");
      if (stored == kDigest123) Store(DigestLine(123));
      if (stored == kDigest0) Store(DigestLine(0));
      const bool existed = Exists(kPasswordFile);
      const std::string before = existed ? Stored() : "";
      op_.clear();
      // state_ outlives the pass, so a match from the previous entry would otherwise leave the
      // settings unlocked for this one.
      state_.shell.PasswordMatched = false;

      PasswordWindow passw(ctx());
      passw.iterations = kFastIterations;
      passw.Load();
      if (stored == kMissing || stored == kCorrupt) {
        // Told once, naming the file; the settings stay locked.
        ASSERT_EQ(op_.shown().size(), 1u);
        EXPECT_NE(op_.shown()[0].text.find(At(kPasswordFile).string()), std::string::npos);
        EXPECT_NE(op_.shown()[0].text.find("no password"), std::string::npos);
        // Drops the message from Load, so that the check after Ok sees just what Ok itself said.
        op_.clear();
      } else {
        EXPECT_TRUE(op_.shown().empty());
      }
      passw.text1 = entered[e];
      const bool open = opens[stored][e];
      EXPECT_EQ(passw.Ok(), open ? PasswordWindow::Outcome::kClose : PasswordWindow::Outcome::kStay);
      EXPECT_EQ(SettingsUnlocked(state_.shell), open);
      // The entry is recorded even when it is refused, and with its fraction: "123.5" leaves
      // 123.5.
      EXPECT_EQ(state_.shell.EnteredPassword, vb::Val(entered[e]));
      if (!open) {
        EXPECT_EQ(op_.texts(), std::vector<std::string>{"Password Incorrect !!!"});
        EXPECT_EQ(passw.focus(), PasswordWindow::Focus::kText1);
        EXPECT_EQ(Exists(kPasswordFile), existed);
        if (existed) {
          EXPECT_EQ(Stored(), before);  // byte for byte
        }
        continue;
      }
      EXPECT_TRUE(op_.shown().empty());
      if (stored == kPlain123) {
        // Rewritten in the protected form at the first right "ok".
        const std::string now = Stored();
        EXPECT_EQ(ParseStoredPassword(now).form, StoredPassword::kDigest);
        EXPECT_EQ(now.substr(now.size() - 2), "\r\n");
        // The fixed salt keeps this check repeatable; with a random one the digits 123 could turn
        // up in the line by chance.
        EXPECT_EQ(now.find("123"), std::string::npos);
        EXPECT_TRUE(PasswordMatches(&digest_, 123, now));
        // A backup copy would keep the plain number on disk after the rewrite.
        EXPECT_FALSE(Exists(std::string(kPasswordFile) + ".bak"));
      } else {
        EXPECT_EQ(Stored(), before);
      }
    }
  }
}

TEST_F(PasswordWindowTest, ChangePassword) {
  struct Case {
    const char* what;
    bool file;  // pas.pas holds the digest of 123
    const char *old_text, *new_text, *again;
    const char* message;  // nullptr: changed
  };
  // The numbers are compared, not the texts: "456" and "456.0" agree, so the last case succeeds.
  // 40000 is above 32767, the largest 16-bit value, and has a message of its own, whereas "abc" is
  // answered like a wrong old password.
  const Case cases[] = {
      {"two different numbers", true, "123", "456", "457", kPasswordNotMatching},
      {"wrong old password", true, "124", "456", "456", kPasswordNotCorrect},
      {"new one not a number", true, "123", "abc", "abc", kPasswordNotCorrect},
      {"new one beyond 16 bits", true, "123", "40000", "40000", kPasswordOutOfRange},
      {"no file: no change starts from it", false, "", "456", "456", kPasswordNotCorrect},
      {"the new one", true, "123", "456", "456.0", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ec;
    fs::remove(At(kPasswordFile), ec);
    if (c.file) Store(DigestLine(123));
    const std::string before = c.file ? Stored() : "";
    op_.set_ok_boxes_answer_themselves(true);
    PasswordWindow passw(ctx());
    passw.iterations = kFastIterations;
    passw.Load();
    // In the case without a file Load has already reported something, and exactly one message is
    // expected from ChangePassword.
    op_.clear();
    passw.text1 = c.old_text;
    passw.text2 = c.new_text;
    passw.text3 = c.again;
    PasswordWindow::Outcome out = passw.ChangePassword();
    if (c.message) {
      EXPECT_EQ(out, PasswordWindow::Outcome::kStay);
      EXPECT_EQ(op_.texts(), std::vector<std::string>{c.message});
      EXPECT_EQ(Exists(kPasswordFile), c.file);
      if (c.file) {
        EXPECT_EQ(Stored(), before);
      }
      continue;
    }
    EXPECT_EQ(out, PasswordWindow::Outcome::kClose);
    EXPECT_TRUE(op_.shown().empty());
    const std::string now = Stored();
    EXPECT_EQ(now.find("456"), std::string::npos);
    // The line in memory carries no line end; CR LF is added in the file.
    EXPECT_EQ(state_.shell.StoredPassword + "\r\n", now);
    EXPECT_TRUE(PasswordMatches(&digest_, 456, now));
    EXPECT_FALSE(PasswordMatches(&digest_, 123, now));
    // The number given was the old one: locked until the new one is given.
    EXPECT_FALSE(SettingsUnlocked(state_.shell));
  }
}

TEST_F(PasswordWindowTest, OnePasswordTwiceGivesTwoLines) {
  QtPasswordDigest random_salt;
  const std::string a = ProtectPassword(random_salt, 77, kFastIterations);
  const std::string b = ProtectPassword(random_salt, 77, kFastIterations);
  EXPECT_NE(a, b);
  EXPECT_TRUE(PasswordMatches(&random_salt, 77, a));
  EXPECT_TRUE(PasswordMatches(&random_salt, 77, b));
  EXPECT_FALSE(PasswordMatches(&random_salt, 78, a));
  // The fraction must not be dropped or rounded before comparing, or 77.5 would pass as 77.
  EXPECT_FALSE(PasswordMatches(&random_salt, 77.5, a));
  EXPECT_TRUE(ConstantTimeEqual({1, 2, 3}, {1, 2, 3}));
  EXPECT_FALSE(ConstantTimeEqual({1, 2, 3}, {1, 2, 4}));
  // The shorter input equals the start of the longer one, so the lengths have to be compared as
  // well as the bytes.
  EXPECT_FALSE(ConstantTimeEqual({1, 2, 3}, {1, 2}));
}

TEST_F(PasswordWindowTest, TemplatePasswordIsZeroAndLeavesTheSettingsOpen) {
  fs::copy_file(fs::path(DORVA_SOURCE_DIR) / "station-template" / kPasswordFile, At(kPasswordFile));
  PasswordWindow passw(ctx());
  passw.Load();
  EXPECT_TRUE(op_.shown().empty());
  // Puts the shell back into its start-up phase, which EndStartupUnlock then ends by trying 0 as
  // the entered password.
  state_.shell.StartupUnlock = true;
  EndStartupUnlock(ctx());
  EXPECT_EQ(state_.shell.EnteredPassword, 0);
  EXPECT_FALSE(state_.shell.StartupUnlock);
  EXPECT_TRUE(SettingsUnlocked(state_.shell));
  // Any other stored password locks them at the end of start-up.
  state_.shell.StoredPassword = ProtectPassword(digest_, 5, kFastIterations);
  // The settings are open from the first call, so this one has to withdraw the match: 0 is tried
  // against 5 and fails.
  EndStartupUnlock(ctx());
  EXPECT_FALSE(SettingsUnlocked(state_.shell));
}

}  // namespace
}  // namespace dorva::settings::test
