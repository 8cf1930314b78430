// One dispersion call over a wide prescribed range: wind 0.5 to 30 mi/hr by 0.5, all 16
// directions, classes A to F, every combination used, 10 receptors. Goals: under 20 ms for the
// classic and new methods; under 50 ms for a production-model call with a 24-hour production
// curve (each combination and receptor computed hour by hour).
#include "plumekit.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::filesystem::path MakeWorkFolder()
{
    std::string pattern
        = (std::filesystem::temp_directory_path() / "plumekit-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    const std::filesystem::path folder = pattern;
    std::ofstream(folder / "fumismet4.mls", std::ios::binary)
        << "SN = 0.5\r\nSX = 30\r\nSI = 0.5\r\nSU = 'mi/hr'\r\nDN = 1\r\nDX = 16\r\n"
           "TT = 'PG Stability'\r\nTN = 1\r\nTX = 6\r\nMH = 1500\r\nMU = m\r\nML = 1\r\n";
    std::ofstream receptors(folder / "fumisrec4.mls", std::ios::binary);
    receptors << "NR = 10\r\n";
    for (int r = 1; r <= 10; ++r)
        receptors << "RN = 'Rec #" << r << "'\r\nRD = " << 0.5 * r
                  << "\r\nRU = mi\r\nRR = " << (r * 3) % 16 + 1 << "\r\n";
    receptors.close();
    std::ofstream(folder / "semis4.mls", std::ios::binary)
        << " BTFC =  4315.27246\r\n EFTP =  14.2000008\r\n ERTP =  4.26000021E-02\r\n"
           " ER10 =  3.15000005E-02\r\n ER25 =  2.70000007E-02\r\n flen =  1000.00000\r\n"
           " rate =  0.100000001\r\n Nplm =  30.0000000\r\n Hrel =  282975.000\r\n"
           " Pfac =  0.166999996\r\n rise =  60.0000000\r\n";
    return folder;
}

// A production table of 24 hours in 2-minute steps, ignition at 06:00: the heat and the
// emission rise for 8 hours and fall away over the rest of the day.
void AddProductionCurve(const std::filesystem::path& folder)
{
    std::ofstream table(folder / "driftbox_tovak.mls", std::ios::binary);
    for (int header = 0; header < 6; ++header)
        table << " |  header line\r\n";
    for (int minute = 2; minute <= 24 * 60; minute += 2) {
        const double shape = minute < 480 ? minute / 480.0 : std::exp(-(minute - 480) / 240.0);
        char row[128];
        std::snprintf(row, sizeof row, "%7d     %9.3E %9.1f %8.1f %8.1f %8.1f %9.1f %9.1f\r\n",
            minute, 2e4 * shape + 2, 30 * shape + 0.1, 36 * shape + 0.1, 45 * shape + 0.1, 1.0, 1.0,
            1.0);
        table << row;
    }
    std::ofstream(folder / "driftbox_run.mls", std::ios::binary)
        << "10/15/2026 \r\n      0600 \r\n01         \r\n";
}

void CallOverWideRange(
    benchmark::State& state, int32_t selector, int32_t kind, bool productionModel = false)
{
    const std::filesystem::path folder = MakeWorkFolder();
    if (productionModel)
        AddProductionCurve(folder);
    std::string path = folder.string();
    char calcType[16] = "ClassicFumis";
    if (productionModel)
        std::snprintf(calcType, sizeof calcType, "Tovak");
    float standard = 35;
    for (auto _ : state) {
        int32_t pollutant = selector;
        int32_t standardKind = kind;
        calc(&pollutant, &standard, &standardKind, path.data(), calcType,
            static_cast<int32_t>(path.size()), static_cast<int32_t>(std::strlen(calcType)));
    }
    // A benchmark of a call that only wrote an error report would measure nothing.
    std::ifstream report(folder / (selector == 0 ? "VISRPT.MLS" : "RPT_PM-2_5.MLS"));
    const std::string text(
        (std::istreambuf_iterator<char>(report)), std::istreambuf_iterator<char>());
    if (text.find("Combinations used 5760 of 5760") == std::string::npos)
        state.SkipWithError("the call did not compute the whole range");
    if (productionModel && text.find("Production curve: 24 hours from 06:00") == std::string::npos)
        state.SkipWithError("the call did not compute hour by hour");
    std::filesystem::remove_all(folder);
}

void StandardCall(benchmark::State& state)
{
    CallOverWideRange(state, 3, 0);
}
void VisibilityCall(benchmark::State& state)
{
    CallOverWideRange(state, 0, 1);
}
void ProductionModelStandardCall(benchmark::State& state)
{
    CallOverWideRange(state, 3, 0, true);
}

} // namespace

BENCHMARK(StandardCall)->Unit(benchmark::kMillisecond);
BENCHMARK(VisibilityCall)->Unit(benchmark::kMillisecond);
BENCHMARK(ProductionModelStandardCall)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
