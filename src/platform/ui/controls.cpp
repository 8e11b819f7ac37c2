#include "platform/ui/controls.h"

#include <algorithm>

namespace dorva::ui {

namespace {

Qt::Alignment QtAlignment(Alignment a) {
  switch (a) {
    case Alignment::kRight: return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::kCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alignment::kLeft: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// "&&" shows one "&"; a single "&" only marks the access key.
QString WithoutMnemonic(const std::string& caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return QString::fromStdString(out);
}

}  // namespace

// ---- Label ----

Label::Label(Form& form, std::string name, int index, QWidget* container)
    : Control<QLabel>(form, std::move(name), index, container) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAutoFillBackground(true);
}

void Label::SetCaption(const std::string& caption) {
  caption_ = caption;
  ShowCaption();
}

void Label::SetUseMnemonic(bool on) {
  use_mnemonic_ = on;
  ShowCaption();
}

void Label::ShowCaption() {
  setText(use_mnemonic_ ? WithoutMnemonic(caption_) : QString::fromStdString(caption_));
  if (auto_size_) adjustSize();
}

void Label::SetAlignment(Alignment a) {
  Qt::Alignment h = QtAlignment(a) & Qt::AlignHorizontal_Mask;
  setAlignment(h | Qt::AlignTop);
}

void Label::SetAutoSize(bool on) {
  auto_size_ = on;
  if (on) adjustSize();
}

void Label::SetBorderStyle(int style) {
  setFrameStyle(style == 1 ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

void Label::SetBackStyle(int style) { setAutoFillBackground(style != 0); }

// ---- TextBox ----

TextBox::TextBox(Form& form, std::string name, int index, QWidget* container)
    : Control<QLineEdit>(form, std::move(name), index, container) {
  setMaxLength(32767);
  QObject::connect(this, &QLineEdit::textChanged, this, [this] { Raise(OnChange); });
}

void TextBox::SetText(const std::string& text) {
  const QString t = QString::fromStdString(text);
  if (t != this->text()) setText(t);
}

void TextBox::SetMaxLength(int length) {
  max_length_ = std::max(0, length);
  setMaxLength(max_length_ == 0 ? 32767 : max_length_);
}

void TextBox::SetPasswordChar(const std::string& mask) {
  password_char_ = mask;
  setEchoMode(mask.empty() ? QLineEdit::Normal : QLineEdit::Password);
}

void TextBox::SetAlignment(Alignment a) { setAlignment(QtAlignment(a)); }

int TextBox::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

int TextBox::SelLength() const { return hasSelectedText() ? static_cast<int>(selectedText().size()) : 0; }

void TextBox::SetSelStart(int start) {
  deselect();
  setCursorPosition(std::clamp(start, 0, static_cast<int>(text().size())));
}

void TextBox::SetSelLength(int length) {
  const int start = SelStart();
  const int n = std::clamp(length, 0, static_cast<int>(text().size()) - start);
  if (n > 0) {
    setSelection(start, n);
  } else {
    deselect();
    setCursorPosition(start);
  }
}

bool TextBox::ConsumeCharacter(int key_ascii) {
  if (key_ascii != 13 || !enter_moves_on_) return false;
  focusNextChild();
  return true;
}

// ---- CommandButton ----

CommandButton::CommandButton(Form& form, std::string name, int index, QWidget* container)
    : Control<QPushButton>(form, std::move(name), index, container) {
  setAutoDefault(false);
  QObject::connect(this, &QPushButton::clicked, this, [this] { RaiseClick(); });
}

void CommandButton::SetDefault(bool on) {
  if (on) {
    form().SetDefaultButton(this);
  } else if (form().DefaultButton() == this) {
    form().SetDefaultButton(nullptr);
  }
  setDefault(on);
}

void CommandButton::SetCancel(bool on) {
  if (on) {
    form().SetCancelButton(this);
  } else if (form().CancelButton() == this) {
    form().SetCancelButton(nullptr);
  }
}

bool CommandButton::ConsumeCharacter(int key_ascii) {
  if (key_ascii != 13) return false;
  RaiseClick();
  return true;
}

// ---- CheckBox ----

CheckBox::CheckBox(Form& form, std::string name, int index, QWidget* container)
    : Control<QCheckBox>(form, std::move(name), index, container) {
  QObject::connect(this, &QCheckBox::stateChanged, this, [this] { RaiseClick(); });
}

int CheckBox::Value() const {
  switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

void CheckBox::SetValue(int value) {
  if (value == 2) setTristate(true);
  setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

// ---- OptionButton ----

OptionButton::OptionButton(Form& form, std::string name, int index, QWidget* container)
    : Control<QRadioButton>(form, std::move(name), index, container) {
  QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RaiseClick();
  });
}

// ---- ScrollBar ----

ScrollBar::ScrollBar(Form& form, std::string name, int index, Qt::Orientation orientation, QWidget* container)
    : Control<QScrollBar>(form, std::move(name), index, container, orientation) {
  SetRange(0, 32767);
  setSingleStep(1);
  setPageStep(1);
  QObject::connect(this, &QScrollBar::valueChanged, this, [this] { Raise(isSliderDown() ? OnScroll : OnChange); });
  QObject::connect(this, &QScrollBar::sliderReleased, this, [this] { Raise(OnChange); });
}

void ScrollBar::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  setInvertedAppearance(min > max);
  setInvertedControls(min > max);
  setRange(std::min(min, max), std::max(min, max));
}

// ---- ListBox ----

ListBox::ListBox(Form& form, std::string name, int index, QWidget* container)
    : Control<QListWidget>(form, std::move(name), index, container) {
  QObject::connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) RaiseClick();
  });
}

