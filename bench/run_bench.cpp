// Runs of whole scenarios: each example from reading its scenario file to the finished report,
// against the floor of only writing and reading the files such a run writes and reads; and a
// batch of 1000 default scenarios through fumis-run.

#include "scenario/RunScenario.h"
#include "scenario/ScenarioFile.h"
#include "scenario/TextFiles.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kExamples[]
    = { "classic-broadcast", "classic-pile", "new-broadcast", "new-pile", "tovak-three-periods" };
const char* const kTables[] = { "FMKey.mls", "EFKey.mls", "standards.mls" };

class Folder {
public:
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "fumis-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path_ = pattern;
    }
    ~Folder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void CopyTables(const fs::path& work)
{
    for (const char* table : kTables) {
        fs::copy_file(fs::path(FUMIS_PROGRAM_DIR) / table, work / table,
            fs::copy_options::overwrite_existing);
    }
}

fs::path ExampleFile(const std::string& name)
{
    return fs::path(FUMIS_SOURCE_DIR) / "examples" / (name + ".fu4");
}

// One run as the batch program makes it: a defaulted record, the scenario file read, the run.
std::string RunExample(const fs::path& scenario, const fs::path& work)
{
    fumis::ScenarioRecord record;
    fumis::PrepareRecordAtStartup(record);
    if (!fumis::ReadScenarioFile(scenario, record)) {
        throw std::runtime_error("cannot read " + scenario.string());
    }
    fumis::RunWindowSteps noWindows;
    fumis::RunOutcome outcome = fumis::RunScenario(record, FUMIS_PROGRAM_DIR, work, noWindows);
    if (!outcome.completed) {
        throw std::runtime_error(outcome.errorMessage);
    }
    return std::move(outcome.reportText);
}

void BM_FullRun(benchmark::State& state, const std::string& example)
{
    Folder work;
    CopyTables(work.path());
    const fs::path scenario = ExampleFile(example);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunExample(scenario, work.path()));
    }
}

// The floor of a run: reading the scenario file and the key tables, and writing then reading
// back every file the run leaves in its work folder, with nothing computed.
void BM_FileFloor(benchmark::State& state, const std::string& example)
{
    Folder work;
    CopyTables(work.path());
    const fs::path scenario = ExampleFile(example);
    RunExample(scenario, work.path());
    const std::set<std::string> tables(std::begin(kTables), std::end(kTables));
    std::vector<std::pair<fs::path, std::string>> produced;
    for (const auto& entry : fs::directory_iterator(work.path())) {
        if (!tables.contains(entry.path().filename().string())) {
            produced.emplace_back(entry.path(), fumis::ReadTextFile(entry.path()).text);
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(fumis::ReadTextFile(scenario).text);
        for (const char* table : kTables) {
            benchmark::DoNotOptimize(fumis::ReadTextFile(work.path() / table).text);
        }
        for (const auto& [path, content] : produced) {
            if (!fumis::WriteTextFile(path, content)) {
                state.SkipWithError("cannot write a work file");
                return;
            }
            benchmark::DoNotOptimize(fumis::ReadTextFile(path).text);
        }
    }
}

// 1000 default scenarios (PM-2.5 standard, two receptors) through fumis-run --out-dir, as one
// process on one core.
void BM_BatchOf1000DefaultScenarios(benchmark::State& state)
{
    Folder folder;
    fumis::ScenarioRecord record;
    fumis::PrepareRecordAtStartup(record);
    record.ReceptorCount = 2;
    record.ReceptorName[1] = "Town";
    record.ReceptorDistance[1] = 5;
    record.ReceptorDistanceUnits[1] = "mi";
    record.ReceptorDirection[1] = 9;
    record.ReceptorName[2] = "Valley";
    record.ReceptorDistance[2] = 12;
    record.ReceptorDistanceUnits[2] = "km";
    record.ReceptorDirection[2] = 4;
    const fs::path scenarios = folder.path() / "scenarios";
    fs::create_directories(scenarios);
    std::string list;
    for (int i = 0; i < 1000; ++i) {
        const fs::path file = scenarios / ("burn" + std::to_string(i) + ".fu4");
        if (!fumis::WriteScenarioFile(record, file)) {
            state.SkipWithError("cannot write the scenarios");
            return;
        }
        list += " '" + file.string() + "'";
    }
    const std::string command = "taskset -c 0 '"
        + (fs::path(FUMIS_PROGRAM_DIR) / "fumis-run").string() + "' --out-dir '"
        + (folder.path() / "reports").string() + "'" + list;
    for (auto _ : state) {
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("fumis-run failed");
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    for (const char* example : kExamples) {
        benchmark::RegisterBenchmark(
            (std::string("BM_FullRun/") + example).c_str(), BM_FullRun, std::string(example))
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            (std::string("BM_FileFloor/") + example).c_str(), BM_FileFloor, std::string(example))
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_BatchOf1000DefaultScenarios", BM_BatchOf1000DefaultScenarios)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
