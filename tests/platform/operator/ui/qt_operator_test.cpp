/*
 * Drives QtOperator through real modal dialogs and checks both what they show and what answer
 * comes back. Each operator call blocks until its dialog closes, so a test first queues an action
 * with WhenShown and then makes the call. The action runs inside the dialog's own event loop,
 * inspects the widget and closes it, which lets the call return. Filter strings are converted
 * without a dialog and are checked from a plain table.
 */
#include "platform/operator/ui/qt_operator.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "support/qt_test_app.h"

namespace dorva {
namespace {

// Runs `act` on the dialog once it is up (the dialogs are modal).
template <class Dialog>
void WhenShown(std::function<void(Dialog&)> act) {
  // A zero timer fires only when an event loop runs, here the one of the modal dialog, so
  // WhenShown must come before the call that opens it. The action is copied into the timer, but
  // what it captured by reference has to live until the dialog closes.
  QTimer::singleShot(0, [act] {
    auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    act(*d);
  });
}

TEST(OperatorTest, LegacyFilterStringsBecomeQtNameFilters) {
  struct Case {
    const char* legacy;
    std::vector<std::string> want;
  };
  // The legacy string alternates label and patterns, parted by bars. Qt wants the patterns in
  // brackets after the label with spaces for semicolons, so a label that already names its
  // patterns shows them twice. A label without patterns gets (*), and an empty string gives no
  // filter.
  const Case cases[] = {
      {"Images (*.jpg;*.bmp)|*.jpg;*.bmp", {"Images (*.jpg;*.bmp) (*.jpg *.bmp)"}},
      {"Rough Directories (*.rgh)|*.rgh|All Files (*.*)|*.*",
       {"Rough Directories (*.rgh) (*.rgh)", "All Files (*.*) (*.*)"}},
      {"Reports|*.rpt", {"Reports (*.rpt)"}},
      {"Text", {"Text (*)"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(QtNameFilters(c.legacy), c.want) << c.legacy;
}

TEST(OperatorTest, MessageBoxButtonsIconDefaultAndAnswer) {
  // Qt widgets need a live application object, so this comes before any dialog.
  test::QtTestApp();
  struct Case {
    Buttons buttons;
    Icon icon;
    // Counts from 1 in the order of the buttons: 2 of YesNoCancel is No. A number past the last
    // button, such as 9 for YesNo, falls back to the first.
    int default_button;
    QMessageBox::StandardButton want_default;
    QMessageBox::Icon want_icon;
    QMessageBox::StandardButton press;  // NoButton: Esc
    Answer want;
  };
  const Case cases[] = {
      {Buttons::YesNoCancel, Icon::Question, 2, QMessageBox::No, QMessageBox::Question, QMessageBox::Yes, Answer::Yes},
      {Buttons::OkCancel, Icon::Exclamation, 1, QMessageBox::Ok, QMessageBox::Warning, QMessageBox::NoButton,
       Answer::Cancel},
      {Buttons::AbortRetryIgnore, Icon::Critical, 3, QMessageBox::Ignore, QMessageBox::Critical, QMessageBox::Retry,
       Answer::Retry},
      {Buttons::Ok, Icon::Information, 1, QMessageBox::Ok, QMessageBox::Information, QMessageBox::NoButton,
       Answer::Ok},
      {Buttons::YesNo, Icon::None, 9, QMessageBox::Yes, QMessageBox::NoIcon, QMessageBox::No, Answer::No},
  };
  QtOperator op("DORVA");
  for (const auto& c : cases) {
    QString title, text;
    QMessageBox::StandardButton shown_default = QMessageBox::NoButton;
    QMessageBox::Icon shown_icon = QMessageBox::NoIcon;
    // The values are copied out while the box is up, before the key or click ends it, and compared
    // after Message returns.
    WhenShown<QMessageBox>([&](QMessageBox& box) {
      title = box.windowTitle();
      text = box.text();
      shown_default = box.standardButton(box.defaultButton());
      shown_icon = box.icon();
      // Esc gives Cancel where there is such a button, and Ok when that is the only one.
      if (c.press == QMessageBox::NoButton) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&box, &esc);
      } else {
        box.button(c.press)->click();
      }
    });
    const Answer a = op.Message({"Replace contents of CLRS?", "", c.buttons, c.icon, c.default_button});
    EXPECT_EQ(a, c.want);
    EXPECT_EQ(shown_default, c.want_default);
    EXPECT_EQ(shown_icon, c.want_icon);
    EXPECT_EQ(title.toStdString(), "DORVA");  // no title: the program's
    EXPECT_EQ(text.toStdString(), "Replace contents of CLRS?");
  }
}

TEST(OperatorTest, InputBoxGivesTheTextOrNothingOnCancel) {
  test::QtTestApp();
  QtOperator op;
  WhenShown<QInputDialog>([](QInputDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Enter File Name");
    EXPECT_EQ(d.labelText().toStdString(), "File?");
    EXPECT_EQ(d.textValue().toStdString(), "CLRS");
    d.setTextValue(" clrs2 ");
    d.accept();
  });
  // The spaces around the text come back untrimmed.
  EXPECT_EQ(op.Input({"File?", "Enter File Name", "CLRS"}), std::optional<std::string>(" clrs2 "));
  WhenShown<QInputDialog>([](QInputDialog& d) { d.reject(); });
  // Cancel gives no value at all, which keeps it apart from an empty text that was accepted.
  EXPECT_EQ(op.Input({"File?", "Enter File Name", ""}), std::nullopt);
}

TEST(OperatorTest, FileDialogFilterIndexFolderTitleAndCancel) {
  test::QtTestApp();
  const auto dir = std::filesystem::temp_directory_path() / "dorva_operator_test";
  std::filesystem::create_directories(dir);
  const auto file = dir / "1.bmp";
  std::ofstream(file) << "x";
  QtOperator op;
  FileRequest r;
  r.title = "Open Picture";
  r.filter = "Images (*.jpg;*.bmp)|*.jpg;*.bmp|All Files (*.*)|*.*";
  // Counts from 1, so 2 picks All Files.
  r.filter_index = 2;
  r.initial_folder = dir.string();
  WhenShown<QFileDialog>([&](QFileDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Open Picture");
    EXPECT_EQ(d.nameFilters().size(), 2);
    EXPECT_EQ(d.selectedNameFilter().toStdString(), "All Files (*.*) (*.*)");
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QDir(d.directory()).canonicalPath().toStdString(), std::filesystem::canonical(dir).string());
    d.reject();
  });
  EXPECT_EQ(op.ChooseFile(r), std::nullopt);
  WhenShown<QFileDialog>([&](QFileDialog& d) {
    d.selectFile(QString::fromStdString(file.string()));
    // accept is protected in QFileDialog and public in QDialog, hence the cast; the call is
    // virtual and still reaches the file dialog's version.
    static_cast<QDialog&>(d).accept();  // QFileDialog's own accept checks the choice
  });
  const auto chosen = op.ChooseFile(r);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(std::filesystem::canonical(*chosen), std::filesystem::canonical(file));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dorva
