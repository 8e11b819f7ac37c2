#include "planning/ui/main11.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "planning/parameter_commands.h"
#include "platform/runtime/palette.h"
#include "platform/runtime/vb_text.h"
#include "platform/ui/key_map.h"

namespace dorva {

namespace {

QColor ToQt(vb::Colour c) { return QColor(vb::RedOf(c), vb::GreenOf(c), vb::BlueOf(c)); }

QString FromAnsi(const std::string& text) { return QString::fromStdString(vb::AnsiToUtf8(text)); }

// Row names of Label1 as designed; 16, 18 and 19 have none.
const char* const kRowNames[25] = {"Pos", "Bot", "Top", "Hgt", "Dia",  "Grd", "Rot", "L/D", "Wtil",
                                   "Tht", "Th-A", "Tl", "Cl", "Pav", "Crn", "G16", "",    "G-P",
                                   "",    "",    "G8",  "Tbl", "Pv-A", "QF",  "T-Mx"};

void Put(QWidget* w, int x, int y, int width, int height = 17) { w->setGeometry(x, y, width, height); }

void ApplyLabel(QLabel* label, const LabelUpdate& u) {
  if (!label) return;
  if (u.Text) label->setText(FromAnsi(*u.Text));
  if (u.Back) SetLabelBack(label, *u.Back);
  if (u.Fore) SetLabelFore(label, *u.Fore);
  if (u.ToolTip) label->setToolTip(FromAnsi(*u.ToolTip));
  if (u.Visible) label->setVisible(*u.Visible);
}

}  // namespace

void SetLabelBack(QLabel* label, vb::Colour colour) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, ToQt(colour));
  label->setAutoFillBackground(true);
  label->setPalette(pal);
}

void SetLabelFore(QLabel* label, vb::Colour colour) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, ToQt(colour));
  label->setPalette(pal);
}

void LegacyLabel::mousePressEvent(QMouseEvent* e) {
  emit mouseDown(e->button());
  e->accept();
}

void LegacyLabel::mouseReleaseEvent(QMouseEvent* e) {
  // Click comes with the left button released over the control.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
  e->accept();
}

void LegacyLabel::mouseDoubleClickEvent(QMouseEvent* e) {
  emit doubleClicked();
  e->accept();
}

Main11::Main11(SharedState& state, ParameterWindowServices& services, QWidget* parent)
    : QWidget(parent, Qt::Tool), s_(state), services_(services) {
  setObjectName("main11");
  setWindowTitle("Round");
  setFocusPolicy(Qt::StrongFocus);
  BuildControls();
  LayOut();
  Connect();
  LoadParameterWindow(s_);
}

void Main11::BuildControls() {
  const auto make = [this](const QString& text, const QString& name) {
    auto* l = new LegacyLabel(text, this);
    l->setObjectName(name);
    l->setMargin(1);
    return l;
  };
  const vb::Colour white = vb::QBColor(15), blue = vb::QBColor(1);
  for (int i = 0; i < 25; ++i) {
    Label1[i] = make(kRowNames[i], QString("Label1_%1").arg(i));
    // Titles the refresh never colours stay white on blue.
    const bool refreshed = (i >= 1 && i <= 10) || i == 13 || i == 21 || i == 22 || i == 24;
    if (*kRowNames[i] != '\0') SetLabelBack(Label1[i], refreshed ? white : blue);
    SetLabelFore(Label1[i], refreshed ? vb::QBColor(0) : white);
  }
  Label1[11]->hide();
  Label1[12]->hide();
  for (int i = 0; i < 28; ++i) {
    Label2[i] = make("1.00", QString("Label2_%1").arg(i));
    SetLabelBack(Label2[i], white);
  }
  QFont big = Label2[0]->font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  Label2[0]->setFont(big);
  Label2[22]->hide();
  for (int i = 0; i < 14; ++i) {
    Label3[i] = make("EXCL", QString("Label3_%1").arg(i));
    SetLabelBack(Label3[i], white);
  }
  Label3[0]->setToolTip("Overall Cut ");
  Label3[0]->setFont(big);
  Label4 = make("Wt", "Label4");
  Label5 = make("1.00", "Label5");
  Label5->setToolTip("Estimated Polish Weight in Crts");
  QFont weight = Label5->font();
  weight.setPointSize(weight.pointSize() + 4);
  weight.setBold(true);
  Label5->setFont(weight);
  Label6 = make("Spd", "Label6");
  Label7 = make("1", "Label7");
  const char* const selectors[4] = {" X", " Y ", "Tbl", " T*"};
  for (int i = 0; i < 4; ++i) {
    Label9[i] = make(selectors[i], QString("Label9_%1").arg(i));
    Label9[i]->setAlignment(Qt::AlignCenter);
    Label9[i]->setFrameShape(QFrame::Box);
  }
  llb2 = make("", "llb2_0");
  llb3 = make("", "llb3_0");
  llb3->hide();
  rndlab = make("Round", "rndlab");
  rndlab->setAlignment(Qt::AlignCenter);
  QFont caption = rndlab->font();
  caption.setBold(true);
  rndlab->setFont(caption);
  Text1 = new QLineEdit("50", this);
  Text1->setObjectName("Text1");
  Text1->setToolTip("Star Facets in % Ratio with upper Facets");
  Text2 = new QLineEdit("80", this);
  Text2->setObjectName("Text2");
  Text2->setToolTip("Lower Facets in % w.r.t. Pavilion Height");
  scom2_7 = new QPushButton("Out", this);
  scom2_7->setObjectName("scom2_7");
  for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2)}) w->installEventFilter(this);
}

