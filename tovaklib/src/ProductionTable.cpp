#include "ProductionTable.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <type_traits>

namespace tovaklib {

namespace {

constexpr int kTimeWidth = 7;
constexpr int kGapWidth = 5;
constexpr int kHeatWidth = 9;
constexpr int kNarrowRateWidth = 8;
constexpr int kWideRateWidth = 9;
constexpr std::size_t kRowLength = 78;

// Appends the formatted value right-aligned in width columns, or width asterisks when it is
// longer or not finite. fmt writes a point whatever the locale says.
template <typename Value>
void AppendField(std::string& row, fmt::format_string<Value> format, Value value, int width)
{
    if constexpr (std::is_floating_point_v<Value>) {
        if (!std::isfinite(value)) {
            row.append(static_cast<std::size_t>(width), '*');
            return;
        }
    }
    fmt::memory_buffer text;
    fmt::vformat_to(std::back_inserter(text), format, fmt::make_format_args(value));
    if (text.size() > static_cast<std::size_t>(width)) {
        row.append(static_cast<std::size_t>(width), '*');
        return;
    }
    row.append(static_cast<std::size_t>(width) - text.size(), ' ');
    row.append(text.data(), text.size());
}

void AppendRate(std::string& row, float value, int width)
{
    row.push_back(' ');
    AppendField(row, "{:.1f}", static_cast<double>(value), width);
}

} // namespace

const std::string& ProductionTableHeader()
{
    static const std::string text
        = "  ____________________________________________________________________________  \r\n"
          " |  Time   |  Heat   |                  Emission Rates                        | \r\n"
          " | Since   |Release  |                (Grams Per Second)                      | \r\n"
          " |Ignition |  Rate   |________________________________________________________| \r\n"
          " |(min.)   |(BTUs/s) |  PM2.5  |  PM10  |   PM   |   CO   |   CO2   |   CH4   | \r\n"
          " |_________|_________|_________|________|________|________|_________|_________| \r\n";
    return text;
}

std::string FormatTableRow(int64_t minutes, const RateVector& sums)
{
    std::string row;
    row.reserve(kRowLength);
    AppendField(row, "{}", minutes, kTimeWidth);
    row.append(kGapWidth, ' ');
    AppendField(row, "{:.3E}", static_cast<double>(sums.heatRelease), kHeatWidth);
    AppendRate(row, sums.pm25, kWideRateWidth);
    AppendRate(row, sums.pm10, kNarrowRateWidth);
    AppendRate(row, sums.pm, kNarrowRateWidth);
    AppendRate(row, sums.co, kNarrowRateWidth);
    AppendRate(row, sums.co2, kWideRateWidth);
    AppendRate(row, sums.ch4, kWideRateWidth);
    return row;
}

void header(std::FILE* table)
{
    const std::string& text = ProductionTableHeader();
    std::fwrite(text.data(), 1, text.size(), table);
}

void line(std::FILE* table, int64_t minutes, const RateVector& sums)
{
    std::string row = FormatTableRow(minutes, sums);
    row += "\r\n";
    std::fwrite(row.data(), 1, row.size(), table);
}

} // namespace tovaklib
