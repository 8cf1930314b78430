// One call of the emission-rate engine against the floor of any such call: reading its three
// input files and writing a 19-line summary. The goal is a call within twice the floor.
#include "ratekit.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

const char* const kClassicInput
    = "&Classic\r\nCT = 'ClassicFumis',\r\nFIRNAM = 'New Burn',\r\n"
      "DATE = '12/31/2000',\r\nBRNTYP = 'BROADCAST',\r\nFIRTYP = 'BRUSH',\r\n"
      "FLOAD = 2.75,\r\nFLINT = 200,\r\nFDUR = 4,\r\nFAREA = 20\r\n/\r\n";

const char* const kNewInput
    = "&New\r\nCT = 'NewFumis',\r\nFIRNAM = 'New Burn',\r\nDATE = '12/31/2000',\r\n"
      "BRNTYP = 'BROADCAST',\r\nFIRMOD = 'U',\r\nFFLOAD = 2.5,\r\nSFLOAD = 1.5,\r\n"
      "LFLOAD = 1,\r\nVFLOAD = 0,\r\nXFLOAD = 0,\r\nTFLOAD = 0,\r\nDFLOAD = 0.89,\r\n"
      "FDUR = 4,\r\nFAREA = 20\r\n/\r\n";

// A temporary program folder holding copies of the staged key tables and one engine input.
class BenchFolder {
public:
    explicit BenchFolder(const char* input, const char* fuelModelTail = "")
    {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "ratekit-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path_ = pattern;
        for (const char* name : { "FMKey.mls", "EFKey.mls" }) {
            std::filesystem::copy_file(
                std::filesystem::path(FUMIS_PROGRAM_DIR) / name, path_ / name);
        }
        std::ofstream(path_ / "FMKey.mls", std::ios::binary | std::ios::app) << fuelModelTail;
        std::ofstream(path_ / "fumis4.mls", std::ios::binary) << input;
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    [[nodiscard]] std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

void runCalcer(benchmark::State& state, const char* input, std::string calcType)
{
    const BenchFolder folder(input);
    std::string folderText = folder.path();
    for (auto _ : state) {
        const int32_t result = calcer(calcType.data(), folderText.data(),
            static_cast<int32_t>(calcType.size()), static_cast<int32_t>(folderText.size()));
        if (result != RATEKIT_SUCCESS) {
            state.SkipWithError("calcer failed");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}

void BM_CalcerClassic(benchmark::State& state)
{
    runCalcer(state, kClassicInput, "ClassicFumis");
}
void BM_CalcerNew(benchmark::State& state)
{
    runCalcer(state, kNewInput, "NewFumis");
}

// Two folders whose fuel-model tables differ after their 140 lines (which the engine ignores),
// called in turn, so that every call parses both key tables again.
void BM_CalcerNewTablesReparsed(benchmark::State& state)
{
    const BenchFolder first(kNewInput);
    const BenchFolder second(kNewInput, "\r\n");
    std::string folders[] = { first.path(), second.path() };
    std::string calcType = "NewFumis";
    std::size_t call = 0;
    for (auto _ : state) {
        std::string& folderText = folders[call++ % 2];
        const int32_t result = calcer(calcType.data(), folderText.data(),
            static_cast<int32_t>(calcType.size()), static_cast<int32_t>(folderText.size()));
        if (result != RATEKIT_SUCCESS) {
            state.SkipWithError("calcer failed");
            break;
        }
    }
}

std::size_t readWhole(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return 0;
    }
    char buffer[16384];
    std::size_t total = 0;
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        total += count;
    }
    std::fclose(file);
    return total;
}

// The floor: the same file work with no parsing, no arithmetic and a ready-made summary.
void BM_FloorReadThreeWriteSummary(benchmark::State& state)
{
    const BenchFolder folder(kNewInput);
    const std::string base = folder.path() + "/";
    std::string summary;
    for (int line = 0; line < 19; ++line) {
        summary += " BTFC =  4315.27246\r\n";
    }
    for (auto _ : state) {
        std::size_t bytes = readWhole(base + "fumis4.mls");
        bytes += readWhole(base + "FMKey.mls");
        bytes += readWhole(base + "EFKey.mls");
        // Replaced by delete-create-write, as the engine does (truncating in place costs a flush).
        const std::string summaryPath = base + "semis4.mls";
        std::remove(summaryPath.c_str());
        std::FILE* file = std::fopen(summaryPath.c_str(), "wb");
        if (file == nullptr) {
            state.SkipWithError("cannot write");
            break;
        }
        bytes += std::fwrite(summary.data(), 1, summary.size(), file);
        std::fclose(file);
        benchmark::DoNotOptimize(bytes);
    }
}

BENCHMARK(BM_FloorReadThreeWriteSummary);
BENCHMARK(BM_CalcerClassic);
BENCHMARK(BM_CalcerNew);
BENCHMARK(BM_CalcerNewTablesReparsed);

} // namespace

BENCHMARK_MAIN();
