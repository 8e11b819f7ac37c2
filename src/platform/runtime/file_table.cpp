/*
 * Maps legacy file numbers to open files and decides when their contents reach the disk. Open
 * checks the number, sharing and mode, builds an Entry whose variant alternative matches its mode,
 * and stores it only once everything has succeeded. The typed accessors go through Find, which
 * compares the mode before the variant is unpacked. Close takes an entry out of the table and
 * hands it to Save, and CloseAll and the destructor repeat that until the table is empty.
 */
#include "platform/runtime/file_table.h"

#include <system_error>

#include "platform/runtime/atomic_file.h"
#include "platform/runtime/legacy_error.h"

namespace dorva::vb {

namespace fs = std::filesystem;

namespace {

constexpr int kBadFileNameOrNumber = 52;
constexpr int kTooManyFiles = 67;

// Equivalent needs files that exist, so paths still to be created are compared by their resolved
// spelling instead: "a/../x" and "x" then count as one file.
bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

bool Writes(OpenMode m) { return m == OpenMode::Output || m == OpenMode::Append; }

}  // namespace

FileTable::~FileTable() { (void)CloseAll(); }

// Nothing is reserved: a second call before Open returns the same number, and a closed number is
// handed out again.
Result<int> FileTable::FreeFile() const {
  for (int n = 1; n <= kMaxFileNumber; ++n)
    if (!IsOpen(n)) return n;
  return Error{kTooManyFiles, "Too many files"};
}

std::optional<OpenMode> FileTable::ModeOf(int number) const {
  auto it = files_.find(number);
  if (it == files_.end()) return std::nullopt;
  return it->second->mode;
}

Status FileTable::Open(int number, const fs::path& path, OpenMode mode, int record_length) {
  if (number < 1 || number > kMaxFileNumber) return Error{kBadFileNameOrNumber, "Bad file name or number"};
  if (IsOpen(number)) return Error{kFileAlreadyOpen, "File already open"};
  // Two Input opens of one file pass; the clash arises as soon as either side is Output or Append.
  for (const auto& [n, e] : files_) {
    if ((Writes(mode) || Writes(e->mode)) && SameFile(e->path, path))
      return Error{kFileAlreadyOpen, "File already open"};
  }
  std::error_code ec;
  // The empty ListReader only fills the variant until the switch puts in the alternative for this
  // mode. An error return drops the entry and leaves the table as it was.
  auto entry = std::make_unique<Entry>(Entry{path, mode, ListReader(std::string())});
  switch (mode) {
    case OpenMode::Input: {
      Result<ListReader> r = ListReader::Open(path);
      if (!r) return r.error();
      entry->file = std::move(*r);
      break;
    }
    case OpenMode::Output:
    case OpenMode::Append: {
      // Text is not written before Close, so a missing folder is reported here rather than after
      // the program has produced its output. A bare file name has no parent and skips the test.
      if (path.has_parent_path() && !fs::is_directory(path.parent_path(), ec))
        return Error{kPathNotFound, "Path not found"};
      if (fs::is_directory(path, ec)) return Error{kPermissionDenied, "Path/File access error"};
      TextOut out;
      // Append to a file that does not exist starts with empty existing text.
      if (mode == OpenMode::Append && fs::exists(path, ec)) {
        Result<Bytes> old = ReadWholeFile(path);
        if (!old) return old.error();
        out.existing.assign(old->begin(), old->end());
      }
      entry->file = std::move(out);
      break;
    }
    case OpenMode::Random: {
      Result<RecordFile> r = RecordFile::Open(path, record_length);
      if (!r) return r.error();
      entry->file = std::move(*r);
      break;
    }
    case OpenMode::Binary: {
      Result<BinaryFile> r = BinaryFile::Open(path);
      if (!r) return r.error();
      entry->file = std::move(*r);
      break;
    }
    default:
      return Error{kBadFileMode, "Bad file mode"};
  }
  files_[number] = std::move(entry);
  return Success();
}

Result<FileTable::Entry*> FileTable::Find(int number, OpenMode a, std::optional<OpenMode> b) {
  auto it = files_.find(number);
  if (it == files_.end()) return Error{kBadFileNameOrNumber, "Bad file name or number"};
  if (it->second->mode != a && (!b || it->second->mode != *b)) return Error{kBadFileMode, "Bad file mode"};
  // The pointer stays good while the number is open, because opening or closing other numbers does
  // not move an Entry.
  return it->second.get();
}

Result<ListReader*> FileTable::Input(int number) {
  Result<Entry*> e = Find(number, OpenMode::Input);
  if (!e) return e.error();
  // The get matches because Open sets mode and alternative together.
  return &std::get<ListReader>((*e)->file);
}

Result<ListWriter*> FileTable::Output(int number) {
  Result<Entry*> e = Find(number, OpenMode::Output, OpenMode::Append);
  if (!e) return e.error();
  return &std::get<TextOut>((*e)->file).writer;
}

Result<RecordFile*> FileTable::Random(int number) {
  Result<Entry*> e = Find(number, OpenMode::Random);
  if (!e) return e.error();
  return &std::get<RecordFile>((*e)->file);
}

Result<BinaryFile*> FileTable::Binary(int number) {
  Result<Entry*> e = Find(number, OpenMode::Binary);
  if (!e) return e.error();
  return &std::get<BinaryFile>((*e)->file);
}

Status FileTable::Save(Entry& entry) {
  if (auto* out = std::get_if<TextOut>(&entry.file))
    return WriteFileAtomic(entry.path, out->existing + out->writer.bytes());
  if (auto* rec = std::get_if<RecordFile>(&entry.file)) return rec->Close();
  if (auto* bin = std::get_if<BinaryFile>(&entry.file)) return bin->Close();
  return Success();
}

Status FileTable::Close(int number) {
  auto it = files_.find(number);
  if (it == files_.end()) return Error{kBadFileNameOrNumber, "Bad file name or number"};
  // The entry leaves the table before it is saved, so the number is free whatever Save returns.
  // The loop in CloseAll relies on this to end.
  std::unique_ptr<Entry> entry = std::move(it->second);
  files_.erase(it);
  return Save(*entry);
}

Status FileTable::CloseAll() {
  Status first = Success();
  while (!files_.empty()) {
    Status s = Close(files_.begin()->first);
    // A later failure does not replace the first one, and the remaining files are still closed.
    if (!s && first) first = s;
  }
  return first;
}

}  // namespace dorva::vb
