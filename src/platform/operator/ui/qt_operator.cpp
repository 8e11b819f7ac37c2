/*
 * Puts operator requests to the user as modal Qt dialogs and turns the outcome into plain values.
 * A request builds its dialog on the stack over the active window, runs it with exec and reads the
 * result afterwards, so the calls block and need an existing QApplication. Message works from one
 * ordered list of button and answer pairs, used both to build the box and to read the click. File
 * requests meet in ChooseFileWithFilter, which converts the filter string first and maps the
 * chosen filter back to a 1-based number.
 */
#include "platform/operator/ui/qt_operator.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace dorva {

namespace {

struct ButtonSpec {
  QMessageBox::StandardButton qt;
  Answer answer;
};

// The order counts: default_button is a 1-based position in this list, so for YesNoCancel 2 is No.
std::vector<ButtonSpec> ButtonsOf(Buttons b) {
  switch (b) {
    case Buttons::Ok: return {{QMessageBox::Ok, Answer::Ok}};
    case Buttons::OkCancel: return {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::AbortRetryIgnore:
      return {{QMessageBox::Abort, Answer::Abort}, {QMessageBox::Retry, Answer::Retry},
              {QMessageBox::Ignore, Answer::Ignore}};
    case Buttons::YesNoCancel:
      return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}, {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::YesNo: return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
    case Buttons::RetryCancel: return {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}};
  }
  return {{QMessageBox::Ok, Answer::Ok}};
}

QMessageBox::Icon IconOf(Icon i) {
  switch (i) {
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

// What closing the box without a button answers, as the legacy boxes did:
// Cancel where there is one, OK alone for OK; none for Yes/No and
// Abort/Retry/Ignore, which cannot be closed that way.
std::optional<Answer> EscapeAnswer(Buttons b) {
  switch (b) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
    case Buttons::RetryCancel: return Answer::Cancel;
    default: return std::nullopt;
  }
}

// Null when no window of the program is active; the dialog then opens without a parent.
QWidget* Owner() { return QApplication::activeWindow(); }

}  // namespace

std::string QtOperator::TitleOr(const std::string& title) const {
  if (!title.empty()) return title;
  if (!default_title_.empty()) return default_title_;
  return QCoreApplication::applicationName().toStdString();
}

Answer QtOperator::Message(const MessageRequest& r) {
  QMessageBox box(Owner());
  box.setWindowTitle(QString::fromStdString(TitleOr(r.title)));
  // Keeps Qt from guessing rich text, so a message containing tags is shown letter for letter.
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(r.text));
  box.setIcon(IconOf(r.icon));
  const auto specs = ButtonsOf(r.buttons);
  std::vector<QPushButton*> buttons;
  for (const auto& s : specs) buttons.push_back(box.addButton(s.qt));
  // A default outside the set falls back to the first button: with YesNo, 2 picks No and 3 picks
  // Yes.
  const int def = r.default_button >= 1 && r.default_button <= static_cast<int>(buttons.size()) ? r.default_button : 1;
  box.setDefaultButton(buttons[static_cast<size_t>(def - 1)]);
  const auto escape = EscapeAnswer(r.buttons);
  if (escape) {
    // Escape and the window's close button then count as a click on this button, so the loop after
    // exec finds it.
    for (size_t i = 0; i < specs.size(); ++i)
      if (specs[i].answer == *escape) box.setEscapeButton(buttons[i]);
  }
  box.exec();
  for (size_t i = 0; i < specs.size(); ++i)
    if (box.clickedButton() == buttons[i]) return specs[i].answer;
  // Reached when none of the added buttons was clicked; sets without an escape answer give their
  // first one.
  return escape.value_or(specs.front().answer);
}

std::optional<std::string> QtOperator::Input(const InputRequest& r) {
  QInputDialog dialog(Owner());
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(QString::fromStdString(TitleOr(r.title)));
  dialog.setLabelText(QString::fromStdString(r.prompt));
  dialog.setTextValue(QString::fromStdString(r.default_text));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

std::optional<std::string> QtOperator::ChooseFile(const FileRequest& r) {
  std::optional<FileChoice> choice = ChooseFileWithFilter(r);
  if (!choice) return std::nullopt;
  return choice->path;
}

std::optional<FileChoice> QtOperator::ChooseFileWithFilter(const FileRequest& r) {
  QFileDialog dialog(Owner(), QString::fromStdString(r.title));
  dialog.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // AnyFile lets a save name a file that does not exist yet; opening insists on an existing one.
  dialog.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QStringList filters;
  for (const auto& f : QtNameFilters(r.filter)) filters << QString::fromStdString(f);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const int index = r.filter_index >= 1 && r.filter_index <= filters.size() ? r.filter_index : 1;
    dialog.selectNameFilter(filters[index - 1]);
  }
  if (!r.initial_folder.empty()) dialog.setDirectory(QString::fromStdString(r.initial_folder));
  if (!r.file_name.empty()) dialog.selectFile(QString::fromStdString(r.file_name));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  // indexOf gives -1 when the selected filter is not in the list, as when no filters were set, and
  // the request's index is passed back unchanged. Two identical filters report the number of the
  // first.
  const int index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
  return FileChoice{chosen.front().toStdString(), index >= 0 ? index + 1 : r.filter_index};
}

std::optional<FontChoice> QtOperator::ChooseFont(const FontRequest& r) {
  QFontDialog dialog(Owner());
  dialog.setWindowTitle(QString::fromStdString(TitleOr(r.title)));
  QFont shown(QString::fromStdString(r.name));
  // A size of zero or less keeps the default size of the QFont, since setPointSizeF takes positive
  // sizes.
  if (r.size > 0) shown.setPointSizeF(r.size);
  shown.setBold(r.bold);
  shown.setItalic(r.italic);
  dialog.setCurrentFont(shown);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QFont f = dialog.selectedFont();
  return FontChoice{f.family().toStdString(), f.pointSizeF(), f.bold(), f.italic()};
}

std::vector<std::string> QtNameFilters(std::string_view legacy) {
  std::vector<std::string> parts;
  size_t start = 0;
  // The test lets start equal the size so that a bar at the end still yields its empty last part:
  // "A|" splits into "A" and "", which becomes "A (*)" below. Empty input makes no parts.
  while (start <= legacy.size() && !legacy.empty()) {
    const size_t bar = legacy.find('|', start);
    parts.emplace_back(legacy.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  std::vector<std::string> out;
  for (size_t i = 0; i < parts.size(); i += 2) {
    const std::string& description = parts[i];
    std::string patterns = i + 1 < parts.size() ? parts[i + 1] : "*";
    // Legacy patterns are separated by semicolons, Qt's by spaces: "Pics|*.jpg;*.bmp" becomes
    // "Pics (*.jpg *.bmp)".
    for (char& c : patterns)
      if (c == ';') c = ' ';
    if (description.empty() && patterns.empty()) continue;
    out.push_back(description + " (" + (patterns.empty() ? std::string("*") : patterns) + ")");
  }
  return out;
}

}  // namespace dorva
