// One production run of a 10-period, 24-hour burn (720 table rows) against the floor of only
// reading its two work files and writing a table of as many rows.

#include "ProductionTable.h"
#include "Records.h"
#include "tovaklib.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const char* const kSiteFile = "        WO \r\n         N \r\n45.78 \r\n-122.50 \r\n1000.0 \r\n"
                              "      9905 \r\n        04 \r\n         D \r\n1.50 \r\n3.00 \r\n"
                              "6.00 \r\n12.00 \r\n20.00 \r\n4.00 \r\n1.50 \r\n20         \r\n";

// Ten periods of 100 acres lit one after the other for 140 minutes each, so that the table
// runs the whole day (720 rows).
std::string RunFile()
{
    std::string text = "  20011015 \r\n      1000 \r\n10         \r\n";
    for (int period = 0; period < 10; ++period) {
        text += "0100 \r\n140 \r\n000 \r\n";
    }
    text += "35 \r\n         K \r\n12 \r\n10 \r\n05 \r\n02 \r\n1440 \r\n";
    return text;
}

class BenchFolder {
public:
    BenchFolder()
    {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "tovaklib-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path_ = pattern;
        Write("driftbox_set.mls", kSiteFile);
        Write("driftbox_run.mls", RunFile());
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::string Path() const { return path_.string(); }

private:
    void Write(const char* name, const std::string& text) const
    {
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    std::filesystem::path path_;
};

long TableRows(const std::string& folder)
{
    std::ifstream table(folder + "/driftbox_tovak.mls", std::ios::binary);
    long lines = 0;
    for (std::string line; std::getline(table, line);) {
        ++lines;
    }
    return lines - 6;
}

void BM_TovakRunTenPeriodsOneDay(benchmark::State& state)
{
    const BenchFolder folder;
    const std::string path = folder.Path();
    for (auto _ : state) {
        const int32_t code = tovakrun(path.data(), static_cast<int32_t>(path.size()));
        benchmark::DoNotOptimize(code);
    }
    state.counters["rows"] = static_cast<double>(TableRows(path));
}

void BM_FloorReadWorkFilesWriteTable(benchmark::State& state)
{
    const BenchFolder folder;
    const std::string path = folder.Path();
    constexpr int kRows = 720;
    tovaklib::RateVector sums { 4.5e6f, 2114.4f, 2323.7f, 3345.4f, 24314.7f, 421021.1f, 788.0f };
    for (auto _ : state) {
        std::size_t characters = 0;
        for (const char* name : { "/driftbox_set.mls", "/driftbox_run.mls" }) {
            std::ifstream file(path + name, std::ios::binary);
            for (std::string line; std::getline(file, line);) {
                characters += line.size();
            }
        }
        benchmark::DoNotOptimize(characters);
        std::FILE* table = std::fopen((path + "/driftbox_tovak.mls").c_str(), "wb");
        std::vector<char> buffer(1 << 16);
        std::setvbuf(table, buffer.data(), _IOFBF, buffer.size());
        tovaklib::header(table);
        for (int row = 1; row <= kRows; ++row) {
            sums.heatRelease += 1.0f;
            tovaklib::line(table, 2 * row, sums);
        }
        std::fclose(table);
    }
    state.counters["rows"] = kRows;
}

BENCHMARK(BM_TovakRunTenPeriodsOneDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorReadWorkFilesWriteTable)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
