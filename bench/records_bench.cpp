// Stone file figures: a search that finds nothing in a file of 100,000
// records (160.8 MB), a search whose only hit is the last record, and one
// save that appends a record to that file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "common/shared_state.h"
#include "platform/operator/scripted_operator.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/path_layer.h"
#include "records/record_fields.h"
#include "records/records_services.h"
#include "records/stone_file_ops.h"

namespace dorva::records {
namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 100000;

class NoLauncher : public ProgramLauncher {
 public:
  Status Start(const fs::path&, const fs::path&) override { return Success(); }
};

struct Bench {
  fs::path station;
  PathLayer paths;
  SharedState s = MakeStartState();
  ScriptedOperator op;
  EntryFields entry;
  StandInServices services{s, entry};
  NoLauncher launcher;
  VirtualClock clock;
  RecordsContext ctx{.s = s, .paths = paths, .op = op, .services = services, .entry = entry, .launcher = launcher, .clock = clock};

  explicit Bench(fs::path dir) : station(std::move(dir)), paths(station) {
    ApplyPlanDefaults(s, 767, 575);
    s.shell.calibration.PixelsPerMm = 100;
    s.shell.settings.AskBeforeSave = 1;
    s.shell.settings.SerialStep = 1;
    s.records.DataFileName = "bench";
    entry.SetText(7, "bench");
  }
};

fs::path MakeStation() {
  const fs::path dir = fs::temp_directory_path() / ("records_bench_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string rec = BlankRecord();
  std::ofstream out(dir / "bench.dpf", std::ios::binary);
  for (int i = 1; i <= kRecords; ++i) {
    std::string kapan = "K", packet = "P";
    kapan += std::to_string(i % 997);
    packet += std::to_string(i % 31);
    PutField(rec, 0, T7(i == kRecords ? "LAST" : kapan));
    PutField(rec, 1, T7(packet));
    PutField(rec, 2, T7(std::to_string(i)));
    PutField(rec, 4, T8("0"));
    PutField(rec, 6, T7("6.50"));
    out << rec;
  }
  return dir;
}

const fs::path& Station() {
  static const fs::path dir = MakeStation();
  return dir;
}

// GCC 12 at -O2 misreads the scripted answer's variant as uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
void Find(benchmark::State& state, const char* kapan, Answer answer) {
  Bench b(Station());
  OpenStoneFile(b.ctx);  // backups and database made once, outside the timing
  for (auto _ : state) {
    b.s.records.Kapan = kapan;
    b.s.records.Packet = "";
    b.s.records.Serial = 0;
    b.op.clear();
    b.op.Expect(answer);
    FindStoneRecord(b.ctx);
  }
  state.counters["records"] = kRecords;
}
#pragma GCC diagnostic pop

void BM_FindNoHit(benchmark::State& state) { Find(state, "NOHIT", Answer::Ok); }
void BM_FindLastRecord(benchmark::State& state) { Find(state, "LAST", Answer::Yes); }

// The save's whole road: backups refreshed, lock, key scan, the new stone
// file written beside the old one and renamed, export and transfer file.
void BM_AppendSave(benchmark::State& state) {
  Bench b(Station());
  OpenStoneFile(b.ctx);
  b.s.records.Kapan = "NEW     ";
  b.s.records.Serial = 1;
  for (auto _ : state) {
    SaveStone(b.ctx);
    if (!b.s.records.SaveConfirmed) state.SkipWithError("the save failed");
  }
  state.counters["records_after"] = b.s.records.RecordCount;
}

BENCHMARK(BM_FindNoHit)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FindLastRecord)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_AppendSave)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace dorva::records

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(dorva::records::Station(), ec);
  return 0;
}
