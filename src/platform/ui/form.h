#pragma once
// A window that behaves like the legacy forms: a name, a caption, Load and
// Unload events run by the registry (forms.h), twips geometry, a drawing
// area with its own scale, menus, key preview and default/cancel buttons.
//
// A window class derives from Form, builds its controls in its constructor
// (parented to client()) and puts its legacy Form_Load / Form_Unload code in
// OnLoad / OnUnload. Every event handler of the window runs through
// RunHandler, which catches failures and holds back an Unload that arrives
// while the handler lets events run.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/mouse_pointer.h"
#include "platform/ui/twips.h"

class QMenuBar;
class QKeyEvent;

namespace dorva::ui {

class Forms;
class Menu;
class Timer;
class CommandButton;

enum class WindowState : int { kNormal = 0, kMinimized = 1, kMaximized = 2 };

class Form : public QWidget {
 public:
  enum class State { kLoading, kLoaded, kUnloading, kUnloaded };

  Form(Forms& forms, std::string name);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  Forms& forms() const { return *forms_; }
  State state() const { return state_; }
  // The drawing area below the menu bar; controls are its children.
  QWidget* client() const { return client_; }

  // ---- events a window overrides ----
  virtual void OnLoad() {}
  virtual void OnUnload(bool& cancel) { (void)cancel; }
  virtual void OnActivate() {}
  virtual void OnResize() {}
  virtual void OnPaint() {}
  virtual void OnKeyDown(int& key_code, int shift) { (void)key_code, (void)shift; }
  virtual void OnKeyPress(int& key_ascii) { (void)key_ascii; }
  virtual void OnKeyUp(int& key_code, int shift) { (void)key_code, (void)shift; }

  // ---- properties ----
  // Shown verbatim in the title bar ("&" included).
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  bool Visible() const { return !isHidden(); }
  void SetVisible(bool visible) { visible ? Show() : Hide(); }
  void Show();
  void Hide();

  WindowState GetWindowState() const;
  void SetWindowState(WindowState state);

  // Outer position and size in twips.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int twips) { Move(twips, Top()); }
  void SetTop(int twips) { Move(Left(), twips); }
  void SetWidth(int twips) { Move(Left(), Top(), twips, Height()); }
  void SetHeight(int twips) { Move(Left(), Top(), Width(), twips); }
  // Negative width or height keeps the current one.
  void Move(int left, int top, int width = -1, int height = -1);
  // Sizes the window so that the drawing area is width x height twips (the
  // designed client size).
  void SetClientSize(int width_twips, int height_twips);

  // Units of ScaleWidth/ScaleHeight and of the controls' geometry.
  ScaleMode GetScaleMode() const { return scale_mode_; }
  void SetScaleMode(ScaleMode mode) { scale_mode_ = mode; }
  double ScaleWidth() const;
  double ScaleHeight() const;

  // The window sees every key before the control that has the focus.
  bool KeyPreview() const { return key_preview_; }
  void SetKeyPreview(bool on) { key_preview_ = on; }

  MousePointer GetMousePointer() const { return pointer_; }
  void SetMousePointer(MousePointer pointer);

  uint32_t BackColor() const { return back_colour_; }
  void SetBackColor(uint32_t bgr);

  void SetMaxButton(bool on);
  void SetMinButton(bool on);
  void SetAlwaysOnTop(bool on);

  // Enter clicks the default button and Esc the cancel button, wherever the
  // focus is (Enter on another button clicks that one).
  CommandButton* DefaultButton() const { return default_button_; }
  CommandButton* CancelButton() const { return cancel_button_; }
  void SetDefaultButton(CommandButton* button) { default_button_ = button; }
  void SetCancelButton(CommandButton* button) { cancel_button_ = button; }

  // Runs OnPaint, then repaints.
  void Refresh();

  // Prints the drawing area's image; "no printer" goes to the operator.
  void PrintForm();

  // A top-level menu of the menu bar.
  Menu& AddMenu(const std::string& name, const std::string& caption, int index = -1);
  // A menu item of this window by legacy name (and index); nullptr if none.
  Menu* FindMenu(const std::string& name, int index = -1) const;

  // ---- handler plumbing ----
  // Runs one event handler of this window: exceptions are caught and handed
  // to the registry, an Unload asked for while it pumps waits until the
  // outermost handler returns.
  void RunHandler(const std::function<void()>& handler);
  bool InHandler() const { return !handler_nesting_.empty(); }

  // The legacy key order for a key aimed at a control (or at the window
  // itself when form_is_target): KeyDown of the window (with KeyPreview) and
  // of the control, Enter/Esc to the default/cancel buttons, then KeyPress
  // of the window and of the control. Answers the character left for the
  // control's own handling: kNoCharacter for keys that type nothing (the
  // control handles them as usual), 0 when a handler swallowed it. Call it
  // inside RunHandler.
  static constexpr int kNoCharacter = -1;
  int RouteKeyPress(const QKeyEvent& event, bool form_is_target, bool target_is_button,
                    const std::function<void(int&, int)>& control_down,
                    const std::function<void(int&)>& control_press);
  void RouteKeyRelease(const QKeyEvent& event, bool form_is_target,
                       const std::function<void(int&, int)>& control_up);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class Forms;
  friend class Timer;
  friend class Menu;

  void LayoutClient();
  bool HasPumpingHandler(int nesting) const;
  void StopTimers();
  void AfterLastHandler();

  Forms* forms_;
  std::string name_;
  std::string caption_;
  State state_ = State::kLoading;
  QWidget* client_ = nullptr;
  QMenuBar* menu_bar_ = nullptr;
  ScaleMode scale_mode_ = ScaleMode::kTwips;
  bool key_preview_ = false;
  MousePointer pointer_ = MousePointer::kDefault;
  uint32_t back_colour_ = 0xC0C0C0;
  CommandButton* default_button_ = nullptr;
  CommandButton* cancel_button_ = nullptr;
  std::vector<Menu*> menus_;     // every menu and item, in creation order
  std::vector<Timer*> timers_;
  std::vector<int> handler_nesting_;  // event nesting at entry of each running handler
  bool pending_unload_ = false;
  bool orphaned_ = false;  // unloaded while a handler ran: deleted when it returns
};

}  // namespace dorva::ui
