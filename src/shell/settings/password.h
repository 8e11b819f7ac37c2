#pragma once
// The settings password (window passw, caption "Password", file "pas.pas").
// The file holds one line, a salted PBKDF2-HMAC-SHA256 digest of the
// number's decimal text:
//   pbkdf2-sha256$<iterations>$<salt, hex>$<digest, hex> CR LF
// A file holding a bare integer (" 123" CR LF) is still read as that number
// in plain, and is rewritten in the protected form at the first right "ok".
// A missing or unreadable file matches no number: the settings stay locked.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/settings/settings_context.h"

namespace dorva::settings {

inline constexpr char kPasswordFile[] = "pas.pas";
inline constexpr int kPasswordIterations = 100000;
inline constexpr int kPasswordSaltBytes = 16;
inline constexpr int kPasswordDigestBytes = 32;

// What a stored line is.
struct StoredPassword {
  enum Form { kNone, kPlain, kDigest } form = kNone;  // kNone: missing or unreadable
  double plain = 0;                                   // kPlain
  int iterations = 0;                                 // kDigest
  std::vector<std::uint8_t> salt;
  std::vector<std::uint8_t> digest;
};
StoredPassword ParseStoredPassword(std::string_view line);

// The protected line (without its CR LF) for a number, with a new salt.
std::string ProtectPassword(PasswordDigest& digest, std::int16_t number, int iterations = kPasswordIterations);

// Whether an entered value is the stored password: a whole number equal to
// it (a fraction never matches). Works out one digest at most, and
// compares digests in constant time. Without a digest only a plain
// stored number can match.
bool PasswordMatches(PasswordDigest* digest, double entered, std::string_view stored_line);

// Equal bytes, in a time that does not depend on where they differ.
bool ConstantTimeEqual(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b);

// Reads "pas.pas" of the program folder: the line, or "" when the file is
// missing or cannot be read.
std::string ReadPasswordFile(SettingsContext& ctx, bool* readable = nullptr);

// End of start-up: EnteredPassword 0 and the start-up unlock over; the
// settings stay open only when 0 is the stored password.
void EndStartupUnlock(SettingsContext& ctx);

inline constexpr char kPasswordIncorrect[] = "Password Incorrect !!!";
inline constexpr char kPasswordNotMatching[] = "Password Not Matching !!!";
inline constexpr char kPasswordNotCorrect[] = "Password Not correct !!!";
inline constexpr char kPasswordOutOfRange[] = "The new password must be a whole number from -32768 to 32767.";

// The window's model: Text1 (old), Text2 (new), Text3 (new again).
class PasswordWindow {
 public:
  explicit PasswordWindow(SettingsContext& ctx) : ctx_(ctx) {}

  // Load: StoredPassword read from "pas.pas"; a missing or unreadable file
  // is told, naming it.
  void Load();
  // Unload: ActivatePlanShape.
  void Unload();

  std::string text1, text2, text3;
  // PBKDF2 rounds of a line written from now on (tests use fewer).
  int iterations = kPasswordIterations;

  enum class Outcome { kClose, kStay };
  enum class Focus { kNone, kText1 };
  // "ok": the entered number checked once; closes when it is right.
  Outcome Ok();
  // "Change Password".
  Outcome ChangePassword();
  // Where the focus goes after a refused entry; Text1 with its first 8
  // characters selected; select_text2 when Text2 gets its selection too.
  Focus focus() const { return focus_; }
  bool select_text2() const { return select_text2_; }

 private:
  Status WriteLine(const std::string& line);
  SettingsContext& ctx_;
  Focus focus_ = Focus::kNone;
  bool select_text2_ = false;
};

}  // namespace dorva::settings
