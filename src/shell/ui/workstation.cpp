#include "shell/ui/workstation.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "common/shared_state.h"

namespace dorva::shell {

int RunWorkstation(int argc, char** argv, const LaunchOptions& options) {
  QApplication app(argc, argv);
  SharedState state = MakeStartState();
  QMainWindow main1;
  main1.setObjectName("main1");
  main1.setWindowTitle("DORVA");
  auto* label = new QLabel(QString::fromStdString("Station: " + options.station.string()));
  main1.setCentralWidget(label);
  main1.resize(800, 600);
  main1.show();
  return app.exec();
}

}  // namespace dorva::shell
