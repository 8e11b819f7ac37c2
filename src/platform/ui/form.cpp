#include "platform/ui/form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPalette>
#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/key_map.h"
#include "platform/ui/menu.h"
#include "platform/ui/palette.h"
#include "platform/ui/timer.h"
#include "platform/ui/window_print.h"

namespace dorva::ui {

namespace {

KeyInput InputOf(const QKeyEvent& e) {
  return KeyInput{e.key(), static_cast<int>(e.modifiers()), (e.modifiers() & Qt::KeypadModifier) != 0,
                  e.text().toStdString(), e.isAutoRepeat()};
}

bool Usable(const CommandButton* b) { return b && b->isVisibleTo(b->window()) && b->isEnabled(); }

}  // namespace

Form::Form(Forms& forms, std::string name) : forms_(&forms), name_(std::move(name)) {
  setObjectName(QString::fromStdString(name_));
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  client_->setAutoFillBackground(true);
  SetBackColor(back_colour_);
  resize(320, 240);
  LayoutClient();
}

Form::~Form() {
  // Hiding moves the focus away while everything still exists; no handler
  // runs for it.
  state_ = State::kUnloaded;
  for (Timer* t : timers_) {
    t->clock_.stop();
    t->form_ = nullptr;
  }
  timers_.clear();
  hide();
}

// ---- caption, visibility, state ----

void Form::SetCaption(const std::string& caption) {
  caption_ = caption;
  setWindowTitle(QString::fromStdString(caption));
}

void Form::Show() {
  show();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();  // offscreen cannot
  activateWindow();
  forms_->NoteActive(this);
}

void Form::Hide() { hide(); }

WindowState Form::GetWindowState() const {
  const Qt::WindowStates s = windowState();
  if (s & Qt::WindowMinimized) return WindowState::kMinimized;
  if (s & Qt::WindowMaximized) return WindowState::kMaximized;
  return WindowState::kNormal;
}

void Form::SetWindowState(WindowState state) {
  Qt::WindowStates s = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (state == WindowState::kMinimized) s |= Qt::WindowMinimized;
  if (state == WindowState::kMaximized) s |= Qt::WindowMaximized;
  setWindowState(s);
  LayoutClient();
}

// ---- geometry ----

int Form::Left() const { return PixelsToTwips(x()); }
int Form::Top() const { return PixelsToTwips(y()); }
int Form::Width() const { return PixelsToTwips(frameGeometry().width()); }
int Form::Height() const { return PixelsToTwips(frameGeometry().height()); }

void Form::Move(int left, int top, int width, int height) {
  // The legacy sizes count the border; Qt sizes the inside.
  const int frame_w = frameGeometry().width() - this->width();
  const int frame_h = frameGeometry().height() - this->height();
  move(TwipsToPixels(left), TwipsToPixels(top));
  const int w = width < 0 ? this->width() : std::max(1, TwipsToPixels(width) - frame_w);
  const int h = height < 0 ? this->height() : std::max(1, TwipsToPixels(height) - frame_h);
  if (w != this->width() || h != this->height()) resize(w, h);
  LayoutClient();
}

void Form::SetClientSize(int width_twips, int height_twips) {
  const int bar = client_->y();
  resize(std::max(1, TwipsToPixels(width_twips)), std::max(1, TwipsToPixels(height_twips) + bar));
  LayoutClient();
}

double Form::ScaleWidth() const { return FromPixels(client_->width(), scale_mode_); }
double Form::ScaleHeight() const { return FromPixels(client_->height(), scale_mode_); }

void Form::LayoutClient() {
  int bar = 0;
  if (menu_bar_) {
    const auto actions = menu_bar_->actions();
    const bool any = std::any_of(actions.begin(), actions.end(), [](QAction* a) { return a->isVisible(); });
    menu_bar_->setVisible(any);
    if (any) {
      bar = menu_bar_->sizeHint().height();
      menu_bar_->setGeometry(0, 0, width(), bar);
    }
  }
  client_->setGeometry(0, bar, width(), std::max(0, height() - bar));
}

// ---- look ----

void Form::SetMousePointer(MousePointer pointer) {
  pointer_ = pointer;
  ApplyMousePointer(*this, pointer);
}

void Form::SetBackColor(uint32_t bgr) {
  back_colour_ = bgr;
  QPalette p = client_->palette();
  p.setColor(QPalette::Window, ToQColor(bgr));
  client_->setPalette(p);
}

void Form::SetMaxButton(bool on) { setWindowFlag(Qt::WindowMaximizeButtonHint, on); }
void Form::SetMinButton(bool on) { setWindowFlag(Qt::WindowMinimizeButtonHint, on); }
void Form::SetAlwaysOnTop(bool on) {
  const bool shown = isVisible();
  const QRect place = geometry();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (shown) {
    // Changing flags hides a window; it comes back where it stood.
    setGeometry(place);
    show();
  }
}

void Form::Refresh() {
  RunHandler([this] { OnPaint(); });
  if (isVisible()) repaint();
}

void Form::PrintForm() { PrintWindowImage(*client_, forms_->op()); }

// ---- menus ----

Menu& Form::AddMenu(const std::string& name, const std::string& caption, int index) {
  if (!menu_bar_) {
    menu_bar_ = new QMenuBar(this);
    menu_bar_->setNativeMenuBar(false);
  }
  Menu* m = Menu::CreateTop(*this, *menu_bar_, name, caption, index);
  LayoutClient();
  return *m;
}

Menu* Form::FindMenu(const std::string& name, int index) const {
  for (Menu* m : menus_)
    if (m->Name() == name && m->Index() == index) return m;
  return nullptr;
}

// ---- handlers ----

bool Form::HasPumpingHandler(int nesting) const {
  return std::any_of(handler_nesting_.begin(), handler_nesting_.end(), [nesting](int n) { return n < nesting; });
}

void Form::StopTimers() {
  for (Timer* t : timers_) t->clock_.stop();
}

void Form::RunHandler(const std::function<void()>& handler) {
  if (state_ == State::kUnloaded) return;  // an unloaded window answers nothing
  handler_nesting_.push_back(forms_->nesting());
  try {
    handler();
  } catch (...) {
    forms_->ReportHandlerFailure(std::current_exception());
  }
  handler_nesting_.pop_back();
  if (handler_nesting_.empty()) AfterLastHandler();
}

void Form::AfterLastHandler() {
  if (pending_unload_ && state_ != State::kUnloaded) {
    pending_unload_ = false;
    // Runs as a handler of this window, so the window outlives the call.
    handler_nesting_.push_back(forms_->nesting());
    forms_->Unload(name_);
    handler_nesting_.pop_back();
  }
  if (orphaned_) {
    orphaned_ = false;
    deleteLater();  // Qt may still be delivering the event that got us here
  }
}

// ---- keys ----

int Form::RouteKeyPress(const QKeyEvent& event, bool form_is_target, bool target_is_button,
                        const std::function<void(int&, int)>& control_down,
                        const std::function<void(int&)>& control_press) {
  const LegacyKey k = MapKey(InputOf(event));
  const bool window_sees = key_preview_ || form_is_target;
  int code = k.key_code;
  if (window_sees) OnKeyDown(code, k.shift);
  if (control_down && state_ != State::kUnloaded) control_down(code, k.shift);
  if (k.key_ascii == 0) return kNoCharacter;
  if (state_ == State::kUnloaded) return 0;

  int ascii = k.key_ascii;
  if (ascii == 13 && !target_is_button && Usable(default_button_)) {
    default_button_->Click();
    return 0;
  }
  if (ascii == 27 && Usable(cancel_button_)) {
    cancel_button_->Click();
    return 0;
  }
  if (window_sees) OnKeyPress(ascii);
  if (ascii == 0 || state_ == State::kUnloaded) return 0;
  if (control_press) control_press(ascii);
  return ascii;
}

void Form::RouteKeyRelease(const QKeyEvent& event, bool form_is_target,
                           const std::function<void(int&, int)>& control_up) {
  const LegacyKey k = MapKey(InputOf(event));
  if (!k.key_up) return;
  int code = k.key_code;
  if (key_preview_ || form_is_target) OnKeyUp(code, k.shift);
  if (control_up && state_ != State::kUnloaded) control_up(code, k.shift);
}

void Form::keyPressEvent(QKeyEvent* event) {
  RunHandler([&] { RouteKeyPress(*event, true, false, {}, {}); });
  event->accept();
}

void Form::keyReleaseEvent(QKeyEvent* event) {
  RunHandler([&] { RouteKeyRelease(*event, true, {}); });
  event->accept();
}

// ---- window events ----

void Form::closeEvent(QCloseEvent* event) {
  // The close box unloads the window the legacy way; Qt must not close it.
  event->ignore();
  if (state_ == State::kLoaded || state_ == State::kLoading) RunHandler([this] { forms_->Unload(name_); });
}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutClient();
  if (state_ == State::kLoaded) RunHandler([this] { OnResize(); });
}

void Form::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    forms_->NoteActive(this);
    if (state_ == State::kLoaded) RunHandler([this] { OnActivate(); });
  }
}

}  // namespace dorva::ui
