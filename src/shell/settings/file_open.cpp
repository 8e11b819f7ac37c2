/*
 * Opens files on behalf of the settings code and talks to the operator when that goes wrong.
 * OpenFileWithPrompts checks the name, asks its questions, then tries the open until it succeeds
 * or the operator stops retrying. Errors pass through FileErrorText for a known message and
 * ShowBox for the buttons, and the answer comes back as one of the kFileError results.
 */
#include "shell/settings/file_open.h"

#include <filesystem>
#include <system_error>

#include "platform/runtime/vb_text.h"

namespace dorva::settings {

namespace {

constexpr char kFileErrorTitle[] = "File Error";

std::int16_t ResultOf(Answer a) {
  switch (a) {
    case Answer::Retry:
      return kFileErrorRetry;
    case Answer::Ignore:
      return kFileErrorIgnore;
    default:
      return kFileErrorGiveUp;  // OK, Cancel, Abort
  }
}

std::int16_t ShowBox(Operator& op, int error, const std::string& text) {
  // Error 68 is the one that offers Retry. For the others OK leads to "give up", so a caller that
  // loops on Retry ends after one box.
  Buttons buttons = error == 68 ? Buttons::RetryCancel : Buttons::Ok;
  return ResultOf(op.Message({text, kFileErrorTitle, buttons, Icon::Exclamation, 1}));
}

bool FolderIsThere(PathLayer& paths, std::string_view name) {
  Result<std::filesystem::path> path = paths.Untrusted(name);
  if (!path) return true;  // the open tells what is wrong with the name
  std::error_code ec;
  // Looks at the folder the file would stand in, not at the file, because the question is whether
  // it could be created there.
  return std::filesystem::is_directory(path->parent_path(), ec);
}

}  // namespace

std::string FileErrorText(int error) {
  switch (error) {
    case 52:
    case 64:
      return "That filename is illegal.";
    case 54:
      return "Can't open your file for that type of access.";
    case 55:
      return "That file is already open.";
    case 57:
    case 61:  // the runtime's "disk full"; the box had only 57 for it
      return "The disk is full.";
    case 62:
      return std::string("This file has a nonstandard end-of-file marker,") +
             "or an attempt was made to read beyond " + "the end-of-file marker.";
    case 68:
      return "That device appears to be unavailable.";
    case 71:
      return "The disk is not ready.";
    case 76:
      return "That path doesn't exist.";
    // The empty text marks an error without a fixed message, such as 53: ShowFileError stays
    // silent on it, while ReportFileError makes up a sentence.
    default:
      return "";
  }
}

std::int16_t ShowFileError(Operator& op, int error) {
  std::string text = FileErrorText(error);
  if (text.empty()) return kFileErrorNoMessage;
  return ShowBox(op, error, text);
}

std::int16_t ReportFileError(Operator& op, const Error& error, std::string_view file_name, bool writing) {
  std::string text = FileErrorText(error.code);
  // For a file ABC.CFG that fails to open with the message "denied" the text becomes "Can not open
  // the file ABC.CFG: denied."
  if (text.empty()) {
    if (file_name.empty()) {
      text = writing ? "Can not save an open file" : "Can not open a file";
    } else {
      text = writing ? "Can not write the file " : "Can not open the file ";
      text += file_name;
    }
    if (!error.message.empty()) text += ": " + error.message;
    text += ".";
  }
  return ShowBox(op, error.code, text);
}

bool IsIllegalFileName(std::string_view name) {
  // A blank counts as illegal, so a name padded with blanks has to be trimmed before it gets here.
  // An empty name passes.
  return name.find_first_of(";<=>?[*] ") != std::string_view::npos;
}

std::int16_t OpenFileWithPrompts(Operator& op, PathLayer& paths, vb::FileTable& files, std::string_view name,
                                 int mode, int record_length, bool prompt) {
  // Step 1: the name.
  while (IsIllegalFileName(name)) {
    // Error 64 gets a box with OK alone, so the result is "give up" and the function returns 0
    // after one message.
    if (ShowFileError(op, kIllegalFileName) != kFileErrorRetry) return 0;
  }

  // Step 2: the questions.
  if (prompt) {
    std::error_code ec;
    std::optional<std::filesystem::path> found = paths.Find(name);
    const bool folder_in_place = found && std::filesystem::is_directory(*found, ec);
    // A folder of that name is not a file that exists, but it also must not lead to the offer to
    // create one.
    bool exists = found && !folder_in_place;
    const std::string n(name);
    // Only mode 1 asks about an existing file; with modes 2 to 5 it goes on to the open without a
    // question.
    if (exists && mode == 1) {
      Answer a = op.Message({"Replace contents of " + n + "?", "Replace File?", Buttons::OkCancel,
                             Icon::Exclamation, 1});
      if (a == Answer::Cancel) return 0;
    } else if (!exists && !folder_in_place && FolderIsThere(paths, name)) {
      // (A file whose folder is missing, or that a folder stands in for,
      // cannot be made: the open below tells that, without a question
      // whose answer changes nothing.)
      Answer a = op.Message({"The file " + n + " does not exist. " + "Do you want to create it?", "Create File?",
                             Buttons::OkCancel, Icon::None, 1});
      if (a == Answer::Cancel) return 0;
    }
  }

  // Step 3: the open.
  if (mode < 1 || mode > 5) return 0;
  // Each pass resolves the name and fetches a free number afresh, so a retry starts clean after
  // the device is back. The loop ends with the open file's number, or with 0 on any answer but
  // Retry.
  for (;;) {
    Error failure;
    Result<std::filesystem::path> path = paths.Untrusted(name);
    if (!path) {
      failure = path.error();
    } else {
      Result<int> number = files.FreeFile();
      if (!number) {
        failure = number.error();
      } else {
        // The cast relies on the range check above, which lets through modes 1 to 5 only.
        Status opened = files.Open(*number, *path, static_cast<vb::OpenMode>(mode), record_length);
        if (opened) return static_cast<std::int16_t>(*number);
        failure = opened.error();
      }
    }
    if (ReportFileError(op, failure, name, false) != kFileErrorRetry) return 0;
  }
}

std::string AskFileName(Operator& op, std::string_view prompt) {
  std::optional<std::string> answer = op.Input({std::string(prompt), "Enter File Name", ""});
  // A cancelled box and an empty answer both give "", so the caller cannot tell them apart.
  return vb::UCase(vb::Trim(answer.value_or("")));
}

}  // namespace dorva::settings
