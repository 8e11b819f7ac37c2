#include "shell/ui/workstation.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "common/shared_state.h"
#include "platform/runtime/path_layer.h"

namespace dorva::shell {

int RunWorkstation(int argc, char** argv, const LaunchOptions& options) {
  QApplication app(argc, argv);
  SharedState state = MakeStartState();
  // Every legacy file name of the start-up resolves through the station.
  PathLayer paths(options.station);
  QMainWindow main1;
  main1.setObjectName("main1");
  main1.setWindowTitle("DORVA");
  auto* label = new QLabel(QString::fromStdString("Station: " + paths.station().string()));
  main1.setCentralWidget(label);
  main1.resize(800, 600);
  main1.show();
  return app.exec();
}

}  // namespace dorva::shell
