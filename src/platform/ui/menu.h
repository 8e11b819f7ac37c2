#pragma once
// A menu or menu item of a window, with the legacy Caption ("&" marks the
// access key, "-" makes a separator), Checked, Enabled, Visible and Click.
// Checked changes only when code sets it, as in the legacy menus. A menu
// that holds items raises Click when it opens.
#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace dorva::ui {

class Form;

class Menu : public QObject {
 public:
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }

  // A sub-item; the first one turns this item into a menu.
  Menu& AddItem(const std::string& name, const std::string& caption, int index = -1);
  const std::vector<Menu*>& Items() const { return items_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Checked() const { return checked_; }
  void SetChecked(bool on);
  bool Enabled() const;
  void SetEnabled(bool on);
  bool Visible() const;
  void SetVisible(bool on);

  std::function<void()> OnClick;
  // What a click on the item does (under the window's handler guard).
  void Click();

  QAction* action() const { return action_; }

 private:
  friend class Form;
  Menu(Form& form, std::string name, int index);
  static Menu* CreateTop(Form& form, QMenuBar& bar, const std::string& name, const std::string& caption,
                         int index);
  void Triggered();
  QMenu* EnsureSubMenu();

  Form* form_;
  std::string name_;
  int index_;
  std::string caption_;
  bool checked_ = false;
  QAction* action_ = nullptr;
  QMenu* sub_menu_ = nullptr;
  std::vector<Menu*> items_;
};

}  // namespace dorva::ui
