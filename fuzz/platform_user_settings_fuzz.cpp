// Per-user settings files: what a file holds, written and read again, is
// the same sections, keys and values.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "platform/runtime/user_settings.h"

using dorva::UserSettingsStore;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const UserSettingsStore::Sections first = UserSettingsStore::DecodeFile(text);
  const std::string written = UserSettingsStore::EncodeFile(first);
  FUZZ_CHECK(UserSettingsStore::DecodeFile(written) == first);
  return 0;
}