void Main11::LayOut() {
  constexpr int kRow = 19;
  Put(rndlab, 2, 2, 296, 20);
  Put(Label1[0], 2, 26, 40, 30);
  Put(Label2[0], 44, 26, 150, 30);
  Put(Label3[0], 196, 26, 102, 30);

  // Rows 1..8: name, value, grade, size in mm.
  const int grade[9] = {-1, 1, 2, 12, 9, 3, -1, 4, -1};
  int y = 60;
  for (int i = 1; i <= 8; ++i, y += kRow) {
    Put(Label1[i], 2, y, 40);
    Put(Label2[i], 44, y, 150);
    if (grade[i] >= 0) Put(Label3[grade[i]], 196, y, 50);
  }
  Put(Label2[13], 248, 60, 50);
  Put(Label1[14], 248, 60 + 2 * kRow, 50);
  Put(Label2[14], 248, 60 + 4 * kRow, 50);

  // The three switch pairs with their grades and sizes.
  struct SwitchRow {
    int title, value, title2, value2, grade, mm;
  };
  const SwitchRow rows[] = {{9, 9, 10, 10, 6, -8}, {21, 21, 24, 24, 5, 17}, {13, 15, 22, 26, 13, 20}};
  for (const SwitchRow& r : rows) {
    Put(Label1[r.title], 2, y, 40);
    Put(Label2[r.value], 44, y, 50);
    Put(Label1[r.title2], 96, y, 40);
    Put(Label2[r.value2], 138, y, 56);
    Put(Label3[r.grade], 196, y, 50);
    if (r.mm >= 0) Put(Label2[r.mm], 248, y, 50);
    y += kRow;
  }
  Put(Label3[8], 248, y - 3 * kRow, 50);  // planned height beside the depth
  Put(Label2[25], 248, y, 50);
  Put(Label2[27], 196, y, 50);

  Put(Label1[20], 2, y, 40);
  Put(Label1[17], 44, y, 40);
  Put(Label1[16], 86, y, 20);
  Put(Label1[18], 108, y, 20);
  Put(Label1[19], 130, y, 20);
  y += kRow;
  Put(Label1[23], 2, y, 40);
  Put(Label2[22], 44, y, 150);
  y += kRow;
  Put(Label1[11], 2, y, 20);
  Put(Label2[11], 24, y, 70);
  Put(Label1[12], 96, y, 20);
  Put(Label2[12], 118, y, 76);
  Put(Label2[23], 196, y, 102);
  y += kRow;
  Put(Label1[15], 2, y, 120);
  Put(Label2[16], 124, y, 100);
  y += kRow;
  Put(Label2[18], 2, y, 296);
  y += kRow;
  Put(Label2[19], 2, y, 296);
  y += kRow;
  Put(Label3[7], 2, y, 70);
  Put(Label3[9], 74, y, 70);
  Put(Label3[10], 146, y, 74);
  Put(Label3[11], 222, y, 76);
  y += kRow + 4;
  Put(Label4, 2, y, 40, 26);
  Put(Label5, 44, y, 110, 26);
  Put(Label6, 160, y, 40, 26);
  Put(Label7, 202, y, 96, 26);
  y += 30;
  for (int i = 0; i < 4; ++i) Put(Label9[i], 2 + 74 * i, y, 70, 20);
  y += 24;
  Put(Text1, 2, y, 70, 22);
  Put(Text2, 76, y, 70, 22);
  Put(scom2_7, 150, y, 60, 22);
  y += 26;
  Put(llb2, 2, y, 120);
  Put(llb3, 124, y, 120);
  y += kRow + 2;
  setFixedSize(300, y);
}

