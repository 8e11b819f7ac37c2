// The gauge calibration as the operator runs it from the Settings menu: on
// the simulated bench, setting the gauge on the turntable and taking it off
// again are the bench's part.
#include "acquisition/measure/measure_sequences.h"
#include "shell/commands/shell_command_services.h"

namespace dorva::shell {

void ShellCommandServices::GaugeCalibration() {
  bench::VirtualBench& bench = devices_.bench();
  Result<bench::StoneModel> gauge = bench::ReadGauge(bench.setup().gauge);
  if (!gauge) {
    c_.op.Tell(gauge.error().message + acquisition::kCalibrationUnchanged, acquisition::kGaugeCalibrationTitle,
               Icon::Exclamation);
    return;
  }
  // It lets no events run, so no other command comes in while the gauge stands there.
  bench::StoneModel stone = bench.SwapStone(std::move(*gauge));
  MeasuringLight();
  acquisition::CalibrateFromGauge(measure_rig());
  bench.SwapStone(std::move(stone));
  ResumeLiveVideo();
}

}  // namespace dorva::shell
