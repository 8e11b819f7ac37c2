#pragma once
// The common build of the settings windows: numbered boxes FieldBoxes(0..n)
// bound slot by slot to record 1 of a random-access file, opened when the
// window loads, applied and saved when it unloads. This is the window's
// model: it runs headless ("load and unload CLRS" reads and applies the
// file), and the Qt window only shows its boxes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/binary_file.h"
#include "platform/runtime/record_file.h"
#include "shell/settings/settings_context.h"
#include "shell/settings/settings_store.h"

namespace dorva::settings {

enum class RecordKind { kInt16, kDouble, kText };

struct EditorLayout {
  const char* window;   // "CLRS"
  const char* caption;  // " Color-Selections & Main Setting File"
  RecordKind kind;
  int record_length;    // the open's record length
  int count_unit;       // records = file length / count_unit
  int data_length;      // bytes of one record buffer
  int boxes;            // FieldBoxes(0 .. boxes - 1)
  int focus_box;        // the box that takes the focus after a show; -1 none
};

class SettingsEditor {
 public:
  SettingsEditor(SettingsContext& ctx, const EditorLayout& layout);
  virtual ~SettingsEditor() = default;
  SettingsEditor(const SettingsEditor&) = delete;
  SettingsEditor& operator=(const SettingsEditor&) = delete;

  const EditorLayout& layout() const { return layout_; }

  // Load: program folder current, the window's opening values, the open
  // with the create prompt, the count step (show record 1 or create it).
  void Load();
  // Unload: the window's apply (only when it has a record), every open file
  // of the program closed, then the window's closing step.
  void Unload();

  bool loaded() const { return loaded_; }
  int file_no() const { return file_no_; }
  bool has_record() const { return file_no_ != 0 && current_ >= 1; }
  const std::string& file_name() const { return file_name_; }
  std::int64_t records() const { return records_; }
  std::int64_t current() const { return current_; }
  virtual std::string caption() const { return layout_.caption; }

  // The boxes as the window shows them.
  int box_count() const { return static_cast<int>(boxes_.size()); }
  const std::string& box(int i) const { return boxes_.at(static_cast<std::size_t>(i)); }
  // Typing into a box (the window's Change event).
  void SetBox(int i, std::string text);
  virtual bool BoxEditable(int i) const;
  virtual bool BoxMasked(int) const { return false; }
  virtual bool BoxVisible(int) const { return true; }
  // What leaving box i brings, or nullopt when it may be left.
  virtual std::optional<std::string> LeaveBoxMessage(int i) const;
  // The first box the window may not be closed with (a value out of range).
  std::optional<int> FirstBoxOutOfRange() const;
  int focus_box() const { return layout_.focus_box; }

  // The record buffer, and the copy taken when the record was shown.
  const vb::Bytes& buffer() const { return buffer_; }
  const vb::Bytes& shown_copy() const { return shown_copy_; }

  // Record operations that no control of the windows reaches.
  void NextRecord();
  void PreviousRecord();
  void AddRecord();
  // Returns true when the last record went and the window is to close.
  bool DeleteRecord();
  virtual void Compact();
  std::string RecordCaption() const;

 protected:
  virtual std::string BuildFileName() = 0;
  // Values the window sets before its file opens.
  virtual void OnOpening() {}
  // A slot's shown text (the display rule); the default is its number.
  virtual std::string ShowSlot(int box) const;
  // After the boxes were filled by a show (derived columns, labels).
  virtual void AfterShow() {}
  virtual void OnBoxChanged(int) {}
  // Boxes into the record, the window's apply and its save.
  virtual void ApplyOnUnload() = 0;
  // After every file was closed (ActivatePlanShape and the like).
  virtual void AfterClose() {}
  virtual SaveOptions save_options() const { return {}; }
  // Why the record as read (a short or empty file filled out with the blank
  // record) is one no station can have, as "holds ..." after the file's
  // name; nullopt when it may be used. Judged at start-up only.
  virtual std::optional<std::string> ImplausibleRecord(const vb::Bytes& record) const;
  // Said after "the file is left as it is" when the template's record is used.
  virtual std::string FallbackNote() const { return ""; }
  // True while this load uses values that are not the file's (a bad record
  // met at start-up): nothing is written into the file.
  bool holding_file() const { return holding_file_; }

  void BoxesIntoBuffer();
  void Show();
  // Saves the buffer as the current record; a failure is told.
  Status SaveCurrentRecord();
  void ReportFailure(const Error& e, bool writing);
  // Sets box text without running the change hook (the show's fill).
  void PutBox(int i, std::string text) { boxes_.at(static_cast<std::size_t>(i)) = std::move(text); }

  vb::Int16Slots Int16Buffer() const;
  void SetInt16Buffer(const vb::Int16Slots& record);
  vb::DoubleSlots DoubleBuffer() const;
  void SetDoubleBuffer(const vb::DoubleSlots& record);

  SettingsContext& ctx_;

 private:
  void CountStep();
  // At start-up: an empty, torn or foreign record is told once and stands
  // in for by the template's; true when it took over the load.
  bool StartupRecordReplaced(const vb::Bytes& content);
  void TellOnce(const std::string& text);
  // Start-up, or a load without a window of a file found bad at start-up.
  bool Guarded() const;
  vb::Bytes BlankBuffer() const;
  // The window's file number, opened again when another window's close
  // closed it (every close closes all files) or gave its number to
  // another file: a save never lands in someone else's file.
  int OwnFile();

  EditorLayout layout_;
  bool loaded_ = false;
  bool filling_ = false;
  bool holding_file_ = false;
  std::optional<vb::Bytes> stand_in_;  // the record shown in place of the file's
  int file_no_ = 0;
  std::string file_name_;
  std::filesystem::path path_;  // the host file behind file_no_
  std::int64_t records_ = 0;
  std::int64_t current_ = 0;
  std::vector<std::string> boxes_;
  vb::Bytes buffer_;
  vb::Bytes shown_copy_;
};

}  // namespace dorva::settings
