#pragma once
// The Parameter window main11 ("Round"): the current plan's proportions,
// grades, weight and sizes, the parameter the keys change, mouse steps, the
// step speed, the grading switches, the selectors and the facet boxes.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "common/shared_state.h"
#include "planning/planning_services.h"
#include "planning/proportion_display.h"

namespace dorva {

// A label that reports mouse down (with its button), click and double click
// the way the legacy controls raised them.
class LegacyLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void mouseDown(Qt::MouseButton button);
  void clicked();
  void doubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class Main11 : public QWidget {
  Q_OBJECT
 public:
  Main11(SharedState& state, ParameterWindowServices& services, QWidget* parent = nullptr);

  // Shows what a refresh filled; unfilled fields keep what the controls show.
  void Apply(const ParameterWindowModel& model);

  std::array<LegacyLabel*, 25> Label1{};  // row names
  std::array<LegacyLabel*, 28> Label2{};  // values
  std::array<LegacyLabel*, 14> Label3{};  // grade names
  LegacyLabel* Label4 = nullptr;          // "Wt"
  LegacyLabel* Label5 = nullptr;          // the weight
  LegacyLabel* Label6 = nullptr;          // "Spd"
  LegacyLabel* Label7 = nullptr;          // the step size
  std::array<LegacyLabel*, 4> Label9{};   // selectors
  LegacyLabel* llb2 = nullptr;            // llb2(0), the date
  LegacyLabel* llb3 = nullptr;            // llb3(0), the clock
  LegacyLabel* rndlab = nullptr;
  QLineEdit* Text1 = nullptr;             // star facets
  QLineEdit* Text2 = nullptr;             // lower facets
  QPushButton* scom2_7 = nullptr;         // "Out"

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildControls();
  void LayOut();
  void Connect();
  void SelectorClicked(int i);

  SharedState& s_;
  ParameterWindowServices& services_;
};

// Sets a label's background or text colour (0x00BBGGRR).
void SetLabelBack(QLabel* label, vb::Colour colour);
void SetLabelFore(QLabel* label, vb::Colour colour);

}  // namespace dorva
