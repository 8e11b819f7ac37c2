/*
 * Derives a key of the requested length from a password and a salt, and draws random bytes, both
 * through Qt Core. The two methods share no state, so they can be called in any order.
 */
#include "shell/settings/ui/qt_password_digest.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <algorithm>

namespace dorva::settings {

namespace {
// The result owns a copy, so appending to it leaves the caller's bytes alone.
QByteArray Raw(const void* data, std::size_t size) {
  return QByteArray(static_cast<const char*>(data), static_cast<qsizetype>(size));
}
}  // namespace

std::vector<std::uint8_t> QtPasswordDigest::Pbkdf2Sha256(std::string_view password,
                                                         std::span<const std::uint8_t> salt, int iterations,
                                                         int length) {
  // RFC 8018 section 5.2 with HMAC-SHA256 as the pseudo-random function.
  QMessageAuthenticationCode mac(QCryptographicHash::Sha256, Raw(password.data(), password.size()));
  std::vector<std::uint8_t> out;
  // Blocks count from 1 and yield 32 bytes each. A length of 40 takes two: all of the first and 8
  // bytes of the second. Zero or less returns an empty vector.
  for (std::uint32_t block = 1; static_cast<int>(out.size()) < length; ++block) {
    QByteArray first = Raw(salt.data(), salt.size());
    const char index[4] = {static_cast<char>(block >> 24), static_cast<char>(block >> 16),
                           static_cast<char>(block >> 8), static_cast<char>(block)};
    first.append(index, 4);
    // Drops the message but keeps the key, so one object serves all rounds.
    mac.reset();
    mac.addData(first);
    QByteArray u = mac.result();
    QByteArray t = u;
    // Starts at 1 because u already holds the first round.
    for (int i = 1; i < iterations; ++i) {
      mac.reset();
      mac.addData(u);
      u = mac.result();
      for (qsizetype k = 0; k < t.size(); ++k) t[k] = static_cast<char>(t[k] ^ u[k]);
    }
    const int take = std::min<int>(static_cast<int>(t.size()), length - static_cast<int>(out.size()));
    out.insert(out.end(), reinterpret_cast<const std::uint8_t*>(t.constData()),
               reinterpret_cast<const std::uint8_t*>(t.constData()) + take);
  }
  return out;
}

std::vector<std::uint8_t> QtPasswordDigest::RandomBytes(int count) {
  // A negative count becomes 0; cast directly, it would turn into a huge size.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(std::max(0, count)));
  QRandomGenerator* rng = QRandomGenerator::system();
  // The bound is exclusive, giving 0..255.
  for (std::uint8_t& b : out) b = static_cast<std::uint8_t>(rng->bounded(256));
  return out;
}

}  // namespace dorva::settings
