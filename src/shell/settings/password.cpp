#include "shell/settings/password.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/runtime/binary_file.h"
#include "platform/runtime/legacy_error.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"
#include "shell/settings/file_open.h"
#include "shell/settings/settings_store.h"
#include "shell/settings/settings_text.h"

namespace dorva::settings {

namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr int kMaxIterations = 10000000;

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (std::uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::vector<std::uint8_t>> Unhex(std::string_view s) {
  if (s.empty() || s.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < s.size(); i += 2) {
    int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  return out;
}

std::string_view TrimLine(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The number the operator typed, as Val reads it; nullopt when Val itself
// fails (an exponent beyond the double range).
std::optional<double> EnteredValue(const std::string& text) {
  try {
    return vb::Val(text);
  } catch (const vb::LegacyError&) {
    return std::nullopt;
  }
}

std::filesystem::path PasswordPath(SettingsContext& ctx) {
  const std::string name = PathLayer::AppPath() + "\\" + kPasswordFile;
  Result<std::filesystem::path> path = ctx.paths.Resolve(name);
  return path ? *path : ctx.paths.station() / kPasswordFile;
}

}  // namespace

StoredPassword ParseStoredPassword(std::string_view line) {
  StoredPassword out;
  std::string_view s = TrimLine(line);
  std::string_view digits = !s.empty() && s.front() == '-' ? s.substr(1) : s;
  if (AllDigits(digits) && digits.size() <= 15) {
    out.form = StoredPassword::kPlain;
    out.plain = std::strtod(std::string(s).c_str(), nullptr);
    return out;
  }
  // scheme $ iterations $ salt $ digest
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == '$') {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  if (parts.size() != 4 || parts[0] != kScheme || !AllDigits(parts[1]) || parts[1].size() > 8) return out;
  const int iterations = std::atoi(std::string(parts[1]).c_str());
  std::optional<std::vector<std::uint8_t>> salt = Unhex(parts[2]);
  std::optional<std::vector<std::uint8_t>> digest = Unhex(parts[3]);
  if (iterations < 1 || iterations > kMaxIterations || !salt || !digest ||
      digest->size() != static_cast<std::size_t>(kPasswordDigestBytes))
    return out;
  out.form = StoredPassword::kDigest;
  out.iterations = iterations;
  out.salt = std::move(*salt);
  out.digest = std::move(*digest);
  return out;
}

std::string ProtectPassword(PasswordDigest& digest, std::int16_t number, int iterations) {
  std::vector<std::uint8_t> salt = digest.RandomBytes(kPasswordSaltBytes);
  std::vector<std::uint8_t> dk = digest.Pbkdf2Sha256(vb::CStr(number), salt, iterations, kPasswordDigestBytes);
  return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + Hex(salt) + "$" + Hex(dk);
}

bool ConstantTimeEqual(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  if (a.size() != b.size()) return false;
  volatile std::uint8_t diff = 0;
  for (std::size_t i = 0; i < a.size(); ++i) diff = static_cast<std::uint8_t>(diff | (a[i] ^ b[i]));
  return diff == 0;
}

bool PasswordMatches(PasswordDigest* digest, double entered, std::string_view stored_line) {
  if (!std::isfinite(entered) || entered != std::floor(entered)) return false;
  StoredPassword stored = ParseStoredPassword(stored_line);
  switch (stored.form) {
    case StoredPassword::kNone:
      return false;
    case StoredPassword::kPlain:
      return entered == stored.plain;
    case StoredPassword::kDigest: {
      // Only 16-bit numbers are ever stored.
      if (!digest || entered < -32768 || entered > 32767) return false;
      const std::string text = vb::CStr(static_cast<std::int16_t>(entered));
      std::vector<std::uint8_t> dk =
          digest->Pbkdf2Sha256(text, stored.salt, stored.iterations, static_cast<int>(stored.digest.size()));
      return ConstantTimeEqual(dk, stored.digest);
    }
  }
  return false;
}

std::string ReadPasswordFile(SettingsContext& ctx, bool* readable) {
  Result<vb::Bytes> bytes = vb::ReadWholeFile(PasswordPath(ctx));
  if (readable) *readable = bytes.ok();
  if (!bytes) return "";
  std::string content(bytes->begin(), bytes->end());
  std::size_t end = content.find_first_of("\r\n");
  return end == std::string::npos ? content : content.substr(0, end);
}

void EndStartupUnlock(SettingsContext& ctx) {
  ShellState& shell = ctx.state.shell;
  shell.EnteredPassword = 0;
  shell.StartupUnlock = false;
  shell.PasswordMatched = PasswordMatches(ctx.digest, 0, shell.StoredPassword);
}

void PasswordWindow::Load() {
  ShellState& shell = ctx_.state.shell;
  shell.StoredPassword = ReadPasswordFile(ctx_);
  focus_ = Focus::kNone;
  select_text2_ = false;
  if (ParseStoredPassword(shell.StoredPassword).form == StoredPassword::kNone) {
    ctx_.op.Tell("The password file " + PasswordPath(ctx_).string() +
                     " is missing or cannot be read, so the settings stay locked. "
                     "The pas.pas of the station template restores \"no password\".",
                 "Password", Icon::Exclamation);
  }
}

void PasswordWindow::Unload() { ctx_.services.ActivatePlanShape(); }

Status PasswordWindow::WriteLine(const std::string& line) {
  const std::string bytes = line + "\r\n";
  // No "<name>.bak": an old password file must not linger beside the new one.
  Status s = SaveFileReplacing(ctx_, PasswordPath(ctx_),
                               std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), false);
  if (!s) ReportFileError(ctx_.op, s.error(), kPasswordFile, true);
  return s;
}

PasswordWindow::Outcome PasswordWindow::Ok() {
  ShellState& shell = ctx_.state.shell;
  std::optional<double> entered = EnteredValue(text1);
  shell.EnteredPassword = entered.value_or(0);
  shell.PasswordMatched = entered && PasswordMatches(ctx_.digest, *entered, shell.StoredPassword);
  if (!shell.PasswordMatched) {
    ctx_.op.Tell(kPasswordIncorrect);
    focus_ = Focus::kText1;
    select_text2_ = false;
    return Outcome::kStay;
  }
  // A password still kept in plain is protected now.
  if (ParseStoredPassword(shell.StoredPassword).form == StoredPassword::kPlain && ctx_.digest) {
    if (std::optional<std::int16_t> n = vb::ToInt16(*entered)) {
      std::string line = ProtectPassword(*ctx_.digest, *n, iterations);
      if (WriteLine(line)) shell.StoredPassword = line;
    }
  }
  return Outcome::kClose;
}

PasswordWindow::Outcome PasswordWindow::ChangePassword() {
  ShellState& shell = ctx_.state.shell;
  std::optional<double> entered = EnteredValue(text1);
  shell.EnteredPassword = entered.value_or(0);
  shell.PasswordMatched = entered && PasswordMatches(ctx_.digest, *entered, shell.StoredPassword);
  focus_ = Focus::kText1;
  select_text2_ = false;
  if (!(IsNumeric(text2) && IsNumeric(text3) && shell.PasswordMatched)) {
    ctx_.op.Tell(kPasswordNotCorrect);
    return Outcome::kStay;
  }
  std::optional<double> v2 = EnteredValue(text2), v3 = EnteredValue(text3);
  std::optional<std::int16_t> first = v2 ? vb::ToInt16(*v2) : std::nullopt;
  std::optional<std::int16_t> second = v3 ? vb::ToInt16(*v3) : std::nullopt;
  if (!first || !second) {
    ctx_.op.Tell(kPasswordOutOfRange);
    select_text2_ = true;
    return Outcome::kStay;
  }
  if (*first != *second) {
    ctx_.op.Tell(kPasswordNotMatching);
    select_text2_ = true;
    return Outcome::kStay;
  }
  if (!ctx_.digest) return Outcome::kStay;
  std::string line = ProtectPassword(*ctx_.digest, *first, iterations);
  if (!WriteLine(line)) return Outcome::kStay;
  shell.StoredPassword = line;
  // The number given stays the entered one: it opens the settings only
  // when it is also the new password.
  shell.PasswordMatched = *entered == *first;
  focus_ = Focus::kNone;
  return Outcome::kClose;
}

}  // namespace dorva::settings
