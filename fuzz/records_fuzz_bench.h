#pragma once
// A records workstation over a station folder for the records room's fuzz
// targets: a started state, the stand-in neighbours, an operator that
// records what is told, and no programs to start.
#include <filesystem>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "platform/launch/program_launcher.h"
#include "platform/operator/scripted_operator.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/path_layer.h"
#include "records/records_services.h"

namespace dorva::fuzz {

inline const SharedState& StartedRecordsState() {
  static const SharedState s = [] {
    SharedState st = MakeStartState();
    ApplyPlanDefaults(st, 767, 575);
    st.shell.calibration.PixelsPerMm = 100;
    st.shell.calibration.TopPixelsPerMm = 100;
    st.records.DataFileName = "stones";
    st.records.StoneDirectory = ".";  // as the file definition leaves it at start-up
    return st;
  }();
  return s;
}

class NoLauncher : public ProgramLauncher {
 public:
  Status Start(const std::filesystem::path&, const std::filesystem::path&) override { return Fail("no programs here"); }
  Result<int> StartWithArguments(const std::filesystem::path&, const std::vector<std::string>&,
                                 const std::filesystem::path&) override {
    return Fail("no programs here");
  }
};

struct RecordsBench {
  explicit RecordsBench(const std::filesystem::path& station)
      : paths(station), s(StartedRecordsState()), services(s, entry) {
    entry.SetText(7, "stones");
  }
  PathLayer paths;
  SharedState s;
  ScriptedOperator op;
  records::EntryFields entry;
  records::StandInServices services;
  NoLauncher launcher;
  VirtualClock clock;
  records::RecordsContext ctx{s, paths, op, services, entry, launcher, clock,
                              [] { return vb::DateTime{2012, 3, 5, 9, 7, 3}; }, {}, 0};
};

}  // namespace dorva::fuzz