void ListBox::AddItem(const std::string& item, int index) {
  auto* it = new QListWidgetItem(QString::fromStdString(item));
  it->setData(Qt::UserRole, 0);
  if (index < 0 || index >= count()) {
    addItem(it);
  } else {
    insertItem(index, it);
  }
}

void ListBox::RemoveItem(int index) {
  if (index >= 0 && index < count()) delete takeItem(index);
}

void ListBox::Clear() { clear(); }

std::string ListBox::List(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->text().toStdString() : std::string();
}

void ListBox::SetList(int index, const std::string& text) {
  if (QListWidgetItem* it = item(index)) it->setText(QString::fromStdString(text));
}

int32_t ListBox::ItemData(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->data(Qt::UserRole).toInt() : 0;
}

void ListBox::SetItemData(int index, int32_t data) {
  if (QListWidgetItem* it = item(index)) it->setData(Qt::UserRole, data);
}

void ListBox::SetListIndex(int index) { setCurrentRow(index >= 0 && index < count() ? index : -1); }

std::string ListBox::Text() const { return List(currentRow()); }

// ---- ComboBox ----

ComboBox::ComboBox(Form& form, std::string name, int index, int style, QWidget* container)
    : Control<QComboBox>(form, std::move(name), index, container) {
  setEditable(style == 0);
  setInsertPolicy(QComboBox::NoInsert);
  QObject::connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) RaiseClick();
  });
  QObject::connect(this, &QComboBox::editTextChanged, this, [this] { Raise(OnChange); });
}

void ComboBox::AddItem(const std::string& item, int index) {
  const QString t = QString::fromStdString(item);
  const QString typed = currentText();
  if (index < 0 || index >= count()) {
    addItem(t, 0);
  } else {
    insertItem(index, t, 0);
  }
  // Qt chooses the first item added to an empty box; the legacy box did not.
  if (count() == 1 && currentIndex() == 0) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(-1);
    if (isEditable()) setEditText(typed);
  }
}

void ComboBox::RemoveItem(int index) {
  if (index >= 0 && index < count()) removeItem(index);
}

void ComboBox::Clear() { clear(); }

std::string ComboBox::List(int index) const {
  return index >= 0 && index < count() ? itemText(index).toStdString() : std::string();
}

void ComboBox::SetList(int index, const std::string& text) {
  if (index >= 0 && index < count()) setItemText(index, QString::fromStdString(text));
}

int32_t ComboBox::ItemData(int index) const {
  return index >= 0 && index < count() ? itemData(index).toInt() : 0;
}

void ComboBox::SetItemData(int index, int32_t data) {
  if (index >= 0 && index < count()) setItemData(index, data);
}

void ComboBox::SetListIndex(int index) { setCurrentIndex(index >= 0 && index < count() ? index : -1); }

void ComboBox::SetText(const std::string& text) {
  const QString t = QString::fromStdString(text);
  if (isEditable()) {
    setEditText(t);
  } else {
    setCurrentIndex(findText(t, Qt::MatchFixedString));
  }
}

// ---- Frame ----

Frame::Frame(Form& form, std::string name, int index, QWidget* container)
    : Control<QGroupBox>(form, std::move(name), index, container) {}

}  // namespace dorva::ui
