#pragma once
// The settings password's digest on Qt Core: PBKDF2-HMAC-SHA256 over
// QMessageAuthenticationCode, salt from the system's random source.
#include "shell/settings/settings_context.h"

namespace dorva::settings {

class QtPasswordDigest : public PasswordDigest {
 public:
  std::vector<std::uint8_t> Pbkdf2Sha256(std::string_view password, std::span<const std::uint8_t> salt,
                                         int iterations, int length) override;
  std::vector<std::uint8_t> RandomBytes(int count) override;
};

}  // namespace dorva::settings
