#include "ProductionTable.h"

#include <cmath>
#include <cstring>

namespace tovaklib {

namespace {

constexpr int kTimeWidth = 7;
constexpr int kGapWidth = 5;
constexpr int kHeatWidth = 9;
constexpr int kNarrowRateWidth = 8;
constexpr int kWideRateWidth = 9;
constexpr std::size_t kRowLength = 78;

// Appends text right-aligned in width columns, or width asterisks when it is longer.
void AppendField(std::string& row, const char* text, int length, int width)
{
    if (length < 0 || length > width) {
        row.append(static_cast<std::size_t>(width), '*');
        return;
    }
    row.append(static_cast<std::size_t>(width - length), ' ');
    row.append(text, static_cast<std::size_t>(length));
}

void AppendNumber(std::string& row, const char* format, double value, int width)
{
    char text[64];
    const int length = std::isfinite(value) ? std::snprintf(text, sizeof text, format, value) : -1;
    AppendField(row, text, length, width);
}

void AppendRate(std::string& row, float value, int width)
{
    row.push_back(' ');
    AppendNumber(row, "%.1f", value, width);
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
    char text[32];
    const int timeLength
        = std::snprintf(text, sizeof text, "%lld", static_cast<long long>(minutes));
    AppendField(row, text, timeLength, kTimeWidth);
    row.append(kGapWidth, ' ');
    AppendNumber(row, "%.3E", sums.heatRelease, kHeatWidth);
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
