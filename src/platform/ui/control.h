#pragma once
// What every control of a window shares: its legacy name and index, the
// event handlers under their legacy names, geometry in the window's scale,
// colours as 0x00BBGGRR, fonts, the mouse pointer and the focus. Control<W>
// puts that on a Qt widget W; controls.h has the concrete controls.
//
//   auto* ok = new CommandButton(form, "Command1");
//   ok->OnClick = [this] { ... };
//   ok->Move(120, 600, 1215, 375);   // in the window's scale (twips here)
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/ui/form.h"
#include "platform/ui/mouse_pointer.h"
#include "platform/ui/palette.h"
#include "platform/ui/twips.h"

namespace dorva::ui {

class ControlCore {
 public:
  ControlCore(const ControlCore&) = delete;
  ControlCore& operator=(const ControlCore&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }  // -1 outside a control array
  Form& form() const { return *form_; }

  // Event handlers; the window sets the ones it uses.
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void()> OnGotFocus;
  std::function<void()> OnLostFocus;
  std::function<void(int& key_ascii)> OnKeyPress;
  std::function<void(int& key_code, int shift)> OnKeyDown;
  std::function<void(int& key_code, int shift)> OnKeyUp;
  // button 1 left, 2 right, 4 middle (held buttons for moves); x, y in the
  // control's own units (the window's scale, pixels in a picture box).
  std::function<void(int button, int shift, double x, double y)> OnMouseDown;
  std::function<void(int button, int shift, double x, double y)> OnMouseMove;
  std::function<void(int button, int shift, double x, double y)> OnMouseUp;

  // Raises Click as the window would (under the window's handler guard).
  void RaiseClick();

 protected:
  ControlCore(Form& form, std::string name, int index)
      : form_(&form), name_(std::move(name)), index_(index) {}
  virtual ~ControlCore() = default;

  ScaleMode scale() const { return form_->GetScaleMode(); }
  virtual ScaleMode MouseScale() const { return scale(); }
  virtual bool IsButton() const { return false; }
  // Qt raises this control's Click itself (buttons, check and option boxes).
  virtual bool ClicksItself() const { return false; }
  // A character the handlers left: true when the control used it up
  // (Enter moving on, Enter clicking a button).
  virtual bool ConsumeCharacter(int key_ascii) { (void)key_ascii; return false; }
  // After Move: Qt holds back resize events of hidden widgets, and some
  // controls must follow their size at once.
  virtual void GeometryChanged() {}

  using Base = std::function<void(QEvent*)>;
  void HandleKeyPress(QWidget& self, QKeyEvent* event, const Base& base);
  void HandleKeyRelease(QWidget& self, QKeyEvent* event, const Base& base);
  void HandleMousePress(QWidget& self, QMouseEvent* event, const Base& base);
  void HandleMouseMove(QWidget& self, QMouseEvent* event, const Base& base);
  void HandleMouseRelease(QWidget& self, QMouseEvent* event, const Base& base);
  void HandleDoubleClick(QWidget& self, QMouseEvent* event, const Base& base);
  void HandleFocusIn(QWidget& self, QFocusEvent* event, const Base& base);
  void HandleFocusOut(QWidget& self, QFocusEvent* event, const Base& base);
  // Runs a handler under the window's guard when it is set.
  void Raise(const std::function<void()>& handler);
  // SetFocus from inside a LostFocus handler must wait for Qt to finish the
  // focus change it is in.
  bool InFocusChange() const;

 private:
  Form* form_;
  std::string name_;
  int index_;
  bool pressed_inside_ = false;
};

template <class W>
class Control : public W, public ControlCore {
 public:
  // container: a frame or picture box; the window's drawing area when null.
  template <class... Args>
  Control(Form& form, std::string name, int index, QWidget* container, Args&&... args)
      : W(std::forward<Args>(args)..., container ? container : form.client()),
        ControlCore(form, std::move(name), index) {
    this->setMouseTracking(true);
    this->setVisible(true);  // designed controls show with their window
  }

