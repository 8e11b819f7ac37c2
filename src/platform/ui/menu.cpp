#include "platform/ui/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/ui/form.h"

namespace dorva::ui {

Menu::Menu(Form& form, std::string name, int index)
    : QObject(&form), form_(&form), name_(std::move(name)), index_(index) {
  form.menus_.push_back(this);
}

Menu* Menu::CreateTop(Form& form, QMenuBar& bar, const std::string& name, const std::string& caption, int index) {
  auto* m = new Menu(form, name, index);
  m->action_ = bar.addAction(QString());
  QObject::connect(m->action_, &QAction::triggered, m, [m] { m->Triggered(); });
  m->SetCaption(caption);
  return m;
}

Menu& Menu::AddItem(const std::string& name, const std::string& caption, int index) {
  QMenu* sub = EnsureSubMenu();
  auto* m = new Menu(*form_, name, index);
  m->action_ = sub->addAction(QString());
  QObject::connect(m->action_, &QAction::triggered, m, [m] { m->Triggered(); });
  m->SetCaption(caption);
  items_.push_back(m);
  return *m;
}

QMenu* Menu::EnsureSubMenu() {
  if (!sub_menu_) {
    sub_menu_ = new QMenu(form_);
    action_->setMenu(sub_menu_);
    // The legacy menus raise Click as they open, so code can set the checks.
    QObject::connect(sub_menu_, &QMenu::aboutToShow, this, [this] { Click(); });
  }
  return sub_menu_;
}

void Menu::SetCaption(const std::string& caption) {
  caption_ = caption;
  action_->setSeparator(caption == "-");
  action_->setText(QString::fromStdString(caption));
  if (sub_menu_) sub_menu_->setTitle(action_->text());
}

void Menu::SetChecked(bool on) {
  checked_ = on;
  // Only a checked item shows a mark; an unchecked one shows none.
  action_->setCheckable(on);
  action_->setChecked(on);
}

bool Menu::Enabled() const { return action_->isEnabled(); }
void Menu::SetEnabled(bool on) { action_->setEnabled(on); }
bool Menu::Visible() const { return action_->isVisible(); }

void Menu::SetVisible(bool on) {
  action_->setVisible(on);
  form_->LayoutClient();
}

void Menu::Triggered() {
  // Qt flips a checkable action on a click; the mark is the code's to set.
  if (action_->isCheckable()) action_->setChecked(checked_);
  Click();
}

void Menu::Click() {
  if (OnClick) form_->RunHandler(OnClick);
}

}  // namespace dorva::ui
