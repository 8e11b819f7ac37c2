#pragma once
// The settings editors' file open: refuses illegal names, asks before
// creating or replacing a file, and turns file errors into message boxes
// with an optional retry.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/operator/operator.h"
#include "platform/runtime/file_table.h"
#include "platform/runtime/path_layer.h"
#include "platform/runtime/result.h"

namespace dorva::settings {

inline constexpr int kIllegalFileName = 64;

// ShowFileError results.
inline constexpr std::int16_t kFileErrorRetry = 0;
inline constexpr std::int16_t kFileErrorIgnore = 1;
inline constexpr std::int16_t kFileErrorGiveUp = 2;
inline constexpr std::int16_t kFileErrorNoMessage = 3;

// The message of a known file error, or "" for the others.
std::string FileErrorText(int error);

// ShowFileError: the error's message titled "File Error" with the warning
// icon (Retry and Cancel for 68, OK alone otherwise). Returns 0 retry,
// 1 ignore, 2 give up, 3 no message shown (an unknown error).
std::int16_t ShowFileError(Operator& op, int error);

// The same for a failure met on file_name, where an unknown error is not
// left silent: it is told naming the file ("Can not open the file ...",
// or "Can not write the file ..." when writing; a failure of some other
// open file, without a name: "Can not save an open file").
std::int16_t ReportFileError(Operator& op, const Error& error, std::string_view file_name, bool writing);

// The characters no file name may hold: ; < = > ? [ * ] and the blank.
bool IsIllegalFileName(std::string_view name);

// OpenFileWithPrompts(name, mode 1..5, record length, prompt) -> file
// number, 0 when not opened. The name is a legacy name under the path
// layer's current folder.
std::int16_t OpenFileWithPrompts(Operator& op, PathLayer& paths, vb::FileTable& files, std::string_view name,
                                 int mode, int record_length, bool prompt);

// AskFileName: an input box titled "Enter File Name"; the answer
// upper-cased and trimmed ("" when cancelled).
std::string AskFileName(Operator& op, std::string_view prompt);

}  // namespace dorva::settings
