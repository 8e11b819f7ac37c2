#pragma once
// The controls of the legacy windows on Qt widgets, with their legacy
// properties and events. Each takes its window, its name and (for control
// arrays) its index, and an optional container (a Frame or PictureBox).
// Change and Click are raised when code sets a value too, as the legacy
// controls did.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdint>
#include <string>

#include "platform/ui/control.h"

namespace dorva::ui {

// Alignment 0 left, 1 right, 2 centre.
enum class Alignment : int { kLeft = 0, kRight = 1, kCenter = 2 };

class Label : public Control<QLabel> {
 public:
  Label(Form& form, std::string name, int index = -1, QWidget* container = nullptr);

  // Kept verbatim; with UseMnemonic (the default) "&&" shows as "&" and a
  // single "&" marks the access key and is not shown.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool UseMnemonic() const { return use_mnemonic_; }
  void SetUseMnemonic(bool on);

  void SetAlignment(Alignment a);
  void SetAutoSize(bool on);
  void SetWordWrap(bool on) { setWordWrap(on); }
  void SetBorderStyle(int style);  // 0 none, 1 fixed single
  void SetBackStyle(int style);    // 0 transparent, 1 opaque

 private:
  void ShowCaption();
  std::string caption_;
  bool use_mnemonic_ = true;
  bool auto_size_ = false;
};

class TextBox : public Control<QLineEdit> {
 public:
  TextBox(Form& form, std::string name, int index = -1, QWidget* container = nullptr);

  std::string Text() const { return text().toStdString(); }
  void SetText(const std::string& text);  // raises Change when it differs
  // Locked: the operator can focus, select and copy, not type.
  bool Locked() const { return isReadOnly(); }
  void SetLocked(bool on) { setReadOnly(on); }
  int MaxLength() const { return max_length_; }  // 0 = no limit
  void SetMaxLength(int length);
  // A masked box shows this character for each typed one ("" = plain).
  const std::string& PasswordChar() const { return password_char_; }
  void SetPasswordChar(const std::string& mask);
  void SetAlignment(Alignment a);

  int SelStart() const;
  int SelLength() const;
  void SetSelStart(int start);
  void SetSelLength(int length);
  std::string SelText() const { return selectedText().toStdString(); }
  void SelectAll() { selectAll(); }

  // Enter moves the focus to the next control, as Tab does.
  bool EnterMovesOn() const { return enter_moves_on_; }
  void SetEnterMovesOn(bool on) { enter_moves_on_ = on; }

  std::function<void()> OnChange;

 protected:
  bool ConsumeCharacter(int key_ascii) override;

 private:
  int max_length_ = 0;
  std::string password_char_;
  bool enter_moves_on_ = false;
};

class CommandButton : public Control<QPushButton> {
 public:
  CommandButton(Form& form, std::string name, int index = -1, QWidget* container = nullptr);

  std::string Caption() const { return text().toStdString(); }  // "&" marks the access key
  void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
  void SetDefault(bool on);
  void SetCancel(bool on);
  // Clicks it from code (the legacy Value = True).
  void Click() { RaiseClick(); }

 protected:
  bool IsButton() const override { return true; }
  bool ClicksItself() const override { return true; }
  bool ConsumeCharacter(int key_ascii) override;
};

class CheckBox : public Control<QCheckBox> {
 public:
  CheckBox(Form& form, std::string name, int index = -1, QWidget* container = nullptr);

  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
  int Value() const;              // 0 unchecked, 1 checked, 2 grayed
  void SetValue(int value);       // raises Click when it changes

 protected:
  bool ClicksItself() const override { return true; }
  void nextCheckState() override;  // a click toggles 0 and 1, grayed goes to 0
};

class OptionButton : public Control<QRadioButton> {
 public:
  OptionButton(Form& form, std::string name, int index = -1, QWidget* container = nullptr);

  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
  bool Value() const { return isChecked(); }
  void SetValue(bool on) { setChecked(on); }  // Click when it becomes set

 protected:
  bool ClicksItself() const override { return true; }
};

// HScrollBar and VScrollBar. Min may exceed Max (the bar then runs the other
// way). Change follows every change except a thumb drag, which raises Scroll
// while dragging and Change when let go.
class ScrollBar : public Control<QScrollBar> {
 public:
  ScrollBar(Form& form, std::string name, int index = -1, Qt::Orientation orientation = Qt::Horizontal,
            QWidget* container = nullptr);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value(); }
  void SetMin(int v) { SetRange(v, max_); }
  void SetMax(int v) { SetRange(min_, v); }
  void SetRange(int min, int max);
  void SetValue(int v) { setValue(v); }
  int SmallChange() const { return singleStep(); }
  int LargeChange() const { return pageStep(); }
  void SetSmallChange(int v) { setSingleStep(v); }
  void SetLargeChange(int v) { setPageStep(v); }

  std::function<void()> OnChange;
  std::function<void()> OnScroll;

 private:
  int min_ = 0;
  int max_ = 32767;
};

// The list part shared by ListBox and ComboBox: items by 0-based index, each
// with its ItemData number; ListIndex -1 = nothing chosen.
class ListBox : public Control<QListWidget> {
 public:
  ListBox(Form& form, std::string name, int index = -1, QWidget* container = nullptr);

  void AddItem(const std::string& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return count(); }
  std::string List(int index) const;  // "" outside
  void SetList(int index, const std::string& text);
  int32_t ItemData(int index) const;
  void SetItemData(int index, int32_t data);
  int ListIndex() const { return currentRow(); }
  void SetListIndex(int index);  // raises Click when it changes
  std::string Text() const;      // the chosen item's text

 protected:
  bool ClicksItself() const override { return true; }
};

class ComboBox : public Control<QComboBox> {
 public:
  // style 0: drop-down with a typing field; 2: drop-down list only.
  ComboBox(Form& form, std::string name, int index = -1, int style = 0, QWidget* container = nullptr);

  void AddItem(const std::string& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return count(); }
  std::string List(int index) const;
  void SetList(int index, const std::string& text);
  int32_t ItemData(int index) const;
  void SetItemData(int index, int32_t data);
  int ListIndex() const { return currentIndex(); }
  void SetListIndex(int index);  // raises Click when it changes
  // The typed text (style 0) or the chosen item's text. Setting it on a
  // list-only box chooses the item with that text.
  std::string Text() const { return currentText().toStdString(); }
  void SetText(const std::string& text);

  std::function<void()> OnChange;  // typing in a style-0 box

 protected:
  bool ClicksItself() const override { return true; }
};

class Frame : public Control<QGroupBox> {
 public:
  Frame(Form& form, std::string name, int index = -1, QWidget* container = nullptr);
  std::string Caption() const { return title().toStdString(); }
  void SetCaption(const std::string& caption) { setTitle(QString::fromStdString(caption)); }
};

}  // namespace dorva::ui
