#pragma once
// A runtime error raised the way the legacy language raised them: inside a
// handler step, caught by the step guard (step_guard.h), never across the
// Qt event loop.
#include <stdexcept>
#include <string>

namespace dorva::vb {

enum ErrorCode : int {
  kOverflow = 6,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kTypeMismatch = 13,
  kBadFileMode = 54,
  kFileNotFound = 53,
  kFileAlreadyOpen = 55,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadRecordNumber = 63,
  kPermissionDenied = 70,
  kPathNotFound = 76,
  kInvalidProcedureCall = 5,
};

class LegacyError : public std::runtime_error {
 public:
  LegacyError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace dorva::vb
