#pragma once
// JPEG pictures of the capture path (module mIntelJPEGLibrary): sections
// in and out of JPEG files and memory blocks. Files are written top row
// first, so a picture reads back upright.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/image/dib_section.h"
#include "platform/operator/operator.h"
#include "platform/runtime/legacy_error.h"
#include "platform/runtime/result.h"

namespace dorva::image {

inline constexpr int kJpegLibraryError = 26001;
inline constexpr char kJpegErrorSource[] = "dorva.mIntelJPEGLibrary";
inline constexpr char kJpegInitFailed[] = "Failed to initialise the IJL library: ";
inline constexpr char kJpegSaveWarning[] = "Failed to save the picture to the file ";

// Error 26001 raised to the caller, with the module as its source.
class JpegLibraryError : public vb::LegacyError {
 public:
  explicit JpegLibraryError(const std::string& description)
      : vb::LegacyError(kJpegLibraryError, description) {}
  const char* source() const { return kJpegErrorSource; }
};

// Encodes the section. A library that cannot start raises JpegLibraryError
// ("Failed to initialise the IJL library: " and its code); a failed write
// raises it with "Failed to save to JPG " and the code.
std::vector<uint8_t> SaveJpegToMemory(const cDIBSection& dib, int quality);

// Writes the file through a temporary file and a rename, so a failure leaves
// an old file as it was; a replaced file's access and write times and its
// mode are put back on the new one. Init failure raises JpegLibraryError.
// A scratch file (durable = false) is renamed into place without waiting
// for the disk.
Status WriteJpegFile(const cDIBSection& dib, const std::filesystem::path& file, int quality, bool durable = true);

// SaveJpegFile: WriteJpegFile, and on failure the warning
// "Failed to save the picture to the file " and abortRequest = -1.
bool SaveJpegFile(const cDIBSection& dib, const std::filesystem::path& file, int quality, Operator& op,
                  int16_t& abortRequest, bool durable = true);

// Reads a JPEG (grey or colour) into a 24-bit section. Errors carry the
// legacy texts: "Failed to initialise the IJL library: " with the code,
// "Failed to read JPG", "Cannot read Image Data from file.".
Result<cDIBSection> LoadJpegFromMemory(std::span<const uint8_t> data);
Result<cDIBSection> LoadJpegFile(const std::filesystem::path& file);

}  // namespace dorva::image