  double Left() const { return FromPixels(this->x(), scale()); }
  double Top() const { return FromPixels(this->y(), scale()); }
  double Width() const { return FromPixels(this->width(), scale()); }
  double Height() const { return FromPixels(this->height(), scale()); }
  void SetLeft(double v) { Move(v, Top()); }
  void SetTop(double v) { Move(Left(), v); }
  void SetWidth(double v) { Move(Left(), Top(), v, Height()); }
  void SetHeight(double v) { Move(Left(), Top(), Width(), v); }
  // Negative width or height keeps the current one.
  void Move(double left, double top, double width = -1, double height = -1) {
    const ScaleMode m = scale();
    this->setGeometry(ToPixels(left, m), ToPixels(top, m), width < 0 ? this->width() : ToPixels(width, m),
                      height < 0 ? this->height() : ToPixels(height, m));
    GeometryChanged();
  }

  // The control's own flags, whatever its window shows.
  bool Visible() const { return this->isVisibleTo(this->parentWidget()); }
  void SetVisible(bool on) { this->setVisible(on); }
  bool Enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }
  void SetEnabled(bool on) { this->setEnabled(on); }

  std::string ToolTipText() const { return this->toolTip().toStdString(); }
  void SetToolTipText(const std::string& tip) { this->setToolTip(QString::fromStdString(tip)); }

  uint32_t BackColor() const { return FromQColor(this->palette().color(this->backgroundRole())); }
  void SetBackColor(uint32_t bgr) {
    QPalette p = this->palette();
    p.setColor(this->backgroundRole(), ToQColor(bgr));
    this->setPalette(p);
    this->setAutoFillBackground(true);
  }
  uint32_t ForeColor() const { return FromQColor(this->palette().color(this->foregroundRole())); }
  void SetForeColor(uint32_t bgr) {
    QPalette p = this->palette();
    p.setColor(this->foregroundRole(), ToQColor(bgr));
    this->setPalette(p);
  }

  std::string FontName() const { return this->font().family().toStdString(); }
  double FontSize() const { return this->font().pointSizeF(); }
  bool FontBold() const { return this->font().bold(); }
  void SetFont(const std::string& name, double size, bool bold = false) {
    QFont f = this->font();
    if (!name.empty()) f.setFamily(QString::fromStdString(name));
    if (size > 0) f.setPointSizeF(size);
    f.setBold(bold);
    this->setFont(f);
  }

  MousePointer GetMousePointer() const { return pointer_; }
  void SetMousePointer(MousePointer p) {
    pointer_ = p;
    ApplyMousePointer(*this, p);
  }

  // A control off the tab order can still be clicked into.
  void SetTabStop(bool on) { this->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }
  void SetFocus() {
    if (InFocusChange()) {
      QMetaObject::invokeMethod(this, [this] { this->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
    } else {
      this->setFocus(Qt::OtherFocusReason);
    }
  }
  bool HasFocus() const { return this->hasFocus() || this->window()->focusWidget() == this; }

  // Repaints now.
  void Refresh() { this->repaint(); }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    HandleKeyPress(*this, e, [this](QEvent* ev) { W::keyPressEvent(static_cast<QKeyEvent*>(ev)); });
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    HandleKeyRelease(*this, e, [this](QEvent* ev) { W::keyReleaseEvent(static_cast<QKeyEvent*>(ev)); });
  }
  void mousePressEvent(QMouseEvent* e) override {
    HandleMousePress(*this, e, [this](QEvent* ev) { W::mousePressEvent(static_cast<QMouseEvent*>(ev)); });
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    HandleMouseMove(*this, e, [this](QEvent* ev) { W::mouseMoveEvent(static_cast<QMouseEvent*>(ev)); });
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    HandleMouseRelease(*this, e, [this](QEvent* ev) { W::mouseReleaseEvent(static_cast<QMouseEvent*>(ev)); });
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    HandleDoubleClick(*this, e, [this](QEvent* ev) { W::mouseDoubleClickEvent(static_cast<QMouseEvent*>(ev)); });
  }
  void focusInEvent(QFocusEvent* e) override {
    HandleFocusIn(*this, e, [this](QEvent* ev) { W::focusInEvent(static_cast<QFocusEvent*>(ev)); });
  }
  void focusOutEvent(QFocusEvent* e) override {
    HandleFocusOut(*this, e, [this](QEvent* ev) { W::focusOutEvent(static_cast<QFocusEvent*>(ev)); });
  }

 private:
  MousePointer pointer_ = MousePointer::kDefault;
};

}  // namespace dorva::ui