void Main11::Connect() {
  for (int i = 0; i < 25; ++i) {
    connect(Label1[i], &LegacyLabel::clicked, this, [this, i] { SelectParameter(s_, services_, i); });
    connect(Label1[i], &LegacyLabel::doubleClicked, this, [this] { services_.MeasureStoneHeight(); });
  }
  for (int i = 0; i < 28; ++i) {
    connect(Label2[i], &LegacyLabel::mouseDown, this, [this, i](Qt::MouseButton b) {
      StepParameter(s_, services_, i, b == Qt::LeftButton ? +1 : -1);
    });
    connect(Label2[i], &LegacyLabel::clicked, this, [this] { services_.MeasureStoneHeight(); });
  }
  for (LegacyLabel* l : {Label6, Label7}) {
    connect(l, &LegacyLabel::mouseDown, this, [this](Qt::MouseButton b) { StepSpeed(services_, b == Qt::LeftButton); });
  }
  for (int i = 0; i < 4; ++i) connect(Label9[i], &LegacyLabel::clicked, this, [this, i] { SelectorClicked(i); });
  connect(Text1, &QLineEdit::textChanged, this,
          [this](const QString& t) { AcceptFacetText(vb::Utf8ToAnsi(t.toStdString()), s_.planning.StarFacets); });
  connect(Text2, &QLineEdit::textChanged, this,
          [this](const QString& t) { AcceptFacetText(vb::Utf8ToAnsi(t.toStdString()), s_.planning.LowerFacets); });
  connect(Text1, &QLineEdit::returnPressed, this, [this] { services_.ShowMainWindow(); });
  connect(Text2, &QLineEdit::returnPressed, this, [this] { services_.ShowMainWindow(); });
  connect(scom2_7, &QPushButton::clicked, this, [this] { services_.EntryCommand(7); });
}

void Main11::SelectorClicked(int i) {
  const MainSettingsValues& set = s_.shell.settings;
  for (int k = 0; k < 4; ++k) {
    const int index = k == i ? set.SelectColour : set.LeftCornerBackColour;
    if (index >= 0 && index <= 15) SetLabelBack(Label9[k], vb::QBColor(index));
  }
  ChooseSelector(s_, services_, i);
}

void Main11::Apply(const ParameterWindowModel& m) {
  for (int i = 0; i < 25; ++i) ApplyLabel(Label1[i], m.Label1[i]);
  for (int i = 0; i < 28; ++i) ApplyLabel(Label2[i], m.Label2[i]);
  for (int i = 0; i < 14; ++i) ApplyLabel(Label3[i], m.Label3[i]);
  ApplyLabel(Label4, m.Label4);
  ApplyLabel(Label5, m.Label5);
  ApplyLabel(Label6, m.Label6);
  ApplyLabel(Label7, m.Label7);
  ApplyLabel(llb3, m.llb3);
  ApplyLabel(rndlab, m.rndlab);
  if (m.Caption) setWindowTitle(FromAnsi(*m.Caption));
}

void Main11::keyPressEvent(QKeyEvent* e) {
  const ui::LegacyKey k = ui::MapKey({e->key(), static_cast<int>(e->modifiers()),
                                      (e->modifiers() & Qt::KeypadModifier) != 0, e->text().toStdString(),
                                      e->isAutoRepeat()});
  if (k.key_ascii != 0) services_.CharKeyCommand(k.key_ascii);
  e->accept();
}

void Main11::keyReleaseEvent(QKeyEvent* e) {
  const ui::LegacyKey k = ui::MapKey({e->key(), static_cast<int>(e->modifiers()),
                                      (e->modifiers() & Qt::KeypadModifier) != 0, e->text().toStdString(),
                                      e->isAutoRepeat()});
  if (k.key_up && k.key_code != 0) services_.HotKeyCommand(k.key_code, k.shift);
  e->accept();
}

void Main11::closeEvent(QCloseEvent* e) {
  services_.ParameterWindowUnloaded();
  e->accept();
}

bool Main11::eventFilter(QObject* watched, QEvent* e) {
  // Leaving a facet box shows the stored length again.
  if (e->type() == QEvent::FocusOut) {
    if (watched == Text1) Text1->setText(QString::fromStdString(FacetText(s_.planning.StarFacets)));
    if (watched == Text2) Text2->setText(QString::fromStdString(FacetText(s_.planning.LowerFacets)));
  }
  return QWidget::eventFilter(watched, e);
}

}  // namespace dorva
