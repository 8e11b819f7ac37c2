#pragma once
// The program's table of open legacy file numbers (FreeFile, Open ... As #n,
// Close #n). Closing any settings window closes every open file of the
// program (CloseAll); code that keeps a file open across that reopens it.
// Output and Append files collect their text and save it in one piece at
// Close; Random and Binary files save their changes at Close.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <variant>

#include "platform/runtime/binary_file.h"
#include "platform/runtime/list_file.h"
#include "platform/runtime/record_file.h"
#include "platform/runtime/result.h"

namespace dorva::vb {

// The legacy mode numbers of the settings editors' open: 1..5.
enum class OpenMode : int { Output = 1, Input = 2, Append = 3, Random = 4, Binary = 5 };

inline constexpr int kMaxFileNumber = 255;

class FileTable {
 public:
  FileTable() = default;
  FileTable(const FileTable&) = delete;
  FileTable& operator=(const FileTable&) = delete;
  ~FileTable();  // saves what is still open, errors unseen: call CloseAll

  // The lowest unused number; error 67 "Too many files" when none is left.
  Result<int> FreeFile() const;

  // Opens host path as #number. Errors: 52 bad number, 55 already open
  // (the number, or a file open for Output/Append), 53 file not found
  // (Input), 76 path not found, 59 bad record length (Random).
  Status Open(int number, const std::filesystem::path& path, OpenMode mode, int record_length = 128);

  bool IsOpen(int number) const { return files_.count(number) != 0; }
  std::optional<OpenMode> ModeOf(int number) const;

  // The open file behind a number; error 52 when not open, 54 when it is
  // open in another mode.
  Result<ListReader*> Input(int number);
  Result<ListWriter*> Output(int number);  // Output and Append
  Result<RecordFile*> Random(int number);
  Result<BinaryFile*> Binary(int number);

  // Close #n: saves what was written. Error 52 when not open.
  Status Close(int number);
  // Close (all): every file is closed; the first failed save is returned.
  Status CloseAll();
  std::size_t open_count() const { return files_.size(); }

 private:
  struct TextOut {
    ListWriter writer;
    std::string existing;  // Append: what the file held at the open
  };
  struct Entry {
    std::filesystem::path path;
    OpenMode mode;
    std::variant<ListReader, TextOut, RecordFile, BinaryFile> file;
  };
  Result<Entry*> Find(int number, OpenMode a, std::optional<OpenMode> b = std::nullopt);
  static Status Save(Entry& entry);
  std::map<int, std::unique_ptr<Entry>> files_;
};

}  // namespace dorva::vb
