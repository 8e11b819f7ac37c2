#include "shell/settings/settings_editor.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <system_error>

#include "platform/runtime/vb_text.h"
#include "shell/settings/file_open.h"
#include "shell/settings/settings_lock.h"
#include "shell/settings/settings_text.h"

namespace dorva::settings {

namespace {
constexpr int kTextFields = 5;
constexpr int kTextWidth = 8;
}  // namespace

SettingsEditor::SettingsEditor(SettingsContext& ctx, const EditorLayout& layout)
    : ctx_(ctx), layout_(layout), boxes_(static_cast<std::size_t>(layout.boxes)), buffer_(BlankBuffer()) {}

vb::Bytes SettingsEditor::BlankBuffer() const {
  return vb::Bytes(static_cast<std::size_t>(layout_.data_length),
                   layout_.kind == RecordKind::kText ? std::uint8_t{' '} : std::uint8_t{0});
}

void SettingsEditor::Load() {
  if (loaded_) return;
  loaded_ = true;
  holding_file_ = false;
  stand_in_.reset();
  ctx_.paths.ChDirProgramFolder();
  OnOpening();
  file_name_ = BuildFileName();
  // A file start-up could not open is not tried again by a load without a
  // window (the exit's save): it was told.
  if (ctx_.headless && ctx_.state.shell.StartupDone && ctx_.unopened_files.count(file_name_) != 0) return;
  file_no_ = OpenFileWithPrompts(ctx_.op, ctx_.paths, ctx_.files, file_name_, 4, layout_.record_length, true);
  // Without a file the rest of the load is skipped and the boxes stay empty.
  if (file_no_ == 0) {
    if (!ctx_.state.shell.StartupDone) ctx_.unopened_files.insert(file_name_);
    return;
  }
  if (Result<vb::RecordFile*> file = ctx_.files.Random(file_no_)) path_ = (*file)->path();
  CountStep();
}

int SettingsEditor::OwnFile() {
  if (file_no_ == 0) return 0;
  Result<vb::RecordFile*> file = ctx_.files.Random(file_no_);
  if (file && (*file)->path() == path_) return file_no_;
  Result<int> number = ctx_.files.FreeFile();
  Status opened = number ? ctx_.files.Open(*number, path_, vb::OpenMode::Random, layout_.record_length)
                         : Status(number.error());
  if (!opened) {
    ReportFailure(opened.error(), false);
    return 0;
  }
  file_no_ = *number;
  return file_no_;
}

void SettingsEditor::CountStep() {
  Result<vb::Bytes> content = ReadSettingsFile(ctx_, OwnFile());
  if (!content) {
    ReportFailure(content.error(), false);
    return;
  }
  if (StartupRecordReplaced(*content)) return;
  const std::size_t length = content->size();
  records_ = static_cast<std::int64_t>(length / static_cast<std::size_t>(layout_.count_unit));
  current_ = 1;
  if (records_ == 0 && length > 0) {
    // Less than one record: read what there is; the first save keeps the
    // old file as "<name>.bak".
    TellOnce("The file " + file_name_ + " is shorter than one record. Its values are read as far as they go; " +
             "the old file is kept as " + file_name_ + ".bak when the record is saved.");
    records_ = 1;
    // Start-up reads; the operator saves it from its window.
    if (Guarded()) {
      holding_file_ = true;
      ctx_.held_files.insert(file_name_);
    }
  }
  if (records_ == 0) {
    // An empty file gets a record of empty boxes.
    std::fill(boxes_.begin(), boxes_.end(), std::string());
    BoxesIntoBuffer();
    (void)SaveCurrentRecord();
    records_ = 1;
  }
  Show();
}

bool SettingsEditor::Guarded() const {
  if (ctx_.template_folder.empty()) return false;
  return !ctx_.state.shell.StartupDone || (ctx_.headless && ctx_.held_files.count(file_name_) != 0);
}

void SettingsEditor::TellOnce(const std::string& text) {
  if (!ctx_.startup_told.insert(text).second && (!ctx_.state.shell.StartupDone || ctx_.headless)) return;
  ctx_.op.Tell(text, "File Error", Icon::Exclamation);
}

std::optional<std::string> SettingsEditor::ImplausibleRecord(const vb::Bytes& record) const {
  switch (layout_.kind) {
    case RecordKind::kInt16:
      return std::nullopt;  // every number fits; the windows judge their own slots
    case RecordKind::kDouble: {
      // No table holds numbers this large; random bytes nearly always do.
      constexpr double kLimit = 1e6;
      vb::Bytes padded(vb::kDoubleRecordLength, 0);
      std::copy_n(record.begin(), std::min(record.size(), padded.size()), padded.begin());
      const vb::DoubleSlots slots = vb::UnpackDoubleSlots(padded);
      for (int i = 0; i < box_count(); ++i) {
        const double v = slots[static_cast<std::size_t>(i)];
        if (std::isfinite(v) && std::abs(v) <= kLimit) continue;
        return "holds " + (std::isfinite(v) ? vb::CStr(v) : std::string("no number")) + " in field " +
               std::to_string(i + 1) + " (a table value lies within -1000000..1000000)";
      }
      return std::nullopt;
    }
    case RecordKind::kText:
      for (std::uint8_t c : record)
        if (c < 0x20 || c > 0x7E) return std::string("holds bytes that are not text");
      return std::nullopt;
  }
  return std::nullopt;
}

bool SettingsEditor::StartupRecordReplaced(const vb::Bytes& content) {
  if (!Guarded()) return false;
  vb::Bytes first = BlankBuffer();
  std::copy_n(content.begin(), std::min(content.size(), first.size()), first.begin());
  std::optional<std::string> why = ImplausibleRecord(first);
  if (!why && content.empty()) why = "is empty";
  if (!why) return false;
  // The template's file of that name, without the folder a LAN prefix gives.
  std::string base = file_name_;
  if (const auto cut = base.find_last_of("\\/"); cut != std::string::npos) base = base.substr(cut + 1);
  std::optional<vb::Bytes> shipped;
  std::error_code ec;
  const std::filesystem::path file = ctx_.template_folder / vb::Trim(base);
  if (std::filesystem::is_regular_file(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    vb::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    vb::Bytes record = BlankBuffer();
    std::copy_n(bytes.begin(), std::min(bytes.size(), record.size()), record.begin());
    if (!bytes.empty() && !ImplausibleRecord(record)) shipped = std::move(record);
  }
  TellOnce("The settings file " + file_name_ + " " + *why + ". " +
           (shipped ? "The station template's values are used for this run; the file is left as it is" + FallbackNote() +
                          "."
                    : std::string("No station template is at hand: the built-in values are used for this run; the "
                                  "file is left as it is.")));
  holding_file_ = true;
  ctx_.held_files.insert(file_name_);
  stand_in_ = shipped ? *shipped : BlankBuffer();
  records_ = current_ = 1;
  Show();
  return true;
}

void SettingsEditor::Show() {
  Result<vb::RecordRead> read =
      stand_in_ ? Result<vb::RecordRead>(vb::RecordRead{*stand_in_, stand_in_->size()})
                : ReadSettingsRecord(ctx_, OwnFile(), current_);
  if (!read) {
    ReportFailure(read.error(), false);
    return;
  }
  buffer_ = BlankBuffer();
  std::copy_n(read->bytes.begin(), std::min(read->bytes.size(), buffer_.size()), buffer_.begin());
  if (layout_.kind == RecordKind::kText) {
    // A text field missing from a short file reads as blanks, not NULs.
    for (std::size_t i = read->bytes_read; i < buffer_.size(); ++i) buffer_[i] = ' ';
  }
  filling_ = true;
  for (int i = 0; i < box_count(); ++i) PutBox(i, ShowSlot(i));
  AfterShow();
  filling_ = false;
  BoxesIntoBuffer();
  shown_copy_ = buffer_;
}

std::string SettingsEditor::ShowSlot(int box) const {
  switch (layout_.kind) {
    case RecordKind::kInt16:
      return ShowNumber(Int16Buffer()[static_cast<std::size_t>(box)]);
    case RecordKind::kDouble:
      return ShowNumber(DoubleBuffer()[static_cast<std::size_t>(box)]);
    case RecordKind::kText:
      return std::string(buffer_.begin() + box * kTextWidth, buffer_.begin() + (box + 1) * kTextWidth);
  }
  return "";
}

void SettingsEditor::SetBox(int i, std::string text) {
  PutBox(i, std::move(text));
  if (!filling_) OnBoxChanged(i);
}

bool SettingsEditor::BoxEditable(int) const { return SettingsUnlocked(ctx_.state.shell); }

std::optional<std::string> SettingsEditor::LeaveBoxMessage(int i) const {
  if (layout_.kind == RecordKind::kText) return std::nullopt;
  return BoxRangeMessage(box(i), layout_.kind == RecordKind::kInt16);
}

std::optional<int> SettingsEditor::FirstBoxOutOfRange() const {
  for (int i = 0; i < box_count(); ++i)
    if (LeaveBoxMessage(i)) return i;
  return std::nullopt;
}

void SettingsEditor::BoxesIntoBuffer() {
  switch (layout_.kind) {
    case RecordKind::kInt16: {
      vb::Int16Slots slots = Int16Buffer();
      for (int i = 0; i < box_count(); ++i) {
        // A value no slot can hold never gets this far in a window; should
        // it, the slot keeps what it had rather than a wrapped number.
        if (std::optional<std::int16_t> v = BoxToInt16(box(i))) slots[static_cast<std::size_t>(i)] = *v;
      }
      SetInt16Buffer(slots);
      break;
    }
    case RecordKind::kDouble: {
      vb::DoubleSlots slots = DoubleBuffer();
      for (int i = 0; i < box_count(); ++i) slots[static_cast<std::size_t>(i)] = BoxToDouble(box(i));
      SetDoubleBuffer(slots);
      break;
    }
    case RecordKind::kText: {
      for (int i = 0; i < std::min(box_count(), kTextFields); ++i) {
        std::string field = vb::LSet(box(i), kTextWidth);
        std::copy(field.begin(), field.end(), buffer_.begin() + i * kTextWidth);
      }
      break;
    }
  }
}

Status SettingsEditor::SaveCurrentRecord() {
  if (holding_file_) return Success();
  const int number = OwnFile();
  if (number == 0) return Error{52, "Bad file name or number"};  // told when reopening failed
  Status s = WriteSettingsRecord(ctx_, number, current_, buffer_, save_options());
  if (!s) ReportFailure(s.error(), true);
  return s;
}

void SettingsEditor::ReportFailure(const Error& e, bool writing) { ReportFileError(ctx_.op, e, file_name_, writing); }

void SettingsEditor::Unload() {
  if (!loaded_) return;
  if (has_record()) ApplyOnUnload();
  if (Status s = ctx_.files.CloseAll(); !s) ReportFileError(ctx_.op, s.error(), "", true);
  loaded_ = false;
  file_no_ = 0;
  AfterClose();
}

vb::Int16Slots SettingsEditor::Int16Buffer() const {
  vb::Bytes padded(vb::kInt16RecordLength, 0);
  std::copy_n(buffer_.begin(), std::min(buffer_.size(), padded.size()), padded.begin());
  return vb::UnpackInt16Slots(padded);
}

void SettingsEditor::SetInt16Buffer(const vb::Int16Slots& slots) { buffer_ = vb::PackInt16Slots(slots); }

vb::DoubleSlots SettingsEditor::DoubleBuffer() const {
  vb::Bytes padded(vb::kDoubleRecordLength, 0);
  std::copy_n(buffer_.begin(), std::min(buffer_.size(), padded.size()), padded.begin());
  return vb::UnpackDoubleSlots(padded);
}

void SettingsEditor::SetDoubleBuffer(const vb::DoubleSlots& slots) { buffer_ = vb::PackDoubleSlots(slots); }

// Record operations.

void SettingsEditor::NextRecord() {
  if (!has_record()) return;
  BoxesIntoBuffer();
  (void)SaveCurrentRecord();
  if (current_ >= records_) {
    ctx_.op.Tell("There are no records greater than " + vb::CStr(records_) + ".");
    return;
  }
  ++current_;
  Show();
}

void SettingsEditor::PreviousRecord() {
  if (!has_record()) return;
  BoxesIntoBuffer();
  (void)SaveCurrentRecord();
  if (current_ <= 1) {
    ctx_.op.Tell("There are no records less than 1.");
    return;
  }
  --current_;
  Show();
}

void SettingsEditor::AddRecord() {
  if (!has_record()) return;
  BoxesIntoBuffer();
  (void)SaveCurrentRecord();
  std::fill(boxes_.begin(), boxes_.end(), std::string());
  buffer_ = BlankBuffer();
  BoxesIntoBuffer();
  current_ = records_ + 1;
  if (SaveCurrentRecord()) records_ = current_;
  else current_ = records_;
  Show();
}

bool SettingsEditor::DeleteRecord() {
  if (!has_record()) return false;
  const std::size_t unit = static_cast<std::size_t>(layout_.record_length);
  if (records_ <= 1) {
    Answer a = ctx_.op.Message({std::string("This is the last record in the file. Deleting it will delete") +
                                    " the entire file." + " Record Editor will also be closed." +
                                    " Choose OK to delete the file.",
                                "About to delete file!", Buttons::OkCancel, Icon::None, 1});
    if (a != Answer::Ok) return false;
    const std::filesystem::path path = path_;
    if (ctx_.files.IsOpen(OwnFile())) (void)ctx_.files.Close(file_no_);
    file_no_ = 0;
    current_ = records_ = 0;
    // The file's content stays in "<name>.bak", as with every replaced file.
    std::filesystem::path backup = path;
    backup += ".bak";
    std::error_code ec;
    std::filesystem::rename(path, backup, ec);
    if (ec) ReportFailure(Error{76, ec.message()}, true);
    return true;
  }
  Result<vb::Bytes> content = ReadSettingsFile(ctx_, OwnFile());
  if (!content) {
    ReportFailure(content.error(), true);
    return false;
  }
  const std::size_t start = static_cast<std::size_t>(current_ - 1) * unit;
  if (start < content->size())
    content->erase(content->begin() + static_cast<std::ptrdiff_t>(start),
                   content->begin() + static_cast<std::ptrdiff_t>(std::min(content->size(), start + unit)));
  Status s = ReplaceSettingsFile(ctx_, OwnFile(), *content, save_options());
  if (!s) {
    ReportFailure(s.error(), true);
    return false;
  }
  --records_;
  if (current_ > records_) current_ = records_;
  Show();
  return false;
}

void SettingsEditor::Compact() {
  if (file_no_ == 0 || holding_file_) return;
  Result<vb::Bytes> content = ReadSettingsFile(ctx_, OwnFile());
  if (!content) {
    ReportFailure(content.error(), true);
    return;
  }
  // Records 1..count as they are; a part record at the end stays too.
  const std::size_t unit = static_cast<std::size_t>(layout_.count_unit);
  const std::size_t whole = content->size() / unit * unit;
  const std::size_t keep = std::min(whole, static_cast<std::size_t>(records_) * unit);
  vb::Bytes compacted(content->begin(), content->begin() + static_cast<std::ptrdiff_t>(keep));
  compacted.insert(compacted.end(), content->begin() + static_cast<std::ptrdiff_t>(whole), content->end());
  if (Status s = ReplaceSettingsFile(ctx_, OwnFile(), compacted, save_options()); !s) ReportFailure(s.error(), true);
}

std::string SettingsEditor::RecordCaption() const {
  return file_name_ + ": Record " + vb::CStr(current_) + " of " + vb::CStr(records_);
}

}  // namespace dorva::settings
